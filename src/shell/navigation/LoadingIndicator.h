#pragma once

#include "platform/widgets/Button.h"
#include "shell/navigation/ConnectionNotice.h"
#include "shell/util/Singleton.h"

/// The one overlay that covers the interface while the app waits, and the blocking notice with one button.
/// `message` names the wait for whoever reads the call; only `desc` is shown. One `Hide` ends any number of
/// shows. Over a wait on a silent server, and over a screen that awaits it, it says that the server does
/// not answer (`ConnectionNotice`).
class LoadingIndicator : public SceneObject, public Singleton<LoadingIndicator> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* loadingIndicator MEMBER loadingIndicator REQUIRED)
    Q_PROPERTY(Button* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(Button* cancelButtonWhenDescription MEMBER cancelButtonWhenDescription REQUIRED)
    Q_PROPERTY(Label* description MEMBER description REQUIRED)
    Q_PROPERTY(Label* connectionNotice MEMBER connectionNotice REQUIRED)

public:
    /// With `seconds` other than -1, the overlay hides itself after that long.
    void Show(const QString& message, const QString& desc = {}, double seconds = -1);
    void ShowCancellable(const QString& message, const QString& desc, Action onCancelled,
                         const QString& cancelname);
    void Hide();

    /// `owner` waits, its screen in view, on a server that should keep speaking: the connection notice
    /// shows over that screen too when the server falls silent. Until `StopAwaiting`, or the owner's end.
    void AwaitServer(QObject* owner) { notice.Expect(owner); }
    void StopAwaiting(QObject* owner) { notice.StopExpecting(owner); }
    /// The connection notice at once, until the socket connects again or the overlay is next hidden.
    void ShowConnectionNotice() { notice.ShowNow(); }

    /// The overlay is on view, for a wait or for the connection notice alone.
    bool IsShown() const { return loadingIndicator->IsActive(); }
    /// A wait with this description is on.
    bool IsShowing(const QString& desc) const { return waiting && description->Text() == desc; }
    /// Whether the overlay is a notice or a wait that the player can close.
    bool IsCancellable() const {
        return IsShown() && (cancelButton->IsActive() || cancelButtonWhenDescription->IsActive());
    }

protected:
    void Awake() override { Register(); }
    void Start() override { notice.Start(); }

private:
    friend class ConnectionNotice;
    void SetConnectionNotice(bool shown);

    SceneObject* loadingIndicator = nullptr;
    Button *cancelButton = nullptr, *cancelButtonWhenDescription = nullptr;
    Label *description = nullptr, *connectionNotice = nullptr;
    bool waiting = false;
    ConnectionNotice notice{*this};
};

inline LoadingIndicator& Busy() {
    return *LoadingIndicator::Instance();
}
