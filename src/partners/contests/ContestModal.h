#pragma once

#include "partners/contests/ContestRecord.h"
#include "shell/navigation/Panel.h"

/// A dialog about one contest, whose space becomes the current one.
class ContestModal : public Modal {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnShown(const Datas& datas) override;

protected:
    /// The current space; one with empty texts when there is none.
    static Namespace Space();
    /// Toasts a refusal, and hands over any other reply. Does nothing while an earlier request is unanswered,
    /// so that a double tap never pays twice.
    void Send(const QString& request, const Json& body, std::function<void(const Json&)> onAccepted);

    ContestRecord contest;

private:
    bool sending = false;
};
