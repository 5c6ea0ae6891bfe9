/*
 * Ties the app's shared parts together: its state, its environment's addresses, the one playing
 * clip and the bars. A user update or a panel change runs RefreshBars(), which hands the signed-in
 * user and the open space to OnInitalisation(); that fills the properties QML binds to and emits
 * one signal. A link that arrives before the Connected state waits in deeplinkURL, while later
 * ones are followed at once.
 */
#include "shell/MainManager.h"

#include "accounts/signin/DeepLink.h"
#include "accounts/signin/MenuPanel.h"
#include "platform/scene/Input.h"
#include "platform/services/Application.h"
#include "platform/services/Audio.h"
#include "platform/storage/Preferences.h"
#include "shell/Screens.h"
#include "shell/menu/SystemModals.h"

void MainManager::Awake() {
    if (Register()) SetState(AppState::Connecting);
}

void MainManager::Start() {
    Application& application = Application::Get();
    // The link that launched the app waits as well. Another one that arrives before Connected
    // replaces it, so only the latest is kept.
    deeplinkURL = application.launchUrl;
    application.OnDeepLink.Subscribe(this, [this](const QString& url) {
        // Before the loading has ended there is neither a space nor a user to open a page for.
        if (state == AppState::Connected)
            OnDeepLinkURLOpened(url);
        else
            deeplinkURL = url;
    });
    application.OnFocusChanged.Subscribe(this, [this](bool focus) { FocusChanged.Raise(focus); });
    Log::OnMessage().Subscribe(this, &MainManager::HandleException);
    Input::Get().OnKeyDown.Subscribe(this, [](int key) {
        if ((key == Qt::Key_Escape || key == Qt::Key_Back) && Gui().IsActive())
            Gui().ShowModal<AppQuitModal>();
    });

    Socket().OnUserUpdate.Subscribe(this, [this](const User&) { RefreshBars(); });
    connect(&Gui(), &GuiManager::panelChanged, this, [this] {
        Guard([this] {
            RefreshLogo();
            RefreshBars();
        });
    });
    Gui().ShowPanel<MenuPanel>();
}

bool MainManager::OnDeepLinkURLOpened(const QString& deepLinkUrl) {
    const auto link = DeepLink::Parse(deepLinkUrl);
    return link && link->Follow();
}

void MainManager::SetState(AppState value) {
    StateChanged.Raise(value);
    // A handler that calls State() during the raise still gets the old value: when Awake() raises
    // Connecting, it reads Loading.
    state = value;
}

void MainManager::SetApiType(ApiType value) {
    // std::exchange returns the previous value, so choosing the same environment again keeps the
    // preferences. The cached addresses are dropped either way, which ends any reference that
    // Endpoints() gave out.
    if (std::exchange(_apiType, value) != value) Preferences::Get().DeleteAll();
    endpoints.reset();
}

const Configuration& MainManager::Endpoints() {
    if (!endpoints) endpoints = ApiTypeMethods::GetConfiguration(apiType());
    return *endpoints;
}

void MainManager::SetAudioSource(QObject* go, const QString& clip) {
    Log::Info(go->objectName() + " clip received");
    // Must come before the search below: if the old source is a child of this same object,
    // findChild() would otherwise return it just before its deletion.
    StopAudio();
    audioSource = go->findChild<AudioSource*>(QString(), Qt::FindDirectChildrenOnly);
    if (!audioSource) audioSource = new AudioSource(go);
    audioSource->SetClip(clip);
    audioSource->Play();
}

void MainManager::StopAudio() {
    if (audioSource) audioSource->Stop();
    // The QPointer becomes null when its object dies, here or along with its parent, so calling
    // this again does nothing.
    delete audioSource;
}

void MainManager::HandleException(const QString&, LogType type) {
    if (type == LogType::Exception && LoadingIndicator::IsInitialized()) Busy().Hide();
}

void MainManager::RefreshLogo() {
    static const QStringList plainLogoScreens{"HomePartnerPanel", "ShoppingPanel",    "MyStatsPanel",
                                              "FeedbackPanel",    "EditProfilePanel", "NotifsPanel"};
    logoImage->SetSprite(Sprite::FromArt(plainLogoScreens.contains(Gui().CurrentView()) ? logo : logoBack));
}

void MainManager::RefreshBars() {
    const auto& space = Config().currentNamespace;
    OnInitalisation(Config().SignedInUser(), space ? &*space : nullptr);
}

void MainManager::OnInitalisation(const User* user, const Namespace* ns) {
    RefreshUser(user);
    signedIn = user != nullptr;
    notificationsOn = user && user->notif;

    inSpace = ns != nullptr;
    spaceLabel = ns ? ns->label : QString();
    spacePrimary = ns ? ParseHtmlColor(ns->colorPrimary) : QColor();
    spaceSecondary = ns ? ParseHtmlColor(ns->colorSecondary) : QColor();
    spaceText = ns ? ParseHtmlColor(ns->colorText) : QColor();
    SetNamespaceImageSprite(ns);
    SetNamespaceLogoSprite(ns);
    // Assigning a MEMBER property from C++ emits no signal. Emitting once, after the last
    // assignment, lets the bindings read a user and a space that belong together.
    emit barsChanged();
}

void MainManager::SetNamespaceImageSprite(const Namespace* ns) const {
    backgroundImage->ReplaceSprite(ns ? ns->GetSpriteImageAsync() : Sprite());
}

void MainManager::SetNamespaceLogoSprite(const Namespace* ns) const {
    logoNamespaceImage->ReplaceSprite(ns ? ns->GetSpriteLogoAsync() : Sprite());
}
