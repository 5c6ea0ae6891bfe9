#pragma once

#include "platform/json/Json.h"

/// A user as the server describes it.
struct User {
    QString id, username, email, firstname, secondname, gender, birthday;
    QString address, numero, locality, country, postal_code;
    QString avatar;
    int points = 0, totalpoints = 0, level = 0, bananas = 0, ananas = 0;
    QString oauth;
    int oauth_type = 0;
    QString oauth_data;
    bool notif = false;
    int nbduels = 0, nbduelswin = 0, nbduelsdraw = 0, nbduelslost = 0, nbconcours = 0, nbconcourswin = 0;
    int status = 0;
    QString league;
    QStringList avatars, namespaces, achievements;
    bool validated = false;
    QString jubojoker, register_date, juboboost;
    /// Today's plays per space, each entry a space id, "#" and a count. The last entry of a space counts.
    QStringList watched, playedTrivia, playedARBasket, playedARFoot;
    QString code;
    int totalBananas = 0, triviaGood = 0, triviaBad = 0, panierGood = 0, watchedPub = 0, butGood = 0;
    /// The announcements already shown in this run.
    QStringList announcementsViewed;

    int GetplayedTrivia(const QString& ns) const;
    int GetWatched(const QString& ns) const;
    int GetplayedARBasket(const QString& ns) const;
    int GetplayedARFoot(const QString& ns) const;
    /// Counts one more question until the server's next push. A space without an entry gets none.
    void CountTriviaPlay(const QString& ns);

    /// Asks the server to send the e-mail confirmation again, unless the address is confirmed.
    void SendMailConfirmation() const;
    /// Told when the reply to that request is lost: no answer of the server's tells whether it was sent.
    static constexpr auto MailConfirmationUnknown =
        "Nous ne pouvons pas savoir si l'e-mail de confirmation a été envoyé : vérifiez votre boîte mail "
        "avant "
        "de le demander à nouveau.";
};
BOOST_DESCRIBE_STRUCT(User, (),
                      (id, username, email, firstname, secondname, gender, birthday, address, numero,
                       locality, country, postal_code, avatar, points, totalpoints, level, bananas, ananas,
                       oauth, oauth_type, oauth_data, notif, nbduels, nbduelswin, nbduelsdraw, nbduelslost,
                       nbconcours, nbconcourswin, status, league, avatars, namespaces, achievements,
                       validated, jubojoker, register_date, juboboost, watched, playedTrivia, playedARBasket,
                       playedARFoot, code, totalBananas, triviaGood, triviaBad, panierGood, watchedPub,
                       butGood, announcementsViewed))
