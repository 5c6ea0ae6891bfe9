// The state of a server that has never run.
const { accounts, players, inbox } = require('../content/people');
const { achievements } = require('../content/progress');
const { digest } = require('../core/secrets');
const { newNotification, sentBy } = require('./notifications');
const { newUser } = require('./users');

const idOf = (username) => digest(`sample:${username}`).slice(0, 32);

function sampleUser({ friends = [], ...fields }) {
  const user = newUser({ id: idOf(fields.username), validated: true, totalpoints: fields.points, friends: friends.map(idOf), ...fields });
  const obtained = achievements.filter(({ counter, goal }) => user[counter] >= goal);
  user.achievements = obtained.map(({ id }) => id);
  user.avatars = obtained.map(({ avatar }) => avatar).filter(Boolean);
  return user;
}

function initialState() {
  const users = [
    ...accounts.map((fields) => sampleUser({ ...fields, sample: true })),
    ...players.map((fields) => sampleUser({ ...fields, computer: true })),
  ];
  const named = (username) => users.find((user) => user.username === username);
  Object.assign(named('jubo'), {
    unread: true,
    notifications: inbox.map(({ from, ...fields }) => newNotification({ ...(from && sentBy(named(from))), ...fields })),
  });
  return { users, loadings: [], sold: {}, messages: [], maintenance: '', jubohour: false };
}

module.exports = { initialState };
