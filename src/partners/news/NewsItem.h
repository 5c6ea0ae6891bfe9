#pragma once

#include "platform/json/Json.h"
#include "platform/loop/Loop.h"
#include "platform/widgets/Sprite.h"

class QQmlComponent;
class SceneObject;

/// A post of a news feed: what `Actuality` and `PartnerActuality` share.
struct NewsItem {
    QString image, image_encoding, id, title, date, text;
    /// Played when there is no picture.
    QString videoURL;
    int numberLike = 0;
    QStringList whoLiked;
    /// Where a tap on the picture leads; see `GuiManager::RedirectTo`.
    QString page;
    mutable Sprite spriteImage;

    /// What the player did to the item's row. Copies share it, so that a row built again shows it too.
    struct Touched {
        bool liked = false, expanded = false;
        /// Where the clip was left, from its opening to its end.
        std::optional<Seconds> clipPlace;
    };
    std::shared_ptr<Touched> touched = std::make_shared<Touched>();

    /// A long text's beginning with "Voir plus"; empty when the text is shown whole.
    QString CondensedText() const;
    /// The address handed to the player; empty when there is none, or it is not on the web.
    QString VideoAddress() const;

protected:
    /// Builds the row from a `NewsRow` template.
    SceneObject* SpawnRow(SceneObject* parent, QQmlComponent* rowTemplate, const Sprite& picture,
                          const QString& likeRequest, Action redirect) const;
};
BOOST_DESCRIBE_STRUCT(NewsItem, (),
                      (image, image_encoding, id, title, date, text, videoURL, numberLike, whoLiked, page))
