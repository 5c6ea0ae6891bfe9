#include "shell/navigation/LoadingIndicator.h"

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
