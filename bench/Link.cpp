// What a change costs on a slow link, beside a read on the same link.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "Bench.h"
#include "platform/net/HttpClient.h"

using Table::Amount;

namespace {

/// Carries loopback connections to a port on the same machine, each chunk that late in either direction, as
/// a slow phone link would; a new connection's first bytes wait a round trip more, for its handshake. It
/// takes a few connections, for a while, and then none.
class DelayingProxy : public QTcpServer {
public:
    DelayingProxy(quint16 target, Seconds eachWay) {
        listen(QHostAddress::LocalHost);
        QTimer::singleShot(Lifetime, this, &QTcpServer::close);
        connect(this, &QTcpServer::newConnection, this, [this, target, eachWay] {
            while (QTcpSocket* client = nextPendingConnection()) {
                if (++connections > MostConnections) {
                    client->abort();
                    continue;
                }
                auto* server = new QTcpSocket(client);
                server->connectToHost(QHostAddress::LocalHost, target);
                const double handshaken = WallMs() + 2 * ToMs(eachWay);
                Forward(client, server, eachWay, handshaken);
                Forward(server, client, eachWay, handshaken);
            }
        });
    }

    QUrl Address(const QString& name) const {
        return QUrl("http://127.0.0.1:" + QString::number(serverPort()) + "/api/" + name);
    }

private:
    static constexpr int MostConnections = 20;
    static constexpr auto Lifetime = std::chrono::minutes(5);

    static double ToMs(Seconds duration) { return duration.count() * 1000; }

    /// What comes on `from` leaves on `to` that late, and not before the handshake is over; the times at
    /// which chunks leave only grow, so they keep their order.
    static void Forward(QTcpSocket* from, QTcpSocket* to, Seconds delay, double handshaken) {
        const auto leave = [to, delay, handshaken](Action write) {
            const double due = std::max(WallMs() + ToMs(delay), handshaken + ToMs(delay));
            QTimer::singleShot(static_cast<int>(std::lround(due - WallMs())), Qt::PreciseTimer, to, write);
        };
        connect(from, &QTcpSocket::readyRead, to,
                [from, to, leave] { leave([to, bytes = from->readAll()] { to->write(bytes); }); });
        connect(from, &QTcpSocket::disconnected, to,
                [to, leave] { leave([to] { to->disconnectFromHost(); }); });
    }

    int connections = 0;
};

}  // namespace

TEST_F(Bench, Changes) {
    constexpr Seconds eachWay = 150ms, apart = 1s;
    DelayingProxy proxy(QUrl(server.Address()).port(), eachWay);
    HttpClient http;
    const auto time = [&](const QString& name, const Json& body, HttpTransport::Connection connection) {
        QEventLoop loop;
        bool answered = false;
        const double start = WallMs();
        http.Post(proxy.Address(name), "application/json", PrintJson(body).toUtf8(),
                  HttpTransport::UsualPatience, connection, [&](const HTTPOutcome& outcome) {
                      answered = outcome.response && outcome.response->status == 200;
                      loop.quit();
                  });
        loop.exec();
        if (!answered) throw Failure(name + " was not answered");
        return WallMs() - start;
    };
    const auto change = [&] {
        return time("announcements-viewed", {{"announcementsUsed", "bench"}, {"appUUID", Config().appUUID}},
                    HttpTransport::Connection::Fresh);
    };
    const auto read = [&] {
        return time("getuserproducts", {{"appUUID", Config().appUUID}}, HttpTransport::Connection::Kept);
    };

    // Each change comes that long after the last one's answer, with a read between them.
    change();
    read();
    std::vector<double> changes, reads;
    for (int turn = 0; turn < 9; ++turn) {
        const double answered = WallMs();
        reads.push_back(read());
        RunFor(apart - std::chrono::duration<double, std::milli>(WallMs() - answered));
        changes.push_back(change());
    }
    const double ours = Median(changes), theirs = Median(reads);
    Table::Print("A change 1 s after the last, 150 ms each way",
                 Amount(ours, "ms, ") + Amount(ours / theirs, "x"), "a read " + Amount(theirs, "ms", 0),
                 "at most 1.2 x", ours <= 1.2 * theirs);
}
