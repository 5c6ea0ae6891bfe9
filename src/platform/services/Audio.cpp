/*
 * Loads clips as Qt sound effects, or as silent sounds when there is no output, so an AudioSource
 * can be used without checking for either.
 */
#include "platform/services/Audio.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>

#include "platform/services/Services.h"
#include "platform/storage/Folders.h"

namespace {

class DeviceSound : public Sound {
public:
    explicit DeviceSound(const QString& path) {
        // A resource path such as ":/a.wav" becomes "qrc:/a.wav"; others are files on disk.
        effect.setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    }
    void Play() override { effect.play(); }
    void Stop() override { effect.stop(); }
    void SetVolume(float volume) override { effect.setVolume(volume); }

private:
    QSoundEffect effect;
};

}  // namespace

std::unique_ptr<Sound> DeviceAudio::Load(const QString& clip) {
    if (QMediaDevices::audioOutputs().isEmpty()) return Audio::Load(clip);
    return std::make_unique<DeviceSound>(Assets::Path(clip));
}

void AudioSource::SetClip(const QString& clip) {
    sound = Services::Get<Audio>().Load(clip);
    // A new sound knows nothing of the volume set on the previous one.
    sound->SetVolume(volume);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    sound->SetVolume(volume);
}
