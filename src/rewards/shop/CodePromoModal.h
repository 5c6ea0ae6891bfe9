#pragma once

#include "platform/widgets/Dropdown.h"
#include "platform/widgets/InputField.h"
#include "shell/navigation/Panel.h"

/// Takes a partner's voucher code, for the current space or for one chosen in a list.
class CodePromoModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dropdown* nameSpace MEMBER nameSpace REQUIRED)
    Q_PROPERTY(InputField* codePromo MEMBER codePromo REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "CodePromo"; }

    Q_INVOKABLE void onComplete();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    Dropdown* nameSpace = nullptr;
    InputField* codePromo = nullptr;
};
