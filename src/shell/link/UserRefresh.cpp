#include "shell/link/UserRefresh.h"

#include "shell/Screens.h"
#include "shell/loading/PackageMerger.h"

void UserRefresh::Refresh() {
    wanted = true;
    if (!run) Run();
}

void UserRefresh::Hold(std::shared_ptr<void> waiter, bool awaited) {
    next.held.push_back(std::move(waiter));
    next.awaited |= awaited;
}

void UserRefresh::Run() {
    wanted = false;
    settling = std::exchange(next, {});
    if (!Config().SignedInUser()) return Finish();
    run = new QObject(this);
    Http().SendHTTPRequestAsJSON(
        "loading", PackageMerger::RequestBody(Config()), run, [this](const HTTPResponse& response) {
            try {
                const auto plan = FromJson<LoadingResponse>(response.AsJson());
                Fetch(0, plan.numberToLoad, plan.hash);
            } catch (const Failure& failure) {
                Log::Error(QStringLiteral("Couldn't refresh the user: ") + failure.what());
                Finish();
            }
        });
}

void UserRefresh::Fetch(int index, int count, const QString& hash) {
    if (index >= count) return Finish();
    // One at a time, since the user is usually the first.
    Http().SendHTTPRequest(
        "loading/" + QString::number(index), {{"hash", hash}}, run,
        [=, this](const HTTPResponse& response) { OnPackage(response, index, count, hash); });
}

void UserRefresh::OnPackage(const HTTPResponse& response, int index, int count, const QString& hash) {
    try {
        const auto package = FromJson<LoadingItem>(response.AsJson());
        if (package.key != "user") return Fetch(index + 1, count, hash);
        if (package.value != "empty") Socket().UpdateUser(FromJson<User>(ParseJson(package.value.toUtf8())));
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't refresh the user: ") + failure.what());
    }
    Finish();
}

void UserRefresh::Finish() {
    delete std::exchange(run, nullptr);
    const Waiters settled = std::exchange(settling, {});
    if (settled.awaited) {
        // The wait on the change is over; one that the player can cancel is another, such as a search.
        if (!Busy().IsCancellable()) Busy().Hide();
        Toast::Show(Config().SignedInUser() ? ToldSignedIn : Told);
    }
    if (wanted || !next.held.empty()) Run();
}
