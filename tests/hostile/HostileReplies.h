#pragma once

#include "hostile/Corruptions.h"
#include "support/ScreenTest.h"

/// One way for a signed-in player to meet a request or a push.
struct Exchange {
    /// As docs/protocol.md writes it.
    QString name;
    /// A well-formed reply or push. The first of a name also answers it wherever else the app asks.
    Json sample;
    /// From the hub, makes the app send the request or await the push.
    Action provoke;
    enum Kind { Request, SignOut, Push } kind = Request;
};

/// Answers one name of the protocol with every corruption of its samples. Each time the credentials must be
/// whole, and the player must be able to tap their way back to the hub and ask again.
class HostileReplies : public ScreenTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override;
    /// Provokes the exchange, lets `answer` speak for the server, and checks the app's way home.
    void Play(const Exchange& exchange, const Action& answer);
    void Answer(const Exchange& exchange, const Corruption& reply);
    /// Answers with the sample, once the app has asked.
    void Grant(const QString& name);
    /// Throws when the table has no such row.
    const Exchange& FirstNamed(const QString& wireName) const;

    /// The name on the wire: a round's hash is "h", and the package is the first.
    static QString WireName(QString name) { return name.replace("<hash>", "h").replace("<index>", "0"); }

    std::vector<Exchange> exchanges;

    /// Answers all that the app asks, and lets time pass for as long as it makes the player wait.
    void Settle();
    void GoHome();

private:
    void ServeMedia();
    bool TapIfReachable(const QString& path);

    // The table, in Exchanges.cpp.
    void AddLoadingAndPushes();
    void AddAccounts();
    void AddPartnerContent();
    void AddContests();
    void AddGames();
    void AddDuelsAndFriends();
    void AddRewards();
    void AddZones();
    void Add(const QString& name, const Json& sample, Action provoke,
             Exchange::Kind kind = Exchange::Request);
    /// Opens the view, afresh if it keeps what it has loaded, and taps these controls.
    void Visit(const QString& view, const QStringList& controls = {});
    void Fill(const QString& view, std::initializer_list<std::pair<QString, QString>> fields);
};
