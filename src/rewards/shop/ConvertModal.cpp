#include "rewards/shop/ConvertModal.h"

#include "shell/Screens.h"

namespace {

/// With this many bananas left, or fewer, no more can be converted.
constexpr int Reserve = 2;

qint64 Rate() {
    return Config().convertInfo.value_or(ConvertInfo{}).bananatoanana;
}

}  // namespace

void ConvertModal::OnShow(const Datas&, Callback callback) {
    convertText->SetText(QString::number(Rate()) + " b = 1 a");
    convertButton->SetInteractable(!conversion.IsHeld());
    Choose(0, "X");
    Socket().OnUserUpdate.Subscribe(this, [this](const User&) {
        if (RemainingBananas() < 0) return Choose(0, "X");
        ShowRemaining();
    });
    callback();
}

qint64 ConvertModal::RemainingBananas() const {
    return Config().RequireUser().bananas - currentAnanas * Rate();
}

void ConvertModal::Choose(int ananas, const QString& prefix) {
    currentAnanas = ananas;
    ananasText->SetText(prefix + QString::number(ananas));
    ShowRemaining();
}

void ConvertModal::ShowRemaining() {
    currentBananaText->SetText("X" + QString::number(RemainingBananas()));
}

void ConvertModal::OnConvertUp() {
    if (Config().RequireUser().bananas <= currentAnanas) return;
    if (Rate() <= 0) return Toast::Show("La conversion n'est pas disponible pour le moment");
    if (RemainingBananas() <= Reserve || RemainingBananas() < Rate())
        return Toast::Show("Vous n'avez pas assez de bananes");
    Choose(currentAnanas + 1, "X ");
}

void ConvertModal::OnConvertDown() {
    if (currentAnanas > 0) Choose(currentAnanas - 1, "X");
}

void ConvertModal::OnConvert() {
    if (currentAnanas <= 0) return Close();
    if (conversion.IsHeld()) return;  // A second tap would convert twice.
    const auto unlock = conversion.Hold(convertButton);
    const User& user = Config().RequireUser();
    // Its reply lost, the fresh record tells whether it was made.
    const auto settle = [this, bananas = user.bananas, ananas = user.ananas, wanted = currentAnanas,
                         rate = Rate()](bool refreshed, std::shared_ptr<void>) {
        const User& now = Config().RequireUser();
        if (refreshed && now.ananas == ananas + wanted && now.bananas == bananas - wanted * rate) {
            Toast::Show(QStringLiteral("Vos %1 bananes ont bien été converties en %2 ananas.")
                            .arg(wanted * rate)
                            .arg(wanted));
            Analytics::LogEvent("conversion_banane_ananas");
            Close();
        } else if (refreshed && now.ananas == ananas && now.bananas == bananas) {
            Toast::Show("La conversion n'a pas été faite. Vous pouvez réessayer.");
        } else {
            Toast::Show("Nous ne pouvons pas savoir si la conversion a été faite. Votre solde est à jour.");
        }
        return true;
    };
    Socket().Emit(
        "api:convert-banana", {{"banana", currentAnanas * Rate()}}, this,
        [unlock, this](const Json& reply) {
            const auto result = RequestResult<None>::From(reply);
            if (!result.success) return Toast::Show(result.message);
            Close();
            Analytics::LogEvent("conversion_banane_ananas");
        },
        settle);
}
