#pragma once

#include <QObject>
#include <memory>

/// A clip that is ready to be heard. It falls silent when destroyed.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play() {}
    virtual void Stop() {}
    virtual void SetVolume(float) {}
};

/// The device's loudspeaker. This base is a device without one.
class Audio {
public:
    virtual ~Audio() = default;
    /// `clip` is the path of a WAV file in the assets.
    virtual std::unique_ptr<Sound> Load([[maybe_unused]] const QString& clip) {
        return std::make_unique<Sound>();
    }
};

class DeviceAudio : public Audio {
public:
    std::unique_ptr<Sound> Load(const QString& clip) override;
};

/// Plays one clip for the object that it is a child of.
class AudioSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Loads the clip, so that playing it later is immediate.
    void SetClip(const QString& clip);
    void Play() { sound->Play(); }
    void Stop() { sound->Stop(); }
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    std::unique_ptr<Sound> sound = std::make_unique<Sound>();
    float volume = 1;
};
