#pragma once

#include "shell/navigation/Panel.h"

/// Switches the layout's objects by their names; it never activates or deactivates one.
///  - "A#BPanel" belongs to the screens named A and B.
///  - A name with "Global" is shown with every screen that does not except it; one with "GlobalDT" is
///    left alone.
///  - The walk does not look below a name that ends in "ST".
///  - A modal's objects are those whose names contain the modal's.
/// Each walk tells whether it left anything drawn, since a group must be drawn for its child to be.
namespace LayoutWalk {

bool ShowPanel(SceneObject* node, const Panel& panel);
bool ShowModal(SceneObject* node, Modal& modal, bool close);

}  // namespace LayoutWalk
