// A news clip played to its end and its screen left, beside a bare player of the same clip in a process of
// its own: what playing costs, and what is left of it afterwards.

#include <QQmlComponent>
#include <QQmlEngine>

#include "ClipBench.h"
#include "platform/services/Heap.h"
#include "support/Processes.h"

using Table::Amount;

namespace {

constexpr Seconds SettlingTime = 2s;
/// Halfway through its six seconds, the clip has shown pictures and played sound for a while.
constexpr double Halfway = 0.5;
constexpr Seconds ClipLength = 6s;
const QByteArray BareClipLine = "Bare clip growth: ";
constexpr auto ClipVariable = "BARE_CLIP_SOURCE";

/// This process and the clip decoders that it started.
double Resident() {
    double megabytes = ResidentMegabytes(QCoreApplication::applicationPid());
    for (const qint64 decoder : RunningChildren("jubolark-decoder")) megabytes += ResidentMegabytes(decoder);
    return megabytes;
}

struct Growth {
    /// From before the clip was opened: while it plays, and once its player is gone.
    double playing, gone;
};

/// What a bare player grows by with that clip, measured in a fresh process of these benchmarks.
Growth BareGrowth(const QString& source) {
    const QByteArrayList figures = ReferenceFigures("Reference.BareClipGrowth", BareClipLine, "The bare clip",
                                                    {QString(ClipVariable) + '=' + source});
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

}  // namespace

/// Run by `BareGrowth` alone: it prints its figures for the one that started it.
TEST(Reference, BareClipGrowth) {
    QQmlEngine engine;
    QQmlComponent layout(&engine, SOURCE_DIR "/bench/references/BareClip.qml");
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        layout.createWithInitialProperties({{"source", QUrl(qEnvironmentVariable(ClipVariable))}})));
    if (!window) throw Failure(layout.errorString());
    window->resize(405, 810);
    window->show();
    RunUntilFrame(window.get(), [] { return true; });
    RunFor(SettlingTime);

    const double before = Resident();
    window->setProperty("playing", true);
    RunUntilFrame(window.get(),
                  [&] { return window->property("position").toDouble() >= Halfway * ClipLength.count(); });
    const double playing = Resident() - before;
    while (!window->property("ended").toBool()) RunFor(100ms);
    window->setProperty("playing", false);
    RunFor(SettlingTime);
    // What the heap keeps of a player is no part of what it holds.
    Heap::ReturnFreePages();
    std::printf("%s%f %f\n", BareClipLine.constData(), playing, Resident() - before);
}

TEST_F(ClipBench, Clip) {
    // The harness keeps every line of the log, which the app does not.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    VideoPlayer* player = NewsClip();
    const Growth bare = BareGrowth(player->Url());
    RunFor(SettlingTime);

    const double before = Resident();
    PlayNewsClip(player);
    RunUntilFrame(Window(), [&] { return player->property("progress").toDouble() >= Halfway; });
    const double playing = Resident() - before;
    Table::Print("A news clip playing, memory",
                 Amount(playing, "MB, ") + Amount(playing / bare.playing, "x", 2),
                 "bare player " + Amount(bare.playing, "MB"), "at most 1.2 x", playing <= 1.2 * bare.playing);

    WaitFor([&] { return !player->IsPlaying() && !player->IsPrepared(); }, "the end of the clip");
    RunFor(SettlingTime);
    Table::PrintAside("once it has ended, more than before", Amount(Resident() - before, "MB"));
    Tap("ShowHomePartner");
    WaitForScreen("HomePartnerPanel");
    RunFor(SettlingTime);
    const double left = Resident() - before;
    Table::Print("The clip's screen left, memory", Amount(left, "MB more"), "before it played",
                 "at most 10 MB more", left <= 10);
    Table::PrintAside("a bare player gone, more than before", Amount(bare.gone, "MB"));
}
