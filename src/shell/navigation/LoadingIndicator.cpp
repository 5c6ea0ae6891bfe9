/*
 * Drives an overlay, a connection strip and a blocking notice. The overlay serves both a wait and
 * the connection notice alone, and `waiting` tells which of them holds it. `Show` and `Hide`
 * report the start and end of a wait to `notice`, which can call back to switch the connection
 * texts.
 */
#include "shell/navigation/LoadingIndicator.h"

namespace {
const QString ConnectionNoticeText = QStringLiteral("Vérifier votre connexion internet");
}

void LoadingIndicator::Awake() {
    if (!Register()) return;
    noticeButton->OnClick([this] { noticeLayer->SetActive(false); });
}

void LoadingIndicator::Show(const QString&, const QString& desc, double seconds) {
    loadingIndicator->SetActive(true);
    // A show during a wait keeps its number: two shows and a hide are wait 1, and the next show
    // begins wait 2. `End` relies on this to leave a later wait alone.
    if (!std::exchange(waiting, true)) {
        ++waitNumber;
        notice.OnWaitChanged(true);
    }
    cancelButton->SetActive(false);
    cancelButtonWhenDescription->SetActive(false);
    description->SetActive(!desc.isEmpty());
    description->SetText(desc);
    if (seconds != -1) After(Seconds(seconds), [this] { Hide(); });
}

void LoadingIndicator::ShowCancellable(const QString& message, const QString& desc, Action onCancelled,
                                       const QString& cancelname) {
    // Must come first, since it switches both cancel buttons off.
    Show(message, desc);
    Button* button = desc.isEmpty() ? cancelButton : cancelButtonWhenDescription;
    button->SetText(cancelname);
    button->SetActive(true);
    button->OnClick([this, onCancelled] {
        // Before the callback, so that a wait begun there is not hidden at once.
        Hide();
        if (onCancelled) onCancelled();
    });
}

void LoadingIndicator::Hide() {
    loadingIndicator->SetActive(false);
    if (std::exchange(waiting, false)) notice.OnWaitChanged(false);
}

void LoadingIndicator::SetConnectionNotice(bool shown) {
    connectionNotice->SetText(ConnectionNoticeText);
    connectionNotice->SetActive(shown);
    // A wait owns the overlay: the notice may come and go over it without hiding it or its cancel
    // button.
    if (waiting) return;
    loadingIndicator->SetActive(shown);
    if (!shown) return;
    // Alone, without what the last wait said or offered.
    description->SetActive(false);
    cancelButton->SetActive(false);
    cancelButtonWhenDescription->SetActive(false);
}

void LoadingIndicator::SetConnectionStrip(bool shown) {
    connectionStripText->SetText(ConnectionNoticeText);
    connectionStrip->SetActive(shown);
}

void LoadingIndicator::ShowNotice(const QString&, const QString& desc, const QString& buttonName) {
    noticeText->SetText(desc);
    noticeButton->SetText(buttonName);
    noticeLayer->SetActive(true);
    // Enter and Space then close the notice, instead of reaching a form beneath it.
    noticeButton->forceActiveFocus();
}
