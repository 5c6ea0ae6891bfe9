/*
 * Greets a basket with sound and picture, on top of what BallGame runs. OnBallSucceed, called by
 * ThrowBallManager, starts one routine that fades the cheer and one that shows a random animation.
 * Each has a handle, through which a new basket stops the earlier run.
 */
#include "games/basket/ARGameManager.h"

#include <QFile>

#include "games/basket/Court.h"
#include "games/basket/ThrowBallManager.h"
#include "platform/storage/Folders.h"
#include "shell/Screens.h"

namespace Jubolark::AR {

namespace {

constexpr auto CrowdCheering = "sounds/cheer.wav";
constexpr Seconds CheerTime = 2s, CheerFadeTime = 500ms, GifDelay = 300ms, GifTime = 1500ms;
constexpr int GifCount = 3;

}  // namespace

ARGameManager::ARGameManager() {
    Court::Build(world);
    world.Add("BallLook", {}, Mesh::Sphere(Court::BallBody.radius));
}

void ARGameManager::Start() {
    Begin(Config().RequireUser().GetplayedARBasket(Config().RequireSpace().id));
    audioSource.SetClip(CrowdCheering);
    ThrowBallManager::Instance()->FirstSpawnNewBall();
}

void ARGameManager::OnBallSucceed() {
    fading.Stop();
    // A fade cut short leaves the volume lowered, and FadeOut takes its starting volume from here.
    audioSource.SetVolume(1);
    audioSource.Play();
    fading = StartRoutine(FadeOut(CheerTime, CheerFadeTime));
    PlayRandomGIF();
}

Routine ARGameManager::FadeOut(Seconds delay, Seconds fadeTime) {
    co_await Wait(delay);
    const float startVolume = audioSource.Volume();
    while (audioSource.Volume() > 0) {
        const Seconds elapsed = co_await NextFrame();
        // From volume 1, a frame of 100 ms takes off 0.2, so the fade lasts 500 ms.
        audioSource.SetVolume(audioSource.Volume() - startVolume * (elapsed / fadeTime));
    }
    audioSource.Stop();
    audioSource.SetVolume(startVolume);
}

void ARGameManager::PlayRandomGIF() {
    animation.Stop();
    // A stopped ReadGIF does not reach its own hiding step.
    gifImage->SetActive(false);
    animation = StartRoutine(ReadGIF(QString::number(1 + ArrayUtil::RandomIndex(GifCount)) + ".gif"));
}

Routine ARGameManager::ReadGIF(QString path) {
    const QByteArray bytes = Assets::Read(path).value_or(QByteArray());
    // Not an atomic save, whose wait for the disk would stall the ball: each showing writes the copy anew.
    QFile copy(Utilities::ConstructPath(PersistentDataPath(), path));
    // The routine keeps the copy open through its waits, so the flush is what hands the bytes over
    // before the address is announced. On a failure here nothing is shown.
    if (bytes.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) < 0 || !copy.flush())
        co_return;

    gifFile = QUrl::fromLocalFile(copy.fileName());
    emit gifChanged();
    co_await Wait(GifDelay);
    gifImage->SetActive(true);
    co_await Wait(GifTime);
    gifImage->SetActive(false);
}

}  // namespace Jubolark::AR
