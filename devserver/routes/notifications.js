// The bell, the list of notifications, and the user's switch.
const { event } = require('../core/router');
const { accepted } = require('../core/replies');
const { notificationRecord } = require('../rules/notifications');
const { signedIn } = require('../rules/sessions');
const { pushUser } = require('../rules/users');

event('api:notif-has', '', (_fields, { user }) => ({ success: user?.unread ?? false, message: '' }));

event('api:notif-get', '', signedIn((user) => {
  user.unread = false;
  return accepted('', { notifs: user.notifications.map(notificationRecord) });
}));

for (const [name, notif] of [['api:notif-on', true], ['api:notif-off', false]]) {
  event(name, '', signedIn((user) => pushUser(Object.assign(user, { notif }))));
}
