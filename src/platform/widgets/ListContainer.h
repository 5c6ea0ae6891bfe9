#pragma once

#include "platform/scene/SceneObject.h"

/// The parent of a list's rows, with its "LoadingDots" placeholder. Its look is `RowList.qml`.
class ListContainer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ IsLoading WRITE SetLoading NOTIFY loadingChanged)
    /// The width given to every row; 0 leaves the rows their own.
    Q_PROPERTY(double rowWidth READ RowWidth WRITE SetRowWidth)

public:
    static inline const QString Placeholder = QStringLiteral("LoadingDots");

    /// Destroys every row and keeps the placeholder.
    void Clear() { DestroyChildren({Placeholder}); }
    std::vector<SceneObject*> Rows() const {
        auto rows = Children();
        std::erase_if(rows, [](const SceneObject* row) { return row->Name() == Placeholder; });
        return rows;
    }

    bool IsLoading() const { return loading; }
    void SetLoading(bool value) {
        if (std::exchange(loading, value) != value) emit loadingChanged();
    }

signals:
    void loadingChanged();

protected:
    void PrepareSpawned(QQuickItem* row) override {
        if (rowWidth > 0) row->setWidth(rowWidth);
    }

private:
    double RowWidth() const { return rowWidth; }
    void SetRowWidth(double width) {
        rowWidth = width;
        for (SceneObject* row : Rows()) PrepareSpawned(row);
    }

    double rowWidth = 0;
    bool loading = false;
};
