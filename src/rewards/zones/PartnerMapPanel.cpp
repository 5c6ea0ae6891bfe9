#include "rewards/zones/PartnerMapPanel.h"

#include "shell/Screens.h"

void PartnerMapPanel::OnShow(const Datas& datas, Callback callback) {
    // A link can name this screen from the hub, where there is no space to map.
    if (Config().currentNamespace) ZoneMapPanel::OnShow(datas, std::move(callback));
}

ZoneMapPanel::Request PartnerMapPanel::ZoneRequest() const {
    return {"get-located-partner",
            {{"namespace", Config().RequireSpace().id}, {"appUUID", Config().appUUID}}};
}
