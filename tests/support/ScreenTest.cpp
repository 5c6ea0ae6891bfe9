/*
 * Starts the app on fake services and plays the server's part: it answers requests, pushes events
 * and moves the clock by hand. SetUp launches the app, fills the configuration with samples and
 * ends the loading; a test that wants to go through the loading itself calls Launch, then
 * FinishLoading. SignIn and SetSpace change the configuration directly, and draw on the same
 * samples.
 */
#include "support/ScreenTest.h"

#include <QBuffer>

#include "platform/services/Services.h"
#include "shell/media/SpriteCache.h"

void ScreenTest::SetUp() {
    Launch();
    // Filled while the "loading" request is still open. The answer below announces no package, so
    // the samples are not loaded over.
    Samples::FillCatalogues(Config());
    Config().accept = true;
    http->Reply("loading", {{"numberToLoad", 0}});
    Advance(1s);  // The pushes are registered.
    AnswerNotifHas();
}

// Several requests may be waiting; each reply uses up one, and the loop ends when none is left.
void ScreenTest::AnswerNotifHas() {
    while (socket->Count("api:notif-has")) socket->Reply("api:notif-has", {{"success", false}});
}

void ScreenTest::Launch() {
    // Starts at 11:59:59, so that the one second SetUp spends on loading brings the clock to noon
    // exactly.
    Loop::Get().UseManualClock(StartTime().addSecs(-1));
    // The fakes must be in place before StartApp, so that the app finds them. The members share
    // them, for the test to answer through.
    Services::Provide<Location>(location = std::make_shared<FakeLocation>());
    Services::Provide<HttpTransport>(http = std::make_shared<FakeHttp>());
    Services::Provide<SocketLink>(socket = std::make_shared<FakeSocket>());
    Services::Provide<Analytics>(analytics = std::make_shared<FakeAnalytics>());
    Services::Provide<VideoDecoder>(video = std::make_shared<FakeVideo>());
    StartApp();
    Advance();
}

void ScreenTest::FinishLoading(const std::vector<std::pair<QString, Json>>& packages) {
    http->Reply("loading", {{"numberToLoad", packages.size()}, {"hash", "run"}});
    int index = 0;
    // Packages are answered in order from index 0: two of them answer "loading/0" and "loading/1".
    // Each value travels as printed JSON, not as a nested object.
    for (const auto& [key, value] : packages)
        http->Reply("loading/" + QString::number(index++), {{"key", key}, {"value", PrintJson(value)}});
    Advance(1s);
    AnswerNotifHas();
}

void ScreenTest::SignIn() {
    Config().appToken = "token";
    Config().appUUID = "u1";
    Config().appConnected = true;
    Config().user = Samples::Player();
    // Pushes the player unchanged, so that the app also handles her as an arrival from the server.
    // PushUser reads the configured user, which must therefore be set first.
    PushUser([](User&) {});
}

void ScreenTest::SetSpace(const QString& id) {
    // The id must be in the catalogue, since the result is dereferenced at once.
    Config().currentNamespace = *Namespace::GetByID(id);
}

void ScreenTest::StartQuiz() {
    SetSpace();
    Gui().ShowHome();
    Tap("Jouer");
    Tap("Quiz");
    http->Reply("trivia-request", {{"success", true},
                                   {"trivia",
                                    {{"question", "Combien ?"},
                                     {"question_correct", 1},
                                     {"answers", {"Un", "Deux", "Trois", "Quatre"}}}}});
}

// The change is made to a copy, so the configuration gets it only through the app's handling of
// the push.
void ScreenTest::PushUser(const std::function<void(User&)>& change) {
    User user = Config().RequireUser();
    change(user);
    socket->Push("api:update-user", ToJson(user));
}

void ScreenTest::Advance(Seconds duration) {
    // Queued events go first, since they may ask for pictures. The clock then moves only once
    // decoding is over, so the result does not depend on how long that really takes.
    QCoreApplication::sendPostedEvents();
    Services::Get<SpriteCache>().WaitForDecoding();
    Loop::Get().Advance(duration);
}

void ScreenTest::AtBothSizes(const std::function<void()>& check) {
    // Both sizes are read before the first resize, so the first pass cannot alter the second. The
    // window stays at its minimum size afterwards.
    for (const QSize size : {Window()->size(), Window()->minimumSize()}) {
        SCOPED_TRACE(qPrintable(QString("%1 × %2").arg(size.width()).arg(size.height())));
        Window()->resize(size);
        check();
        // A fatal assertion inside `check` leaves only `check`, so the loop has to stop by itself.
        if (testing::Test::HasFatalFailure()) return;
    }
}

QByteArray Samples::Png(QColor color) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

QString Samples::PngBase64(QColor color) {
    return Png(color).toBase64();
}

User Samples::Player() {
    return FromJson<User>(ParseJson(QByteArray(R"({
        "id": "u1", "username": "ana", "code": "0042", "email": "ana@courriel.example", "avatar": "a1",
        "league": "bronze", "bananas": 40, "ananas": 3, "points": 1500, "level": 2, "notif": true,
        "validated": true, "namespaces": ["own", "foot", "basket"]})")));
}

void Samples::FillCatalogues(Jubolark::Common::Configuration& config) {
    // Adds the same picture under each given key, with its encoding beside it: "logo" brings
    // "logo" and "logo_encoding". The picture is encoded once, when the lambda is made.
    const auto pictured = [png = PngBase64()](Json record,
                                              std::initializer_list<std::string> pictures = {"image"}) {
        for (const std::string& picture : pictures)
            record.update({{picture, png}, {picture + "_encoding", "B64"}});
        return record;
    };
    const auto space = [&](const char* id, const char* label, const char* scene, const char* color) {
        return FromJson<Namespace>(pictured({{"id", id},
                                             {"label", label},
                                             {"sceneAR", scene},
                                             {"colorPrimary", color},
                                             {"colorSecondary", "#FFD700"},
                                             {"colorText", "#FFFFFF"},
                                             {"privacy", "Nos conditions"},
                                             {"sharelink", "https://partage.example"}},
                                            {"logo", "logoBG", "imageTopBar", "fullBG", "ARBG"}));
    };
    config.namespaces = {space("own", "JuboLark", "ar_football", "#2B7A5E"),
                         space("foot", "FC Pommier", "ar_football", "#AA0000"),
                         space("basket", "Les Hérons", "ar_basket", "#0000AA"),
                         space("other", "Union Tilleul", "ar_football", "#660066")};
    config.togglePosition = TogglePosition{};
    config.convertInfo = ConvertInfo{10};
    config.sponsors = {{"s1", "Limonade Lulu"}};

    for (const QString id : {"a1", "a2", "a3"})
        config.avatars.push_back(FromJson<Avatar>(pictured({{"id", id}, {"free", id == "a1"}})));
    // The first element fixes the type of the list, so the next can be bare braces.
    for (const auto& [id, name] : {std::pair("bronze", "Bronze"), {"gold", "Or"}})
        config.leagues.push_back(FromJson<League>(
            pictured({{"id", id}, {"name", name}, {"color", "#B87333"}}, {"image", "monkeyimage"})));
    for (const auto& [id, name, avatar] :
         {std::tuple("first", "Premiers pas", "a2"), {"champion", "Champion", "a3"}})
        config.achievements.push_back(
            FromJson<Achievement>(pictured({{"id", id}, {"name", name}, {"avatar", avatar}})));
    // One campaign for each of the two spaces, "c-foot" and "c-basket", both tied to the sponsor
    // "s1" above.
    for (const QString id : {"foot", "basket"})
        config.sponsorscampaigns.push_back(
            FromJson<SponsorCampaign>(pictured({{"id", "c-" + id},
                                                {"name", "Printemps"},
                                                {"type", "JuboQuizz & JuboGame"},
                                                {"sponsor_id", "s1"},
                                                {"namespace_id", id}})));
    // The last field grows with the day: 5 for "day1", 35 for "day7".
    for (int day = 1; day <= 7; ++day)
        config.lootboxes.push_back({"day" + QString::number(day), "Coffre", day, 5 * day});
}
