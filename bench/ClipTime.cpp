// A news clip played to its end, in its row and over a phone's whole screen, beside a bare player of the same
// clip at the same size in a process of its own, in turns: the processor time that the app and its decoder
// spend on it, the pictures that never reached the screen, and how far behind the sound those that did were.

#include <sys/resource.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include "ClipBench.h"
#include "platform/video/DecoderStream.h"
#include "support/Processes.h"

using Table::Amount;

namespace {

constexpr int Turns = 3;
constexpr Seconds SettlingTime = 2s;
/// The usual window, and a phone's full screen at a density of 3.
const QSize RowWindow(405, 810), FullScreen(1080, 1920);
const QByteArray BareLine = "Bare clip time: ";
constexpr auto SourceVariable = "BARE_CLIP_SOURCE", WindowVariable = "BARE_CLIP_WINDOW",
               PictureVariable = "BARE_CLIP_PICTURE";

QSize SizeIn(const char* variable) {
    const QStringList sides = qEnvironmentVariable(variable).split('x');
    return {sides.value(0).toInt(), sides.value(1).toInt()};
}

QString Named(QSize size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

/// Processor milliseconds of the children of this process that have ended.
double ChildrenMs() {
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(children.ru_utime) + ms(children.ru_stime);
}

struct Played {
    /// This process and its children, and the children alone.
    double processorMs = 0, childrenMs = 0;
    /// All of them, and those from the first picture on screen to the last.
    int frames = 0, framesWithPictures = 0;
    std::vector<ShownPictures::Picture> pictures;
    std::vector<double> frameMs;
};

/// Plays until it is `over`, and counts the window's frames meanwhile.
Played Measure(QQuickWindow* window, const std::function<void()>& play, const std::function<bool()>& over) {
    Played played;
    std::mutex lock;
    std::vector<double> frames;
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const std::lock_guard locked(lock);
            frames.push_back(WallMs());
        },
        Qt::DirectConnection);
    const double before = ProcessMs(QCoreApplication::applicationPid()), childrenBefore = ChildrenMs();
    play();
    // The last picture may be followed by no frame.
    while (!over()) RunFor(20ms);
    played.childrenMs = ChildrenMs() - childrenBefore;
    played.processorMs = ProcessMs(QCoreApplication::applicationPid()) - before + played.childrenMs;
    QObject::disconnect(counting);
    const std::lock_guard locked(lock);
    played.frames = int(frames.size());
    played.frameMs = std::move(frames);
    return played;
}

/// The bare player at that size, in a fresh process of these benchmarks.
Played Bare(const QString& source, QSize window, QSize picture) {
    const QByteArrayList figures = ReferenceFigures(
        "Reference.BareClipTime", BareLine, "The bare clip",
        {QString(SourceVariable) + '=' + source, QString(WindowVariable) + '=' + Named(window),
         QString(PictureVariable) + '=' + Named(picture)});
    Played played;
    played.processorMs = figures.value(0).toDouble();
    played.frames = played.framesWithPictures = figures.value(1).toInt();
    return played;
}

/// Those that never reached the screen, from the gaps between the places of those that did, the least of
/// which is the clip's own.
int Dropped(const std::vector<ShownPictures::Picture>& pictures, qint64& interval) {
    if (pictures.size() < 2) throw Failure("The clip showed no pictures");
    interval = std::numeric_limits<qint64>::max();
    for (size_t at = 1; at < pictures.size(); ++at)
        if (const qint64 gap = pictures[at].time - pictures[at - 1].time; gap > 0)
            interval = std::min(interval, gap);
    qint64 dropped = std::llround(double(pictures.front().time) / interval);
    for (size_t at = 1; at < pictures.size(); ++at)
        dropped += std::max<qint64>(
            0, std::llround(double(pictures[at].time - pictures[at - 1].time) / interval) - 1);
    return int(dropped);
}

void Report(const QString& where, const std::vector<Played>& app, const std::vector<Played>& bare) {
    const auto median = [](const std::vector<Played>& turns, auto figure) {
        std::vector<double> values;
        for (const Played& turn : turns) values.push_back(figure(turn));
        return Median(values);
    };
    const double ms = median(app, [](const Played& turn) { return turn.processorMs; });
    const double bareMs = median(bare, [](const Played& turn) { return turn.processorMs; });
    Table::Print("A news clip " + where + ", processor time",
                 Amount(ms, "ms, ", 0) + Amount(ms / bareMs, "x", 2),
                 "bare player " + Amount(bareMs, "ms", 0), "at most 1.3 x", ms <= 1.3 * bareMs);
    Table::PrintAside("  of which its decoder",
                      Amount(median(app, [](const Played& turn) { return turn.childrenMs; }), "ms", 0));

    int mostDropped = 0;
    qint64 interval = 0;
    std::vector<double> behind;
    size_t shown = 0;
    for (const Played& turn : app) {
        mostDropped = std::max(mostDropped, Dropped(turn.pictures, interval));
        shown += turn.pictures.size();
        for (const ShownPictures::Picture& picture : turn.pictures) behind.push_back(picture.behindMs);
    }
    Table::Print("  its pictures dropped, in the worst turn", Amount(mostDropped, "", 0),
                 Amount(double(shown) / app.size(), "shown a turn", 0), "none", mostDropped == 0);
    const double pictureMs = interval / 1e3;
    const double late = behind.empty() ? 0 : Percentile(behind, 0.95);
    Table::Print("  on screen behind the decoder's clock, 95th percentile", Amount(late, "ms", 0),
                 "a picture: " + Amount(pictureMs, "ms", 0), "at most one picture", late <= pictureMs);
    Table::PrintAside("  median, and most", Amount(behind.empty() ? 0 : Median(behind), "ms, ", 0) +
                                                Amount(behind.empty() ? 0 : Percentile(behind, 1), "ms", 0));
    const double frames = median(app, [](const Played& turn) { return turn.framesWithPictures; });
    const double pictures = median(app, [](const Played& turn) { return double(turn.pictures.size()); });
    Table::Print("  frames drawn from its first picture to its last", Amount(frames, "", 0),
                 Amount(pictures, "pictures", 0), "no more than its pictures", frames <= pictures);
    Table::PrintAside("  from the tap to its end, and a bare player's",
                      Amount(median(app, [](const Played& turn) { return turn.frames; }), "frames, ", 0) +
                          Amount(median(bare, [](const Played& turn) { return turn.frames; }), "", 0));
}

}  // namespace

/// Run by `Bare` alone: it prints its figures for the one that started it.
TEST(Reference, BareClipTime) {
    QQmlEngine engine;
    QQmlComponent layout(&engine, SOURCE_DIR "/bench/references/BareClip.qml");
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(layout.createWithInitialProperties(
        {{"source", QUrl(qEnvironmentVariable(SourceVariable))}, {"pictureSize", SizeIn(PictureVariable)}})));
    if (!window) throw Failure(layout.errorString());
    window->resize(SizeIn(WindowVariable));
    window->show();
    RunUntilFrame(window.get(), [] { return true; });
    RunFor(SettlingTime);
    const Played played = Measure(
        window.get(), [&] { window->setProperty("playing", true); },
        [&] { return window->property("ended").toBool(); });
    std::printf("%s%f %d\n", BareLine.constData(), played.processorMs, played.frames);
}

TEST_F(ClipBench, ClipTime) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    VideoPlayer* inRow = NewsClip();
    const QString source = inRow->Url();
    const QSize rowPicture = inRow->size().toSize();
    // The same clip over the whole window.
    QQmlComponent layout(qmlEngine(&Gui()), QUrl("qrc:/JuboLark/VideoView.qml"));
    auto* whole = qobject_cast<VideoPlayer*>(layout.create());
    whole->setParent(Window());
    whole->setParentItem(Window()->contentItem());
    whole->setZ(2);
    whole->SetUrl(source);
    whole->setVisible(false);

    std::vector<Played> app, bare, fullApp, fullBare;
    const auto playThrough = [&](VideoPlayer* player, const std::function<void()>& play) {
        std::vector<ShownPictures::Picture> pictures;
        Played played = Measure(Window(), play, [&] {
            if (const auto* stream = player->findChild<DecoderStream*>())
                pictures = stream->Shown().Pictures();
            return !player->IsPlaying() && !player->IsPrepared() &&
                   RunningChildren("jubolark-decoder").isEmpty();
        });
        played.pictures = std::move(pictures);
        if (!played.pictures.empty())
            played.framesWithPictures = int(std::ranges::count_if(played.frameMs, [&](double ms) {
                return ms >= played.pictures.front().shownMs && ms <= played.pictures.back().shownMs;
            }));
        RunFor(SettlingTime);
        return played;
    };
    RunFor(SettlingTime);
    for (int turn = 0; turn < Turns; ++turn) {
        bare.push_back(Bare(source, RowWindow, rowPicture));
        app.push_back(playThrough(inRow, [&] { PlayNewsClip(inRow); }));
    }
    Window()->resize(FullScreen);
    whole->setSize(FullScreen);
    whole->setVisible(true);
    RunFor(SettlingTime);
    for (int turn = 0; turn < Turns; ++turn) {
        fullBare.push_back(Bare(source, FullScreen, FullScreen));
        fullApp.push_back(playThrough(whole, [&] { whole->Play(); }));
    }
    Report("in its row, " + Named(rowPicture), app, bare);
    Report("over " + Named(FullScreen), fullApp, fullBare);
}
