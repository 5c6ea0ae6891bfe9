/*
 * Downloads a campaign's video, plays it and reports how far it was watched. OnShow takes three
 * tokens and the campaign; OnShown starts the download under a busy notice and changing tips; Play
 * stores the bytes in a file and hands it to the player. From there the player's events take over:
 * prepared schedules the first view report, the end sends the last one and goes back, and an error
 * goes back as well. Each token belongs to one report: `tokennormal` at 80 percent, `tokenfull` at
 * the end, `tokeninteractive` for a caught banana.
 */
#include "games/video/VideoPanel.h"

#include <QSaveFile>

#include "partners/spaces/PartnerHomePanel.h"
#include "platform/storage/Folders.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/media/ImageLoaderAdapter.h"

namespace {

constexpr double AccountedShare = 0.8, Volume = 0.8;
constexpr Seconds TipPeriod = 10s, ParticleLife = 5s;
/// The seconds at which a random banana may show.
constexpr int EarliestBanana = 5, LatestBanana = 29;

constexpr std::array LoadingTexts{
    "Conseil d’Jubo : utilise ton wifi pour regarder les vidéos.",
    "Arrête les singeries et utilise ton wifi !",
    "Garde la banane, la vidéo arrive !",
    "Reste (h)Jubo(y), la vidéo arrive !",
    "La vidéo prendra 30 secondes à se télécharger. Le temps de faire 30 pompes !",
    "La vidéo prendra 30 secondes à se télécharger. Le temps de faire 30 squats !",
    "Vidéo en cours de téléchargement… Jubo te remercie pour ta patience !",
    "Vidéo en cours de téléchargement… Un peu de patience !",
    "Vidéo en cours de téléchargement… Pas de patience, pas de cadeau !",
    "Vidéo en cours de téléchargement… La patience est la vertu des gagnants !",
};

constexpr std::array BananaCatched{
    "Bien joué !",
    "Good catch !",
    "Good !",
    "T'as l'oeil !",
    "Et 1 banane bonus !",
    "Nice catch !",
    "Félicitation, t'as attrapé la banane !",
    "Continue comme ça !",
};

void ToastOneOf(const auto& texts) {
    Toast::Show(texts[ArrayUtil::getRandomIndexFromList(texts)]);
}

Seconds BananaDelay(const Campaign& campaign) {
    // With `random` set there are 29 - 5 + 1 = 25 whole seconds to draw from, the last included;
    // otherwise the campaign fixes the second.
    return Seconds(campaign.random
                       ? EarliestBanana + ArrayUtil::RandomIndex(LatestBanana - EarliestBanana + 1)
                       : campaign.interactivetime);
}

}  // namespace

void VideoPanel::Awake() {
    player->SetVolume(Volume);
    player->OnPrepared.Subscribe(this, &VideoPanel::SendViewWhenAccounted);
    player->OnEndReached.Subscribe(this, &VideoPanel::OnEndReached);
    player->OnError.Subscribe(this, &VideoPanel::OnError);
}

void VideoPanel::OnShow(const Datas& datas, Callback callback) {
    const Namespace& space = Config().RequireSpace();
    const int watched = Config().RequireUser().GetWatched(space.id);
    // Has to precede the lines below, as it hides `loadingRotation`; the panel may be shown again
    // with the previous video still in progress.
    StopEverything();
    tokennormal = datas.Get<QString>(0);
    tokenfull = datas.Get<QString>(1);
    tokeninteractive = datas.Get<QString>(2);
    campaign = datas.Get<Campaign>(3);

    loadingRotation->SetActive(true);
    logoNamespace->ReplaceSprite(space.GetSpriteLogoAsync());
    videoRemain->SetText(QStringLiteral("%1 / %2").arg(watched).arg(Namespace::DailyPlays));
    background->ReplaceSprite(space.GetSpriteFullBGSync());
    callback();
}

void VideoPanel::OnShown(const Datas&) {
    Busy().Show("Préparation de la vidéo en cours...", Tip::GetRandom().text);
    // `remove` changes `campaign.url` itself, so the log in Play has the shortened text; just the
    // percent-encoded path goes to the loader.
    GetVideoAsync(QUrl(campaign.url.remove("backend.")).path(QUrl::FullyEncoded));
    _loadingTextesRoutine = StartRoutine(ShowTips());
}

void VideoPanel::OnHide() {
    if (Gui().currentPanel != this) StopEverything();
}

Routine VideoPanel::ShowTips() {
    for (;;) {
        ToastOneOf(LoadingTexts);
        co_await Wait(TipPeriod);
    }
}

void VideoPanel::StopTips() {
    _loadingTextesRoutine.Stop();
    // They speak of the download, which is over.
    for (const char* tip : LoadingTexts) Toast::Withdraw(tip);
}

void VideoPanel::GetVideoAsync(const QString& path) {
    Log::Info("SOCKET DOWNLOAD BEGINS");
    // Stands for the one download under way: it is handed to the loader with the callback, and
    // StopEverything destroys it.
    download = std::make_unique<QObject>();
    ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), path, ImageMedia::GetBinaryEncodingCheck(),
                                      {.writeInCache = false, .checkInCache = false}, download.get(),
                                      [this, path](const MediaPtr& media) {
                                          Log::Info("SOCKET DOWNLOAD ENDED ");
                                          if (media) return Play(*media);
                                          Log::Error("Couldn't get JuboAds :: " + path);
                                          OnError({});
                                      });
}

void VideoPanel::Play(const IMedia& media) {
    QSaveFile file(PersistentDataPath() + "/movie.mp4");
    // QSaveFile writes to a temporary file and replaces movie.mp4 at the commit, so a failed write
    // leaves the previous file whole. The name is the same for every video, so they do not pile
    // up.
    if (!file.open(QIODevice::WriteOnly) || file.write(media.GetAsByteArray()) < 0 || !file.commit())
        return OnError(file.errorString());
    Log::Info(campaign.url + " is played from " + file.fileName());

    Busy().Hide();
    StopTips();
    loadingRotation->SetActive(false);
    player->SetUrl(file.fileName());
    player->Play();
    Analytics::LogEvent("session_video_pub");
    if (campaign.interactive) After(BananaDelay(campaign), [this] { StartInteraction(); });
}

void VideoPanel::SendViewWhenAccounted() {
    // Needs the length, hence the call from OnPrepared: a video of 30 seconds is reported after
    // 24.
    After(AccountedShare * player->Length(), [this] {
        SendView("normal", tokennormal);
        SendActivation(UserActivationTypes::JUBO_ADS);
    });
}

void VideoPanel::OnBananaCaught() {
    Analytics::LogEvent("interaction_video_pub");
    SendActivation(UserActivationTypes::JUBO_ADS_INTERACTION);

    SceneObject* burst = videoInteraction->FindInParents<SceneObject>()->Spawn(bananaParticles);
    burst->setPosition(
        videoInteraction->mapToItem(burst->parentItem(), videoInteraction->boundingRect().center()));
    // Timed on the loop with the burst as owner, not with the panel's own After, so the particles
    // do not depend on the panel's routines.
    Loop::Get().After(burst, ParticleLife, [burst] { burst->Destroy(); });
    videoInteraction->SetActive(false);

    ToastOneOf(BananaCatched);
    SendView("interactive", tokeninteractive);
}

void VideoPanel::OnEndReached() {
    SendView("normale", tokenfull);
    OnBack();
}

// Failed downloads, file errors and player errors all end here; a failed download comes with an
// empty message, its path having been logged before.
void VideoPanel::OnError(const QString& message) {
    Log::Error("Video Player error :: " + message);
    Toast::Show("Erreur lors du chargement de la vidéo");
    OnBack();
}

void VideoPanel::OnBack() {
    StopEverything();
    Gui().ShowPanel<PartnerHomePanel>();
}

// Runs on showing, hiding and going back, sometimes twice in a row, so each step has to work when
// nothing is running.
void VideoPanel::StopEverything() {
    download.reset();
    StopTips();
    StopAllRoutines();
    player->Stop();
    videoInteraction->SetActive(false);
    loadingRotation->SetActive(false);
}

// No receiver or callback is given, so the outcome of a report changes nothing on this screen.
void VideoPanel::SendView(const QString& display, const QString& token) const {
    Http().SendHTTPRequestAsJSON("view-regie", {{"campaign_id", campaign.id},
                                                {"display", display},
                                                {"token", token},
                                                {"appUUID", Config().appUUID}});
}

void VideoPanel::SendActivation(const QString& type) const {
    UserActivationEvent::SendUserActivationEvent(type, campaign.sponsorid, campaign.id);
}
