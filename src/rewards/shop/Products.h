#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class Button;
class QQmlComponent;
class SceneObject;

/// What a product on sale and a bought one share: the two pictures and the name of a `ProductTile`.
struct ProductRecord {
    QString image, image_encoding, sponsor, sponsor_encoding, id, name;
    mutable Sprite spriteImage, sponsorImage;

protected:
    Button* SpawnTile(SceneObject* parent, QQmlComponent* tileTemplate, const Sprite& picture,
                      const Sprite& sponsorLogo) const;
};
BOOST_DESCRIBE_STRUCT(ProductRecord, (), (image, image_encoding, sponsor, sponsor_encoding, id, name))

/// A product that a partner space sells for bananas.
struct Products : ProductRecord {
    /// Both are texts: a whole number of bananas, and the availability as it is to be shown.
    QString price, stock;

    Sprite GetSpriteImageAsync() const;
    Sprite GetSponsorImageAsync() const;
    /// A tap on the tile opens the product, or the sign-in screen for a guest.
    Button* SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Products, (ProductRecord), (price, stock))

/// A product that the user has bought, with the code that claims it.
struct ProductBought : ProductRecord {
    bool status = false;
    /// The id of the space that sold it.
    QString ns;
    QString code;

    Sprite GetSpriteImageAsync() const;
    Sprite GetSpriteSponsorAsync() const;
    void SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate) const;
};
BOOST_DESCRIBE_STRUCT(ProductBought, (ProductRecord), (status, ns, code))
