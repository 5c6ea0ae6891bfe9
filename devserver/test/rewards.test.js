const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');
const { spaces } = require('../content/spaces');
const { startServer } = require('./harness');

test('bananas move by the right amount, once, and never on a refusal', async (t) => {
  const server = await startServer(t);
  const app = await server.app('jubo');
  const video = await app.post('request-regie', { namespace: 'aubelac' });
  const view = (display, token) => ['view-regie', { campaign_id: video.campaign.id, display, token }];
  const tickets = (contest, participation) => ['participatecontest', { contest, participation }];
  const buy = (product) => ['api:buypartnerproduct', { namespace: 'aubelac', id: `aubelac-${product}` }];
  const ball = (succeed) => ['ar-useball', { namespace: 'aubelac', succeed }];
  const REFUSED = null;
  const twice = (step, change) => [[step, change], [step, REFUSED]];

  const steps = [
    [['get-lootbox', { id: 'jour-7' }], REFUSED],
    ...twice(['get-lootbox', { id: 'jour-3' }], 5),
    ...twice(['get-located-content', { namespace: 'jubolark', id: 'zone-parvis' }], 5),
    ...twice(['shop-usepromo', { promo: 'banane10' }], 10),
    [view('normale', video.tokennormal), REFUSED],
    ...twice(view('normal', video.tokennormal), 1),
    [tickets('general-console', 2), -6],
    [tickets('general-console', -2), REFUSED],
    [tickets('general-termine', 1), REFUSED],
    [tickets('general-bientot', 1), REFUSED],
    [buy('echarpe'), -40],
    [buy('maillot'), REFUSED],
    [buy('gourde'), REFUSED],
    [['api:convert-banana', { banana: 20 }], -20],
    [['api:convert-banana', { banana: -10 }], REFUSED],
    [ball(true), 1], [ball(false), 0], [ball(false), 0], [ball(false), 0],
    ...twice(ball(true), 1),
  ];
  let { bananas } = await server.user('jubo');
  for (const [[name, fields], change] of steps) {
    const reply = await (name.startsWith('api:') ? app.ask(name, fields) : app.post(name, fields));
    bananas += change ?? 0;
    assert.deepEqual([reply.success, (await server.user('jubo')).bananas], [change !== REFUSED, bananas], `${name} ${JSON.stringify(fields)}`);
  }
  assert.deepEqual((await server.request('dev/report')).problems, []);
});

test('accounts: hashed passwords, unique names, bans, logout and outside sign-in', async (t) => {
  const server = await startServer(t);
  const app = await server.app();
  const register = (username) => server.form('register', { username, password: 'liane2024', avatar: 'roi', email: `${username}@a.example`, parrain: '' });
  assert.equal((await register('JUBO')).success, false);
  assert.ok((await register('nouveau')).success);
  assert.equal((await server.user('nouveau')).avatar, 'jubo');
  assert.doesNotMatch(fs.readFileSync(server.stateFile, 'utf8'), /liane2024/);

  assert.match((await app.signIn('filou')).message, /^banned#.+#$/);
  assert.equal((await app.signIn('nouveau')).success, false);
  assert.equal((await app.signIn('Capucine', '')).success, false);
  assert.ok((await app.signIn('nouveau', 'liane2024')).success);
  await app.ask('api:logout');
  assert.equal((await server.form('logintoken', app.credentials)).success, false);

  const facebook = { fbToken: 'any', fbUUID: '42' };
  assert.equal((await server.post('api/fblogin', facebook)).data, 'register');
  await server.form('fbregister', { username: 'visage', email: '', avatar: 'fleur', parrain: '', ...facebook });
  assert.match((await server.post('api/fblogin', facebook)).data, /^\w+###\w+$/);
});

test('a clip is served in ranges', async (t) => {
  const server = await startServer(t);
  const whole = fs.readFileSync(`${__dirname}/../clips/entrainement.mp4`);
  const get = (range) => fetch(`${server.origin}/videos/entrainement.mp4`, { headers: { range } });
  for (const [range, bytes] of [['bytes=4-7', whole.subarray(4, 8)], ['bytes=100-', whole.subarray(100)], ['bytes=-5', whole.subarray(-5)]]) {
    assert.deepEqual(Buffer.from(await (await get(range)).arrayBuffer()), bytes);
  }
  assert.equal((await get(`bytes=${whole.length}-`)).status, 416);
});

test("each space's text is readable on its colour", () => {
  function luminance(color) {
    const [red, green, blue] = color.match(/\w\w/g).map((hex) => parseInt(hex, 16) / 255)
      .map((value) => (value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4));
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue + 0.05;
  }
  for (const { id, colorPrimary, colorText } of spaces) {
    const ratio = luminance(colorPrimary) / luminance(colorText);
    assert.ok(Math.max(ratio, 1 / ratio) >= 4.5, id);
  }
});

test('inflate makes every long list as long as asked, each row once, for its pages to come in turn', async (t) => {
  const server = await startServer(t);
  const app = await server.app('jubo');
  const rows = 500;
  await server.post('dev/inflate', { players: rows, friends: rows, products: rows, notifs: rows, purchases: rows });

  const paged = async (ask, key) => {
    const names = [];
    for (let skip = 0; ; skip += 10) {
      const reply = await ask({ skip, limit: skip + 10 });
      names.push(...reply[key].map((row) => row.id ?? row.username));
      if (!reply.hasMore) return names;
    }
  };
  const ranked = await paged((range) => server.post('api/getleaderboard', { league: '', ...range }), 'leaderboards');
  const friends = await paged((range) => app.ask('api:getfriends', range), 'friends');
  // Five hundred friends and jubo make one player more.
  assert.deepEqual([ranked.length, new Set(ranked).size], [rows + 1, rows + 1]);
  assert.deepEqual([friends.length, new Set(friends).size], [rows, rows]);
  assert.ok(!friends.includes(app.credentials.appUUID), 'jubo is no friend of his own');
  assert.equal((await server.post('api/getpartnerproducts', { namespace: 'aubelac' })).products.length, rows);
  assert.equal((await app.ask('api:notif-get')).notifs.length, rows);
  assert.equal((await app.post('getuserproducts')).products.length, rows);
  assert.deepEqual((await server.request('dev/report')).problems, []);
});
