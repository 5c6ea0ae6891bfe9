/*
 * Damages the server's answers one at a time and checks that the app survives each of them, with
 * the test itself speaking for the server through `http` and `socket`. The protocol document
 * supplies the test names, and the table built in SetUp supplies a sample and a way to provoke
 * each exchange. Play signs in, provokes, answers, then relies on Settle and GoHome to bring the
 * app back to the hub, where the next attempt starts. Settle grants well-formed samples to
 * whatever else the app asks, so that only the exchange under test is damaged. A separate test
 * holds the same document against the app's classification of requests.
 */
#include <QFile>
#include <QRegularExpression>

#include "hostile/HostileReplies.h"
#include "platform/widgets/ListContainer.h"
#include "shell/link/Effects.h"
#include "shell/media/ImageLoaderAdapter.h"

namespace {

/// The names in the tables of requests, pushes and round events.
QStringList ProtocolNames() {
    static const QRegularExpression quoted("`([^`]+)`");
    static const QHash<QString, int> nameColumns{{"Name", 1}, {"Event", 1}, {"Duel", 2}};
    QFile protocol(SOURCE_DIR "/docs/protocol.md");
    protocol.open(QIODevice::ReadOnly);

    QStringList names;
    for (const QString& paragraph : QString(protocol.readAll()).split("\n\n")) {
        // A row starts with a bar, so section 0 is empty and section 1 is the first cell. An
        // unlisted heading, or plain prose, gives 0 and is skipped. Under "Duel" the names may
        // stand in either of the first two cells. The header and the dashes hold no backquotes, so
        // they add nothing.
        const int columns = nameColumns.value(paragraph.section('|', 1, 1).trimmed());
        if (columns == 0) continue;
        for (const QString& row : paragraph.split('\n'))
            for (const auto& match : quoted.globalMatch(row.section('|', 1, columns)))
                names << match.captured(1);
    }
    // Test names are made from these, and GoogleTest needs them to be unique within a suite.
    names.removeDuplicates();
    return names;
}

/// The names of what the app sends: the tables of requests, and the round events that come from the app.
QStringList AppRequests() {
    static const QRegularExpression quoted("`([^`]+)`");
    QFile protocol(SOURCE_DIR "/docs/protocol.md");
    protocol.open(QIODevice::ReadOnly);
    QStringList names;
    for (const QString& paragraph : QString(protocol.readAll()).split("\n\n")) {
        const QString heading = paragraph.section('|', 1, 1).trimmed();
        if (heading != "Name" && heading != "Duel") continue;
        for (const QString& row : paragraph.split('\n')) {
            // In a "Duel" table the third cell tells who sends the event, and anything but "app"
            // is left out. This also drops the header row.
            if (heading == "Duel" && row.section('|', 3, 3).trimmed() != "app") continue;
            for (const auto& match : quoted.globalMatch(row.section('|', 1, heading == "Duel" ? 2 : 1)))
                names << match.captured(1);
        }
    }
    names.removeDuplicates();
    return names;
}

// Play compares two of these lists by position, so the order must stay fixed. The values are
// copies, which later changes to the configuration do not touch.
QStringList Credentials() {
    const auto& config = Config();
    return {config.appToken, config.appUUID,    config.fbToken,
            config.fbUUID,   config.appleToken, config.appleUUID};
}

// Searches the tree from the item down. A hidden item ends the search of its branch, so a list
// that loads out of sight does not count.
bool IsLoading(const QQuickItem* item) {
    const auto* list = qobject_cast<const ListContainer*>(item);
    return item->isVisible() &&
           ((list && list->IsLoading()) || std::ranges::any_of(item->childItems(), IsLoading));
}

// The current view alone is not enough: the hub may lie under a busy overlay or an open dialog. A
// slot counts as open only if it is drawn and what it has built is a Modal, since the cast gives
// null for anything else.
bool IsAtHome() {
    const auto isOpen = [](const LayoutSlot* slot) {
        return slot->IsDrawn() && qobject_cast<Modal*>(slot->Built());
    };
    return Gui().IsActive() && Gui().CurrentView() == "HomePartnerPanel" && !Busy().IsShown() &&
           std::ranges::none_of(Gui().Slots(), isOpen);
}

}  // namespace

void HostileReplies::SetUp() {
    ScreenTest::SetUp();
    AllowExceptions();
    AddLoadingAndPushes();
    AddAccounts();
    AddPartnerContent();
    AddContests();
    AddGames();
    AddDuelsAndFriends();
    AddRewards();
    AddZones();
}

void HostileReplies::Play(const Exchange& exchange, const Action& answer) {
    // Each attempt signs in anew, so that credentials lost or altered by the one before cannot
    // carry over.
    Config().ClearCredentials();
    SignIn();
    Settle();
    exchange.provoke();
    // Taken after the request has left and before its answer, so that a difference found later
    // comes from the answer or from what follows it.
    const QStringList before = Credentials();
    answer();
    Settle();
    EXPECT_FALSE(IsLoading(Window()->contentItem())) << "a list is still loading";
    GoHome();

    if (exchange.kind == Exchange::SignOut) return;
    // Only credentials that were set must be unchanged. One that was empty may be filled by the
    // exchange.
    for (qsizetype index = 0; index < before.size(); ++index)
        if (!before[index].isEmpty()) EXPECT_EQ(Credentials()[index], before[index]);
}

void HostileReplies::Answer(const Exchange& exchange, const Corruption& reply) {
    const QString name = WireName(exchange.name);
    // A pending HTTP request of this name takes the answer first, with its bytes and status as
    // they are. Otherwise the answer goes over the socket, where a push has no request to take
    // beforehand.
    if (http->Count(name) > 0) return http->Take(name).ReplyRaw(reply.body, reply.status);
    if (exchange.kind != Exchange::Push) socket->Take(name);
    const std::string text = reply.body.toStdString();
    // The socket's Push takes a Json value, so a body that does not parse cannot go as it is. It
    // is sent as a JSON string instead: the body {"a": arrives as a string of those five
    // characters.
    socket->Push(name, Json::accept(text) ? Json::parse(text) : Json(text));
}

const Exchange& HostileReplies::FirstNamed(const QString& wireName) const {
    // Rows are compared by their wire names, so a row ending in "<hash>" is found by the same name
    // ending in "h". The first match wins, which makes the order of the table matter for names
    // with several samples.
    const auto found =
        std::ranges::find(exchanges, wireName, [](const Exchange& row) { return WireName(row.name); });
    if (found == exchanges.end()) throw Failure("The table has no row for " + wireName);
    return *found;
}

void HostileReplies::Grant(const QString& name) {
    const Exchange& exchange = FirstNamed(name);
    Answer(exchange, {"the sample", PrintJson(exchange.sample).toUtf8()});
}

// Queues one more fetch behind those under way and answers media requests until its callback runs.
// The flag and the owner are locals, so the wait must end before this returns.
void HostileReplies::ServeMedia() {
    // The loader's thread keeps real time, and works in order: it is idle once a last fetch is over.
    bool isIdle = false;
    QObject owner;
    ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), "/last.png", "Binary",
                                      {.writeInCache = false}, &owner, [&](MediaPtr) { isIdle = true; });
    WaitFor(
        [&] {
            if (socket->Count("api:get-media") > 0) {
                // The picture's bytes go out before the reply that closes the request.
                socket->Push("api:stream-media", {}, {Samples::Png()});
                Grant("api:get-media");
            }
            return isIdle;
        },
        "the media");
}

// Handles one pending thing per turn and looks again, because an answer may make the app ask for
// more. It returns only when nothing is asked and no screen or overlay holds the player. A request
// without a row in the table ends in the Failure of FirstNamed.
void HostileReplies::Settle() {
    constexpr Seconds step = 1s, longestWait = 60s;
    for (Seconds waited = 0s;;) {
        Advance();
        if (!http->pending.empty()) {
            // Copied, since taking the request removes the entry that holds the name.
            const QString name = http->pending.front().name;
            name.startsWith("/tiles/") ? http->Take(name).ReplyRaw({}, 404) : Grant(name);
        } else if (socket->Count("api:get-media") > 0) {
            ServeMedia();
        } else if (!socket->emitted.empty()) {
            // A round's events have no reply, and their names may end with a corrupted hash.
            const QString name = socket->emitted.front().name;
            name.contains("-ready-") || name.contains("-leave-") ? socket->emitted.pop_front() : Grant(name);
        } else if (Screen() == "LoadingPanel" || (Busy().IsShown() && !Busy().IsCancellable())) {
            // The total covers the whole call and is not reset between waits. With steps of 1 s,
            // the sixty-first one throws.
            if ((waited += step) > longestWait) throw Failure("The player is left waiting on " + Screen());
            // Once is enough per call: this is for fetches in the loader's thread, which stepping
            // the app's clock does not hurry.
            if (waited == step) ServeMedia();
            Advance(step);
        } else {
            return;
        }
    }
}

bool HostileReplies::TapIfReachable(const QString& path) {
    for (const QQuickItem* item : FindAll(path)) {
        // A control may exist and still be covered. The tap is made only if the item found at its
        // centre is the control itself or one of its descendants, as a player's finger would meet
        // it.
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        const QQuickItem* taker = ItemAt(centre);
        if (taker && (taker == item || item->isAncestorOf(taker))) return TapAt(centre), true;
    }
    return false;
}

void HostileReplies::GoHome() {
    static const QStringList waysOut{"cancelButton",    "cancelButtonWhenDescription",
                                     "OnDuelQuit",      "OnGameQuit",
                                     "OnQuit",          "OnBack",
                                     "OnRefuse",        "Close",
                                     "ShowHomePartner", "Continuer sans me connecter",
                                     "Retour"};
    constexpr int mostTaps = 8;
    for (int taps = 0; !IsAtHome(); ++taps) {
        if (taps == mostTaps) throw Failure("No way leads home from " + Screen());
        Draw();
        // The search stops at the first control that takes a tap, so there is one tap per round
        // and the list's order is its priority.
        if (std::ranges::none_of(waysOut, [this](const QString& path) { return TapIfReachable(path); }))
            TapAt({2, 2});  // Outside a dialog.
        Settle();
    }
}

TEST_P(HostileReplies, LeaveThePlayerFreeToGoOn) {
    // Without this, a documented name that has no row would pass, as the loop below would find
    // nothing to play.
    ASSERT_NO_THROW(FirstNamed(WireName(GetParam())));
    for (const Exchange& exchange : exchanges) {
        if (exchange.name != GetParam()) continue;
        const auto attempt = [&](const QString& description, const Action& answer) {
            SCOPED_TRACE(qPrintable(description));
            ASSERT_NO_THROW(Play(exchange, answer));
        };
        for (const Corruption& corruption : CorruptionsOf(exchange.sample)) {
            attempt(corruption.description, [&] { Answer(exchange, corruption); });
            // The assertion inside `attempt` leaves only that lambda, so the failure has to be
            // looked for here to stop the remaining corruptions.
            if (HasFailure()) return;
        }
        if (exchange.name.startsWith("api:")) {
            attempt("a lost connection", [&] {
                // The request is taken but never answered, so the app must cope with a reply that
                // will not come.
                if (exchange.kind != Exchange::Push) socket->Take(WireName(exchange.name));
                socket->Reconnect();
            });
        }

        // Last, since it also shows that the corruptions have left nothing behind.
        QObject strictly;
        Log::OnMessage().Subscribe(&strictly, [](const QString& line, LogType type) {
            EXPECT_NE(type, LogType::Exception) << qPrintable(line);
        });
        attempt("the sample", [&] { Answer(exchange, {"", PrintJson(exchange.sample).toUtf8()}); });
    }
}

TEST(Protocol, EveryRequestOfTheAppIsAReadOrAChange) {
    const QStringList requests = AppRequests();
    // An empty or badly parsed document would otherwise let the loop below pass without checking
    // anything.
    EXPECT_GT(requests.size(), 70);
    for (const QString& request : requests) EXPECT_TRUE(IsClassified(request)) << qPrintable(request);
    // What the table's patterns stand for, as the wire names it.
    for (const auto& [wire, effect] : {std::pair("loading/12", Effect::Read),
                                       {"api:duel-answer-h1", Effect::Change},
                                       {"api:duel-question-ready-h1", Effect::Change},
                                       {"getleaderboard", Effect::Read},
                                       {"an unknown request", Effect::Change}})
        EXPECT_EQ(EffectOf(wire), effect) << wire;
}

// GoogleTest accepts only letters, digits and underscores here. "api:duel-answer-<hash>" becomes
// "api_duel_answer_hash"; removing '>' first avoids an underscore at the end.
INSTANTIATE_TEST_SUITE_P(To, HostileReplies, testing::ValuesIn(ProtocolNames()), [](const auto& test) {
    return QString(test.param).remove('>').replace(QRegularExpression("\\W+"), "_").toStdString();
});
