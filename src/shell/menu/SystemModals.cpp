/*
 * Carries out the choices made in the modals and fills in the message text.
 */
#include "shell/menu/SystemModals.h"

#include "platform/services/Application.h"
#include "rewards/notifications/Notifs.h"
#include "shell/MainManager.h"

void AppQuitModal::OnLeave() {
    Application::Get().Quit();
}

void SignOutModal::OnBack() {
    MainManager::Instance()->SetAvatarButton(true);
    Close();
}

void MessageModal::OnShow(const Datas& datas, Callback callback) {
    // The first argument may be a `Notification` or a `Notifs`; the former is tried first.
    const auto* full = datas.Find<Notification>(0);
    messageText->SetText(full ? full->info : datas.Get<Notifs>(0).info);
    callback();
}
