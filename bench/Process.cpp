// The real executable, seen from outside, beside a bare window: start, memory and rest.

#include "Bench.h"
#include "platform/storage/Folders.h"

using Table::Amount;

namespace {

constexpr int Starts = 5, PatienceMs = 60'000;
/// Long enough for the announcements' wait to end and the pictures to arrive.
constexpr Seconds SettlingTime = 2s, RestTime = 4s;

/// A program whose frames are known from the scene graph's own log.
class Watched {
public:
    explicit Watched(const QString& program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QSG_RENDER_LOOP", "threaded");  // The usual one, whose lines are read here.
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        started = WallMs();
        process.start(BUILD_DIR "/" + program, QStringList());
    }

    /// Milliseconds from the start to the end of the first frame, which the main thread waits for. The render
    /// thread may report an empty pass before it.
    double AwaitFirstFrame() {
        AwaitLine(MainThreadReleased);
        return WallMs() - started;
    }

    /// The same for the first frame that is begun once the condition holds.
    double AwaitFrame(const std::function<bool()>& condition) {
        do AwaitLine(FrameBegun);
        while (!condition());
        AwaitLine(DrawingBegun);
        AwaitLine(FrameDrawn);
        return WallMs() - started;
    }

    int CountFrames(Seconds duration) {
        RunFor(duration);
        return static_cast<int>(process.readAll().count(FrameDrawn));
    }

    qint64 Id() const { return process.processId(); }

private:
    static constexpr auto FrameBegun = "polishAndSync: start", MainThreadReleased = "Frame prepared",
                          DrawingBegun = "syncAndRender: start", FrameDrawn = "frame rendered in";

    void AwaitLine(const char* text) {
        do {
            while (!process.canReadLine())
                if (!process.waitForReadyRead(PatienceMs))
                    throw Failure(process.program() + " draws nothing");
        } while (!process.readLine().contains(text));
    }

    ChildProcess process;
    double started;
};

/// Starts the app, and gives the times of its first frame and of the hub's.
std::pair<double, double> StartToHub(std::optional<Watched>& app) {
    QFile analytics(PersistentDataPath() + "/analytics.jsonl");
    analytics.remove();
    app.emplace("jubolark");
    const double firstFrame = app->AwaitFirstFrame();
    return {firstFrame, app->AwaitFrame([&] {
                return (analytics.isOpen() || analytics.open(QIODevice::ReadOnly)) &&
                       analytics.readAll().contains("open_HomePartnerPanel");
            })};
}

}  // namespace

TEST_F(Bench, Process) {
    RunFor(SettlingTime);
    QuitApp();

    std::vector<double> bareStarts, starts, hubs;
    std::optional<Watched> program;
    double bareMemory = 0;
    for (int run = 0; run < Starts; ++run) {
        bareStarts.push_back(program.emplace("bare_window").AwaitFirstFrame());
        if (run == 0) {
            RunFor(SettlingTime);
            bareMemory = ResidentMegabytes(program->Id());
        }
        program.reset();
        const auto [firstFrame, hub] = StartToHub(program);
        starts.push_back(firstFrame);
        hubs.push_back(hub - firstFrame);
    }
    if (!Field<bool>(server.Get("user/jubo"), "online")) throw Failure("The app did not sign in");

    const double start = Median(starts), bareStart = Median(bareStarts), hub = Median(hubs);
    Table::Print("Process start to first frame", Amount(start, "ms, ", 0) + Amount(start / bareStart, "x", 2),
                 "bare window " + Amount(bareStart, "ms", 0), "at most 1.75 x", start <= 1.75 * bareStart);
    Table::Print("First frame to a usable hub, signed in", Amount(hub, "ms", 0), "", "at most 1300 ms",
                 hub <= 1300);

    program->CountFrames(SettlingTime);
    const double memory = ResidentMegabytes(program->Id());
    Table::Print("Resident memory on the hub",
                 Amount(memory, "MB, +", 0) + Amount(memory - bareMemory, "MB", 0),
                 "bare window " + Amount(bareMemory, "MB", 0), "at most +80 MB", memory - bareMemory <= 80);

    const double busyBefore = ProcessMs(program->Id()), before = WallMs();
    const int frames = program->CountFrames(RestTime);
    const double share = 100 * (ProcessMs(program->Id()) - busyBefore) / (WallMs() - before);
    Table::Print("A still screen, for " + Amount(RestTime.count(), "s", 0),
                 Amount(frames, "frames, ", 0) + Amount(share, "%", 2), "", "0, under 2 %",
                 frames == 0 && share < 2);
}
