// What a session holds after touring the screens of the hub and of two spaces, measured from the hub after
// sign-in with no warm-up: the first tour builds the screens, and touring them again must add nothing.

#include <malloc.h>

#include "Tour.h"

using Table::Amount;

namespace {

constexpr int FirstChanges = 70, Changes = 300, MoreRounds = 9;
/// Long enough for the pictures to arrive, and for what was let go to be given back.
constexpr Seconds SettlingTime = 3s;

/// Megabytes: resident, in use on the heap, and in decoded pictures.
struct Held {
    double resident, heap, pictures;
};

class SessionTour : public Tour {
protected:
    /// What the app holds once back on the hub.
    Held Settle() {
        Gui().ShowHomePartner();
        RunUntilFrame(Window(), [&] { return Screen() == "HomePartnerPanel"; });
        RunFor(SettlingTime);
        const struct mallinfo2 heap = mallinfo2();
        return {ResidentMegabytes(QCoreApplication::applicationPid()),
                double(heap.uordblks + heap.hblkhd) / 1e6, double(Sprite::DecodedBytes()) / 1e6};
    }

    /// Changes screen that many times from where the tour stands, across both spaces.
    void Go(int changes) {
        Walk(
            changes, [this](const QString& screen) { Show(screen); }, {BasketSpace, FootballSpace}, done);
        done += changes;
    }

    int done = 0;
};

void PrintMore(const QString& figure, const Held& now, const Held& before, const QString& reference,
               double bar) {
    const double more = now.resident - before.resident;
    Table::Print(figure, Amount(more, "MB more"), reference, "at most +" + Amount(bar, "MB", 0), more <= bar);
    Table::PrintAside("on the heap; decoded pictures now",
                      Amount(now.heap - before.heap, "MB more; ") + Amount(now.pictures, "MB"));
}

}  // namespace

TEST_F(SessionTour, Session) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const Held hub = Settle();
    Go(FirstChanges);
    const Held first = Settle();
    PrintMore(QString("%1 screen changes, from the hub after sign-in").arg(FirstChanges), first, hub,
              "the hub " + Amount(hub.resident, "MB", 0), 60);

    Go(MoreRounds * round);
    const Held again = Settle();
    PrintMore(QString("The same screens, %1 rounds more").arg(MoreRounds), again, first,
              "after the " + QString::number(FirstChanges), 5);

    Go(Changes - done);
    const Held last = Settle();
    PrintMore(QString("%1 screen changes, from the hub after sign-in").arg(Changes), last, hub,
              "the hub " + Amount(hub.resident, "MB", 0), 60);
    PrintMore(QString("  and from the first %1").arg(FirstChanges), last, first,
              "after the " + QString::number(FirstChanges), 5);
}
