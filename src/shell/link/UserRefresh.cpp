#include "shell/link/UserRefresh.h"

#include "shell/Screens.h"
#include "shell/loading/PackageMerger.h"

void UserRefresh::Refresh() {
    wanted = true;
    if (!run) Run();
}

void UserRefresh::Hold(std::shared_ptr<void> waiter, bool awaited, std::optional<quint64> overlay) {
    next.held.push_back(std::move(waiter));
    if (overlay) next.overlays.push_back(*overlay);
    next.awaited |= awaited;
}

void UserRefresh::Run() {
    wanted = false;
    settling = std::exchange(next, {});
    if (!Config().SignedInUser()) return Finish(true);
    run = new QObject(this);
    Http().SendHTTPRequestAsJSON(
        "loading", PackageMerger::RequestBody(Config()), run, [this](const HTTPResponse& response) {
            try {
                const auto plan = FromJson<LoadingResponse>(response.AsJson());
                Fetch(0, plan.numberToLoad, plan.hash);
            } catch (const Failure& failure) {
                Log::Error(QStringLiteral("Couldn't refresh the user: ") + failure.what());
                Finish(false);
            }
        });
}

void UserRefresh::Fetch(int index, int count, const QString& hash) {
    if (index >= count) {
        Log::Error("Couldn't refresh the user: the loading brought no record of the player's");
        return Finish(false);
    }
    // One at a time, since the user is usually the first.
    Http().SendHTTPRequest(
        "loading/" + QString::number(index), {{"hash", hash}}, run,
        [=, this](const HTTPResponse& response) { OnPackage(response, index, count, hash); });
}

void UserRefresh::OnPackage(const HTTPResponse& response, int index, int count, const QString& hash) {
    try {
        const auto package = FromJson<LoadingItem>(response.AsJson());
        if (package.key != "user") return Fetch(index + 1, count, hash);
        if (package.value == "empty") throw Failure("the record of the player's is empty");
        const auto user = FromJson<User>(ParseJson(package.value.toUtf8()));
        if (!Config().user || user.id != Config().user->id) throw Failure("the record is somebody else's");
        Socket().UpdateUser(user);
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't refresh the user: ") + failure.what());
        return Finish(false);
    }
    Finish(true);
}

void UserRefresh::Finish(bool refreshed) {
    delete std::exchange(run, nullptr);
    failed = !refreshed;
    const Waiters settled = std::exchange(settling, {});
    // The overlay's waits that covered the changes are over; a later one is another's.
    for (const quint64 overlay : settled.overlays) Busy().End(overlay);
    if (!refreshed)
        Toast::Show(settled.awaited ? ToldNotRefreshed : NotRefreshed);
    else if (settled.awaited)
        Toast::Show(Config().SignedInUser() ? ToldSignedIn : Told);
    if (wanted || !next.held.empty()) Run();
}
