#pragma once

#include "platform/json/Json.h"
#include "shell/navigation/Panel.h"

/// The activities of the current partner space. The server decides whether each may be played.
class GamemodeModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* basket MEMBER basket REQUIRED)
    Q_PROPERTY(SceneObject* foot MEMBER foot REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "GamemodeModal"; }

    Q_INVOKABLE void OnTrivia();
    Q_INVOKABLE void OnVideo();
    Q_INVOKABLE void onDuelStart();
    Q_INVOKABLE void OnArGame();
    Q_INVOKABLE void OnBack() { Close(); }
    Q_INVOKABLE void ShowLoader();

private:
    SceneObject *basket = nullptr, *foot = nullptr;
};
