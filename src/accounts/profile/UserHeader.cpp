/*
 * Draws a user, or a guest, into whichever widgets the layout has bound. FollowUser draws once and
 * subscribes to the socket's user updates; both ways lead through RefreshUser, which tests each
 * widget for null.
 */
#include "accounts/profile/UserHeader.h"

#include "shell/Screens.h"

void UserHeader::RefreshUser(const User* user) {
    // Stands in for a missing user, so the fields can be read without a test. For a guest `write`
    // blanks the texts, while the bananas show 0.
    const User nobody;
    const User& shown = user ? *user : nobody;
    const auto write = [user](Label* label, const QString& text) {
        if (label) label->SetText(user ? text : QString());
    };

    SetLeagueSprite(user);
    SetAvatarSprite(user);
    if (bananas) bananas->SetNumber(shown.bananas);
    write(ananas, QString::number(shown.ananas));
    write(stamina, "<sprite index=[0]> " + QString::number(shown.ananas));
    write(pseudo, shown.username);
    write(points, AbbreviateNumber(shown.points) + " pts");
    write(level, "lvl " + QString::number(shown.level));
    // Stores the new state and compares it with the old one, so the signal is emitted only on a
    // change between guest and user.
    if (std::exchange(guest, !user) != !user) emit guestChanged();
}

void UserHeader::SetAvatarSprite(const User* user) const {
    // A guest and an unknown avatar id both end in an empty sprite, which clears the previous
    // user's picture.
    const Avatar* avatar = user ? Avatar::Get(user->avatar) : nullptr;
    if (avatarImage) avatarImage->SetSprite(avatar ? avatar->GetSpriteSync() : Sprite());
}

void UserHeader::SetLeagueSprite(const User* user) const {
    const League* league = user ? League::Get(user->league) : nullptr;
    if (leagueImage) leagueImage->SetSprite(league ? league->GetSpriteImageSync() : Sprite());
}

void UserHeader::FollowUser() {
    RefreshUser(Config().SignedInUser());
    // The pushed user is ignored and the signed-in one read again, so a push with nobody signed in
    // draws the guest.
    Socket().OnUserUpdate.Subscribe(this, [this](const User&) { RefreshUser(Config().SignedInUser()); });
}
