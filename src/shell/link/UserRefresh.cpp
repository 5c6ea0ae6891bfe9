/*
 * Fetches the player's record through the loading protocol: a first request brings a plan, then
 * packages are asked for one by one until the one keyed "user" is handed to `Socket().UpdateUser`.
 * Waiters gather in `next`, move to `settling` when a run starts, and are settled in `Finish`. A
 * non-null `run` marks a refresh under way, so a request made meanwhile only sets `wanted`, which
 * `Finish` turns into another run.
 */
#include "shell/link/UserRefresh.h"

#include "shell/Screens.h"
#include "shell/loading/PackageMerger.h"

void UserRefresh::Refresh() {
    wanted = true;
    if (!run) Run();
}

void UserRefresh::Hold(std::shared_ptr<void> waiter, bool awaited, std::optional<quint64> overlay,
                       Settle settle) {
    if (overlay) next.overlays.push_back(*overlay);
    // `awaited` is not kept on this path: `Finish` tells the player according to what `settle`
    // returns.
    if (settle) return next.settled.emplace_back(std::move(settle), std::move(waiter)), void();
    next.held.push_back(std::move(waiter));
    next.awaited |= awaited;
}

void UserRefresh::NeverSent(std::shared_ptr<void> waiter, bool awaited, std::optional<quint64> overlay,
                            Settle settle) {
    if (overlay && LoadingIndicator::IsInitialized()) Busy().End(*overlay);
    bool told = false;
    if (settle) Guard([&] { told = settle(Known::NeverSent, std::move(waiter)); });
    waiter.reset();
    if (awaited && !told) Toast::Show(ToldNeverSent);
}

void UserRefresh::Run() {
    wanted = false;
    // Whoever is held from here on waits for the next run, since the record asked for now may
    // predate their change.
    settling = std::exchange(next, {});
    if (!Config().SignedInUser()) return Finish(true);
    run = new QObject(this);
    Http().SendHTTPRequestAsJSON(
        "loading", PackageMerger::RequestBody(Config()), RunAsker(), [this](const HTTPResponse& response) {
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
        "loading/" + QString::number(index), {{"hash", hash}}, RunAsker(),
        [=, this](const HTTPResponse& response) { OnPackage(response, index, count, hash); });
}

void UserRefresh::OnPackage(const HTTPResponse& response, int index, int count, const QString& hash) {
    try {
        const auto package = FromJson<LoadingItem>(response.AsJson());
        if (package.key != "user") return Fetch(index + 1, count, hash);
        if (package.value == "empty") throw Failure("the record of the player's is empty");
        const auto user = FromJson<User>(ParseJson(package.value.toUtf8()));
        // The player may have signed out or changed while the package was on its way.
        if (!Config().user || user.id != Config().user->id) throw Failure("the record is somebody else's");
        Socket().UpdateUser(user);
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't refresh the user: ") + failure.what());
        return Finish(false);
    }
    Finish(true);
}

void UserRefresh::Finish(bool refreshed) {
    // The run stays under way while its waiters are settled: what a settlement sets off waits for the next.
    const std::unique_ptr<QObject> over(run);
    failed = !refreshed;
    Waiters settled = std::exchange(settling, {});
    // The overlay's waits that covered the changes are over; a later one is another's.
    for (const quint64 overlay : settled.overlays) Busy().End(overlay);
    bool toldByScreens = false;
    for (auto& settler : settled.settled) {
        bool told = false;
        Guard([&] {
            told = settler.first(refreshed ? Known::Record : Known::Nothing, std::move(settler.second));
        });
        // A settlement that throws leaves `told` false, so the link tells the player in its place.
        settled.awaited |= !told;
        toldByScreens |= told;
    }
    if (settled.awaited)
        Toast::Show(!refreshed ? ToldNotRefreshed : Config().SignedInUser() ? ToldSignedIn : Told);
    else if (!refreshed && !toldByScreens)
        Toast::Show(NotRefreshed);
    // Cleared before `Run`, which may set a new one; `over` still deletes the old object on
    // return.
    run = nullptr;
    // A waiter held during the settlements is enough to start the next run at once, even after a
    // failure. This is why `UnknownOutcome` holds again from a timer, once `Finish` has returned.
    if (wanted || !next.held.empty() || !next.settled.empty()) Run();
}
