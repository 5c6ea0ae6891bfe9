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

}  // namespace

/// One run of the protocol. It owns the run's replies and routines, so a later run silences them all.
class LoadingPanel::Run : public QObject {
public:
    using QObject::QObject;

    /// Replies come in any order, but are merged in the server's: it is the order of each catalogue.
    void Receive(int index, const QByteArray& package) {
        ++numberReceived;
        early.emplace(index, package);
        while (const auto next = early.extract(numberMerged)) {
            merger.Merge(next.mapped());
            ++numberMerged;
        }
    }

    PackageMerger merger{Config()};
    int numberReceived = 0;

private:
    std::map<int, QByteArray> early;
    int numberMerged = 0;
};

void LoadingPanel::OnShown(const Datas&) {
    MainManager::Instance()->SetState(AppState::Loading);
    if (!applicationHeader->HasSprite())
        applicationHeader->SetSprite(Sprite::FromAsset("Images/default_header"));
    StopAllRoutines();
    StartRoutine(RotateTexts());
    StartRun();
}

void LoadingPanel::StartRun() {
    delete std::exchange(run, new Run(this));
    loadingBar->SetAnchorMax(0);
    Config().EnsureAppUUID();
    Http().SendHTTPRequestAsJSON("loading", PackageMerger::RequestBody(Config()), run,
                                 [this](const HTTPResponse& response) { OnLoadingReply(response); });
}

void LoadingPanel::OnLoadingReply(const HTTPResponse& response) {
    // Armed first, so that it stands when reading the reply throws.
    Timer retry = Loop::Get().After(run, RetryDelay, [this] { StartRun(); });
    const auto [count, hash] = FromJson<LoadingResponse>(response.AsJson());
    if (count < 0 || count > MaxPackages) throw Failure("nombre de paquets invalide");
    retry.Cancel();
    if (count == 0) return Gui().ShowPanel<HomePartnerPanel>();

    for (int index = 0; index < count; ++index) {
        const auto receive = [this, index, count = count](const HTTPResponse& package) {
            run->Receive(index, package.body);
            loadingBar->SetAnchorMax(static_cast<double>(run->numberReceived) / count);
        };
        Http().SendHTTPRequest("loading/" + QString::number(index), {{"hash", hash}}, run, receive);
    }
    ::StartRoutine(run, AwaitPackages(count));
}

Routine LoadingPanel::AwaitPackages(int numberToLoad) {
    while (run->numberReceived < numberToLoad) co_await Wait(CompletionPoll);
    Complete();
}

void LoadingPanel::Complete() {
    run->merger.Commit();
    applicationHeader->SetSprite(ApplicationHeader::GetCurrentSpriteSync());
    DataManager::Instance()->Save();
    Config().currentNamespace.reset();

    MainManager& app = *MainManager::Instance();
    if (app.OnDeepLinkURLOpened(std::exchange(app.deeplinkURL, {}))) return;
    Config().currentNamespace.reset();  // The hub belongs to no space, whatever a link has selected.
    Gui().ShowPanel<HomePartnerPanel>();
}

Routine LoadingPanel::RotateTexts() {
    while (Gui().currentPanel == this) {
        loadingText->SetText(texts[ArrayUtil::getRandomIndexFromList(texts)]);
        co_await Wait(TextPeriod);
    }
}
