// The basket and goal games: five balls a day in each space, one banana for a hit.
const { json } = require('../core/router');
const { accepted } = require('../core/replies');
const { contests } = require('../content/contests');
const { addTickets } = require('../rules/contests');
const { ballCounter, demandPlayLeft, demandSpace } = require('../rules/spaces');
const { DAILY_LIMIT, caller, countPlay, pushUser, today } = require('../rules/users');
const { earn } = require('../rules/wallet');

json('request-ar', 'namespace appUUID', (fields) => {
  const user = caller(fields);
  const space = demandSpace(fields.namespace);
  demandPlayLeft(user, ballCounter(space), space, 'ballons');
  today(user).ballContest = '';
  return accepted('');
});

json('request-ar-game', 'namespace', ({ namespace }) => accepted('', { scene: demandSpace(namespace).sceneAR }));

/** In a game entered from a contest, a hit also wins a ticket. */
function score(user, space) {
  user[space.sceneAR === 'ar_basket' ? 'panierGood' : 'butGood'] += 1;
  earn(user, 1);
  const contest = contests.find(({ id }) => id === today(user).ballContest);
  if (contest?.space === space.id) addTickets(user, contest, 1);
}

// Despite its name, "rest" is the number of balls used.
json('ar-useball', 'namespace succeed:bool appUUID', (fields) => {
  const user = caller(fields);
  const space = demandSpace(fields.namespace);
  demandPlayLeft(user, ballCounter(space), space, 'ballons', { bananas: user.bananas, rest: DAILY_LIMIT });
  const rest = countPlay(user, ballCounter(space), space.id);
  if (fields.succeed) score(user, space);
  pushUser(user);
  return accepted('', { bananas: user.bananas, rest });
});
