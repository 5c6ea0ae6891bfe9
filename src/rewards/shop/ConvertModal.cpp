/*
 * Lets the player choose a number of pineapples, shows what would be left, and asks the server to
 * convert. The choice lives in `currentAnanas`, and the remaining bananas are worked out afresh
 * from the user's record each time, so a pushed update shows at once. When the reply is lost, the
 * record before and after decides the outcome.
 */
#include "rewards/shop/ConvertModal.h"

#include "shell/Screens.h"
#include "shell/link/Settlement.h"

namespace {

/// With this many bananas left, or fewer, no more can be converted.
constexpr int Reserve = 2;

// A missing rate counts as 0, which OnConvertUp refuses. The 64-bit result also keeps the products
// with `currentAnanas` from overflowing an int.
qint64 Rate() {
    return Config().convertInfo.value_or(ConvertInfo{}).bananatoanana;
}

}  // namespace

void ConvertModal::OnShow(const Datas&, Callback callback) {
    convertText->SetText(QString::number(Rate()) + " b = 1 a");
    convertButton->SetInteractable(!conversion.IsHeld());
    Choose(0, "X");
    Socket().OnUserUpdate.Subscribe(this, [this](const User&) {
        // The balance may fall under the chosen cost: with 2 pineapples at 10 each and 15 bananas
        // now, -5 would be left, so the choice returns to 0.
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
    // Both tests look at what is left before the step. At a rate of 10, 25 bananas allow two steps
    // (15, then 5 left) and refuse the third. At a rate of 1, 4 bananas stop at 2 left because of
    // the reserve.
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
    // The judge below copies the two balances from this record, since it must compare the values
    // from before the request with the later ones.
    const User& user = Config().RequireUser();
    const auto converted = [this] {
        Analytics::LogEvent("conversion_banane_ananas");
        Close();
    };
    // Its reply lost, the fresh record tells whether it was made. The pineapples come from conversions alone,
    // while the bananas may have moved meanwhile with another change, such as a code.
    const auto judge = [bananas = user.bananas, ananas = user.ananas,
                        wanted = currentAnanas](const User& now) {
        // From 3 pineapples with 2 wanted, 5 means done. Still 3 with the same bananas means not
        // done, and still 3 with other bananas cannot be told.
        if (now.ananas == ananas + wanted) return Verdict::Done;
        if (now.ananas == ananas && now.bananas == bananas) return Verdict::NotDone;
        return Verdict::CannotTell;
    };
    const auto settle = Settlement::Of(
        Settlement::ByRecord(judge),
        {QStringLiteral("Vos %1 bananes ont bien été converties en %2 ananas.")
             .arg(currentAnanas * Rate())
             .arg(currentAnanas),
         "La conversion n'a pas été faite. Vous pouvez réessayer.",
         "Nous ne pouvons pas savoir si la conversion a été faite. Votre solde est à jour.", converted});
    // The amount is sent in bananas, not pineapples: 2 pineapples at a rate of 10 send 20.
    Socket().Emit(
        "api:convert-banana", {{"banana", currentAnanas * Rate()}}, this,
        [unlock, converted](const Json& reply) {
            const auto result = RequestResult<None>::From(reply);
            if (!result.success) return Toast::Show(result.message);
            converted();
        },
        settle);
}
