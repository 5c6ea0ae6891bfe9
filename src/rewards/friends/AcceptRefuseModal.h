#pragma once

#include "shell/navigation/Panel.h"

/// Asks before deleting a friend. It is opened with the `Friend`.
class AcceptRefuseModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* questionText MEMBER questionText REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "AcceptRefuseModal"; }

    Q_INVOKABLE void OnAccept();
    Q_INVOKABLE void OnRefuse() { Close(); }

private:
    Label* questionText = nullptr;
    QString username;
};
