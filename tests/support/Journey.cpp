/*
 * Plays whole visits to the app against a running development server, and takes pictures on the
 * way. Steps tap and type through the driver, then wait for the state that the next step relies
 * on, since the server and the animations take real time. The picture methods build on one
 * another: one settles and checks the screen, one goes through the two window sizes, one writes
 * the file.
 */
#include "support/Journey.h"

#include <QDir>
#include <QTest>

#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListContainer.h"
#include "support/Hearing.h"

namespace {

void SavePicture(QQuickWindow* window, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!window->grabWindow().save(path)) throw Failure("Cannot write " + path);
}

// Searches the whole tree below the item. A hidden item ends the search on its branch, so a
// picture that nobody sees holds nothing up.
bool IsLoading(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    const auto* image = qobject_cast<const Image*>(item);
    const auto* list = qobject_cast<const ListContainer*>(item);
    return (image && image->IsWaiting()) || (list && list->IsLoading()) ||
           std::ranges::any_of(item->childItems(), IsLoading);
}

}  // namespace

void Journey::TearDown() {
    // A server that the test has stopped cannot be asked: the request would throw.
    if (server.IsRunning()) EXPECT_THAT(server.Problems(), testing::IsEmpty());
    // Comes after the server's check, so that a problem reported there leaves a picture too.
    if (app && HasFailure())
        SavePicture(Window(), QString(BUILD_DIR "/failures/%1.png")
                                  .arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
    AppFixture::TearDown();
}

void Journey::Launch() {
    // Written before the app starts, and only when the key is missing: a configuration that the
    // test has stored itself is kept.
    if (Preferences store(PersistentDataPath() + "/preferences.json"); !store.HasKey("configuration")) {
        store.SetString("configuration", R"({"accept": true})");
        store.Save();
    }
    StartApp();
    WaitForScreen("HomePartnerPanel");
}

void Journey::SignIn(const QString& username, bool quiet) {
    if (quiet) server.Post("quiet", {{"username", username}});
    Tap("Se connecter");
    Type("ConnexionPanel/user", username);
    Type("ConnexionPanel/password", Password);
    Press(Qt::Key_Return);
    // The user alone is not enough, as the loading screen may still be up by then.
    WaitFor([] { return Config().SignedInUser() && Screen() != "LoadingPanel"; }, "the sign-in");
}

void Journey::EnterSpace(const QString& id) {
    // The tile may belong to the other sport: with basketball on, this taps "Football". If the
    // tile is still not there, the next tap throws.
    if (!IsVisible("partnerContainer/" + id)) Tap(Config().isBasketToggleTrue ? "Football" : "Basketball");
    Tap("partnerContainer/" + id);
    WaitFor([] { return Screen() != "HomePartnerPanel"; }, "the space " + id);
}

void Journey::ChooseInMenu(const QString& entry) {
    Tap("ShowMenu");
    Tap("GlobalDTRightMenuST/" + entry);
    WaitFor([this] { return !IsVisible("GlobalDTRightMenuST"); }, "the menu to close");
}

void Journey::OpenFriends() {
    ChooseInMenu("Duel");
    Tap("OnDuelFriend");
    WaitForScreen("FriendPanel");
    WaitForVisible("friendContainer/Row");
}

// The name must match in full. Gives null when the row is found but holds no such control.
QQuickItem* Journey::OnFriendRow(const QString& name, const QString& control) const {
    for (QQuickItem* row : FindAll("friendContainer/Row"))
        if (row->findChild<Label*>("FriendText")->Text() == name) return row->findChild<QQuickItem*>(control);
    throw Failure("No row for " + name);
}

void Journey::WaitForScreen(const QString& className) {
    // A busy overlay that can be cancelled does not hold up the wait.
    WaitFor([&] { return Screen() == className && (!Busy().IsShown() || Busy().IsCancellable()); },
            className);
}

void Journey::WaitForToast(const QString& text) {
    // Part of the text is enough, in the same case, and a toast already in the list ends the wait
    // at once.
    WaitFor([&] { return !toasts.filter(text).isEmpty(); }, "the toast " + text);
}

void Screenshots::Shoot(const QString& name) {
    constexpr int animationsMs = 300;
    WaitFor([this] { return !IsLoading(Window()->contentItem()); }, "the pictures of " + name);
    const QList<ToastHost*> hosts = SceneManager::Current()->findChildren<ToastHost*>();
    // Toasts stay undrawn for the pictures and the two checks below, then are drawn again.
    for (ToastHost* host : hosts) host->SetDrawn(false);
    QTest::qWait(animationsMs);
    ShootNowAtBothSizes(name);
    EXPECT_THAT(RepeatedCaptions(Window()), testing::IsEmpty()) << qPrintable(name) << ": heard twice";
    EXPECT_THAT(UnnamedControls(Window()), testing::IsEmpty())
        << qPrintable(name) << ": heard without a name";
    for (ToastHost* host : hosts) host->SetDrawn(true);
}

void Screenshots::ShootNowAtBothSizes(const QString& name) {
    const QSize usual = Window()->size();
    ShootNow(name);
    // The first pass shrinks the window and writes the small picture; the second gives the usual
    // size back and writes nothing. A window already at its minimum gets no small picture.
    for (const QSize size : {Window()->minimumSize(), usual}) {
        Window()->resize(size);
        WaitFor([&] { return Window()->contentItem()->size() == size; }, "the window's new size");
        Draw();
        if (size != usual) ShootNow("small/" + name);
    }
}

void Screenshots::ShootNow(const QString& name) {
    SavePicture(Window(), qEnvironmentVariable("JUBOLARK_SHOTS", SOURCE_DIR "/build/screenshots") + '/' +
                              name + ".png");
}
