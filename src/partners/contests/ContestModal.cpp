/*
 * Makes the contest's space current while the modal is shown, and lets one request out at a time.
 * A successful reply first tells `PartnerHomePanel` that contests changed, then reaches the
 * caller.
 */
#include "partners/contests/ContestModal.h"

#include "partners/spaces/PartnerHomePanel.h"
#include "shell/Screens.h"

void ContestModal::OnShown(const Datas&) {
    // Saves the space only once per showing: a second call before `OnHide` would save the
    // contest's own space as the one to restore.
    if (!std::exchange(holdsSpace, true)) spaceBefore = Config().currentNamespace;
    if (const Namespace* space = Namespace::GetByID(contest.ns)) Config().currentNamespace = *space;
}

void ContestModal::OnHide() {
    if (std::exchange(holdsSpace, false)) Config().currentNamespace = std::exchange(spaceBefore, {});
}

Namespace ContestModal::Space() {
    return Config().currentNamespace.value_or(Namespace{});
}

void ContestModal::Send(const QString& request, const Json& body, std::function<void(const Json&)> onAccepted,
                        UserRefresh::Settle settle) {
    if (sending.IsHeld()) return;
    // The hold travels inside the reply handler, so it lasts as long as that handler does.
    Http().SendHTTPRequestAsJSON(
        request, body, this,
        [onAccepted, held = sending.Hold()](const HTTPResponse& response) {
            const Json reply = response.AsJson();
            if (const auto result = RequestResult<None>::From(reply); !result.success)
                return Toast::Show(result.message);
            PartnerHomePanel::OnContestsChanged();
            onAccepted(reply);
        },
        std::move(settle));
}
