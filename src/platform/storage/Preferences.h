#pragma once

#include <QMap>
#include <QString>

/// The key-value preference store: one file, replaced atomically and readable by its owner only. What a save
/// cut short leaves beside it goes when the store is next opened.
class Preferences {
public:
    explicit Preferences(QString file);
    static Preferences& Get();

    bool HasKey(const QString& key) const { return values.contains(key); }
    QString GetString(const QString& key) const { return values.value(key); }
    void SetString(const QString& key, const QString& value) { values.insert(key, value); }
    /// Empties the store, on disk too, with any copy of the file and the one set aside.
    void DeleteAll();
    /// On failure, logs it and leaves the previous file whole.
    bool Save() const;
    /// Moves a file that cannot be understood out of the way, so that saving does not destroy it.
    void SetAside();

private:
    QString AsidePath() const;

    QString path;
    QMap<QString, QString> values;
};
