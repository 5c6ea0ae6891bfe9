/*
 * Ties a reply to the object that asked and to its current showing, and ends the wait when no
 * reply will come.
 */
#include "shell/link/Asker.h"

#include "platform/services/Toast.h"
#include "shell/navigation/LoadingIndicator.h"
#include "shell/navigation/Panel.h"

namespace {

/// A number of the object's own, given at its first request.
quint64 SerialOf(QObject* owner) {
    static constexpr auto Key = "askerSerial";
    static quint64 last = 0;
    if (!owner) return 0;
    if (const QVariant known = owner->property(Key); known.isValid()) return known.toULongLong();
    // Counting starts at 1, as 0 stands for no owner. Unlike an address, a serial isn't used again
    // after its object is destroyed.
    owner->setProperty(Key, ++last);
    return last;
}

}  // namespace

Asker::Asker(QObject* owner) : owner(owner), view(qobject_cast<const View*>(owner)) {
    if (view) showing = view->Showing();
}

Asker::Asker(QObject* owner, std::function<void()> onGivenUp, Told told) : Asker(owner) {
    this->onGivenUp = std::move(onGivenUp);
    this->told = told;
}

QString Asker::Name() const {
    return QString::number(SerialOf(owner)) + '.' + QString::number(showing);
}

bool Asker::IsListening() const {
    // The owner is tested first because view is a plain pointer to the same object and dangles
    // once that is destroyed.
    return owner && (!view || view->Showing() == showing);
}

void Asker::GiveUp(std::optional<quint64> overlay) const {
    if (!IsListening()) return;
    // Counted before onGivenUp runs: if that shows a toast itself, the count differs below and the
    // player isn't told twice.
    const int toasts = Toast::Count();
    if (onGivenUp) Guard([&] { onGivenUp(); });
    if (overlay && LoadingIndicator::IsInitialized()) Busy().End(*overlay);
    if (told == Told::ByLink && Toast::Count() == toasts) Toast::Show(GivenUp);
}
