/*
 * Carries a player through two separate consents. The app's own terms end in a flag saved on the
 * device, and the tutorial follows; a partner space's terms end in a request to the server that
 * makes the player a member. Both modals refuse to go on until their toggle is on. The space is
 * read from the configuration at each step.
 */
#include "accounts/onboarding/Consent.h"

#include "shell/Screens.h"
#include "shell/config/DataManager.h"
#include "shell/link/Settlement.h"

void AcceptModal::OnAccept() {
    if (!toggle->IsOn()) return Toast::Show("Vous devez accepter nos termes et politiques !");
    // Set before the save, which would otherwise write the old value, and saved before the
    // tutorial opens, so the acceptance does not depend on the video being watched.
    Config().accept = true;
    DataManager::Instance()->Save();
    Close();
    Gui().ShowTutoModal();
}

void CGUPanel::OnShown(const Datas&) {
    const Namespace& space = Config().RequireSpace();
    logo->ReplaceSprite(space.GetSpriteLogoAsync());
    background->ReplaceSprite(space.GetSpriteFullBGSync());
}

void CGUPanel::showPrivacy() {
    Gui().ShowModal<PrivacyModal>();
}

void PrivacyModal::OnShow(const Datas&, Callback callback) {
    const Namespace& space = Config().RequireSpace();
    // Switched off at each showing, so that an acceptance given for one space never counts for the
    // next.
    CGUAccept->SetOn(false);
    privacy->SetText(space.privacy);
    namespacename->SetText(space.label);
    callback();
}

void PrivacyModal::OnAccept() {
    if (!CGUAccept->IsOn()) return Toast::Show("Vous devez accepter les CGU");
    const Namespace& space = Config().RequireSpace();
    // Serves both the server's reply and the settlement of a lost one, so that a player who has
    // joined ends up on the home screen either way.
    const auto joined = [this] {
        if (!IsOpen()) return;  // The player has moved on.
        Gui().ShowHome();
        Close();
    };
    // Its reply lost, the fresh record says whether the space is among the player's.
    const auto judge = [id = space.id](const User& user) {
        // The id was copied when the request left, so a change of current space since then does
        // not alter what is looked for.
        return user.namespaces.contains(id) ? Verdict::Done : Verdict::NotDone;
    };
    Socket().Emit(
        "api:join-namespace", {{"namespace_id", space.id}}, this, [joined](const Json&) { joined(); },
        Settlement::Of(Settlement::ByRecord(judge),
                       {QStringLiteral("Vous avez bien rejoint l'espace %1.").arg(space.label),
                        "Vous n'avez pas rejoint cet espace. Vous pouvez réessayer.",
                        "Nous ne pouvons pas savoir si vous avez rejoint cet espace.", joined}));
}
