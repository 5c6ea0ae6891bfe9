#pragma once

#include "shell/link/InFlight.h"
#include "shell/navigation/Panel.h"

/// Turns bananas into pineapples, at the server's rate.
class ConvertModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* convertText MEMBER convertText REQUIRED)
    Q_PROPERTY(Label* ananasText MEMBER ananasText REQUIRED)
    Q_PROPERTY(Label* currentBananaText MEMBER currentBananaText REQUIRED)
    Q_PROPERTY(Button* convertButton MEMBER convertButton REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "ConvertModal"; }

    Q_INVOKABLE void OnConvertUp();
    Q_INVOKABLE void OnConvertDown();
    Q_INVOKABLE void OnConvert();

private:
    qint64 RemainingBananas() const;
    void Choose(int ananas, const QString& prefix);
    /// What the player will have left, from the record of them that the app holds now.
    void ShowRemaining();

    Label *convertText = nullptr, *ananasText = nullptr, *currentBananaText = nullptr;
    Button* convertButton = nullptr;
    int currentAnanas = 0;
    /// The button stays locked until the conversion is answered, even when the modal was opened again.
    InFlight conversion;
};
