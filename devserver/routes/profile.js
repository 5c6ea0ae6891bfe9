// The profile, the ranking and messages to the team.
const { event, json } = require('../core/router');
const { state } = require('../core/store');
const { stamp } = require('../core/calendar');
const { accepted, demand, page } = require('../core/replies');
const { avatars } = require('../content/progress');
const { newPasswordHash, signedIn } = require('../rules/sessions');
const { caller, leagueOf, pushUser } = require('../rules/users');

const PERSONAL = 'firstname secondname gender birthday address locality country avatar';
const MAX_MESSAGE_LENGTH = 2000;

json('updateprofile', [`password ${PERSONAL} appUUID`, `${PERSONAL} number postalCode appUUID`], (fields) => {
  const user = caller(fields);
  const wearable = avatars.some(({ id, free }) => id === fields.avatar && (free || user.avatars.includes(id)));
  demand(wearable, 'Vous ne possédez pas cet avatar.');
  if (fields.password) user.passwordHash = newPasswordHash(fields.password);
  for (const key of PERSONAL.split(' ')) user[key] = fields[key];
  user.numero = fields.number ?? user.numero;
  user.postal_code = fields.postalCode ?? user.postal_code;
  pushUser(user);
  return accepted('Profil enregistré.');
});

json('getMailConfirm', 'appUUID', (fields) =>
  accepted(caller(fields).validated ? 'Votre compte est déjà confirmé.' : 'Un e-mail de confirmation vous a été envoyé.'));

json('getleaderboard', 'league skip:int limit:int', ({ league, ...range }) => {
  const ranked = state.users
    .filter((user) => !user.banned && (league === '' || leagueOf(user).id === league))
    .sort((one, other) => other.points - one.points);
  return page('leaderboards', ranked, range, (user) =>
    ({ avatarUser: user.avatar, league: leagueOf(user).id, username: user.username, points: user.points, order: ranked.indexOf(user) + 1 }));
});

event('api:send-message', 'message', signedIn((user, { message }) => {
  demand(message.trim(), 'Votre message est vide.');
  demand(message.length <= MAX_MESSAGE_LENGTH, 'Votre message est trop long.');
  state.messages.push({ from: user.username, date: stamp(), message });
  return accepted('Message reçu.');
}));
