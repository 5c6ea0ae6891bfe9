#pragma once

#include "shell/navigation/PagedModal.h"

/// The slide show that greets a new player. Its last button accepts the app's terms.
class IntroModal : public PagedModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "IntroModal"; }
    Q_INVOKABLE void OnAccept();
};

/// The slide show that explains the games and the rewards.
class PlaybookModal : public PagedModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "PlaybookModal"; }
    Q_INVOKABLE void OnAccept() { Close(); }
};
