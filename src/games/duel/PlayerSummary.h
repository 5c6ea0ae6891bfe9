#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

struct User;

/// A player as the duel screens present one. Its look is `PlayerCard.qml`.
class PlayerSummary : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Image* rank MEMBER rank REQUIRED)
    Q_PROPERTY(Label* nameText MEMBER nameText REQUIRED)
    Q_PROPERTY(Label* points MEMBER points REQUIRED)
    Q_PROPERTY(Label* ananas MEMBER ananas REQUIRED)
    Q_PROPERTY(Label* banana MEMBER banana REQUIRED)

public:
    /// The avatar, the league and the name, over that line.
    void Show(const User& user, const QString& line);
    /// The same over the points and the level, with both currencies.
    void ShowInFull(const User& user);

private:
    Image *avatar = nullptr, *rank = nullptr;
    Label *nameText = nullptr, *points = nullptr, *ananas = nullptr, *banana = nullptr;
};
