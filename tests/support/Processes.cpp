/*
 * Runs the programs that the tests need beside them, an X server and a Node development server,
 * and talks to the latter over plain HTTP. Both are started with a signal set to end them when the
 * thread that started them dies, so a crashed test run leaves none behind. The X server puts its
 * number in `DISPLAY`, so it must be up before anything opens a window. The development server
 * reports its port on its first line of output, and its address then goes into a record in a
 * temporary folder.
 */
#include "support/Processes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTcpSocket>
#include <QTest>
#include <csignal>

namespace {

constexpr int PatienceMs = 60'000;

/// Blocks without running the event loop, so the app under test stands still meanwhile.
Json Exchange(int port, const QByteArray& method, const QString& route, const QByteArray& body) {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    // Qt keeps the bytes until the connection is made. HTTP/1.0 has the server close the
    // connection after its answer, which is what ends the reading loop below.
    socket.write(method + " /dev/" + route.toUtf8() +
                 " HTTP/1.0\r\nContent-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray response;
    while (socket.waitForReadyRead(PatienceMs)) response += socket.readAll();
    // Node answers as HTTP/1.1 even to a 1.0 request. An empty response, from a server that cannot
    // be reached, throws here too.
    if (!response.startsWith("HTTP/1.1 200")) throw Failure("/dev/" + route + " answered: " + response);
    // The text still begins with the blank line, which JSON allows as white space.
    return ParseJson(response.mid(response.indexOf("\r\n\r\n")));
}

}  // namespace

ChildProcess::ChildProcess() {
    // Runs in the child between fork and exec; the setting outlives the exec.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QList<qint64> RunningChildren(const QString& program) {
    QList<qint64> found;
    const QDir threads("/proc/self/task");
    // Linux lists children under the thread that made them, so every thread has to be asked.
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(threads.filePath(thread + "/children"));
        // The thread may have ended since the folder was listed.
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& pid : children.readAll().simplified().split(' '))
            if (!pid.isEmpty() &&
                QFileInfo(QFile::symLinkTarget("/proc/" + pid + "/exe")).fileName() == program)
                found << pid.toLongLong();
    }
    return found;
}

ChildProcess::~ChildProcess() {
    Kill();
}

QString ChildProcess::StartAndReadLine(const QString& program, const QStringList& arguments) {
    start(program, arguments);
    // The patience counts anew for each piece of output, not for the whole start.
    while (!canReadLine())
        if (!waitForReadyRead(PatienceMs))
            throw Failure(program + " did not start: " + readAllStandardError());
    return readLine().trimmed();
}

void ChildProcess::Kill() {
    if (state() == NotRunning) return;
    kill();
    waitForFinished();
}

XServer::XServer() {
    int channel[2];
    if (pipe(channel) != 0) throw Failure("No pipe for Xvfb");
    // These texts are made before the fork, as a child forked from a process with several threads
    // should not allocate memory.
    const QByteArray descriptor = QByteArray::number(channel[1]);
    const QByteArray screen = qEnvironmentVariable("JUBOLARK_XVFB_SCREEN", "1280x1024x24").toUtf8();
    if (pid = fork(); pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.data(), "-screen", "0", screen.constData(),
               "-nolisten", "tcp", "-noreset", nullptr);
        // Reached only if Xvfb cannot be run. Unlike `exit`, it skips the cleanup handlers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, a failed Xvfb would never bring the end of file, and
    // the read below would block forever.
    close(channel[1]);
    QByteArray number;
    // Xvfb writes its display number and a line break: "99\n" makes `DISPLAY` ":99".
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(channel[0]);
    if (number.isEmpty()) throw Failure("Xvfb did not start");
    qputenv("DISPLAY", ':' + number);
}

XServer::~XServer() {
    kill(pid, SIGTERM);
    // Collects the ended child, which would otherwise stay as a zombie.
    waitpid(pid, nullptr, 0);
}

DevServer::DevServer(const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("JUBOLARK_SAMPLE_PASSWORD");
    environment.insert("JUBOLARK_STATE", folder.filePath("state.json"));
    // Splits at the first "=" only: "A=b=c" sets A to "b=c".
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(environment);
    Start();

    LinkThrough(Address(), Address());
    qputenv("JUBOLARK_ASSETS", folder.path().toUtf8());
}

// Can be called again to send the app's requests or its socket elsewhere: the folder may exist
// already, and the record is overwritten.
void DevServer::LinkThrough(const QString& http, const QString& socket) {
    QDir(folder.path()).mkdir("environments");
    QFile record(folder.filePath("environments/LOCAL.json"));
    if (!record.open(QIODevice::WriteOnly) ||
        record.write(PrintJson({{"HTTP_ENDPOINT", http + "/api"}, {"SOCKET_IO_ENDPOINT", socket}}).toUtf8()) <
            0)
        throw Failure("Cannot write " + record.fileName());
}

void DevServer::Start() {
    QProcessEnvironment environment = process.processEnvironment();
    // After a stop, asks for the port of the last run, so that the address already recorded can
    // still hold.
    environment.insert("PORT", QString::number(port));
    process.setProcessEnvironment(environment);
    port = process.StartAndReadLine("node", {SOURCE_DIR "/devserver"}).section(':', -1).toInt();
}

void DevServer::Freeze() {
    // The system still accepts connections and data for a stopped process, so the app sees silence
    // rather than a refusal.
    kill(static_cast<pid_t>(process.processId()), SIGSTOP);
    frozen.start();
}

void DevServer::Thaw() {
    kill(static_cast<pid_t>(process.processId()), SIGCONT);
}

void DevServer::ThawAfter(qint64 ms) {
    // Waits only for what is left, with the app's event loop running: for 1000 ms, 400 of them
    // past, it waits 600; with 1200 past, not at all.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, ms - FrozenMs())));
    Thaw();
}

Json DevServer::Get(const QString& route) const {
    return Exchange(port, "GET", route, {});
}

Json DevServer::Post(const QString& route, const Json& body) const {
    return Exchange(port, "POST", route, PrintJson(body).toUtf8());
}

std::vector<Json> DevServer::Requests(const QString& name) const {
    const Json report = Get("report");
    std::vector<Json> found;
    for (const Json& request : report.at("requests"))
        if (FromJson<QString>(request.at("name")) == name) found.push_back(request.at("fields"));
    return found;
}

QStringList DevServer::Problems() const {
    return FromJson<QStringList>(Get("report").at("problems"));
}

QString DevServer::RightAnswerTo(const QString& question) const {
    const Json bank = Get("questions");
    for (const Json& entry : bank.at("questions"))
        if (FromJson<QString>(entry.at("question")) == question)
            return "answer" + QString::number(entry.at("correct").get<int>() + 1);
    throw Failure("The server never asks: " + question);
}
