#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/json/Json.h"

/// A process that never outlives the test that started it.
class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;

    /// Starts it and gives the first line it prints; throws when none comes.
    QString StartAndReadLine(const QString& program, const QStringList& arguments);
    void Kill();
};

/// The processes of `program`, by its file's name, that this process started and that still run.
QList<qint64> RunningChildren(const QString& program);

/// An X server on a free display, which `DISPLAY` then names.
class XServer {
public:
    XServer();
    ~XServer();

private:
    int pid;
};

/// The development server on a free port, with a state of its own. `JUBOLARK_ASSETS` is pointed at it, so an
/// app started afterwards, in this process or another, talks to it.
class DevServer {
public:
    /// `settings` are "NAME=value" entries of its environment.
    explicit DevServer(const QStringList& settings = {});

    QString Address() const { return "http://127.0.0.1:" + QString::number(port); }
    int Port() const { return port; }
    /// Points an app started afterwards at these addresses, for HTTP and the socket, in place of its own:
    /// a relay's, for instance.
    void LinkThrough(const QString& http, const QString& socket);
    /// The folder that overrides the app's assets.
    QString AssetsFolder() const { return folder.path(); }

    void Kill() { process.Kill(); }
    /// From now on it reads and answers nothing, but keeps its connections.
    void Freeze();
    /// Lets a frozen server go on, with what it was sent meanwhile.
    void Thaw();
    /// The milliseconds since it was last frozen.
    qint64 FrozenMs() const { return frozen.elapsed(); }
    /// Thaws it once it has been frozen that long.
    void ThawAfter(qint64 ms);
    /// Starts it again on the same port and state.
    void Start();

    /// The control routes; `route` comes after "/dev/".
    Json Get(const QString& route) const;
    Json Post(const QString& route, const Json& body) const;
    /// The fields of each request or event of that name, in order of arrival.
    std::vector<Json> Requests(const QString& name) const;
    /// The name of the right answer's button: "answer1" to "answer4".
    QString RightAnswerTo(const QString& question) const;
    /// Unknown requests and wrong field lists.
    QStringList Problems() const;
    bool IsRunning() const { return process.state() == QProcess::Running; }

private:
    QTemporaryDir folder;
    QElapsedTimer frozen;
    ChildProcess process;
    int port = 0;
};
