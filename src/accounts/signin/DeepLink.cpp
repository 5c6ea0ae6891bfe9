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
    if (spaceId != OwnSpace) {
        const Namespace* space = Namespace::GetByID(spaceId);
        Config().currentNamespace = space ? std::optional(*space) : std::nullopt;
    }
    const auto pair = SignIn::FirstStoredPair();
    if (!pair) return false;

    const bool afterLoading = Gui().IsCurrent<LoadingPanel>();
    const auto giveUp = [afterLoading] {
        if (afterLoading) Gui().ShowHomePartner();
    };
    const auto onReply = [pair, page = page, afterLoading, giveUp](bool accepted,
                                                                   const SignIn::Reply& reply) {
        if (accepted) {
            Analytics::LogLogin();
            afterLoading ? OpenAfterLoading(page) : Gui().RedirectTo(page);
        } else {
            SignIn::ClearPair(*pair);
            giveUp();
        }
        SignIn::ShowOutcome(reply, accepted);
    };
    Busy().Show("Connexion en cours...");
    SignIn::Resume(*pair, MainManager::Instance(), onReply, giveUp);
    return true;
}
