#include "shell/link/Settlement.h"

#include "shell/Screens.h"

namespace Settlement {

UserRefresh::Settle Of(Judge judge, Endings endings) {
    return [judge = std::move(judge), endings = std::move(endings)](bool refreshed,
                                                                    std::shared_ptr<void> waiter) {
        // Without the server's record, the link says that nothing could be brought.
        if (!refreshed) return false;
        judge([endings, waiter = std::move(waiter)](Verdict verdict) mutable {
            if (!waiter) return;  // Ruled once.
            // Freed once the screen has ended.
            const std::shared_ptr<void> held = std::move(waiter);
            switch (verdict) {
                case Verdict::Done:
                    if (endings.onDone) endings.onDone();
                    return Toast::Show(endings.done);
                case Verdict::NotDone: return Toast::Show(endings.notDone);
                case Verdict::CannotTell: return Toast::Show(endings.cannotTell);
            }
        });
        return true;
    };
}

Judge ByRecord(std::function<Verdict(const User&)> judge) {
    return [judge = std::move(judge)](const std::function<void(Verdict)>& rule) {
        const User* user = Config().SignedInUser();
        rule(user ? judge(*user) : Verdict::CannotTell);
    };
}

Judge ByBalance(qint64 before, qint64 change) {
    return ByRecord([=](const User& user) {
        // A change of nothing leaves the balance as it was either way.
        if (change == 0) return Verdict::CannotTell;
        if (user.bananas == before + change) return Verdict::Done;
        return user.bananas == before ? Verdict::NotDone : Verdict::CannotTell;
    });
}

}  // namespace Settlement
