// A user's notifications, newest first.
const presence = require('../core/presence');
const { pair, pictures } = require('../core/pictures');
const { randomId } = require('../core/secrets');

const TYPE = { duelInvitation: 0, friendRequest: 1, achievement: 2, picture: 3, friendNews: 4, message: 5 };
const COLORS = ['#FF9F68', '#8BCCB3', '#FFD700', '#8FC7F5', '#C3AEF0', '#F7A8C0'];
const MAX_KEPT = 50;

function newNotification({ type = TYPE.message, ...fields }) {
  const blank = { imagedata: '', imagedata_encoding: '', name: 'Jubo', desc: '', info: '', data: '' };
  return { ...blank, id: randomId(8), type, color: COLORS[type] ?? COLORS[0], ...fields };
}

/** A stored notification names one of the server's pictures in `picture`. */
function notificationRecord({ picture, ...fields }) {
  return picture ? { ...fields, ...pair('imagedata', pictures.get(picture)) } : fields;
}

function notify(user, fields) {
  const notification = newNotification(fields);
  user.notifications = [notification, ...user.notifications].slice(0, MAX_KEPT);
  user.unread = true;
  presence.push(user.id, 'api:notif-receive', { notif: notificationRecord(notification) });
  return notification;
}

function withdraw(user, id) {
  user.notifications = user.notifications.filter((notification) => notification.id !== id);
}

/** The fields that show another player as the sender. */
const sentBy = (sender) => ({ name: sender.username, imagedata: sender.avatar, data: sender.id });

module.exports = { TYPE, newNotification, notificationRecord, notify, withdraw, sentBy };
