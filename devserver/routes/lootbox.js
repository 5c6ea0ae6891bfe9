// The daily loot box: a week of growing rewards that starts again after a missed day.
const { json } = require('../core/router');
const { day } = require('../core/calendar');
const { pair } = require('../core/pictures');
const { accepted, demand, refused } = require('../core/replies');
const { lootboxes } = require('../content/progress');
const { quotes } = require('../content/texts');
const { caller, pushUser } = require('../rules/users');
const { earn } = require('../rules/wallet');

const ALREADY_TAKEN = "Vous avez déjà ouvert votre coffre aujourd'hui, revenez demain !";

const dueBox = ({ lootbox }) => lootboxes[lootbox.takenOn === day(-1) ? lootbox.day % lootboxes.length : 0];

json('check-lootbox', 'appUUID', (fields) => {
  const user = caller(fields);
  if (user.lootbox.takenOn === day()) return refused(ALREADY_TAKEN, { id: '', nextLoot: null });
  const box = dueBox(user);
  return accepted('', { id: box.id, nextLoot: lootboxes[box.day]?.id ?? null });
});

json('get-lootbox', 'id appUUID', (fields) => {
  const user = caller(fields);
  demand(user.lootbox.takenOn !== day(), ALREADY_TAKEN);
  const box = dueBox(user);
  demand(box.id === fields.id, "Ce coffre n'est pas celui du jour.");
  user.lootbox = { takenOn: day(), day: box.day };
  earn(user, box.bananas);
  pushUser(user);
  return accepted(`Vous avez gagné ${box.bananas} bananes !`);
});

json('getquote', 'appUUID', () => accepted('', { quote: { ...pair('image', null), ...quotes[new Date().getDate() % quotes.length] } }));
