const { demand } = require('../core/replies');
const { spaces } = require('../content/spaces');
const { DAILY_LIMIT, plays } = require('./users');

const demandSpace = (id) => demand(spaces.find((space) => space.id === id), "Cet espace n'existe pas.");

function demandPlayLeft(user, counter, space, things, more) {
  const message = `Vous avez utilisé vos ${DAILY_LIMIT} ${things} du jour, revenez demain !`;
  demand(plays(user, counter, space.id) < DAILY_LIMIT, message, more);
}

const ballCounter = (space) => (space.sceneAR === 'ar_basket' ? 'playedARBasket' : 'playedARFoot');

module.exports = { demandSpace, demandPlayLeft, ballCounter };
