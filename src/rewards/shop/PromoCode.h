#pragma once

#include "shell/link/Settlement.h"

/// What the shop's promo codes and the partners' vouchers share: a code gives bananas, a joker or a boost.
namespace PromoCode {

constexpr auto Activated = "Bravo, votre code a été activé !";

/// A code whose reply was lost is told by the gift on the fresh record; `onActivated` ends the screen as
/// after its reply.
inline UserRefresh::Settle SettleUnknown(const User& atTheTap, Action onActivated) {
    return Settlement::Of(Settlement::ByGift(atTheTap),
                          {Activated, "Votre code n'a pas été activé. Vous pouvez réessayer.",
                           "Nous ne pouvons pas savoir si votre code a été activé. Votre solde est à jour.",
                           std::move(onActivated)});
}

}  // namespace PromoCode
