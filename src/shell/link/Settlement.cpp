#include "shell/link/Settlement.h"

#include "shell/Screens.h"

namespace Settlement {

UserRefresh::Settle Of(Judge judge, Endings endings) {
    return [judge = std::move(judge), endings = std::move(endings)](UserRefresh::Known known,
                                                                    std::shared_ptr<void> waiter) {
        // Without the server's record, the link says that nothing could be brought.
        if (known == UserRefresh::Known::Nothing) return false;
        // Copies of the ruling share what waited, so that the first to rule frees it.
        auto waiting = std::make_shared<std::optional<std::shared_ptr<void>>>(std::move(waiter));
        const auto ruling = [endings, waiting](Verdict verdict) {
            if (!*waiting) return;  // Ruled already.
            // Freed once the screen has ended.
            const auto held = std::exchange(*waiting, std::nullopt);
            const auto& [then, told] = verdict == Verdict::Done ? std::tie(endings.onDone, endings.done)
                                       : verdict == Verdict::NotDone
                                           ? std::tie(endings.onNotDone, endings.notDone)
                                           : std::tie(endings.onCannotTell, endings.cannotTell);
            if (then) then();
            if (!told.isEmpty()) Toast::Show(told);
        };
        // What never left was not made: no answer of the server's is needed.
        if (known == UserRefresh::Known::NeverSent) {
            ruling(Verdict::NotDone);
            return !endings.notDone.isEmpty();
        }
        judge(ruling);
        return true;
    };
}

UserRefresh::Settle CannotTell(QString told, Action then) {
    return Of([](const auto& rule) { rule(Verdict::CannotTell); },
              {.cannotTell = std::move(told), .onCannotTell = std::move(then)});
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

Judge ByGift(const User& before) {
    return ByRecord([before](const User& user) {
        const bool gave = user.bananas > before.bananas || (user.jubojoker != before.jubojoker) ||
                          (user.juboboost != before.juboboost);
        if (gave && user.bananas >= before.bananas) return Verdict::Done;
        const bool same = user.bananas == before.bananas && user.ananas == before.ananas;
        return same && !gave ? Verdict::NotDone : Verdict::CannotTell;
    });
}

}  // namespace Settlement
