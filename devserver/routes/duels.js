// The queue for random duels, and the events of duels and contest questions under way.
const presence = require('../core/presence');
const settings = require('../core/settings');
const { event } = require('../core/router');
const { state } = require('../core/store');
const { accepted, demand } = require('../core/replies');
const { Duel } = require('../rules/duel');
const { Round } = require('../rules/round');
const { signedIn } = require('../rules/sessions');
const { leagueOf } = require('../rules/users');

/** By user id: { user, stake, timer }. */
const queue = new Map();

function leaveQueue(userId) {
  clearTimeout(queue.get(userId)?.timer);
  queue.delete(userId);
}

function startDuel(users, stake) {
  for (const { id } of users) leaveQueue(id);
  new Duel(users, stake).open();
}

function matchWaitingPlayers() {
  const [one, other] = queue.values();
  if (other) startDuel([one.user, other.user], Math.min(one.stake, other.stake));
}

function computerOpponent() {
  const players = state.users.filter((user) => user.computer);
  return players[Math.floor(Math.random() * players.length)];
}

event('api:duel-joinqueue', 'mise:int namespace', signedIn((user, { mise: stake }) => {
  demand(stake >= 1 && stake <= leagueOf(user).banana, "Cette mise n'est pas permise dans votre ligue.");
  demand(user.bananas >= stake, "Vous n'avez pas assez de bananes !");
  leaveQueue(user.id);
  const timer = setTimeout(() => startDuel([user, computerOpponent()], stake), settings.JUBOLARK_COMPUTER_WAIT_MS);
  queue.set(user.id, { user, stake, timer });
  // The app opens its wait on the reply, which must therefore come before the duel.
  setImmediate(matchWaitingPlayers);
  return accepted("Recherche d'un adversaire...");
}));

event('api:duel-leavequeue', '', signedIn((user) => {
  leaveQueue(user.id);
  return accepted('Recherche annulée.');
}));

presence.on('left', leaveQueue);

/** An event for a round that is over is late, not wrong, and is ignored. */
const inRound = (action) => signedIn((user, fields, { suffix: hash }) => {
  const round = Round.of(user);
  if (round?.hash === hash) action(round, user, fields);
});

for (const prefix of ['api:duel', 'api:duel-question']) {
  event(`${prefix}-ready-*`, '', inRound((round, user) => round.ready(user)));
  event(`${prefix}-answer-*`, 'answer:int', inRound((round, user, { answer }) => round.answer(user, answer)));
  event(`${prefix}-leave-*`, '', inRound((round, user) => round.leave(user)));
}
