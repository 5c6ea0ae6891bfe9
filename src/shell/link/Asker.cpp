#include "shell/link/Asker.h"

#include "shell/navigation/Panel.h"

Asker::Asker(QObject* owner) : owner(owner), view(qobject_cast<const View*>(owner)) {
    if (view) showing = view->Showing();
}

bool Asker::IsListening() const {
    return owner && (!view || view->Showing() == showing);
}
