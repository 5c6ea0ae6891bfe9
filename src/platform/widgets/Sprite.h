#pragma once

#include <QImage>
#include <functional>
#include <memory>

class QObject;

/// A shared handle to a picture, which may still be on its way. Copies see the same picture arrive.
/// The decoded pictures that can be decoded again keep to a budget in bytes: past it, those drawn least
/// recently are given back, and each is decoded again when it is next to be drawn. Main loop only, except
/// `Decode`.
class Sprite {
public:
    enum class Status { None, Pending, Ready, Failed };

    Sprite() = default;
    explicit Sprite(const QImage& image);
    /// One of the app's SVG drawings, by its path in the assets without the extension.
    static Sprite FromAsset(const QString& name);
    /// A drawing of the assets' "art" folder.
    static Sprite FromArt(const QString& name) { return FromAsset("art/" + name); }
    /// A picture that `Settle` will deliver.
    static Sprite Pending();

    /// Decodes PNG or JPEG bytes. Throws on anything else, and on a picture that claims a huge size.
    static QImage Decode(const QByteArray& bytes);

    Status GetStatus() const;
    bool IsReady() const { return GetStatus() == Status::Ready; }
    /// Ends the wait, or that of a picture given back; a null image marks the sprite as failed.
    void Settle(const QImage& image) const;
    /// Puts the picture under the budget once it has settled: given back, it is decoded again by
    /// `decodeAgain`, which settles the sprite that it gets.
    void KeepWithinBudget(std::function<void(const Sprite&)> decodeAgain) const;
    /// Whether the picture can be drawn at once; false while it is given back, until it is decoded again.
    bool IsDecoded() const;
    /// Runs `action` once the picture can be drawn or has failed (at once when it can), unless `owner` is
    /// gone; a picture given back is decoded again for it.
    void WhenDecoded(QObject* owner, std::function<void()> action) const;
    /// Sets the budget of the decoded pictures, in bytes, and gives the one before.
    static qsizetype SetBudget(qsizetype bytes);
    /// What the decoded pictures under the budget hold now, in bytes.
    static qsizetype DecodedBytes();
    /// Runs `action` once the sprite is no longer pending (at once when it is not), unless `owner` is gone.
    void WhenSettled(QObject* owner, std::function<void()> action) const;

    QSize Size() const;
    /// The picture at exactly that size; drawings stay sharp. None while it is given back.
    QImage Render(QSize size) const;
    /// Tells this picture from every other of the run.
    quint64 Id() const;
    /// Whether another handle shares this picture.
    bool IsShared() const { return state.use_count() > 1; }

    bool operator==(const Sprite&) const = default;

private:
    struct State;
    class Budget;
    std::shared_ptr<State> state;
};
