/*
 * Colours the title and background from the current space, or with an invalid `QColor` without
 * one, before the base class makes the map.
 */
#include "rewards/zones/JubozoneModal.h"

#include "shell/Screens.h"

void JubozoneModal::OnShow(const Datas& datas, Callback callback) {
    const auto& space = Config().currentNamespace;
    title->SetColor(space ? ParseHtmlColor(space->colorText) : QColor());
    background->SetColor(space ? ParseHtmlColor(space->colorPrimary) : QColor());
    MapModal::OnShow(datas, std::move(callback));
}
