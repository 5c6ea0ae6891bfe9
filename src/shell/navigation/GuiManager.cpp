/*
 * Changes screens and opens or closes modals in two stages: a view's OnShow prepares it and
 * receives a callback, and calling that callback puts the view on display. Two counters tell
 * whether a request still holds: the view's own Showing number, and openings, which screens and
 * modals share. Awake must have filled panels first, since views are looked up there. Screens can
 * be vetoed and become currentPanel; modals do neither.
 */
#include "shell/navigation/GuiManager.h"

#include "platform/scene/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/Toast.h"
#include "shell/link/SocketManager.h"
#include "shell/navigation/Focus.h"
#include "shell/navigation/Layer.h"
#include "shell/navigation/LayoutWalk.h"
#include "shell/navigation/LoadingIndicator.h"

/// A view on its way to being shown. When the last copy of its callback is dropped uncalled, whatever the
/// reason, the player gets the current screen back.
class GuiManager::Opening {
public:
    // A later request outdates this one: after requests 4 and 5, openings is 5, and dropping the
    // callback of 4 changes nothing on view.
    explicit Opening(GuiManager* manager) : gui(manager), number(++manager->openings) {}

    ~Opening() {
        if (completed || !gui || !GuiManager::IsInitialized()) return;
        // Deferred: this may run while a failure unwinds, or while the app is being torn down.
        QMetaObject::invokeMethod(
            gui,
            [gui = gui.data(), number = number, toasts = toastsBefore] {
                if (gui->openings != number || Busy().IsCancellable()) return;  // Something else took over.
                Busy().Hide();
                gui->RestoreMap();
                if (Toast::Count() == toasts)
                    Toast::Show("Impossible d'ouvrir cette page. Veuillez réessayer plus tard");
            },
            Qt::QueuedConnection);
    }

    /// True the first time only.
    bool Complete() { return !std::exchange(completed, true); }

private:
    QPointer<GuiManager> gui;
    int number;
    int toastsBefore = Toast::Count();
    bool completed = false;
};

void GuiManager::Awake() {
    if (Register()) panels = root->findChildren<LayoutSlot*>();
}

void GuiManager::Start() {
    Socket().OnUserUpdate.Subscribe(this, [this](const User&) { OnUserUpdate(); });
    // RestoreMap works out afresh what covers the map, so one handler serves the menu's opening
    // and its closing.
    connect(SideMenu(), &SceneObject::activeChanged, this, &GuiManager::RestoreMap);
}

LayoutSlot* GuiManager::SlotOf(const QString& className) const {
    const auto slot = std::ranges::find(panels, className, &LayoutSlot::ViewClass);
    if (slot == panels.end()) throw Failure("The main scene has no slot for " + className);
    return *slot;
}

void GuiManager::ShowPanel(const QString& className, const Datas& datas) {
    // Built before the veto is asked, because subscribers are handed the next screen itself.
    auto* panel = Build<Panel>(className);
    if (!IsVetoed(panel)) ChangeTo(panel, datas);
}

// The first screen cannot be refused, as no event is raised without a current one. The exchange
// clears the flag, so a veto stops one change only.
bool GuiManager::IsVetoed(Panel* next) {
    if (!currentPanel) return false;
    OnPanelChange.Raise(currentPanel, next);
    return std::exchange(cancelChange, false);
}

void GuiManager::ChangeTo(Panel* panel, const Datas& datas) {
    Analytics::LogEvent("open_" + panel->Name());
    Busy().Show("Chargement de la page...");
    // A screen still preparing is overtaken: what it waits for falls silent.
    if (preparing && preparing != panel) preparing->NextShowing();
    preparing = panel;
    // Must come before the callback records Showing(): one left from an earlier request of this
    // same screen then no longer matches.
    panel->NextShowing();
    Guard([&] {
        panel->OnShow(datas, [this, panel, datas, showing = panel->Showing(),
                              opening = std::make_shared<Opening>(this)] {
            if (panel->Showing() == showing && opening->Complete()) CompleteChange(panel, datas);
        });
    });
}

void GuiManager::CompleteChange(Panel* panel, const Datas& datas) {
    Busy().Hide();
    SetMapVisible(false);
    LayoutWalk::ShowPanel(root, *panel);
    preparing = nullptr;
    // Current before its `OnShown`, which may itself move on to another screen.
    Panel* previous = std::exchange(currentPanel, panel);
    if (LayerStack* layers = LayerStack::Of(window())) layers->SetScreen(panel);
    emit panelChanged();
    // A screen shown again in its own place keeps its number, or what it waits for under this
    // showing would fall silent.
    if (previous && previous != panel) previous->NextShowing();
    Guard([&] { panel->OnShown(datas); });
    if (previous) Guard([&] { previous->OnHide(); });
    if (Input::Get().IsKeyboardInUse()) FocusOnScreen();
}

void GuiManager::FocusOnScreen() {
    // Once the press that asked for the screen is over, and the menu it came from has closed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const LayerStack* layers = LayerStack::Of(window());
            // currentPanel is read only now, so after two quick changes the focus goes to the
            // later screen.
            if (!currentPanel || !currentPanel->isVisible() || (layers && layers->Top())) return;
            Focus::OnScreen(currentPanel);
        },
        Qt::QueuedConnection);
}

void GuiManager::ShowModal(const QString& className, const Datas& datas) {
    auto* modal = Build<Modal>(className);
    SetMapVisible(false);
    Busy().Show("Chargement de la fenêtre...");
    modal->NextShowing();
    Guard([&] {
        modal->OnShow(datas, [this, modal, datas, showing = modal->Showing(),
                              opening = std::make_shared<Opening>(this)] {
            if (modal->Showing() != showing || !opening->Complete()) return;
            Busy().Hide();
            // The counter grows at each request and again here: a modal asked for as 7 gets z 8,
            // and the next, asked for as 9, gets 10.
            modal->parentItem()->setZ(++openings);  // The modal opened last lies on top.
            LayoutWalk::ShowModal(root, *modal, false);
            // The Opening is already completed, so its destructor does nothing, and a failed
            // OnShown has to be undone and reported here.
            if (Guard([&] { modal->OnShown(datas); })) return;
            modal->Close();
            Toast::Show("Impossible d'ouvrir cette fenêtre. Veuillez réessayer plus tard");
        });
    });
}

void GuiManager::HideModal(const QString& className) {
    if (auto* modal = qobject_cast<Modal*>(SlotOf(className)->Built())) {
        // Silences a callback still pending, so that a modal closed while it prepares does not
        // appear afterwards.
        modal->NextShowing();
        Guard([&] { modal->OnHide(); });
        LayoutWalk::ShowModal(root, *modal, true);
    }
    // Comes after the modal is taken off view, because RestoreMap asks which slots are drawn;
    // another open modal keeps the map hidden.
    RestoreMap();
}

void Modal::Close() {
    Gui().HideModal(Name());
}

void GuiManager::UnloadPanels() const {
    for (const LayoutSlot* slot : panels)
        if (auto* panel = qobject_cast<Panel*>(slot->Built())) Guard([&] { panel->OnUnload(); });
}

void GuiManager::SetMapVisible(bool visible) const {
    if (activeMap) activeMap->SetDrawn(visible);
}

void GuiManager::RestoreMap() const {
    const bool isCovered = SideMenu()->IsActive() || std::ranges::any_of(panels, [](const LayoutSlot* slot) {
                               return slot->IsDrawn() && qobject_cast<Modal*>(slot->Built());
                           });
    SetMapVisible(!isCovered);
}
