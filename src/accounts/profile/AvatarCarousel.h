#pragma once

#include "accounts/profile/Avatar.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

struct User;

/// Chooses an avatar with two arrows that wrap around. Its look is `AvatarPicker.qml`.
class AvatarCarousel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(SceneObject* locked MEMBER locked REQUIRED)
    /// Names the achievement that unlocks a locked avatar.
    Q_PROPERTY(Label* achievement MEMBER achievement REQUIRED)

public:
    /// For a new account: asks the server for the avatars and offers the free ones.
    /// `onLoaded` is dropped when the server refuses.
    void LoadFreeAvatars(Action onLoaded);
    /// For a profile: offers the catalogue, the avatars to earn first, and starts on the user's own.
    void ShowCatalogue(const User& user);

    /// The id of the avatar on show; empty when there is none.
    QString CurrentAvatar() const { return avatars.empty() ? QString() : avatars[currentIndex].id; }
    bool IsLocked() const { return locked->IsActive(); }

    Q_INVOKABLE void OnAvatarNext() { DisplayCurrentAvatarAsync(currentIndex + 1); }
    Q_INVOKABLE void OnAvatarPrevious() { DisplayCurrentAvatarAsync(currentIndex - 1); }

private:
    void DisplayCurrentAvatarAsync(qsizetype index);

    Image* avatar = nullptr;
    SceneObject* locked = nullptr;
    Label* achievement = nullptr;
    std::vector<Avatar> avatars;
    QStringList owned;
    qsizetype currentIndex = 0;
};
