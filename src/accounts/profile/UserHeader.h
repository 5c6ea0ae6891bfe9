#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

struct User;

/// The user's avatar, league and counters. A layout binds the parts it has; `HeaderBand.qml` is the usual
/// one.
class UserHeader : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* leagueImage MEMBER leagueImage)
    Q_PROPERTY(Image* avatarImage MEMBER avatarImage)
    Q_PROPERTY(Label* bananas MEMBER bananas)
    Q_PROPERTY(Label* ananas MEMBER ananas)
    /// The pineapples again, behind their own inline icon.
    Q_PROPERTY(Label* stamina MEMBER stamina)
    Q_PROPERTY(Label* pseudo MEMBER pseudo)
    Q_PROPERTY(Label* points MEMBER points)
    Q_PROPERTY(Label* level MEMBER level)
    Q_PROPERTY(bool guest MEMBER guest NOTIFY guestChanged)

public:
    /// None shows a guest: no name, and no bananas.
    void RefreshUser(const User* user);
    /// Shows the signed-in user now, and again at each of the server's pushes.
    void FollowUser();

signals:
    void guestChanged();

protected:
    Image *leagueImage = nullptr, *avatarImage = nullptr;

private:
    void SetAvatarSprite(const User* user) const;
    void SetLeagueSprite(const User* user) const;

    Label *bananas = nullptr, *ananas = nullptr, *stamina = nullptr, *pseudo = nullptr, *points = nullptr,
          *level = nullptr;
    bool guest = true;
};
