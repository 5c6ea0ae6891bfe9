#include "platform/widgets/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

#include "platform/loop/Failure.h"
#include "platform/loop/Log.h"
#include "platform/storage/Folders.h"

namespace {
constexpr qint64 MaxPixels = 4096 * 4096;
quint64 lastId = 0;
}  // namespace

struct Sprite::State {
    quint64 id = ++lastId;
    Status status = Status::Pending;
    QImage image;
    std::unique_ptr<QSvgRenderer> drawing;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

Sprite::Sprite(const QImage& image) : Sprite(Pending()) {
    Settle(image);
}

Sprite Sprite::Pending() {
    Sprite sprite;
    sprite.state = std::make_shared<State>();
    return sprite;
}

Sprite Sprite::FromAsset(const QString& name) {
    static auto* const drawings = new QHash<QString, Sprite>;
    Sprite& sprite = (*drawings)[name];
    if (!sprite.state) {
        sprite = Pending();
        sprite.state->drawing = std::make_unique<QSvgRenderer>(Assets::Path(name + ".svg"));
        sprite.state->status = sprite.state->drawing->isValid() ? Status::Ready : Status::Failed;
    }
    return sprite;
}

QImage Sprite::Decode(const QByteArray& bytes) {
    const char* format = bytes.startsWith("\x89PNG")    ? "png"
                         : bytes.startsWith("\xFF\xD8") ? "jpeg"
                                                        : nullptr;
    if (!format) throw Failure("neither PNG nor JPEG");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > MaxPixels) throw Failure("picture too large");
    QImage image = reader.read();
    if (image.isNull()) throw Failure(reader.errorString());
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

Sprite::Status Sprite::GetStatus() const {
    return state ? state->status : Status::None;
}

void Sprite::Settle(const QImage& image) const {
    if (GetStatus() != Status::Pending) return;
    state->image = image;
    // A picture that is decoded again keeps its id, and with it whatever was cached under that id.
    state->id =
        qHashBits(image.constBits(), image.sizeInBytes(), qHashMulti(0, image.width(), int(image.format())));
    state->status = image.isNull() ? Status::Failed : Status::Ready;
    for (const auto& [owner, action] : std::exchange(state->waiting, {}))
        if (owner) Guard(action);
}

void Sprite::WhenSettled(QObject* owner, std::function<void()> action) const {
    if (GetStatus() == Status::Pending)
        state->waiting.emplace_back(owner, std::move(action));
    else
        action();
}

QSize Sprite::Size() const {
    if (!IsReady()) return {0, 0};
    return state->drawing ? state->drawing->defaultSize() : state->image.size();
}

QImage Sprite::Render(QSize size) const {
    if (!IsReady() || size.isEmpty()) return {};
    if (!state->drawing) return state->image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    state->drawing->render(&painter);
    return image;
}

quint64 Sprite::Id() const {
    return state ? state->id : 0;
}
