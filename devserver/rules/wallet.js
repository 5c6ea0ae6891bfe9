// Earning and spending. The caller pushes the user once all its changes are made.
const { state } = require('../core/store');
const { HOUR_MS, stamp } = require('../core/calendar');
const { demand } = require('../core/replies');
const { achievements } = require('../content/progress');
const { TYPE, notify } = require('./notifications');

const POINTS_PER_BANANA = 10;
const JOKER_MS = 2 * HOUR_MS;

/** The joker's stamp is its start, the day boost's is its end. */
const isBoosted = (user) => state.jubohour || user.jubojoker > stamp(-JOKER_MS) || user.juboboost > stamp();

function grantAchievements(user) {
  for (const { id, name, avatar, counter, goal } of achievements) {
    if (user[counter] < goal || user.achievements.includes(id)) continue;
    user.achievements.push(id);
    if (avatar) user.avatars.push(avatar);
    notify(user, { type: TYPE.achievement, imagedata: id, name: 'Succès', desc: 'Nouveau succès débloqué', info: name });
  }
}

/** Bananas won by playing also bring points, twice as many during a boost. */
function earn(user, bananas) {
  const points = bananas * POINTS_PER_BANANA * (isBoosted(user) ? 2 : 1);
  user.bananas += bananas;
  user.totalBananas += bananas;
  user.points += points;
  user.totalpoints += points;
  grantAchievements(user);
}

function spend(user, bananas) {
  demand(user.bananas >= bananas, "Vous n'avez pas assez de bananes !");
  user.bananas -= bananas;
}

module.exports = { earn, spend };
