#pragma once

#include <QHash>
#include <QObject>
#include <QThreadPool>

#include "platform/widgets/Sprite.h"

/// The sprites of image pairs. A record keeps the sprite it was given, and records with the same pair share
/// one. Their pictures keep to the budget of decoded pictures (`Sprite`): one given back is read again from
/// the file cache, or fetched again, and decoded when it is next drawn. Nothing here throws: a failure is
/// logged after `failureText` and gives a failed sprite, and the next call tries again.
class SpriteCache : public QObject {
public:
    /// Ready at once when the picture is inline or in the file cache; else pending, as from `GetAsync`.
    static Sprite GetSync(Sprite& kept, const QString& image, const QString& encoding,
                          const char* failureText);
    /// Fetched and decoded off the main loop.
    static Sprite GetAsync(Sprite& kept, const QString& image, const QString& encoding,
                           const char* failureText);
    /// Brings the picture into the file cache, without decoding it.
    static void Prefetch(const QString& image, const QString& encoding);

    /// Blocks until the pictures being decoded are; their sprites settle with the next posted events.
    void WaitForDecoding() { decoders.waitForDone(); }

private:
    enum class Mode { Sync, Async };
    Sprite Get(const QString& image, const QString& encoding, Mode mode, const char* failureText);
    void Load(const Sprite& sprite, const QString& image, const QString& encoding, const char* failureText);

    QHash<std::pair<QString, QString>, Sprite> sprites;
    QThreadPool decoders;
};
