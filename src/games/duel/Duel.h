#pragma once

#include "accounts/profile/User.h"

/// A duel found by the server. Every event of the duel ends with its `hash`.
struct Duel {
    QString sid, hash;
    User enemy;
    /// The stake, in bananas.
    int mise = 0;
    QString question;
    QStringList answers;
    QString anecdote;
};
BOOST_DESCRIBE_STRUCT(Duel, (), (sid, hash, enemy, mise, question, answers, anecdote))
