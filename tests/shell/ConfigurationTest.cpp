/*
 * Checks what the app keeps between runs, which server environment it picks, and how its
 * long-lived managers and activation events behave. The fixture's cases start from a running app
 * and may quit and launch it again over the same stored preferences, while the Environment cases
 * call the selection code or build App themselves. Files written by OverrideAsset take the place
 * of the bundled ones through an environment variable, so they have to be written before the code
 * that reads them runs.
 */
#include <QDir>

#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "shell/MainManager.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/config/DataManager.h"
#include "support/ScreenTest.h"

namespace {

using ConfigurationTest = ScreenTest;

// Creates the "environments" folder as well, since opening a file for writing does not create
// missing folders. The content is flushed when the file closes on return, so it can be read right
// after the call.
void OverrideAsset(const QString& name, const QByteArray& content) {
    const QString folder = PersistentDataPath() + "/assets";
    QDir().mkpath(folder + "/environments");
    qputenv("JUBOLARK_ASSETS", folder.toUtf8());
    QFile file(folder + '/' + name);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

TEST_F(ConfigurationTest, QuittingKeepsTheStoredFieldsOnly) {
    SignIn();
    SetSpace();
    QuitApp();
    Launch();
    EXPECT_EQ(Config().appToken, "token");
    EXPECT_EQ(Config().namespaces.size(), 4);
    EXPECT_FALSE(Config().user || Config().currentNamespace || Config().convertInfo);
    // The user's address must not reach the stored text at all, which checking the reloaded fields
    // alone would not show.
    EXPECT_THAT(Preferences::Get().GetString("configuration"), testing::Not(HasText("ana@courriel")));
}

TEST_F(ConfigurationTest, ARecordThatDoesNotParseIsSetAside) {
    QuitApp();
    const QString path = PersistentDataPath() + "/preferences.json";
    Preferences store(path);
    // Valid JSON, but "avatars" is a number, so the record as a whole is refused and its token
    // with it. It is written after the app has quit, so that the save made on quitting cannot
    // replace it.
    store.SetString("configuration", R"({"appToken": "secret", "avatars": 3})");
    store.Save();

    Launch();
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_FALSE(Config().HasToken());
    // The refused record is kept in a file of its own, and its content must stay out of the log
    // because it holds a token.
    EXPECT_TRUE(Preferences(path + ".unreadable").HasKey("configuration"));
    EXPECT_THAT(LoggedLines(), testing::Each(testing::Not(HasText("secret"))));
}

TEST(Environment, TheBuildsRecordOverridesTheScenesChoice) {
    // "none" keeps the type passed to Select, "staging" replaces it, and "Staging" ends as
    // PRODUCTION: the match is case-sensitive, and a misspelt value does not fall back to the
    // argument.
    const std::pair<QByteArray, ApiType> cases[] = {
        {"none", ApiType::DEVELOPMENT}, {"staging", ApiType::STAGING}, {"Staging", ApiType::PRODUCTION}};
    for (const auto& [env, type] : cases) {
        OverrideAsset("ApplicationConfigData.json", R"({"env": ")" + env + R"("})");
        EXPECT_EQ(ApiTypeMethods::Select(ApiType::DEVELOPMENT), type);
        EXPECT_THAT(ApiTypeMethods::GetConfiguration(type).HTTP_ENDPOINT, HasText(".example/"));
    }
}

TEST(Environment, ARecordWithoutAddressesEndsTheStart) {
    OverrideAsset("environments/LOCAL.json", "{}");
    // Building App must fail with a message that names the file at fault.
    EXPECT_THAT([] { App(); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("environments/LOCAL.json")));
}

TEST_F(ConfigurationTest, ASecondManagerIsDestroyedAndDoesNothing) {
    const DataManager* first = DataManager::Instance();
    QQmlComponent copy(qmlEngine(first));
    copy.setData("import JuboLark\nDataManager {}", {});
    // A QPointer, because the copy is expected to disappear; Advance gives its removal the time to
    // happen. The save in between must still write the first manager's data, recognised by "FC
    // Pommier".
    const QPointer<QObject> second = copy.create();
    DataManager::Instance()->Save();
    Advance();

    EXPECT_FALSE(second);
    EXPECT_EQ(DataManager::Instance(), first);
    EXPECT_THAT(Preferences::Get().GetString("configuration"), HasText("FC Pommier"));
    EXPECT_THAT(LoggedLines(), testing::Contains(HasText("second instance of singleton class DataManager")));

    // The first manager also has to outlive a scene change.
    SceneManager::Current()->LoadScene("main");
    EXPECT_EQ(DataManager::Instance(), first);
    EXPECT_EQ(Screen(), "HomePartnerPanel");
}

TEST_F(ConfigurationTest, AStateListenerStillReadsThePreviousState) {
    MainManager& main = *MainManager::Instance();
    std::vector<AppState> seen;
    // The listener notes both the current state and the announced one. Expecting Connected then
    // Loading fixes the order: listeners are called before State() changes, so they can still tell
    // where the app comes from.
    main.StateChanged.Subscribe(&listener, [&](AppState next) { seen = {main.State(), next}; });
    Gui().Open("LoadingPanel");
    EXPECT_THAT(seen, testing::ElementsAre(AppState::Connected, AppState::Loading));
}

TEST_F(ConfigurationTest, AnActivationNeedsAUserAndASpaceUnlessInTheHub) {
    using UserActivationEvent::SendUserActivationEvent;
    // No user yet, so nothing is sent even for the hub. The second call has a user but no space
    // and is not for the hub, so it is dropped as well.
    SendUserActivationEvent("JuboZone", "s1", "c-foot", true);
    SignIn();
    SendUserActivationEvent("JuboZone", "s1", "c-foot", false);
    EXPECT_EQ(analytics->Count("user_activation"), 0);

    // An unknown campaign does not block the event: its id is passed on as given and its name is
    // left empty.
    SendUserActivationEvent("JuboZone", "s1", "unknown", true);
    const QString date = StartTime().toUTC().toString("yyyy-MM-ddTHH:mm:ss");
    EXPECT_EQ(analytics->Events("user_activation").at(0),
              Json({{"user_activation_id", "u1###" + date},
                    {"user_activation_date", date},
                    {"user_activation_user_id", "u1"},
                    {"user_activation_namespace_label", "Hub"},
                    {"user_activation_namespace_ID", "Hub_noID"},
                    {"user_activation_sponsor_id", "s1"},
                    {"user_activation_sponsor_name", "Limonade Lulu"},
                    {"user_activation_campaign_id", "unknown"},
                    {"user_activation_campaign_name", ""},
                    {"user_activation_type", "JuboZone"}}));

    Config().user->birthday = "2000-03-06";
    // Completed years only: 23 is right while the test's clock stands between the birthdays of
    // 2023 and 2024.
    EXPECT_EQ(UserActivationEvent::GetAgeFromUserBirthday(), "23");
}

}  // namespace
