#include "accounts/onboarding/Consent.h"

#include "shell/Screens.h"
#include "shell/config/DataManager.h"

void AcceptModal::OnAccept() {
    if (!toggle->IsOn()) return Toast::Show("Vous devez accepter nos termes et politiques !");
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
    CGUAccept->SetOn(false);
    privacy->SetText(space.privacy);
    namespacename->SetText(space.label);
    callback();
}

void PrivacyModal::OnAccept() {
    if (!CGUAccept->IsOn()) return Toast::Show("Vous devez accepter les CGU");
    Socket().Emit("api:join-namespace", {{"namespace_id", Config().RequireSpace().id}}, this,
                  [this](const Json&) {
                      if (!IsOpen()) return;  // The player has moved on.
                      Gui().ShowHome();
                      Close();
                  });
}
