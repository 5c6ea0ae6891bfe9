#pragma once

#include "platform/widgets/Button.h"
#include "shell/util/Singleton.h"

/// The one overlay that covers the interface while the app waits, and the blocking notice with one button.
/// `message` names the wait for whoever reads the call; only `desc` is shown. One `Hide` ends any number of
/// shows. The notice lies over the waits: they come and go beneath it, and only its own button closes it.
class LoadingIndicator : public SceneObject, public Singleton<LoadingIndicator> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* loadingIndicator MEMBER loadingIndicator REQUIRED)
    Q_PROPERTY(Button* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(Button* cancelButtonWhenDescription MEMBER cancelButtonWhenDescription REQUIRED)
    Q_PROPERTY(Label* description MEMBER description REQUIRED)
    Q_PROPERTY(SceneObject* notice MEMBER notice REQUIRED)
    Q_PROPERTY(Label* noticeText MEMBER noticeText REQUIRED)
    Q_PROPERTY(Button* noticeButton MEMBER noticeButton REQUIRED)

public:
    /// With `seconds` other than -1, the overlay hides itself after that long.
    void Show(const QString& message, const QString& desc = {}, double seconds = -1);
    void ShowCancellable(const QString& message, const QString& desc, Action onCancelled,
                         const QString& cancelname);
    void Hide() { loadingIndicator->SetActive(false); }
    /// A notice that stays until the player closes it, whatever the app shows or waits for meanwhile.
    void ShowNotice(const QString& message, const QString& desc, const QString& buttonName);

    bool IsShown() const { return IsWaiting() || notice->IsActive(); }
    bool IsShowing(const QString& desc) const {
        return (IsWaiting() && description->Text() == desc) ||
               (notice->IsActive() && noticeText->Text() == desc);
    }
    /// Whether the player is the one to close what covers the screen: a wait that they can cancel, or the
    /// notice with nothing loading beneath it.
    bool IsCancellable() const {
        if (!IsWaiting()) return notice->IsActive();
        return cancelButton->IsActive() || cancelButtonWhenDescription->IsActive();
    }

protected:
    void Awake() override;

private:
    bool IsWaiting() const { return loadingIndicator->IsActive(); }

    SceneObject *loadingIndicator = nullptr, *notice = nullptr;
    Button *cancelButton = nullptr, *cancelButtonWhenDescription = nullptr, *noticeButton = nullptr;
    Label *description = nullptr, *noticeText = nullptr;
};

inline LoadingIndicator& Busy() {
    return *LoadingIndicator::Instance();
}
