/*
 * Turns product records into shop tiles. Both kinds of record go through `SpawnTile`, which fills
 * the name and the two pictures they share, and then each adds what is its own. A product on sale
 * gets its price, its stock and a tap handler; a bought one gets its code, on a box coloured by
 * its status or by the space that sold it.
 */
#include "rewards/shop/Products.h"

#include "accounts/signin/ConnexionPanel.h"
#include "platform/widgets/HeardText.h"
#include "platform/widgets/RowItem.h"
#include "rewards/shop/ProductModal.h"
#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"

namespace {
constexpr QColor StatusGreen(0x28, 0xC6, 0x72);

/// A stock given as a bare figure says what it counts; any other stock text is shown as it comes.
QString StockText(const QString& stock) {
    // The whole trimmed text has to be an integer: " 3 " becomes 3 followed by the counted word,
    // while "3 left" or an empty text fails to parse and comes back unchanged.
    bool isFigure = false;
    const int count = stock.trimmed().toInt(&isFigure);
    return isFigure ? QString::number(count) + ' ' + HeardText::Counted("pièce", count) : stock;
}
}  // namespace

Button* ProductRecord::SpawnTile(SceneObject* parent, QQmlComponent* tileTemplate, const Sprite& picture,
                                 const Sprite& sponsorLogo) const {
    auto* tile = RowItem::Filled<Button>(parent->Spawn(tileTemplate));
    // A record without an id leaves the tile with the object name its template gave it.
    if (!id.isEmpty()) tile->setObjectName(id);
    tile->SetText(name);
    tile->Find<Image>("Image")->SetSprite(picture);
    tile->Find<Image>("Sponsor")->SetSprite(sponsorLogo);
    return tile;
}

Sprite Products::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, image, image_encoding, "Couldn't get product sprite :: ");
}

Sprite Products::GetSponsorImageAsync() const {
    return SpriteCache::GetAsync(sponsorImage, sponsor, sponsor_encoding,
                                 "Couldn't get product sponsor sprite :: ");
}

Button* Products::SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate) const {
    Button* tile = SpawnTile(parent, tileTemplate, GetSpriteImageAsync(), GetSponsorImageAsync());
    tile->Find<Label>("Valeur/Text")->SetText(price + "<sprite index=[0]>");
    tile->Find<Label>("DisponibleText")->SetText(StockText(stock));
    // The handler holds its own copy of the record, since the tile can outlive the list it was
    // built from. The token is looked up at the tap, so a guest who signs in later needs no new
    // tile.
    tile->OnClick([product = *this] {
        Config().HasToken() ? Gui().ShowModal<ProductModal>(product) : Gui().ShowPanel<ConnexionPanel>();
    });
    return tile;
}

Sprite ProductBought::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, image, image_encoding, "Couldn't get productBought sprite :: ");
}

Sprite ProductBought::GetSpriteSponsorAsync() const {
    return SpriteCache::GetAsync(sponsorImage, sponsor, sponsor_encoding,
                                 "Couldn't get productBought sponsor sprite :: ");
}

void ProductBought::SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate) const {
    const Button* tile = SpawnTile(parent, tileTemplate, GetSpriteImageAsync(), GetSpriteSponsorAsync());
    auto* box = tile->Find<Graphic>("Code");
    auto* text = box->Find<Label>("Text");
    text->SetText(code);
    // On the green, the layout's ink stays: a space's text colour is only made for that space's own.
    if (status) return box->SetColor(StatusGreen);
    // An id that finds no space leaves the box and the code in the layout's colours.
    if (const Namespace* space = Namespace::GetByID(ns)) {
        box->SetColor(ParseHtmlColor(space->colorPrimary));
        text->SetColor(ParseHtmlColor(space->colorText));
    }
}
