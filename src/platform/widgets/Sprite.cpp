#include "platform/widgets/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

#include <list>
#include <mutex>

#include "platform/loop/Failure.h"
#include "platform/loop/Log.h"
#include "platform/loop/Loop.h"
#include "platform/services/Heap.h"
#include "platform/storage/Folders.h"

namespace {
constexpr qint64 MaxPixels = 4096 * 4096;
/// About six pictures of 640 × 480.
constexpr qsizetype DefaultBudget = 8 << 20;
/// A picture drawn this recently is kept over the budget, so that the pictures of one screen, which arrive
/// together, are not given back before they are drawn.
constexpr Seconds Fresh = 2s;
constexpr Seconds TrimStep = 100ms;
/// The pictures given back leave holes in the heap, which glibc does not hand back by itself; they go back
/// once no picture has been given back for so long.
constexpr Seconds RestBeforeReturning = 1s;
quint64 lastId = 0;
}  // namespace

struct Sprite::State {
    ~State();

    quint64 id = ++lastId;
    Status status = Status::Pending;
    QImage image;
    QSize size;
    std::unique_ptr<QSvgRenderer> drawing;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    /// Set once the picture is under the budget.
    std::function<void(const Sprite&)> decodeAgain;
    bool givenBack = false, decodingAgain = false;
    Seconds lastDrawn{};
    std::list<State*>::iterator place;
    bool counted = false;
};

/// The decoded pictures under the budget, the one drawn most recently first. A sprite's last handle may be
/// let go on another thread, hence the lock.
class Sprite::Budget {
public:
    static Budget& Get() {
        static Budget budget;
        return budget;
    }

    void Add(State& state) {
        const std::scoped_lock lock(mutex);
        state.place = order.insert(order.begin(), &state);
        state.counted = true;
        state.lastDrawn = Loop::Get().RealTime();
        bytes += state.image.sizeInBytes();
        TrimLocked();
    }
    void Remove(State& state) {
        const std::scoped_lock lock(mutex);
        Unlink(state);
    }
    void Drawn(State& state) {
        const std::scoped_lock lock(mutex);
        state.lastDrawn = Loop::Get().RealTime();
        if (state.counted) order.splice(order.begin(), order, state.place);
    }
    void Trim() {
        const std::scoped_lock lock(mutex);
        TrimLocked();
    }
    qsizetype SetLimit(qsizetype value) {
        const std::scoped_lock lock(mutex);
        const qsizetype before = std::exchange(limit, value);
        TrimLocked();
        return before;
    }
    qsizetype Bytes() {
        const std::scoped_lock lock(mutex);
        return bytes;
    }

private:
    void Unlink(State& state) {
        if (!std::exchange(state.counted, false)) return;
        order.erase(state.place);
        bytes -= state.image.sizeInBytes();
    }

    /// Gives back the pictures drawn least recently, while over the budget and not fresh.
    void TrimLocked() {
        const Seconds now = Loop::Get().RealTime();
        while (bytes > limit && order.size() > 1) {
            State& oldest = *order.back();
            if (now - oldest.lastDrawn < Fresh) {
                if (now >= trimAt) {
                    // Never at once: the clock's rounding could otherwise find it fresh again and again.
                    trimAt = std::max(oldest.lastDrawn + Fresh, now + TrimStep);
                    Loop::Get().AfterRealTime(&Loop::Get(), trimAt - now, [this] { Trim(); });
                }
                return;
            }
            Unlink(oldest);
            oldest.image = {};
            oldest.givenBack = true;
            returnPages.Cancel();
            returnPages = Loop::Get().AfterRealTime(&Loop::Get(), RestBeforeReturning, Heap::ReturnFreePages);
        }
    }

    std::mutex mutex;
    std::list<State*> order;
    qsizetype limit = DefaultBudget, bytes = 0;
    Seconds trimAt{};
    Timer returnPages;
};

Sprite::State::~State() {
    Budget::Get().Remove(*this);
}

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
    if (GetStatus() != Status::Pending && !(state && state->givenBack)) return;
    state->image = image;
    state->size = image.size();
    // A picture that is decoded again keeps its id, and with it whatever was cached under that id.
    state->id =
        qHashBits(image.constBits(), image.sizeInBytes(), qHashMulti(0, image.width(), int(image.format())));
    state->status = image.isNull() ? Status::Failed : Status::Ready;
    state->givenBack = state->decodingAgain = false;
    if (state->decodeAgain && !image.isNull()) Budget::Get().Add(*state);
    for (const auto& [owner, action] : std::exchange(state->waiting, {}))
        if (owner) Guard(action);
}

void Sprite::KeepWithinBudget(std::function<void(const Sprite&)> decodeAgain) const {
    state->decodeAgain = std::move(decodeAgain);
    if (IsReady() && !state->counted && !state->givenBack) Budget::Get().Add(*state);
}

bool Sprite::IsDecoded() const {
    return IsReady() && !state->givenBack;
}

void Sprite::WhenDecoded(QObject* owner, std::function<void()> action) const {
    if (!state || !state->givenBack) return WhenSettled(owner, std::move(action));
    state->waiting.emplace_back(owner, std::move(action));
    if (!std::exchange(state->decodingAgain, true)) state->decodeAgain(*this);
}

qsizetype Sprite::SetBudget(qsizetype bytes) {
    return Budget::Get().SetLimit(bytes);
}

qsizetype Sprite::DecodedBytes() {
    return Budget::Get().Bytes();
}

void Sprite::WhenSettled(QObject* owner, std::function<void()> action) const {
    if (GetStatus() == Status::Pending)
        state->waiting.emplace_back(owner, std::move(action));
    else
        action();
}

QSize Sprite::Size() const {
    if (!IsReady()) return {0, 0};
    return state->drawing ? state->drawing->defaultSize() : state->size;
}

QImage Sprite::Render(QSize size) const {
    if (!IsDecoded() || size.isEmpty()) return {};
    if (!state->drawing) {
        Budget::Get().Drawn(*state);
        return state->image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    state->drawing->render(&painter);
    return image;
}

quint64 Sprite::Id() const {
    return state ? state->id : 0;
}
