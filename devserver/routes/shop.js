// Promo codes, vouchers, and bananas turned into pineapples.
const { event, json } = require('../core/router');
const { inDays, stamp } = require('../core/calendar');
const { accepted, demand } = require('../core/replies');
const { BANANAS_PER_PINEAPPLE, promoCodes, vouchers } = require('../content/shop');
const { signedIn } = require('../rules/sessions');
const { caller, pushUser } = require('../rules/users');
const { spend } = require('../rules/wallet');

function redeem(fields, typed, find) {
  const user = caller(fields);
  const code = typed.trim().toUpperCase();
  const gift = demand(find(code), "Ce code n'est pas valide.");
  demand(!user.usedCodes.includes(code), 'Vous avez déjà utilisé ce code.');
  user.usedCodes.push(code);
  user.bananas += gift.bananas ?? 0;
  if (gift.joker) user.jubojoker = stamp();
  if (gift.boost) user.juboboost = inDays(1);
  pushUser(user);
  return accepted(gift.bananas ? `Code activé : + ${gift.bananas} bananes !` : 'Code activé !');
}

json('shop-usepromo', 'promo appUUID', (fields) => redeem(fields, fields.promo, (code) => promoCodes.get(code)));

json('shop-activate-promocode', ['voucher appUUID namespace_id', 'voucher appUUID'], (fields) =>
  redeem(fields, fields.voucher, (code) => vouchers.find((voucher) => voucher.code === code && voucher.space === fields.namespace_id)));

event('api:convert-banana', 'banana:int', signedIn((user, { banana }) => {
  demand(banana > 0 && banana % BANANAS_PER_PINEAPPLE === 0, `Il faut ${BANANAS_PER_PINEAPPLE} bananes par ananas.`);
  spend(user, banana);
  user.ananas += banana / BANANAS_PER_PINEAPPLE;
  pushUser(user);
  return accepted('Conversion réussie !');
}));
