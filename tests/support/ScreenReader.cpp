/*
 * Runs the app beside a session bus and an accessibility bus, and reads or drives it by starting a
 * Python script for each request. The constructor brings up the buses first, since the app and the
 * scripts need the address it puts in their environment. Trees come back as JSON, which the static
 * methods flatten into the nodes on view; waiting and tabbing read a fresh tree at each turn.
 * Listening and holding keep a script running between two calls: Listen comes before Told, and
 * Hold before WalkUp.
 */
#include "support/ScreenReader.h"

#include <unistd.h>
#include <csignal>

#include <QElapsedTimer>
#include <QThread>

namespace {

/// The system's Python: the one with the AT-SPI bindings.
constexpr auto Python = "/usr/bin/python3";
constexpr auto Reader = SOURCE_DIR "/tests/support/atspi.py";
constexpr int PatienceMs = 20000;

// Walks the tree depth first, with `above` as the path down to the current node, copied into each
// entry and popped on the way back. A node that is not showing hides all that lies under it,
// except an application, whose children are visited all the same.
void Collect(const Json& node, std::vector<Json>& above, std::vector<ScreenReader::Heard>& heard) {
    const bool onView = node.value("showing", false);
    if (onView) heard.push_back({node, above});
    if (!onView && node.value("role", "") != "application") return;
    above.push_back(node);
    for (const Json& child : node.at("children")) Collect(child, above, heard);
    above.pop_back();
}

}  // namespace

ScreenReader::ScreenReader() {
    // With --nofork the daemon stays this object's direct child, so killing that child ends the
    // bus.
    const QString address = bus.StartAndReadLine("dbus-daemon", {"--session", "--print-address", "--nofork"});
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    launcher.setProcessEnvironment(environment);
    // In a group of its own, with the bus it starts, so that both go together.
    launcher.setChildProcessModifier([] { setpgid(0, 0); });
    launcher.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    if (!launcher.waitForStarted()) throw Failure("The accessibility bus did not start");
}

ScreenReader::~ScreenReader() {
    StopApp();
    // A negative id signals a whole group, here the one that setpgid named after the launcher. The
    // id is 0 when the launcher does not run, and a signal to 0 would hit the tests' own group.
    if (const qint64 group = launcher.processId(); group > 0) ::kill(-static_cast<pid_t>(group), SIGKILL);
    launcher.Kill();
    bus.Kill();
}

void ScreenReader::StartApp() {
    QProcessEnvironment appEnvironment = environment;
    appEnvironment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // RunTests sets this variable for the tests, perhaps to "offscreen", and the app would inherit
    // it.
    appEnvironment.remove("QT_QPA_PLATFORM");
    app.setProcessEnvironment(appEnvironment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(BUILD_DIR "/jubolark", QStringList());
    if (!app.waitForStarted()) throw Failure("The app did not start");
    // A started process has not yet put its tree on the bus, hence the second wait.
    WaitFor([](const Json& tree) { return !OnView(tree).empty(); }, "the app's tree");
}

void ScreenReader::StopApp() {
    app.Kill();
}

QString ScreenReader::Run(const QStringList& arguments) const {
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.start(Python, QStringList{Reader} + arguments);
    // A reader that is still running after 20 seconds fails like one that exits with an error.
    if (!reader.waitForFinished(PatienceMs) || reader.exitCode() != 0)
        throw Failure("The reader failed at " + arguments.join(' ') + ": " + reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

QString ScreenReader::Describe(const Json& tree) {
    QStringList heard;
    for (const Heard& one : OnView(tree))
        heard << QString::fromStdString(one.node.value("role", "") + " \"" + one.node.value("name", "") +
                                        '"' + (one.node.value("focused", false) ? " (focused)" : ""));
    return heard.join(", ");
}

Json ScreenReader::Tree() const {
    return ParseJson(Run({"tree", "jubolark"}));
}

void ScreenReader::Keys(const QStringList& keys) const {
    Run(QStringList{"keys", "jubolark"} + keys);
}

void ScreenReader::Type(const QString& text) const {
    Run({"type", "jubolark", text});
}

void ScreenReader::TabTo(const QString& name) const {
    constexpr int MostStops = 200;
    constexpr qint64 PageWaitMs = 2000;
    // Whether the node or one below it has the name. It is a std::function because it calls
    // itself.
    const std::function<bool(const Json&)> holds = [&](const Json& node) {
        if (node.value("name", "") == name.toStdString()) return true;
        return std::ranges::any_of(node.value("children", Json::array()), holds);
    };
    const auto focusedName = [](const Json& tree) {
        const auto focused = Focused(tree);
        return focused ? focused->node.value("name", "") : std::string();
    };
    for (int stop = 0; stop < MostStops; ++stop) {
        const Json tree = Tree();
        const auto focused = Focused(tree);
        if (focused && focused->node.value("name", "") == name.toStdString()) return;
        // A list is one stop: Down goes from row to row, and Tab into the row that holds the control.
        if (!focused) {
            Keys({"Tab"});
            continue;
        }
        const std::vector<Json>& above = focused->above;
        // The chain runs from the root down, so this finds the outermost list.
        const auto list = std::ranges::find(above, std::string("list"),
                                            [](const Json& node) { return node.value("role", ""); });
        // The row is the node just after the list in the chain, or the focused node itself when
        // the list is the last above it. For a button focused in window, list, row, the row is
        // searched, so a control beside that button is found too. Outside a list, or in the right
        // row, Tab is the way on.
        if (list == above.end() || holds(std::next(list) == above.end() ? focused->node : *std::next(list))) {
            Keys({"Tab"});
            continue;
        }
        // A move is noticed by the focused node's name, read before and after the key.
        const std::string row = focusedName(tree);
        Keys({"Down"});
        QElapsedTimer clock;
        clock.start();
        bool moved = false;
        // At the end of the rows loaded, the next page may still come.
        while (!(moved = focusedName(Tree()) != row) && clock.elapsed() < PageWaitMs) QThread::msleep(100);
        // The focus has kept its name for two seconds, so the list is taken to have ended and Tab
        // goes on from there.
        if (!moved) Keys({"Tab"});
    }
    throw Failure("Tab never reached " + name + ". On view: " + Describe(Tree()));
}

void ScreenReader::Press(const QString& name) const {
    Run({"press", "jubolark", name});
}

Json ScreenReader::WaitForOnView(const QString& role, const QString& name) const {
    return WaitFor([&](const Json& tree) { return Find(tree, role, name).has_value(); },
                   role + " \"" + name + '"');
}

Json ScreenReader::WaitFor(const std::function<bool(const Json&)>& condition, const QString& what) const {
    QElapsedTimer clock;
    clock.start();
    QString failure;
    // The time is checked between readings, so the last one may overrun it. A Failure from the
    // reading or from `condition` only leads to another try, and the latest reason goes into the
    // final message.
    while (clock.elapsed() < PatienceMs) {
        try {
            const Json tree = Tree();
            if (condition(tree)) return tree;
            failure = "On view: " + Describe(tree);
        } catch (const Failure& reading) {
            failure = reading.what();  // The app may not be on the bus yet.
        }
        QThread::msleep(100);
    }
    throw Failure("The screen reader never found " + what + ". " + failure);
}

void ScreenReader::Listen(Seconds duration) {
    listener.setProcessEnvironment(environment);
    const QString ready =
        listener.StartAndReadLine(Python, {Reader, "listen", QString::number(duration.count())});
    // Returning only after this word lets the test go on to what it wants noted.
    if (ready != "listening") throw Failure("The reader does not listen: " + ready);
}

Json ScreenReader::Told() {
    if (!listener.waitForFinished(PatienceMs) || listener.exitCode() != 0)
        throw Failure("The reader did not finish listening: " + listener.readAllStandardError());
    return ParseJson(listener.readAll());
}

void ScreenReader::Hold(const QString& name) {
    holder.setProcessEnvironment(environment);
    const QString held = holder.StartAndReadLine(Python, {Reader, "hold", "jubolark", name});
    if (held != "holding") throw Failure("The reader holds nothing: " + held + holder.readAllStandardError());
}

Json ScreenReader::WalkUp() {
    // The script has been waiting since Hold; this line sends it on, and it must then finish, so
    // each WalkUp needs a Hold of its own.
    holder.write("\n");
    if (!holder.waitForFinished(PatienceMs) || holder.exitCode() != 0)
        throw Failure("The reader did not walk up: " + holder.readAllStandardError());
    return ParseJson(holder.readAll());
}

std::vector<ScreenReader::Heard> ScreenReader::OnView(const Json& tree) {
    std::vector<Heard> heard;
    std::vector<Json> above;
    Collect(tree, above, heard);
    return heard;
}

std::optional<Json> ScreenReader::Find(const Json& tree, const QString& role, const QString& name) {
    for (const Heard& one : OnView(tree))
        if (one.node.value("role", "") == role.toStdString() &&
            one.node.value("name", "") == name.toStdString())
            return one.node;
    return std::nullopt;
}

std::optional<ScreenReader::Heard> ScreenReader::Focused(const Json& tree) {
    for (const Heard& one : OnView(tree))
        if (one.node.value("focused", false)) return one;
    return std::nullopt;
}
