/*
 * Tests the HTTP and socket clients over real connections on the loopback address, then the app on
 * top of them. The socket tests run a Node script for each protocol generation and take events
 * from a queue in the order they came. The HTTP tests use two servers inside the test process that
 * fail in a chosen way and record what they receive. Those servers share the test's thread, so
 * they act only while a wait such as `qWaitFor` runs the event loop.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>

#include "platform/net/HttpClient.h"
#include "platform/net/SocketIoClient.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "support/Journey.h"

namespace {

using testing::ElementsAre;

/// The client against the real servers of both generations.
class SocketIo : public testing::TestWithParam<int> {
protected:
    SocketIo() {
        // Events are queued rather than checked on arrival, so a test can emit several things
        // first and then go through the results with `Next`.
        client.OnEvent.Subscribe(&listener, [this](const SocketEvent& event) { events.push_back(event); });
    }
    void Serve(const QStringList& certificate = {}) {
        const QStringList arguments{SOURCE_DIR "/tests/support/echo-server.js",
                                    GetParam() == 4 ? "socket.io" : "socket.io-v2", port};
        // The first call passes port 0, for which the system picks a free port, and the script's
        // first line tells which. A later call passes that same port, so a restarted server is
        // found at the address the client already has.
        port = server.StartAndReadLine("node", arguments + certificate);
    }
    void Open(const QString& scheme = "http") {
        // The older generation speaks revision 3 of the underlying protocol and has to be asked
        // for it in the query. The port is read here, so `Serve` must come first.
        client.Open({QUrl(scheme + "://127.0.0.1:" + port + (GetParam() == 4 ? "" : "?EIO=3")), "/api", 1000,
                     50ms, 10s});
    }
    void Emit(const QString& event, const QString& text = {}) {
        client.Emit(event, text, SocketLink::WhenDown::Queue);
    }
    SocketEvent Next(const QString& name) {
        // An event that is already queued is taken at once. Only an empty queue waits, for a
        // minute at most, and then ends the test by throwing.
        if (!QTest::qWaitFor([this] { return !events.empty(); }, 60'000)) throw Failure("No event " + name);
        const SocketEvent event = events.front();
        events.pop_front();
        // The oldest event is taken whatever its name, so an event that is missing, surplus or out
        // of order shows up as a wrong name here.
        EXPECT_EQ(event.name, name);
        return event;
    }

    ChildProcess server;
    QString port = "0";
    QObject listener;
    SocketIoClient client;
    std::deque<SocketEvent> events;
};

TEST_P(SocketIo, CarriesTextsAndBytesThroughPingsAndGarbage) {
    Serve();
    Open();
    // These are emitted before the connection is awaited, so they may have to wait in the client's
    // queue. No event is awaited for "garbage": if one came, it would stand in the place of "echo"
    // and fail there.
    Emit("garbage");
    Emit("echo", R"({"é": "🍌"})");
    Emit("bytes");
    Emit("pings");
    Next("connect");
    EXPECT_EQ(Next("echo").argument, Json({{"text", R"({"é": "🍌"})"}}));
    // The explicit length keeps the zero byte, at which a plain C string would end after one byte.
    EXPECT_THAT(Next("bytes").attachments, ElementsAre(QByteArray("\4\0\xFF", 3), QByteArray(300000, 7)));
    Next("pings");  // Comes later than an unanswered ping would have ended the connection.
}

TEST_P(SocketIo, NoticesASilentServerAndSendsWhatWasQueuedOnceItIsBack) {
    Serve();
    Open();
    Next("connect");
    // A stopped process keeps its connection open but sends nothing, so no closing tells the
    // client. It has to notice the silence itself.
    kill(server.processId(), SIGSTOP);
    Next("disconnect");
    // The stopped process still holds the port that the next `Serve` listens on.
    server.Kill();

    Emit("echo", "1");
    EXPECT_FALSE(client.Emit("echo", "dropped", SocketLink::WhenDown::Drop));
    // Queued between "1" and "2", so taking it out must leave both neighbours and their order
    // intact. The second `Withdraw` finds nothing left to take.
    const auto withdrawn = client.Emit("echo", "withdrawn", SocketLink::WhenDown::Queue);
    ASSERT_TRUE(withdrawn);
    Emit("echo", "2");
    EXPECT_TRUE(client.Withdraw(*withdrawn));
    EXPECT_FALSE(client.Withdraw(*withdrawn));
    Serve();
    Next("connect");
    EXPECT_EQ(Next("echo").argument.at("text"), "1");
    EXPECT_EQ(Next("echo").argument.at("text"), "2");
    // Had "dropped" or "withdrawn" been sent after all, its echo would come before this one and be
    // taken in its place.
    Emit("echo", "3");
    EXPECT_EQ(Next("echo").argument.at("text"), "3") << "nothing more came";
}

/// The key and the certificate of a server that nobody vouches for, in the data folder.
QStringList SelfSignedCertificate() {
    const QString key = PersistentDataPath() + "/key", certificate = PersistentDataPath() + "/certificate";
    ChildProcess openssl;
    // The certificate names the very address that is connected to, which leaves its being
    // self-signed as the ground for refusal. `-nodes` leaves the key without a passphrase, which
    // nobody could type here.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw Failure("openssl made no certificate");
    // The key goes first, in the order in which the script is given them after its port.
    return {key, certificate};
}

TEST_P(SocketIo, ASelfSignedCertificateIsRefusedOnBothLinksAndLoggedOnce) {
    Serve(SelfSignedCertificate());
    Open("https");
    HttpClient http;
    std::vector<bool> answered;
    for (int request = 0; request < 2; ++request)
        http.Get(QUrl("https://127.0.0.1:" + port),
                 [&](const HTTPOutcome& outcome) { answered.push_back(outcome.response.has_value()); });
    // Waits until both requests have ended and the socket has failed at least once, so that each
    // link has met the certificate before the log is counted.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answered.size() == 2 && !LoggedLines().filter("socket is down").isEmpty(); }, 60'000));
    // That leaves room for several more refusals, each of which could add a line to the log.
    QTest::qWait(500);  // The socket tries again every 50 ms.
    EXPECT_THAT(answered, ElementsAre(false, false));
    EXPECT_TRUE(events.empty());
    // A single matcher in `ElementsAre` also demands that there is exactly one such line.
    EXPECT_THAT(LoggedLines().filter("Refused the certificate of 127.0.0.1:" + port),
                ElementsAre(HasText("self-signed")));
}

// Each `SocketIo` test runs twice, with `GetParam()` giving 4 and then 2.
INSTANTIATE_TEST_SUITE_P(Generation, SocketIo, testing::Values(4, 2));

/// Takes what it is sent, then hangs up or says nothing.
class MuteServer : public QTcpServer {
public:
    // `Up` drops the connection once the request is complete but goes on listening, so a repeated
    // request would be recorded. `UpAndGoes` stops listening too, so a new connection would be
    // refused.
    enum class Hangs { Never, Up, UpAndGoes };

    explicit MuteServer(Hangs hangs) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, hangs] {
            while (QTcpSocket* peer = nextPendingConnection()) {
                connect(peer, &QTcpSocket::readyRead, peer, [this, peer, hangs] {
                    received += peer->readAll();
                    // The requests that are to be hung up on have "{}" as their body, so these two
                    // bytes mark the end. Bytes are gathered first, as a request may come in
                    // several pieces.
                    if (hangs == Hangs::Never || !received.endsWith("{}")) return;
                    peer->abort();
                    if (hangs == Hangs::UpAndGoes) close();
                });
            }
        });
    }
    QString Address() const { return "http://127.0.0.1:" + QString::number(serverPort()) + "/api/x"; }

    QByteArray received;
};

TEST(HttpTransport, TellsARequestThatNeverLeftFromOneThatMayHaveArrivedAndWritesItOnce) {
    using enum MuteServer::Hangs;
    MuteServer silent(Never), hangingUp(Up), hangingUpAndGone(UpAndGoes), nobody(Never);
    // Listening for a moment yields a port that nobody uses once it is closed. The address must be
    // taken before that, since a closed server reports port 0.
    const QString nobodysAddress = nobody.Address();
    nobody.close();
    struct Case {
        const char* server;
        MuteServer* peer;
        QString address;
        bool mayHaveArrived;
        // The silent server gets 1,900 ms against a patience of 2 s, which leaves 100 ms for
        // timers that fire early. The others may end at once.
        qint64 leastMs = 0;
    };
    constexpr Seconds patience = 2s;
    for (const Case& c : {Case{"none", nullptr, nobodysAddress, false},
                          Case{"silent", &silent, silent.Address(), true, 1'900},
                          Case{"hanging up", &hangingUp, hangingUp.Address(), true},
                          Case{"hanging up and gone", &hangingUpAndGone, hangingUpAndGone.Address(), true}}) {
        HttpClient http;
        std::optional<HTTPOutcome> outcome;
        QElapsedTimer waited;
        waited.start();
        http.Post(QUrl(c.address), "application/json", "{}", patience, HttpTransport::Connection::Fresh,
                  [&](const HTTPOutcome& end) { outcome = end; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000)) << c.server;
        EXPECT_FALSE(outcome->response) << c.server;
        EXPECT_EQ(outcome->mayHaveArrived, c.mayHaveArrived) << c.server;
        // An early end would mean that the client gave up on a connection that still held.
        EXPECT_GE(waited.elapsed(), c.leastMs)
            << c.server << ": it waits its patience while the connection holds";
        // Whatever the server does with it, the transport never writes the request a second time itself.
        if (c.peer) EXPECT_EQ(c.peer->received.count("POST "), 1) << c.server;
    }
    // Shows that the whole request did arrive at the server that never answered, so
    // `mayHaveArrived` had to be true there.
    EXPECT_TRUE(silent.received.endsWith("{}"));
}

int Ms(Seconds duration) {
    return static_cast<int>(std::lround(duration.count() * 1000));
}

/// Keeps each connection, and closes it unanswered when a request comes on it after it has been idle for its
/// keep-alive since it was opened or last answered on: a server ending an idle connection just as the client
/// writes on it. It tells its keep-alive if asked to, and ignores a client's wish to close.
class ClosingServer : public QTcpServer {
public:
    ClosingServer(Seconds keepAlive, bool announced) {
        listen(QHostAddress::LocalHost);
        clock.start();
        connect(this, &QTcpServer::newConnection, this, [this, keepAlive, announced] {
            while (QTcpSocket* peer = nextPendingConnection()) {
                const qint64 opened = clock.elapsed();
                // One timer for each connection, shared by pointer so that the handler, which
                // captures by value, can restart it from one request to the next.
                auto idle = std::make_shared<QElapsedTimer>();
                idle->start();
                connect(peer, &QTcpSocket::readyRead, peer, [=, this] {
                    const QByteArray bytes = peer->readAll();
                    received += bytes;
                    if (!bytes.endsWith("}")) return;
                    // With a keep-alive of 5 s, a request that comes 6 s after the last answer is
                    // dropped here, after it was recorded in `received` but without an answer.
                    if (idle->hasExpired(Ms(keepAlive))) return peer->abort();
                    // From "POST /api/second HTTP/1.1" this cuts "second": five characters past
                    // the start of "/api/", up to the next space.
                    openedBefore[bytes.mid(bytes.indexOf("/api/") + 5).split(' ').value(0)] = opened;
                    // The header counts whole seconds, so a keep-alive of 1 s is told as
                    // "timeout=1".
                    peer->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                        "Connection: keep-alive\r\n" +
                        (announced
                             ? "Keep-Alive: timeout=" + QByteArray::number(Ms(keepAlive) / 1000) + "\r\n"
                             : QByteArray()) +
                        "\r\n{}");
                    // Idle time counts from the answer, not from the request.
                    idle->start();
                });
            }
        });
    }
    QUrl Address(const QString& name) const {
        return QUrl("http://127.0.0.1:" + QString::number(serverPort()) + "/api/" + name);
    }

    QByteArray received;
    // Tests read their own times from this clock too, so that they can be compared with
    // `openedBefore`.
    QElapsedTimer clock;
    /// When the connection that answered each request was opened, on `clock`.
    std::map<QByteArray, qint64> openedBefore;
};

TEST(HttpTransport, AHandshakeThatHangsIsGivenUpWithinItsOwnBoundAsNeverSent) {
    // It takes the connection and the greeting of the secure handshake, and never answers.
    MuteServer silent(MuteServer::Hangs::Never);
    HttpClient http;
    std::optional<HTTPOutcome> outcome;
    QElapsedTimer waited;
    waited.start();
    // The server speaks no TLS, so the handshake stays open. The patience of three minutes is far
    // longer than the wait below, so the end has to come from `ConnectBound`.
    http.Post(QUrl(silent.Address().replace("http:", "https:")), "application/json", "{}",
              std::chrono::minutes(3), HttpTransport::Connection::Kept,
              [&](const HTTPOutcome& end) { outcome = end; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 60'000));
    const auto bound =
        std::chrono::duration_cast<std::chrono::milliseconds>(HttpTransport::ConnectBound).count();
    EXPECT_GE(waited.elapsed(), bound - 1'000);
    EXPECT_LT(waited.elapsed(), bound + 5'000);
    EXPECT_FALSE(outcome->mayHaveArrived) << "surely never sent";
    // The bytes of the greeting are recorded, so `received` need not be empty.
    EXPECT_FALSE(silent.received.contains("POST")) << "nothing of it was written";
}

TEST(HttpTransport, ARequestWaitingForAChannelIsBoundedFromTheMomentItIsMade) {
    MuteServer silent(MuteServer::Hangs::Never);
    HttpClient http;
    constexpr int channels = 6;  // Qt's, for one server.
    int over = 0;
    // These take up every channel for 20 s, which keeps the next request from being written.
    for (int busy = 0; busy < channels; ++busy)
        http.Post(QUrl(silent.Address()), "application/json", "{}", 20s, HttpTransport::Connection::Kept,
                  [&](const HTTPOutcome&) { ++over; });
    std::optional<HTTPOutcome> queued;
    QElapsedTimer waited;
    waited.start();
    http.Post(QUrl(silent.Address()), "application/json", "{}", 1s, HttpTransport::Connection::Kept,
              [&](const HTTPOutcome& outcome) { queued = outcome; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return queued.has_value(); }, 30'000));
    // If its second were counted only from the moment it got a channel, it would end after some 21
    // s.
    EXPECT_LT(waited.elapsed(), 5'000) << "it had its own bound while it waited for a channel";
    EXPECT_FALSE(queued->mayHaveArrived);
    // None of the six has ended, so no channel came free and the last request really was waiting
    // all the time.
    EXPECT_EQ(over, 0);
}

TEST(HttpTransport, NoConnectionOpenedAheadIsTakenOnceTheNetworkMayHaveChanged) {
    MuteServer nobody(MuteServer::Hangs::Never);
    const QUrl gone(nobody.Address());
    nobody.close();
    struct Case {
        const char* sign;
        std::function<void(HttpClient&)> change;
    };
    for (const Case& c : {Case{"the app says so", [](HttpClient& http) { http.DropSpares(); }},
                          Case{"another request failed", [&gone](HttpClient& http) {
                                   bool failed = false;
                                   // Nobody listens at this address any more, so the request fails
                                   // at connecting. The wait makes sure that the client knows of
                                   // the failure before the next post.
                                   http.Get(gone, [&](const HTTPOutcome&) { failed = true; });
                                   ASSERT_TRUE(QTest::qWaitFor([&] { return failed; }, 20'000));
                               }}}) {
        SCOPED_TRACE(c.sign);
        ClosingServer server(5s, false);
        HttpClient http;
        std::map<QString, qint64> posted;
        const auto post = [&](const QString& name) {
            bool answered = false;
            // Noted before the request is made, so a connection opened for it cannot bear an
            // earlier time.
            posted[name] = server.clock.elapsed();
            http.Post(server.Address(name), "application/json", "{}", HttpTransport::UsualPatience,
                      HttpTransport::Connection::Fresh,
                      [&](const HTTPOutcome& outcome) { answered = outcome.response.has_value(); });
            // A request that ends without a response leaves `answered` false and so fails here as
            // well.
            if (!QTest::qWaitFor([&] { return answered; }, 20'000)) throw Failure("No answer to " + name);
        };
        post("first");
        // Gives the client time to open a connection ahead; without one there would be nothing to
        // refuse.
        QTest::qWait(300);
        c.change(http);
        post("second");
        // Posted at 320 ms, a connection opened at 322 ms passes, while one opened at 15 ms was
        // there beforehand and fails.
        EXPECT_GE(server.openedBefore["second"], posted["second"]) << "its connection was opened for it";
    }
}

TEST(HttpTransport,
     AChangeGoesOnAConnectionOpenedAheadWhileItIsYoungAndIsAnsweredThoughTheServerClosesIdleOnes) {
    using enum HttpTransport::Connection;
    struct Case {
        const char* server;
        Seconds keepAlive;
        bool announced;
        Seconds apart;
        /// Whether the changes after the first find their connection open.
        bool openedAhead;
    };
    // Changes 1 s apart fall well within 5 s, so the connection opened ahead is used. At 6 s it
    // would have outlived the keep-alive, and in the last case the pause is as long as the 1 s
    // that the server tells, so both need a new one.
    for (const Case& c : {Case{"Node's keep-alive, a burst", 5s, false, 1s, true},
                          Case{"Node's keep-alive, changes far apart", 5s, false, 6s, false},
                          Case{"a short keep-alive that it tells", 1s, true, 1s, false}}) {
        SCOPED_TRACE(c.server);
        ClosingServer server(c.keepAlive, c.announced);
        HttpClient http;
        std::map<QString, HTTPOutcome> outcomes;
        std::map<QString, qint64> posted;
        const auto post = [&](const QString& name, HttpTransport::Connection connection) {
            posted[name] = server.clock.elapsed();
            // The body must end with a brace, as `ClosingServer` answers only then.
            http.Post(server.Address(name), "application/json", R"({"name": ")" + name.toUtf8() + "\"}",
                      HttpTransport::UsualPatience, connection,
                      [&outcomes, name](const HTTPOutcome& outcome) { outcomes[name] = outcome; });
            if (!QTest::qWaitFor([&] { return outcomes.contains(name); }, 20'000))
                throw Failure("No end of " + name);
        };
        // A read leaves its connection kept; each change follows exchanges whose connections may still be
        // open.
        const QStringList changes{"a-change", "a-second-change", "a-third-change"};
        post("a-read", Kept);
        for (const QString& name : changes) {
            // The first change follows the read at once; only the later ones are spaced out.
            if (name != changes.front()) QTest::qWait(Ms(c.apart));
            post(name, Fresh);
            ASSERT_TRUE(outcomes[name].response)
                << qPrintable(name) << ": a change on a healthy link is answered";
            EXPECT_EQ(outcomes[name].response->status, 200);
            // The space ends the path, so a name cannot match a longer one that begins with it. A
            // second copy would be counted even if it came on another connection.
            EXPECT_EQ(server.received.count("/api/" + name.toUtf8() + " "), 1)
                << qPrintable(name) << " is written once";
            // For the burst, a connection opened before the post makes the comparison true, as
            // expected. In the other cases it must come out false.
            if (name != changes.front())
                EXPECT_EQ(server.openedBefore[name.toUtf8()] < posted[name], c.openedAhead)
                    << qPrintable(name) << ": whether its handshake was over before it was sent";
        }
        // Only the end of this read is awaited; it may be a failure.
        post("a-read-again", Kept);
    }
}

TEST_F(Journey, StreamedPicturesAreServedFromTheCacheAtTheNextStart) {
    const auto tilesAreIn = [this] {
        return std::ranges::none_of(FindAll("PartnerImage"),
                                    [](QQuickItem* item) { return !static_cast<Image*>(item)->HasSprite(); });
    };
    // Counts the requests for one known picture, comparing the path alone so that other fields do
    // not matter.
    const auto tileRequests = [this] {
        return std::ranges::count(server.Requests("api:get-media"),
                                  Json({{"mediapath", Namespace::GetByID("valbrune")->logoBG}}),
                                  [](const Json& fields) {
                                      return Json({{"mediapath", fields.at("mediapath")}});
                                  });
    };
    for (int start = 0; start < 2; ++start) {
        Launch();
        WaitFor(tilesAreIn, "the tiles");
        // The server outlives both starts and its requests add up: the first start asks once, and
        // the second must add nothing.
        EXPECT_EQ(tileRequests(), 1);
        QuitApp();
    }
}

TEST_F(Journey, AServerWhoseCertificateIsRefusedIsSaidNotToAnswer) {
    ChildProcess tls;
    const QString port = tls.StartAndReadLine(
        "node",
        QStringList{SOURCE_DIR "/tests/support/echo-server.js", "socket.io", "0"} + SelfSignedCertificate());
    const QString address = "https://127.0.0.1:" + port;
    server.LinkThrough(address, address);
    // Written before the app starts, so that it finds this configuration when it reads its
    // preferences.
    Preferences store(PersistentDataPath() + "/preferences.json");
    store.SetString("configuration", R"({"accept": true, "appToken": "jeton", "appUUID": "u1"})");
    store.Save();

    StartApp();
    WaitFor([this] { return Shows("Vérifier votre connexion internet"); }, "the connection notice");
    // The start's wait goes on the loading screen from then on.
    EXPECT_THAT(Screen(), testing::AnyOf("MenuPanel", "LoadingPanel"));
    // One line for the whole start, however many connections were refused.
    EXPECT_EQ(LoggedLines().filter("Refused the certificate").size(), 1);
}

TEST_F(Journey, SigtermSavesAsQuittingDoes) {
    server.Kill();  // So that no loading ends, which would save too.
    ChildProcess process;
    // The app's log comes on standard error, which `readAll` reads from here on.
    process.setReadChannel(QProcess::StandardError);
    process.start(BUILD_DIR "/jubolark", QStringList());
    QByteArray log;
    // The pieces are added up, as the text may be split between two reads.
    WaitFor([&] { return (log += process.readAll()).contains("No response to loading"); },
            "the app to start");
    const QString path = PersistentDataPath() + "/preferences.json";
    // Nothing has been saved so far, so whatever is read from the file below was written on the
    // way out.
    EXPECT_FALSE(QFile::exists(path));

    // Sends SIGTERM on Unix. The exit code of 0 then shows that the app handled it and was not
    // simply ended by it.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().data();
    // Read from the file afresh; a missing or empty identifier would not have 32 characters.
    EXPECT_EQ(Field<QString>(ParseJson(Preferences(path).GetString("configuration")), "appUUID").size(), 32);
}

}  // namespace
