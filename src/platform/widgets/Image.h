#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

/// Shows a sprite, or the layout's own drawing while it has none. `color` tints it.
class Image : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    /// The name of a drawing in the assets' "art" folder.
    Q_PROPERTY(QString art MEMBER art NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY lookChanged)
    /// Rounds the two upper corners only, for the head of a card.
    Q_PROPERTY(bool squareBottom MEMBER squareBottom NOTIFY lookChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)
    /// What the picture shows, for a screen reader; empty for one that only adorns. A button tells the
    /// captions of the pictures on it.
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption NOTIFY captionChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    explicit Image(QQuickItem* parent = nullptr);

    /// A pending sprite is shown when it arrives, unless another was set meanwhile; until then, or if it
    /// fails, the picture stays as it is. No sprite brings the layout's drawing back.
    void SetSprite(const Sprite& value);
    /// As `SetSprite`, but what was shown goes at once: it belonged to something else.
    void ReplaceSprite(const Sprite& value) {
        if (!value.IsReady()) SetSprite({});
        SetSprite(value);
    }
    /// The sprite on display.
    const Sprite& GetSprite() const { return sprite; }
    bool HasSprite() const { return sprite.IsReady(); }
    /// The picture as it is drawn, in the window's pixels.
    const QImage& Drawn() const { return composed; }
    QString Caption() const { return caption; }
    void SetCaption(const QString& value);
    bool IsWaiting() const { return wanted.GetStatus() == Sprite::Status::Pending; }
    /// Whether the sprite last asked for could not be had.
    bool HasFailed() const { return wanted.GetStatus() == Sprite::Status::Failed; }

signals:
    void lookChanged();
    void spriteChanged();
    void captionChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage Compose(const Sprite& source, QSize frame, double pixelRatio) const;

    Sprite sprite, wanted;
    QString art, caption;
    Fit fit = Contain;
    double radius = 0;
    bool squareBottom = false;
    QImage composed;
};
