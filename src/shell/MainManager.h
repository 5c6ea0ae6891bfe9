#pragma once

#include "accounts/profile/UserHeader.h"
#include "platform/widgets/Button.h"
#include "shell/config/Environment.h"
#include "shell/util/Singleton.h"

class AudioSource;
struct Namespace;

enum class AppState { Loading, Connecting, Connected };

/// The root of the app: its state, its environment, its start, and the bars that every screen shares.
/// Being always there, it also hosts the routines that must outlive a screen.
class MainManager : public UserHeader, public Singleton<MainManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* logoImage MEMBER logoImage REQUIRED)
    Q_PROPERTY(QString logo MEMBER logo REQUIRED)
    Q_PROPERTY(QString logoBack MEMBER logoBack REQUIRED)
    Q_PROPERTY(Image* logoNamespaceImage MEMBER logoNamespaceImage REQUIRED)
    Q_PROPERTY(Image* backgroundImage MEMBER backgroundImage REQUIRED)
    /// What the bars follow. The colours are invalid outside a partner space.
    Q_PROPERTY(bool signedIn MEMBER signedIn NOTIFY barsChanged)
    Q_PROPERTY(bool notificationsOn MEMBER notificationsOn NOTIFY barsChanged)
    Q_PROPERTY(bool inSpace MEMBER inSpace NOTIFY barsChanged)
    Q_PROPERTY(QString spaceLabel MEMBER spaceLabel NOTIFY barsChanged)
    Q_PROPERTY(QColor spacePrimary MEMBER spacePrimary NOTIFY barsChanged)
    Q_PROPERTY(QColor spaceSecondary MEMBER spaceSecondary NOTIFY barsChanged)
    Q_PROPERTY(QColor spaceText MEMBER spaceText NOTIFY barsChanged)

public:
    static constexpr auto Scheme = "jubolark", UniquePath = "callback/oauth/jubolark";

    AppState State() const { return state; }
    /// Raises `StateChanged` first, even for the current value, and stores the value afterwards.
    void SetState(AppState value);

    ApiType apiType() const { return ApiTypeMethods::Select(_apiType); }
    /// Another environment's stored data is of no use, so a change empties the preference store.
    void SetApiType(ApiType value);
    const Configuration& Endpoints();

    /// Fills the bars for that user (none for a guest) and that space (none on the hub).
    void OnInitalisation(const User* user, const Namespace* ns);
    /// The top bar's avatar leads to the sign-in screen only while nobody is signed in.
    void SetAvatarButton(bool enabled) { avatarImage->SetInteractable(enabled); }

    /// Plays a clip of the assets on that object, in place of the one that was playing.
    void SetAudioSource(QObject* go, const QString& clip);
    void StopAudio();
    /// Follows a link of the app's own scheme, and tells whether that sent a sign-in request.
    bool OnDeepLinkURLOpened(const QString& deepLinkUrl);

    Event<AppState> StateChanged;
    Event<bool> FocusChanged;
    /// The link that waits for the end of the loading; empty when there is none.
    QString deeplinkURL;

signals:
    void barsChanged();

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleException(const QString& logString, LogType type);
    void RefreshBars();
    void RefreshLogo();
    void SetNamespaceImageSprite(const Namespace* ns) const;
    void SetNamespaceLogoSprite(const Namespace* ns) const;

    AppState state = AppState::Loading;
    ApiType _apiType = ApiTypeMethods::DefaultApiType;
    std::optional<Configuration> endpoints;
    QPointer<AudioSource> audioSource;

    Image *logoImage = nullptr, *logoNamespaceImage = nullptr, *backgroundImage = nullptr;
    QString logo, logoBack, spaceLabel;
    bool signedIn = false, notificationsOn = false, inSpace = false;
    QColor spacePrimary, spaceSecondary, spaceText;
};
