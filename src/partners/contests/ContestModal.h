#pragma once

#include "partners/contests/ContestRecord.h"
#include "partners/spaces/Namespace.h"
#include "shell/link/InFlight.h"
#include "shell/link/UserRefresh.h"
#include "shell/navigation/Panel.h"

/// A dialog about one contest, whose space is the current one while it is open. The space that was current
/// before comes back when it closes.
class ContestModal : public Modal {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnShown(const Datas& datas) override;
    void OnHide() override;

protected:
    /// The current space; one with empty texts when there is none.
    static Namespace Space();
    /// Toasts a refusal, and hands over any other reply. Does nothing while an earlier request is unanswered,
    /// even one sent from an earlier showing, so that a double tap never pays twice. With `settle`, the modal
    /// ends a request whose response was lost.
    void Send(const QString& request, const Json& body, std::function<void(const Json&)> onAccepted,
              UserRefresh::Settle settle = {});
    /// Whether a space was current when the modal opened, so that its way back leads to that space's home.
    bool IsOpenedInASpace() const { return spaceBefore.has_value(); }

    ContestRecord contest;

private:
    InFlight sending;
    bool holdsSpace = false;
    std::optional<Namespace> spaceBefore;
};
