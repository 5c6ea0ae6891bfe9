// Control routes for tests and benchmarks. The app itself calls only the store purchase.
const presence = require('../core/presence');
const report = require('../core/report');
const { serve } = require('../core/router');
const { state } = require('../core/store');
const { day } = require('../core/calendar');
const { accepted, demand, NOT_CONNECTED } = require('../core/replies');
const { news } = require('../content/news');
const { questions } = require('../content/questions');
const { packs } = require('../content/shop');
const { announcements, tips } = require('../content/texts');
const { rebuildCatalogue } = require('../rules/catalogues');
const { notify } = require('../rules/notifications');
const { bySession } = require('../rules/sessions');
const { COUNTERS, byName, pushUser, today, userRecord } = require('../rules/users');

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

/** Lengthens the general news, the general gift news and the tips (one loading package each) until the server stops. */
post('inflate', (counts) => {
  for (const [gift, count, prefix] of [[false, counts.news, 'filler'], [true, counts.gifts, 'cadeau-filler']]) {
    const general = news.filter((item) => !item.space && item.gift === gift);
    const pictured = general.filter((item) => item.image);
    for (let n = general.length; n < count; n++) news.push({ ...pictured[n % pictured.length], id: `${prefix}-${n}` });
  }
  while (tips.length < counts.tips) tips.push(`Conseil n° ${tips.length + 1}`);
  rebuildCatalogue('tips');
});
