/*
 * Pictures the maps of the hub and of a space, with their dialogs and zones, letting shootAfter
 * wait for the map between each tap and its picture.
 */
#include "support/Journey.h"
#include "support/MapWait.h"

TEST_F(Screenshots, Zones) {
    const auto shootAfter = [this](const QString& control, const QString& name) {
        Tap(control);
        WaitForMap(*this);
        Shoot(name);
    };
    Launch();
    SignIn();
    shootAfter("Carte", "MapPanel");
    shootAfter("Communauté", "CommunityModal");
    // The dialog is closed so that the marker can be tapped.
    Tap("CommunityModal/OnBack");
    shootAfter("Le Parvis des Singes", "MapPanel-zone");

    Tap("Espaces");
    WaitForScreen("HomePartnerPanel");
    EnterSpace("aubelac");
    shootAfter("Carte", "PartnerMapPanel");
    shootAfter("Me situer", "JubozoneModal");
    Tap("JubozoneModal/OnBack");
    shootAfter("Terrain du Lac", "PartnerMapPanel-far");
}
