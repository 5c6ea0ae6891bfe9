#pragma once

#include "platform/json/Json.h"

/// The question of a contest. Every event of its round ends with its `hash`.
struct DuelQuestion {
    QString hash;
    int mise = 0;
    QString question;
    QStringList answers;
    QString anecdote;
};
BOOST_DESCRIBE_STRUCT(DuelQuestion, (), (hash, mise, question, answers, anecdote))
