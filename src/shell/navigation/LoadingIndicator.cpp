#include "shell/navigation/LoadingIndicator.h"

void LoadingIndicator::Awake() {
    if (!Register()) return;
    noticeButton->OnClick([this] { notice->SetActive(false); });
}

void LoadingIndicator::Show(const QString&, const QString& desc, double seconds) {
    loadingIndicator->SetActive(true);
    cancelButton->SetActive(false);
    cancelButtonWhenDescription->SetActive(false);
    description->SetActive(!desc.isEmpty());
    description->SetText(desc);
    if (seconds != -1) After(Seconds(seconds), [this] { Hide(); });
}

void LoadingIndicator::ShowCancellable(const QString& message, const QString& desc, Action onCancelled,
                                       const QString& cancelname) {
    Show(message, desc);
    Button* button = desc.isEmpty() ? cancelButton : cancelButtonWhenDescription;
    button->SetText(cancelname);
    button->SetActive(true);
    button->OnClick([this, onCancelled] {
        Hide();
        if (onCancelled) onCancelled();
    });
}

void LoadingIndicator::ShowNotice(const QString&, const QString& desc, const QString& buttonName) {
    noticeText->SetText(desc);
    noticeButton->SetText(buttonName);
    notice->SetActive(true);
    // Enter and Space then close the notice, instead of reaching a form beneath it.
    noticeButton->forceActiveFocus();
}
