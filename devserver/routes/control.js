// Control routes for tests and benchmarks. The app itself calls only the store purchase.
const presence = require('../core/presence');
const report = require('../core/report');
const { serve } = require('../core/router');
const { save, state } = require('../core/store');
const { randomId } = require('../core/secrets');
const { day } = require('../core/calendar');
const { accepted, demand, NOT_CONNECTED } = require('../core/replies');
const { news } = require('../content/news');
const { questions } = require('../content/questions');
const { avatars } = require('../content/progress');
const { packs, products } = require('../content/shop');
const { spaces } = require('../content/spaces');
const { announcements, tips } = require('../content/texts');
const { rebuildCatalogue } = require('../rules/catalogues');
const { TYPE, newNotification, notify, sentBy } = require('../rules/notifications');
const { bySession } = require('../rules/sessions');
const { COUNTERS, byName, newUser, pushUser, today, userRecord } = require('../rules/users');

const USER_ADDRESS = /^\/dev\/user\/([^/]+)$/;

const post = (name, handler) => serve('POST', new RegExp(`^/dev/${name}$`), ({ body }) => accepted('', handler(body)));
const named = (username) => demand(byName(String(username ?? '')), `no user "${username}"`);

function describeUser(user) {
  const { passwordHash, sessions, video, ...stored } = user;
  return { ...stored, ...userRecord(user), online: presence.isOnline(user.id) };
}

/** Play counters are patched in the form that the app receives: ["<space>#<count>", …]. */
function patch(user, key, value) {
  if (COUNTERS.includes(key)) {
    today(user)[key] = Object.fromEntries(value.map((entry) => entry.split('#')).map(([id, count]) => [id, Number(count)]));
    return;
  }
  demand(Object.hasOwn(user, key), `a user has no field "${key}" to set`);
  user[key] = value;
}

serve('GET', /^\/dev\/report$/, () => ({ problems: report.problems, requests: report.requests }));
serve('GET', /^\/dev\/questions$/, () => ({ questions }));
serve('GET', USER_ADDRESS, ({ captures: [username] }) => describeUser(named(username)));

serve('POST', USER_ADDRESS, ({ captures: [username], body }) => {
  const user = named(username);
  for (const [key, value] of Object.entries(body)) patch(user, key, value);
  pushUser(user);
  return describeUser(user);
});

post('push', ({ username, event, data }) => {
  if (username) return { delivered: presence.push(named(username).id, event, data) };
  presence.broadcast(event, data ?? {});
});

post('notify', ({ username, notif, ...fields }) => ({ notif: notify(named(username), { ...fields, ...notif }) }));

post('quiet', ({ username, keepAnnouncements }) => {
  const user = named(username);
  user.lootbox.takenOn = day();
  if (!keepAnnouncements) user.seenAnnouncements = announcements.map(({ id }) => id);
});

post('store-purchase', (fields) => {
  const user = demand(bySession(fields), NOT_CONNECTED);
  user.bananas += demand(packs.get(fields.product), "Ce produit n'existe pas.");
  pushUser(user);
});

post('jubohour', ({ value }) => {
  state.jubohour = Boolean(value);
  presence.broadcast('api:update-apihour', { value: state.jubohour });
});

post('maintenance', ({ reason = '' }) => {
  state.maintenance = reason;
});

/** A player whom the computer plays, made to lengthen the lists: ranked below every other. */
function fillerPlayer() {
  const number = state.users.filter((user) => user.filler).length + 1;
  const weakest = Math.min(...state.users.map((user) => user.points));
  const player = newUser({
    username: `Joueur${number}`, computer: true, filler: true, validated: true,
    avatar: avatars[number % avatars.length].id, points: Math.max(0, weakest - 1),
  });
  state.users.push(player);
  return player;
}

/**
 * Lengthens lists until the server stops: the general news, the general gift news and the tips (one loading
 * package each); the leaderboard (`players`), each space's products; and the friends, requests ("notifs") and
 * purchases of `username` (jubo unless told).
 */
post('inflate', ({ username = 'jubo', ...counts }) => {
  for (const [gift, count, prefix] of [[false, counts.news, 'filler'], [true, counts.gifts, 'cadeau-filler']]) {
    const general = news.filter((item) => !item.space && item.gift === gift);
    const pictured = general.filter((item) => item.image);
    for (let n = general.length; n < count; n++) news.push({ ...pictured[n % pictured.length], id: `${prefix}-${n}` });
  }
  while (tips.length < counts.tips) tips.push(`Conseil n° ${tips.length + 1}`);
  rebuildCatalogue('tips');

  while (state.users.filter((user) => !user.banned).length < (counts.players ?? 0)) fillerPlayer();
  for (const space of spaces) {
    const shelf = products.filter((product) => product.space === space.id);
    for (let n = shelf.length; n < (counts.products ?? 0); n++) {
      products.push({ ...shelf[n % shelf.length], id: `${space.id}-filler-${n}`, name: `${shelf[n % shelf.length].name} n° ${n + 1}` });
    }
  }

  const user = named(username);
  const strangers = state.users.filter((other) => other !== user && !other.banned && !user.friends.includes(other.id));
  while (user.friends.length < (counts.friends ?? 0)) {
    const other = strangers.shift() ?? fillerPlayer();
    user.friends.push(other.id);
    if (!other.friends.includes(user.id)) other.friends.push(user.id);
  }
  for (let n = user.notifications.length; n < (counts.notifs ?? 0); n++) {
    const sender = state.users[n % state.users.length];
    user.notifications.push(newNotification({ type: TYPE.friendRequest, ...sentBy(sender), desc: "Demande d'ami", info: 'On devient amis ?' }));
  }
  const onSale = products.filter((product) => product.stock > 0);
  for (let n = user.purchases.length; n < (counts.purchases ?? 0); n++) {
    user.purchases.push({ id: randomId(8), product: onSale[n % onSale.length].id, code: `JUBO-${randomId(3).toUpperCase()}`, status: n % 3 === 0 });
  }
  save();
});
