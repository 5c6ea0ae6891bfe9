#pragma once

#include <functional>

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class Image;
class QQmlComponent;
class SceneObject;

/// A partner space: the texts, colours and pictures that brand its screens. Two are equal when their ids are.
struct Namespace {
    /// How many times a day each activity may be played in one space.
    static constexpr int DailyPlays = 5;

    QString logo, logo_encoding, logoBG, logoBG_encoding, imageTopBar, imageTopBar_encoding;
    QString smallBG, smallBG_encoding, fullBG, fullBG_encoding, ARBG, ARBG_encoding;
    QString id, label;
    /// The scene of its ball game: "ar_football" or "ar_basket".
    QString sceneAR;
    QString colorPrimary, colorSecondary, colorText;
    /// The terms to accept before joining.
    QString privacy;
    QString sharelink;
    QStringList sponsors;
    mutable Sprite spriteLogo, spriteLogoBG, spriteFullBG, spriteARBG, spriteImage;

    static const Namespace* GetByID(const QString& id);
    bool Equals(const Namespace& other) const { return id == other.id; }
    bool operator==(const Namespace& other) const { return Equals(other); }

    Sprite GetSpriteLogoSync() const;
    Sprite GetSpriteLogoAsync() const;
    Sprite GetSpriteLogoBGAsync() const;
    /// The top-bar picture.
    Sprite GetSpriteImageSync() const;
    Sprite GetSpriteImageAsync() const;
    Sprite GetSpriteARBGSync() const;
    Sprite GetSpriteARBGAsync() const;
    Sprite GetSpriteFullBGSync() const;
    Sprite GetSpriteFullBGAsync() const;

    /// The hub's tile, with today's plays. A tap hands the tile's picture to `callback`.
    void SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate,
                       std::function<void(Image*)> callback) const;
    /// Shuffles the whole campaign catalogue, so that the games meet the sponsors in a new order.
    static void RandomizeSponsorLogos();
};
BOOST_DESCRIBE_STRUCT(Namespace, (),
                      (logo, logo_encoding, logoBG, logoBG_encoding, imageTopBar, imageTopBar_encoding,
                       smallBG, smallBG_encoding, fullBG, fullBG_encoding, ARBG, ARBG_encoding, id, label,
                       sceneAR, colorPrimary, colorSecondary, colorText, privacy, sharelink, sponsors))

/// The hub's choice of sport.
struct TogglePosition {
    bool isBasket = false;
};
BOOST_DESCRIBE_STRUCT(TogglePosition, (), (isBasket))
