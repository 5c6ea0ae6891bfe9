#pragma once

#include "shell/navigation/LayoutSlot.h"
#include "shell/util/Singleton.h"

/// The interface root. It alone changes the screen and opens and closes modals, and it holds the handlers of
/// the bars and the side menu (`menu/Shortcuts.cpp`).
class GuiManager : public SceneObject, public Singleton<GuiManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* root MEMBER root REQUIRED)
    Q_PROPERTY(Label* pseudo MEMBER pseudo REQUIRED)
    Q_PROPERTY(SceneObject* disconnectBtn MEMBER disconnectBtn REQUIRED)
    Q_PROPERTY(SceneObject* sendConfirmationButton MEMBER sendConfirmationButton REQUIRED)
    Q_PROPERTY(SceneObject* separator1 MEMBER separator1 REQUIRED)
    Q_PROPERTY(SceneObject* separator2 MEMBER separator2 REQUIRED)
    /// For the bars: the class of the current screen, and whether it shows the user's counters itself.
    Q_PROPERTY(QString currentView READ CurrentView NOTIFY panelChanged)
    Q_PROPERTY(bool hasUserHeader READ HasUserHeader NOTIFY panelChanged)

public:
    template <std::derived_from<Panel> T, class... Items>
    void ShowPanel(Items... items) {
        ShowPanel(ClassName<T>(), Datas::Of(std::move(items)...));
    }
    template <std::derived_from<Modal> T, class... Items>
    void ShowModal(Items... items) {
        ShowModal(ClassName<T>(), Datas::Of(std::move(items)...));
    }
    template <std::derived_from<Modal> T>
    void HideModal() {
        HideModal(ClassName<T>());
    }

    /// The same by class name, for tables and for callers that hold a ready list of items.
    void ShowPanel(const QString& className, const Datas& datas = {});
    void ShowModal(const QString& className, const Datas& datas = {});
    void HideModal(const QString& className);

    /// The one instance of a screen or modal, built if need be.
    template <class T>
    T* Get() const {
        return Build<T>(ClassName<T>());
    }
    /// The same, or none while it has never been used.
    template <class T>
    T* GetIfBuilt() const {
        return qobject_cast<T*>(SlotOf(ClassName<T>())->Built());
    }
    template <class T>
    bool IsCurrent() const {
        return qobject_cast<T*>(currentPanel) != nullptr;
    }
    QString CurrentView() const { return currentPanel ? currentPanel->Name() : QString(); }
    const QList<LayoutSlot*>& Slots() const { return panels; }

    /// `OnUnload` on every screen.
    void UnloadPanels() const;

    /// The partner home when a space is current, else the hub.
    Q_INVOKABLE void ShowHome();
    /// Runs the shortcut that a news item or a link names; an unknown page does nothing.
    void RedirectTo(const QString& page);
    /// For the layouts' own controls: opens the screen or modal of that class.
    Q_INVOKABLE void Open(const QString& className);
    /// As `Open`, but a guest lands on the sign-in screen.
    Q_INVOKABLE void OpenSignedIn(const QString& className);

    Q_INVOKABLE void ShowHomePartner();
    Q_INVOKABLE void ShowPartnerHomePanel() { Open("PartnerHomePanel"); }
    Q_INVOKABLE void ShowShoppingPanel() { OpenSignedIn("ShoppingPanel"); }
    Q_INVOKABLE void ShowMyStatsPanel() { OpenSignedIn("MyStatsPanel"); }
    Q_INVOKABLE void ShowEditProfilePanel() { OpenSignedIn("EditProfilePanel"); }
    Q_INVOKABLE void ShowFeedbackPanel() { OpenSignedIn("FeedbackPanel"); }
    Q_INVOKABLE void ShowNotifsPanel() { OpenSignedIn("NotifsPanel"); }
    Q_INVOKABLE void ShowCodePromoModal() { OpenSignedIn("CodePromoModal"); }
    Q_INVOKABLE void ShowMapPanel() { OpenMap("MapPanel"); }
    Q_INVOKABLE void ShowPartnerMapPanel() { OpenMap("PartnerMapPanel"); }
    Q_INVOKABLE void ShowDuelModal() { Open("DuelModal"); }
    Q_INVOKABLE void CloseDuelModal() { HideModal("DuelModal"); }
    Q_INVOKABLE void ShowGamemodeModal() { Open("GamemodeModal"); }
    Q_INVOKABLE void ShowPlaybookModal() { Open("PlaybookModal"); }
    Q_INVOKABLE void ShowTutoModal() { Open("TutoModal"); }
    Q_INVOKABLE void ShowForgotModal() { Open("ForgotModal"); }
    Q_INVOKABLE void ShowCommunityModal() { Open("CommunityModal"); }
    Q_INVOKABLE void ShowJubozoneModal() { Open("JubozoneModal"); }
    Q_INVOKABLE void ShowDisconnectModal() { Open("DisconnectModal"); }
    Q_INVOKABLE void HideDisconnectModal() { HideModal("DisconnectModal"); }
    Q_INVOKABLE void ShowReinitModal() { Open("ReinitModal"); }
    Q_INVOKABLE void HideReinitModal() { HideModal("ReinitModal"); }
    Q_INVOKABLE void ShowSendMailConfirmModal();
    Q_INVOKABLE void ShowVideo() {}
    Q_INVOKABLE void HideRegisterModal() {}
    /// Opens or closes the side menu.
    Q_INVOKABLE void ShowMenu();

    Q_INVOKABLE void ToggleNotif();
    Q_INVOKABLE void Logout();
    Q_INVOKABLE void Reinit();
    Q_INVOKABLE void OpenFacebook();
    Q_INVOKABLE void OpenTwitter();
    Q_INVOKABLE void OpenInstagram();
    Q_INVOKABLE void OnCGU();
    Q_INVOKABLE void OnPrivacy();

    /// Raised with the current and the next screen before a change; a subscriber vetoes it by setting
    /// `cancelChange`.
    Event<Panel*, Panel*> OnPanelChange;
    bool cancelChange = false;
    Panel* currentPanel = nullptr;
    /// The map view over the screen, hidden at every screen change and under modals and the side menu.
    QPointer<SceneObject> activeMap;

signals:
    void panelChanged();

protected:
    void Awake() override;
    void Start() override;

private:
    class Opening;

    template <class T>
    static QString ClassName() {
        return T::staticMetaObject.className();
    }
    template <class T>
    T* Build(const QString& className) const {
        if (auto* view = qobject_cast<T*>(SlotOf(className)->Build())) return view;
        throw Failure(className + " is no " + ClassName<T>());
    }
    LayoutSlot* SlotOf(const QString& className) const;
    bool HasUserHeader() const { return currentPanel && currentPanel->hasUserHeader; }
    bool IsVetoed(Panel* next);
    void ChangeTo(Panel* panel, const Datas& datas);
    void CompleteChange(Panel* panel, const Datas& datas);
    /// For a player on the keyboard: the focus on the new screen's first control.
    void FocusOnScreen();
    void SetMapVisible(bool visible) const;
    void RestoreMap() const;

    SceneObject* SideMenu() const { return root->Find("GlobalDTRightMenuST"); }
    void OpenMap(const QString& className);
    void OnUserUpdate();
    void SignOut(const QString& waitName, Action resetStore);
    /// Goes to the loading screen, which no game may refuse once the credentials are gone.
    void Restart();

    SceneObject *root = nullptr, *disconnectBtn = nullptr, *sendConfirmationButton = nullptr,
                *separator1 = nullptr, *separator2 = nullptr;
    Label* pseudo = nullptr;
    QList<LayoutSlot*> panels;
    /// Counts the screens and modals asked for.
    int openings = 0;
    /// The screen being prepared, until it is shown or overtaken.
    QPointer<Panel> preparing;
};

inline GuiManager& Gui() {
    return *GuiManager::Instance();
}
