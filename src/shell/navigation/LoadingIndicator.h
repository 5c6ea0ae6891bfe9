#pragma once

#include "platform/widgets/Button.h"
#include "shell/navigation/ConnectionNotice.h"
#include "shell/util/Singleton.h"

/// The one overlay that covers the interface while the app waits, and the blocking notice with one button.
/// `message` names the wait for whoever reads the call; only `desc` is shown. One `Hide` ends any number of
/// shows. Over a wait on a silent server, and over a screen that awaits it, it says that the server does
/// not answer (`ConnectionNotice`). The blocking notice lies over all that: waits come and go beneath it, and
/// only its own button closes it.
class LoadingIndicator : public SceneObject, public Singleton<LoadingIndicator> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* loadingIndicator MEMBER loadingIndicator REQUIRED)
    Q_PROPERTY(Button* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(Button* cancelButtonWhenDescription MEMBER cancelButtonWhenDescription REQUIRED)
    Q_PROPERTY(Label* description MEMBER description REQUIRED)
    Q_PROPERTY(Label* connectionNotice MEMBER connectionNotice REQUIRED)
    Q_PROPERTY(SceneObject* connectionStrip MEMBER connectionStrip REQUIRED)
    Q_PROPERTY(Label* connectionStripText MEMBER connectionStripText REQUIRED)
    Q_PROPERTY(SceneObject* noticeLayer MEMBER noticeLayer REQUIRED)
    Q_PROPERTY(Label* noticeText MEMBER noticeText REQUIRED)
    Q_PROPERTY(Button* noticeButton MEMBER noticeButton REQUIRED)

public:
    /// With `seconds` other than -1, the overlay hides itself after that long.
    void Show(const QString& message, const QString& desc = {}, double seconds = -1);
    void ShowCancellable(const QString& message, const QString& desc, Action onCancelled,
                         const QString& cancelname);
    void Hide();
    /// The overlay's wait under way, if any; a wait lasts from a first show to the next hide.
    std::optional<quint64> CurrentWait() const { return waiting ? std::optional(waitNumber) : std::nullopt; }
    /// The same, when there is an overlay.
    static std::optional<quint64> WaitUnderWay() {
        return IsInitialized() ? Instance()->CurrentWait() : std::nullopt;
    }
    /// Hides the overlay if it is still that wait, and the player cannot cancel it.
    void End(quint64 wait) {
        if (CurrentWait() == wait && !IsCancellable()) Hide();
    }
    /// A notice that stays until the player closes it, whatever the app shows or waits for meanwhile.
    void ShowNotice(const QString& message, const QString& desc, const QString& buttonName);

    /// `owner` waits, its screen in view, on a server that should keep speaking: the connection notice
    /// shows over that screen too when the server falls silent. Until `StopAwaiting`, or the owner's end.
    void AwaitServer(QObject* owner) { notice.Expect(owner); }
    void StopAwaiting(QObject* owner) { notice.StopExpecting(owner); }
    /// The connection notice at once, until the socket connects again or the overlay is next hidden.
    void ShowConnectionNotice() { notice.ShowNow(); }
    /// The player waits on the server, with no overlay, until the handle is gone (`ConnectionNotice`).
    ConnectionNotice::Wait AwaitReply(const QQuickItem* onView = nullptr) {
        return notice.AwaitReply(onView);
    }

    /// The overlay is on view, for a wait, for the connection notice alone, or for the blocking notice.
    bool IsShown() const { return loadingIndicator->IsActive() || noticeLayer->IsActive(); }
    /// A wait, or the blocking notice, with this description is on.
    bool IsShowing(const QString& desc) const {
        return (waiting && description->Text() == desc) ||
               (noticeLayer->IsActive() && noticeText->Text() == desc);
    }
    /// Whether the player is the one to close what covers the screen: a wait that they can cancel, or the
    /// blocking notice with nothing beneath it.
    bool IsCancellable() const {
        if (!loadingIndicator->IsActive()) return noticeLayer->IsActive();
        return cancelButton->IsActive() || cancelButtonWhenDescription->IsActive();
    }

protected:
    void Awake() override;
    void Start() override { notice.Start(); }

private:
    friend class ConnectionNotice;
    void SetConnectionNotice(bool shown);
    void SetConnectionStrip(bool shown);

    SceneObject *loadingIndicator = nullptr, *noticeLayer = nullptr, *connectionStrip = nullptr;
    Button *cancelButton = nullptr, *cancelButtonWhenDescription = nullptr, *noticeButton = nullptr;
    Label *description = nullptr, *connectionNotice = nullptr, *noticeText = nullptr,
          *connectionStripText = nullptr;
    bool waiting = false;
    quint64 waitNumber = 0;
    ConnectionNotice notice{*this};
};

inline LoadingIndicator& Busy() {
    return *LoadingIndicator::Instance();
}
