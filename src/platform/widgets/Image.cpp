/*
 * Turns a sprite, or the named drawing while there is none, into one picture of the frame's size
 * in device pixels, and draws it as a single textured quad. A change of look, sprite, colour or
 * size asks for a polish. `updatePolish` then takes the picture from a cache that all items share,
 * or composes it, and stores it in `composed`. `update` leads to `updatePaintNode`, which renews
 * the node when that picture's cache key has changed. `wanted` is the sprite last asked for and
 * `sprite` the one on display; they differ while a request is pending or after it has failed.
 */
#include "platform/widgets/Image.h"

#include "platform/widgets/Button.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

// In bytes, as each picture costs its `sizeInBytes`: at four bytes a pixel a 512x512 picture takes
// 1 MiB, so twelve of them fit.
constexpr qsizetype ComposedCacheBytes = 12 << 20;
/// A picture of absurd proportions is stretched to cover its frame rather than scaled beyond this.
constexpr int LongestSide = 8192;

/// Items that show the same composed picture share one texture.
class SharedTextureNode : public QSGNode {
public:
    // Textures are found by window and image key, as a texture belongs to the window that made it.
    // The map holds them weakly, so one goes with the last node that shows it; being per thread,
    // it needs no lock.
    explicit SharedTextureNode(QQuickWindow* window, const QImage& image) : key(image.cacheKey()) {
        thread_local std::map<std::pair<QQuickWindow*, qint64>, std::weak_ptr<QSGTexture>> textures;
        std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
        auto& shared = textures[{window, key}];
        if (texture = shared.lock(); !texture) {
            texture.reset(window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
            shared = texture;
        }
        quad = window->createImageNode();
        quad->setTexture(texture.get());
        quad->setSourceRect(image.rect());
        quad->setFiltering(QSGTexture::Linear);
        appendChildNode(quad);
    }

    const qint64 key;
    // The quad does not own its texture, so this share is what keeps it alive.
    std::shared_ptr<QSGTexture> texture;
    QSGImageNode* quad;
};

// Multiplying by the opaque colour also paints the transparent parts, so the old shape cuts them
// out again; the last fill then scales the opacity by the colour's own. A channel of 200 tinted by
// 128 becomes about 100, and an alpha of 255 under a colour of alpha 128 becomes 128.
void Tint(QImage& image, const QColor& color) {
    const QImage shape = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(color.rgb()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    painter.fillRect(image.rect(), color);
}

}  // namespace

Image::Image(QQuickItem* parent) : Graphic(parent) {
    setFlag(ItemHasContents);
    // Several changes before a frame end in one composition, as `polish` only marks the item.
    const auto recompose = [this] { polish(); };
    connect(this, &Image::lookChanged, this, recompose);
    connect(this, &Image::spriteChanged, this, recompose);
    connect(this, &Graphic::colorChanged, this, recompose);
    connect(this, &QQuickItem::widthChanged, this, recompose);
    connect(this, &QQuickItem::heightChanged, this, recompose);
    connect(this, &QQuickItem::visibleChanged, this, [this] { isVisible() ? polish() : update(); });
}

void Image::SetSprite(const Sprite& value) {
    wanted = value;
    // Reads `wanted` rather than `value`: if A arrives after B was set, it is B's status that
    // counts, and A is not shown.
    value.WhenSettled(this, [this] {
        const auto status = wanted.GetStatus();
        if (status == Sprite::Status::Pending || status == Sprite::Status::Failed) return;
        if (std::exchange(sprite, wanted) != wanted) emit spriteChanged();
    });
}

void Image::updatePolish() {
    if (!isVisible()) return;
    const Sprite source = HasSprite() || art.isEmpty() ? sprite : Sprite::FromArt(art);
    const double pixelRatio = window()->effectiveDevicePixelRatio();
    const QSize frame = (size() * pixelRatio).toSize();

    if (!source.IsReady() || frame.isEmpty()) {
        composed = {};
        return update();
    }
    static QCache<QString, QImage> cache(ComposedCacheBytes);
    // Holds everything that `Compose` depends on; a new input there must join it, or items would
    // be given each other's pictures.
    const QString key =
        QString::asprintf("%llu %dx%d %d %g %d %x", source.Id(), frame.width(), frame.height(), fit,
                          radius * pixelRatio, squareBottom, Color().rgba());
    if (const QImage* cached = cache.object(key)) {
        composed = *cached;
    } else if (!source.IsDecoded()) {
        // What is drawn stays until the picture given back is decoded again.
        return source.WhenDecoded(this, [this] { sprite.IsReady() ? polish() : emit spriteChanged(); });
    } else {
        composed = Compose(source, frame, pixelRatio);
        // The cache owns its copy and may drop it at once if it is too big. Copies share one cache
        // key, which is how items come to share a texture.
        cache.insert(key, new QImage(composed), composed.sizeInBytes());
    }
    update();
}

QImage Image::Compose(const Sprite& source, QSize frame, double pixelRatio) const {
    const auto mode = fit == Contain ? Qt::KeepAspectRatio
                      : fit == Cover ? Qt::KeepAspectRatioByExpanding
                                     : Qt::IgnoreAspectRatio;
    // For a 200x100 source in a 100x100 frame, Contain renders 100x50, while Cover renders 200x100
    // and the crop below keeps the middle 100 columns.
    QImage image = source.Render(source.Size().scaled(frame, mode).boundedTo({LongestSide, LongestSide}));
    if (image.isNull()) return image;
    if (fit == Cover)
        image = image.copy((image.width() - frame.width()) / 2, (image.height() - frame.height()) / 2,
                           frame.width(), frame.height());
    if (Color() != Qt::white) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        Tint(image, Color());
    }
    if (radius <= 0) return image;

    const double corner = radius * pixelRatio;
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    // With a square bottom the shape runs on below the image by one corner, so the lower curves
    // fall outside: at height 100 and corner 10 it is 110 high.
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(0, 0, 0, squareBottom ? corner : 0), corner,
                            corner);
    return rounded;
}

QSGNode* Image::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<SharedTextureNode*>(old);
    // A hidden picture gives its texture back; what it draws is kept, to be drawn again at once.
    if (node && (node->key != composed.cacheKey() || !isVisible())) delete std::exchange(node, nullptr);
    if (composed.isNull() || !isVisible()) return nullptr;
    if (!node) node = new SharedTextureNode(window(), composed);

    const QSizeF shown = QSizeF(composed.size()) / window()->effectiveDevicePixelRatio();
    // Centres what Contain leaves smaller than the item, on whole units: 100x50 in a 100x100 item
    // starts at y 25.
    const QPoint corner(qRound((width() - shown.width()) / 2), qRound((height() - shown.height()) / 2));
    node->quad->setRect(QRectF(corner, shown));
    return node;
}

void Image::SetCaption(const QString& value) {
    if (std::exchange(caption, value) == value) return;
    emit captionChanged();
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* button = qobject_cast<Button*>(item)) return emit button->heardChanged();
}
