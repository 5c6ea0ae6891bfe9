#include "partners/contests/ContestModal.h"

#include "partners/spaces/PartnerHomePanel.h"
#include "shell/Screens.h"

void ContestModal::OnShown(const Datas&) {
    sending = false;
    if (const Namespace* space = Namespace::GetByID(contest.ns)) Config().currentNamespace = *space;
}

Namespace ContestModal::Space() {
    return Config().currentNamespace.value_or(Namespace{});
}

void ContestModal::Send(const QString& request, const Json& body,
                        std::function<void(const Json&)> onAccepted) {
    if (std::exchange(sending, true)) return;
    Http().SendHTTPRequestAsJSON(request, body, this, [this, onAccepted](const HTTPResponse& response) {
        sending = false;
        const Json reply = response.AsJson();
        if (const auto result = RequestResult<None>::From(reply); !result.success)
            return Toast::Show(result.message);
        PartnerHomePanel::OnContestsChanged();
        onAccepted(reply);
    });
}
