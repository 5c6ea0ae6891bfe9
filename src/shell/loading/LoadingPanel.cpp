/*
 * Drives the loading screen: it asks the server for a plan, requests every package at once, merges
 * them in index order and, when all are in, commits them and leaves for a deep link or the home
 * panel. Each attempt is a `Run` object that owns its replies and its polling routine, so
 * replacing or deleting it ends the attempt. When the panel is shown with a `SignInFirst` that has
 * a `send`, that call takes the place of the loading request.
 */
#include "shell/loading/LoadingPanel.h"

#include "partners/spaces/HomePartnerPanel.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/config/DataManager.h"
#include "shell/loading/PackageMerger.h"

namespace {

constexpr int MaxPackages = 100'000;
constexpr Seconds CompletionPoll = 1s, TextPeriod = 2s, RetryDelay = 5s;

constexpr const char* texts[] = {"Arrosage des bananiers...",   "test de solidité des lianes...",
                                 "Chargement des éclairs...",   "Toilettage de Jubo...",
                                 "Emballage des cadeaux...",    "Cirage des parquets...",
                                 "Préparation des terrains...", "Préparation des singeries..."};

LoadingResponse ReadLoadingResponse(const HTTPResponse& response) {
    try {
        const auto plan = FromJson<LoadingResponse>(response.AsJson());
        if (plan.numberToLoad < 0 || plan.numberToLoad > MaxPackages)
            throw Failure("nombre de paquets invalide");
        return plan;
    } catch (const Failure& failure) {
        // Logged and thrown on, so that `OnLoadingReply` stops before it cancels its retry timer.
        Log::Error(QStringLiteral("Error when fetching media from API :") + failure.what());
        throw;
    }
}

}  // namespace

/// One run of the protocol. It owns the run's replies and routines, so a later run silences them all.
class LoadingPanel::Run : public QObject {
public:
    using QObject::QObject;

    /// Replies come in any order, but are merged in the server's: it is the order of each catalogue.
    void Receive(int index, const QByteArray& package) {
        // Counts arrivals, not merges: if packages arrive as 2, 0, 1, the count goes 1, 2, 3,
        // while 2 stays in `early` until 1 has been merged. `extract` gives an empty handle when
        // the next index is not there yet, which ends the loop.
        ++numberReceived;
        early.emplace(index, package);
        while (const auto next = early.extract(numberMerged)) {
            merger.Merge(next.mapped());
            ++numberMerged;
        }
    }

    PackageMerger merger{Config()};
    int numberReceived = 0;
    /// The player waits on the server, with no overlay.
    ConnectionNotice::Wait waiting = Busy().AwaitReply();

private:
    std::map<int, QByteArray> early;
    int numberMerged = 0;
};

void LoadingPanel::OnShown(const Datas& datas) {
    MainManager::Instance()->SetState(AppState::Loading);
    const auto* first = datas.Find<SignInFirst>(0);
    // Reset when none is passed, so that one from an earlier showing is not sent again.
    signInFirst = first ? *first : SignInFirst{};
    if (!applicationHeader->HasSprite())
        applicationHeader->SetSprite(Sprite::FromAsset("Images/default_header"));
    // The panel can be shown again while still current; without this, a second `RotateTexts` would
    // run beside the first.
    StopAllRoutines();
    StartRoutine(RotateTexts());
    Http().OnWaitingChanged.Subscribe(this, [this] {
        // Redraws only when the network state flips, since each ordinary redraw picks another
        // random text.
        if (Gui().currentPanel == this && IsAwaitingNetwork() != showsNetwork) ShowWaitingText();
    });
    StartRun();
}

void LoadingPanel::OnHide() {
    if (Gui().currentPanel == this) return;  // Shown again, which starts a new run.
    delete std::exchange(run, nullptr);
    signInFirst = {};
}

void LoadingPanel::StartRun() {
    // The new run is built before the old one is deleted, so its wait on the server begins before
    // the old one ends. `RunAsker` reads `run`, so it must come after this.
    delete std::exchange(run, new Run(this));
    loadingBar->SetAnchorMax(0);
    if (signInFirst.send) return signInFirst.send(RunAsker());
    Config().EnsureAppUUID();
    Http().SendHTTPRequestAsJSON("loading", PackageMerger::RequestBody(Config()), RunAsker(),
                                 [this](const HTTPResponse& response) { OnLoadingReply(response); });
}

Asker LoadingPanel::RunAsker() {
    // The app can do nothing without the server: a run given up starts again, as its waiting text says.
    return {run, [this] { StartRun(); }, Asker::Told::ByAsker};
}

void LoadingPanel::OnLoadingReply(const HTTPResponse& response) {
    // Armed first, so that it stands when reading the reply throws.
    Timer retry = Loop::Get().After(run, RetryDelay, [this] { StartRun(); });
    const auto [count, hash] = ReadLoadingResponse(response);
    retry.Cancel();
    // With nothing to load, `Complete` is skipped: nothing is committed or saved.
    if (count == 0) return Gui().ShowHomePartner();

    for (int index = 0; index < count; ++index) {
        const auto receive = [this, index, count = count](const HTTPResponse& package) {
            run->Receive(index, package.body);
            // The cast keeps the fraction: 30 of 120 packages gives 0.25, where integer division
            // would stay at 0 until the last one.
            loadingBar->SetAnchorMax(static_cast<double>(run->numberReceived) / count);
        };
        Http().SendHTTPRequest("loading/" + QString::number(index), {{"hash", hash}}, RunAsker(), receive);
    }
    ::StartRoutine(run, AwaitPackages(count));
}

// Started on `run`, so it ends with it and never completes a replaced attempt. The panel may leave
// up to about one `CompletionPoll` after the last package.
Routine LoadingPanel::AwaitPackages(int numberToLoad) {
    while (run->numberReceived < numberToLoad) co_await Wait(CompletionPoll);
    Complete();
}

void LoadingPanel::Complete() {
    run->waiting.reset();
    // Must precede the choice of the header, which is looked up in the `Config()` the merger was
    // built on. A run abandoned earlier never gets here.
    run->merger.Commit();
    applicationHeader->SetSprite(ApplicationHeader::GetCurrentSpriteSync());
    DataManager::Instance()->Save();
    Config().currentNamespace.reset();

    MainManager& app = *MainManager::Instance();
    // The link is taken out as it is used, so a later loading does not open it again. When it is
    // handled, the home panel is not shown over it.
    if (app.OnDeepLinkURLOpened(std::exchange(app.deeplinkURL, {}))) return;
    Gui().ShowHomePartner();  // Leaves whatever space a link has selected.
}

Routine LoadingPanel::RotateTexts() {
    while (Gui().currentPanel == this) {
        ShowWaitingText();
        co_await Wait(TextPeriod);
    }
}

void LoadingPanel::ShowWaitingText() {
    // Remembered for the `OnWaitingChanged` handler, which compares it with the present state.
    showsNetwork = IsAwaitingNetwork();
    loadingText->SetText(showsNetwork ? AwaitingNetwork : texts[ArrayUtil::getRandomIndexFromList(texts)]);
}

bool LoadingPanel::IsAwaitingNetwork() const {
    // Silence alone is not enough: the last response must also be at least `Patience` old, so
    // short waits keep the ordinary texts.
    return run && Http().SilentSince() &&
           Loop::Get().RealTime() - Http().LastResponse() >= ConnectionNotice::Patience;
}
