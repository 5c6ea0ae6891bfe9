// The bell, the list of notifications, the answers to requests, and the user's switch.
const { event } = require('../core/router');
const { accepted, demand } = require('../core/replies');
const { acceptInvitation, befriend, denyInvitation } = require('../rules/friends');
const { TYPE, notificationRecord, withdraw } = require('../rules/notifications');
const { signedIn } = require('../rules/sessions');
const { byId, pushUser } = require('../rules/users');

event('api:notif-has', '', (_fields, { user }) => ({ success: user?.unread ?? false, message: '' }));

event('api:notif-get', '', signedIn((user) => {
  user.unread = false;
  return accepted('', { notifs: user.notifications.map(notificationRecord) });
}));

function takeRequest(user, id) {
  const request = demand(user.notifications.find((notification) => notification.id === id), "Cette demande n'existe plus.");
  withdraw(user, id);
  return { type: request.type, sender: byId(request.data) };
}

event('api:notif-accept', 'id', signedIn((user, { id }) => {
  const { type, sender } = takeRequest(user, id);
  if (sender && type === TYPE.friendRequest) befriend(sender, user);
  if (sender && type === TYPE.duelInvitation) acceptInvitation(id, sender, user);
  return accepted('Demande acceptée.');
}));

event('api:notif-deny', 'id', signedIn((user, { id }) => {
  takeRequest(user, id);
  denyInvitation(id);
  return accepted('Demande refusée.');
}));

for (const [name, notif] of [['api:notif-on', true], ['api:notif-off', false]]) {
  event(name, '', signedIn((user) => pushUser(Object.assign(user, { notif }))));
}
