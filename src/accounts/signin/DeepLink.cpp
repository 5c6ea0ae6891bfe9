#include "accounts/signin/DeepLink.h"

#include "accounts/signin/SignIn.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/loading/LoadingPanel.h"

namespace {

/// The space id that selects no space.
constexpr auto OwnSpace = "JuboLark";
constexpr Seconds OpeningPoll = 100ms;

/// The page may be unknown, or fail to open; the player must not be left on the loading screen.
Routine LeaveLoadingScreen() {
    while (Busy().IsShown()) co_await Wait(OpeningPoll);
    if (Gui().IsCurrent<LoadingPanel>()) Gui().ShowHome();
}

/// The space that a link chose for its sign-in, and the one it took the place of.
struct Selection {
    std::optional<Namespace> before, chosen;
    bool isSigningIn = true;
};
/// The latest link's.
std::weak_ptr<Selection> latestSelection;

/// Makes the link's space current, and gives what undoes that.
std::shared_ptr<Selection> Select(const QString& spaceId) {
    auto& current = Config().currentNamespace;
    const auto earlier = latestSelection.lock();
    // A link that comes while another signs in must lead back to where the player was before both.
    const bool follows = earlier && earlier->isSigningIn && current == earlier->chosen;
    auto selection = std::make_shared<Selection>(Selection{follows ? earlier->before : current, {}});
    if (spaceId != OwnSpace) {
        const Namespace* space = Namespace::GetByID(spaceId);
        current = space ? std::optional(*space) : std::nullopt;
    }
    selection->chosen = current;
    latestSelection = selection;
    return selection;
}

/// Gives back the space of before, unless another has been chosen since.
void Undo(Selection& selection) {
    selection.isSigningIn = false;
    auto& current = Config().currentNamespace;
    if (current == selection.chosen) current = selection.before;
}

void OpenAfterLoading(const QString& page) {
    MainManager::Instance()->SetState(AppState::Connected);
    if (page.endsWith("Modal")) Gui().ShowHome();  // A dialog needs a screen under it.
    Guard([&] { Gui().RedirectTo(page); });
    MainManager::Instance()->StartRoutine(LeaveLoadingScreen());
}

}  // namespace

std::optional<DeepLink> DeepLink::Parse(const QString& url) {
    const QString target = url.section('?', 1, 1);
    if (!url.contains(QString(MainManager::Scheme) + "://" + MainManager::UniquePath) ||
        !target.contains('/'))
        return std::nullopt;
    return DeepLink{target.section('/', 0, 0), target.section('/', 1, 1)};
}

bool DeepLink::Follow() const {
    const auto pair = SignIn::FirstStoredPair();
    if (!pair) return false;

    // The space is the link's only for its sign-in: a sign-in that fails leaves the player where they were.
    const auto selection = Select(spaceId);
    const bool afterLoading = Gui().IsCurrent<LoadingPanel>();
    const auto giveUp = [afterLoading, selection] {
        Undo(*selection);
        if (afterLoading) Gui().ShowHomePartner();
    };
    const auto onReply = [page = page, afterLoading, selection, giveUp](bool accepted,
                                                                        const SignIn::Reply& reply) {
        if (accepted) {
            selection->isSigningIn = false;
            Analytics::LogLogin();
            afterLoading ? OpenAfterLoading(page) : Gui().RedirectTo(page);
        } else {
            giveUp();
        }
        SignIn::ShowOutcome(reply, accepted);
    };
    Busy().Show("Connexion en cours...");
    SignIn::Resume(*pair, MainManager::Instance(), onReply, giveUp);
    return true;
}
