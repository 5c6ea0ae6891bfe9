// Accounts: their stored form, how they are found, and the record that the app sees.
const presence = require('../core/presence');
const { state, save } = require('../core/store');
const { day, stamp } = require('../core/calendar');
const { demand, NOT_CONNECTED } = require('../core/replies');
const { digest, randomId } = require('../core/secrets');
const { spaces } = require('../content/spaces');
const { leagues } = require('../content/progress');

const DAILY_LIMIT = 5;
const POINTS_PER_LEVEL = 250;
const WELCOME_BANANAS = 20;
const COUNTERS = ['watched', 'playedTrivia', 'playedARBasket', 'playedARFoot'];

const PUBLIC_DEFAULTS = {
  id: '', username: '', email: '', firstname: '', secondname: '', gender: '', birthday: '',
  address: '', numero: '', locality: '', country: '', postal_code: '',
  avatar: 'jubo', points: 0, totalpoints: 0, bananas: WELCOME_BANANAS, ananas: 0,
  oauth: '', oauth_type: 0, oauth_data: '', notif: true,
  nbduels: 0, nbduelswin: 0, nbduelsdraw: 0, nbduelslost: 0, nbconcours: 0, nbconcourswin: 0,
  status: 0, avatars: [], namespaces: ['jubolark'], achievements: [], validated: false,
  jubojoker: '', register_date: '', juboboost: '', code: '',
  totalBananas: 0, triviaGood: 0, triviaBad: 0, panierGood: 0, watchedPub: 0, butGood: 0,
};

const PRIVATE_DEFAULTS = {
  passwordHash: '', sample: false, computer: false, refusesDuels: false, banned: '', fbUUID: '', appleUUID: '',
  sessions: [], friends: [], notifications: [], unread: false, purchases: [], wonContests: [],
  tickets: {}, sharedContests: [], votes: {}, liked: [], usedCodes: [], seenAnnouncements: [],
  lootbox: { takenOn: '', day: 0 }, today: { date: '' }, nextQuestion: 0, triviaOpen: false, video: null, owedEnd: null,
};

function newUser(fields) {
  const code = String(1000 + (parseInt(digest(fields.username).slice(0, 6), 16) % 9000));
  return structuredClone({ ...PUBLIC_DEFAULTS, ...PRIVATE_DEFAULTS, id: randomId(), code, register_date: stamp(), ...fields });
}

const byId = (id) => state.users.find((user) => user.id === id);
const findBy = (key) => (text) => (text ? state.users.find((user) => user[key].toLowerCase() === text.toLowerCase()) : undefined);
const byName = findBy('username');
const byEmail = findBy('email');

/** The user behind an HTTP request, which names them by `appUUID` alone. */
function caller({ appUUID }) {
  const user = byId(appUUID);
  return demand(user && !user.banned && user, NOT_CONNECTED);
}

/** What the user has done today: plays by counter and space, zones claimed, contests reached on foot. */
function today(user) {
  if (user.today.date !== day()) {
    user.today = { date: day(), zones: [], reachedContests: [], ballContest: '', ...Object.fromEntries(COUNTERS.map((counter) => [counter, {}])) };
  }
  return user.today;
}

const plays = (user, counter, spaceId) => today(user)[counter][spaceId] ?? 0;
const countPlay = (user, counter, spaceId) => (today(user)[counter][spaceId] = plays(user, counter, spaceId) + 1);
const leagueOf = (user) => leagues.findLast((league) => user.points >= league.from) ?? leagues[0];

function userRecord(user) {
  const record = Object.fromEntries(Object.keys(PUBLIC_DEFAULTS).map((key) => [key, user[key]]));
  record.level = 1 + Math.floor(user.totalpoints / POINTS_PER_LEVEL);
  record.league = leagueOf(user).id;
  for (const counter of COUNTERS) record[counter] = spaces.map(({ id }) => `${id}#${plays(user, counter, id)}`);
  return record;
}

/** What other players may know of a user. */
function cardRecord(user) {
  const { id, username, points, league, avatar, level } = userRecord(user);
  return { id, username, points, league, avatar, level };
}

const outOfDate = new Set();

/** Sends the user's record to their apps, or as soon as one of them shows up. */
function pushUser(user) {
  save();
  if (!presence.push(user.id, 'api:update-user', userRecord(user))) outOfDate.add(user.id);
}

presence.on('arrived', (id) => outOfDate.delete(id) && pushUser(byId(id)));

module.exports = {
  DAILY_LIMIT, COUNTERS, newUser, byId, byName, byEmail, caller, today, plays, countPlay, leagueOf, userRecord, cardRecord, pushUser,
};
