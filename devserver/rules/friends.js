// Friendships, and invitations to a training duel.
const presence = require('../core/presence');
const settings = require('../core/settings');
const { save } = require('../core/store');
const { demand } = require('../core/replies');
const { Duel } = require('./duel');
const { TYPE, notify, sentBy, withdraw } = require('./notifications');
const { Round } = require('./round');

/** The invitations whose host is still waiting, by the id of their notification: { host, guest, timer }. */
const invitations = new Map();

const areFriends = (user, other) => user.friends.includes(other.id);

function link(user, other) {
  if (!areFriends(user, other)) user.friends.unshift(other.id);
}

function befriend(asker, asked) {
  link(asker, asked);
  link(asked, asker);
  notify(asker, { type: TYPE.friendNews, ...sentBy(asked), desc: 'Nouvelle amitié', info: "J'ai accepté ta demande d'ami." });
}

function close(token) {
  const invitation = invitations.get(token);
  if (!invitation) return undefined;
  invitations.delete(token);
  clearTimeout(invitation.timer);
  withdraw(invitation.guest, token);
  save();
  return invitation;
}

function cancelInvitation(host, token) {
  if (invitations.get(token)?.host === host) close(token);
}

/** The computer's players are always ready, however old their invitation. */
function acceptInvitation(token, host, guest) {
  demand(close(token) || host.computer, 'Cette invitation a expiré.');
  setImmediate(() => new Duel([host, guest], 0).open());
}

function denyInvitation(token) {
  const invitation = close(token);
  if (invitation) presence.push(invitation.host.id, 'api:invitedueldeny');
}

/** Gives the invitation's token. */
function invite(host, guest) {
  demand(guest.computer || presence.isOnline(guest.id), `${guest.username} n'est pas en ligne.`);
  demand(!Round.of(guest), `${guest.username} joue déjà un duel.`);
  const { id: token } = notify(guest, { type: TYPE.duelInvitation, ...sentBy(host), desc: 'Invitation en duel', info: 'Je te défie en duel !' });
  const answer = () => (guest.refusesDuels ? denyInvitation(token) : acceptInvitation(token, host, guest));
  invitations.set(token, { host, guest, timer: guest.computer ? setTimeout(answer, settings.JUBOLARK_COMPUTER_WAIT_MS) : undefined });
  return token;
}

presence.on('left', (id) => {
  for (const [token, { host }] of invitations) if (host.id === id) close(token);
});

module.exports = { areFriends, befriend, invite, cancelInvitation, acceptInvitation, denyInvitation };
