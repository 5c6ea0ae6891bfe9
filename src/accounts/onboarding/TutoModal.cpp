/*
 * Plays the tutorial video and waits for one of two outcomes. Reaching the end records the
 * tutorial as seen, while an error shows a toast and closes the modal with that flag untouched.
 */
#include "accounts/onboarding/TutoModal.h"

#include "platform/services/Toast.h"
#include "shell/config/DataManager.h"

void TutoModal::OnShown(const Datas&) {
    // Both subscriptions come before `Play`, so that an error raised as soon as it starts is
    // heard.
    videoPlayer->OnEndReached.Subscribe(this, &TutoModal::EndReached);
    videoPlayer->OnError.Subscribe(this, [this](const QString&) {
        Toast::Show("Impossible de lire la vidéo");
        Close();
    });
    videoPlayer->Play();
}

void TutoModal::EndReached() {
    Config().tutorial = true;
    DataManager::Instance()->Save();
    Close();
}
