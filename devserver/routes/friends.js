// The list of friends. Requests and invitations are answered from the notifications.
const { event } = require('../core/router');
const { accepted, demand, page } = require('../core/replies');
const { areFriends, befriend, cancelInvitation, invite } = require('../rules/friends');
const { TYPE, notify, sentBy } = require('../rules/notifications');
const { signedIn } = require('../rules/sessions');
const { byId, byName, cardRecord } = require('../rules/users');

const demandFriend = (user, other) => demand(other && areFriends(user, other) && other, 'Ce joueur ne fait pas partie de vos amis.');

event('api:getfriends', 'skip:int limit:int', signedIn((user, range) => page('friends', user.friends.map(byId), range, cardRecord)));

event('api:addfriend', 'friend', signedIn((user, { friend }) => {
  const other = demand(byName(friend.split('#')[0].trim()), 'Aucun joueur ne porte ce pseudo.');
  demand(other !== user, 'Vous ne pouvez pas vous ajouter vous-même.');
  demand(!areFriends(user, other), `${other.username} fait déjà partie de vos amis.`);
  if (other.computer) {
    befriend(user, other);
  } else {
    demand(!other.notifications.some(({ type, data }) => type === TYPE.friendRequest && data === user.id), 'Votre demande est déjà en attente.');
    notify(other, { type: TYPE.friendRequest, ...sentBy(user), desc: "Demande d'ami", info: 'On devient amis ?' });
  }
  return accepted(`Demande envoyée à ${other.username} !`);
}));

event('api:deletefriend', 'friend', signedIn((user, { friend }) => {
  const other = demandFriend(user, byName(friend));
  user.friends = user.friends.filter((id) => id !== other.id);
  other.friends = other.friends.filter((id) => id !== user.id);
  return accepted(`${other.username} ne fait plus partie de vos amis.`);
}));

event('api:inviteduel', 'invited', signedIn((user, { invited }) =>
  accepted('Invitation envoyée.', { token: invite(user, demandFriend(user, byId(invited))) })));

event('api:cancelinviteduel', 'token', signedIn((user, { token }) => cancelInvitation(user, token)));
