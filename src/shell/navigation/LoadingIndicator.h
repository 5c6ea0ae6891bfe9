#pragma once

#include "platform/widgets/Button.h"
#include "shell/util/Singleton.h"

/// The one overlay that covers the interface while the app waits, and the blocking notice with one button.
/// `message` names the wait for whoever reads the call; only `desc` is shown. One `Hide` ends any number of
/// shows.
class LoadingIndicator : public SceneObject, public Singleton<LoadingIndicator> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* loadingIndicator MEMBER loadingIndicator REQUIRED)
    Q_PROPERTY(Button* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(Button* cancelButtonWhenDescription MEMBER cancelButtonWhenDescription REQUIRED)
    Q_PROPERTY(Label* description MEMBER description REQUIRED)

public:
    /// With `seconds` other than -1, the overlay hides itself after that long.
    void Show(const QString& message, const QString& desc = {}, double seconds = -1);
    void ShowCancellable(const QString& message, const QString& desc, Action onCancelled,
                         const QString& cancelname);
    void Hide() { loadingIndicator->SetActive(false); }

    bool IsShown() const { return loadingIndicator->IsActive(); }
    bool IsShowing(const QString& desc) const { return IsShown() && description->Text() == desc; }
    /// Whether the overlay is a notice or a wait that the player can close.
    bool IsCancellable() const {
        return IsShown() && (cancelButton->IsActive() || cancelButtonWhenDescription->IsActive());
    }

protected:
    void Awake() override { Register(); }

private:
    SceneObject* loadingIndicator = nullptr;
    Button *cancelButton = nullptr, *cancelButtonWhenDescription = nullptr;
    Label* description = nullptr;
};

inline LoadingIndicator& Busy() {
    return *LoadingIndicator::Instance();
}
