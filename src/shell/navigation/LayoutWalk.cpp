/*
 * Goes through the scene tree depth first and sets drawing and input together, by name. The
 * children are settled before their parent, so a group that holds something drawn is switched on
 * whatever its own name. `ShowPanel` settles each active object for a screen, while `ShowModal`
 * touches just the matches and the groups above an opened one.
 */
#include "shell/navigation/LayoutWalk.h"

#include "shell/navigation/LayoutSlot.h"

namespace {

void Switch(SceneObject* object, bool on) {
    object->SetDrawn(on);
    object->SetTakesInput(on);
}

bool IsWanted(const SceneObject& object, const Panel& panel) {
    const QString name = object.Name();
    const bool isGlobal = name.contains("Global");
    // Comes before the screen's own name, so an exception wins even over a piece that names the
    // screen.
    if (isGlobal && std::ranges::any_of(panel.GetGlobalExcept(),
                                        [&](const QString& except) { return name.contains(except); }))
        return false;
    // "A#BPanel" splits into "A" and "BPanel"; cutting each at "Panel" leaves A and B, compared
    // whole.
    if (std::ranges::any_of(name.split('#'), [&](const QString& piece) {
            return piece.section("Panel", 0, 0) == panel.GetName();
        }))
        return true;
    return name.contains("GlobalDT") ? object.IsDrawn() : isGlobal;
}

}  // namespace

bool LayoutWalk::ShowPanel(SceneObject* node, const Panel& panel) {
    bool anyDrawn = false;
    for (SceneObject* child : node->Children()) {
        if (!child->IsActive()) continue;
        const bool holdsDrawn = !child->Name().endsWith("ST") && ShowPanel(child, panel);
        Switch(child, holdsDrawn || IsWanted(*child, panel));
        anyDrawn = anyDrawn || child->IsDrawn();
    }
    return anyDrawn;
}

bool LayoutWalk::ShowModal(SceneObject* node, Modal& modal, bool close) {
    bool opened = false;
    for (SceneObject* child : node->Children()) {
        if (child->Name().contains(modal.GetName())) {
            modal.currentLayoutObject = child;
            Switch(child, !close);
            // When closing this stays false, so the groups above keep their state and whatever
            // else they show.
            opened = !close;
        } else if (!qobject_cast<LayoutSlot*>(child) && ShowModal(child, modal, close)) {
            // A slot's insides are another view's, and their names may come from the server.
            Switch(child, true);
            opened = true;
        }
    }
    return opened;
}
