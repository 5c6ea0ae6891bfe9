const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');
const { routes } = require('../core/router');
const { startServer } = require('./harness');

require('../routes/loading');

async function load(server, held) {
  const names = routes.find((route) => route.name === 'loading').fields.map((field) => field.name);
  const { numberToLoad, hash } = await server.post('api/loading', Object.fromEntries(names.map((name) => [name, held[name] ?? ''])));
  return Promise.all(Array.from({ length: numberToLoad }, (_, index) => server.form(`loading/${index}`, { hash })));
}

test('loading sends a catalogue once, and the user only for a valid token', async (t) => {
  const server = await startServer(t);
  const { credentials } = await server.app('jubo');
  const first = Object.fromEntries((await load(server, { ...credentials, appToken: 'forged' })).map(({ key, value }) => [key, value]));
  assert.equal(first.user, 'empty');

  const second = await load(server, { ...first, ...credentials, tipHash: 'old' });
  assert.deepEqual([...new Set(second.map(({ key }) => key))], ['user', 'convertInfo', 'boost', 'announcements', 'tips', 'tipHash']);
  assert.equal(JSON.parse(second[0].value).username, 'jubo');
  assert.doesNotMatch(second[0].value, /password|sessions/i);
});

test('a picture is streamed whole, and no path leaves the media', async (t) => {
  const server = await startServer(t);
  const app = await server.app();
  const chunks = [];
  app.socket.on('api:stream-media', (chunk) => chunks.push(chunk));
  const { products } = await server.post('api/getpartnerproducts', { namespace: 'valbrune' });
  assert.ok((await app.ask('api:get-media', { mediapath: products[0].image })).success);
  assert.match(Buffer.concat(chunks).toString('latin1'), /^.PNG.*IEND.{4}$/s);
  assert.equal((await app.ask('api:get-media', { mediapath: '/videos/../settings.json' })).success, false);
});

test('whatever departs from the protocol is refused and reported, without secrets', async (t) => {
  const server = await startServer(t);
  const app = await server.app('jubo');
  const faults = [
    [() => server.post('api/nothing', {}), /unknown request "nothing"/],
    [() => app.ask('api:nothing'), /unknown event "api:nothing"/],
    [() => server.post('api/login', { username: 'jubo', password: 'secret-word' }), /came as json/],
    [() => server.post('api/getnews', { limit: 10, skip: 0, gift: false }), /came as json \[limit, skip, gift\]/],
    [() => app.post('trivia-answer', { answer: 'true' }), /"answer" must be of type bool/],
    [() => app.socket.emit('api:notif-has', app.credentials) && app.next('api:notif-has'), /no JSON object text/],
  ];
  for (const [send, expected] of faults) {
    assert.equal((await send()).success, false);
    assert.match((await server.request('dev/report')).problems.at(-1), expected);
  }
  assert.doesNotMatch(JSON.stringify(await server.request('dev/report')), new RegExp(`secret-word|${app.credentials.appToken}`));
});

test('the quiz pays once a question, five times a day, and a killed server remembers it', async (t) => {
  const server = await startServer(t);
  const app = await server.app('jubo');
  const { bananas } = await server.user('jubo');
  for (let asked = 1; asked <= 5; asked++) {
    assert.ok((await app.post('trivia-request', { namespace: 'valbrune' })).success);
    const pushed = app.next('api:update-user');
    await app.post('trivia-answer', { answer: true });
    assert.equal((await pushed).bananas, bananas + asked);
    assert.equal((await app.post('trivia-answer', { answer: true })).success, false);
  }
  await server.stop('SIGKILL');
  await server.start();
  assert.ok((await server.form('logintoken', app.credentials)).success);
  assert.ok(!fs.readFileSync(server.stateFile, 'utf8').includes(app.credentials.appToken));
  assert.equal((await app.post('trivia-request', { namespace: 'valbrune' })).success, false);
  assert.ok((await app.post('trivia-request', { namespace: 'aubelac' })).success);
  await server.post('dev/user/jubo', { today: { date: '2020-01-01' } });
  assert.ok((await app.post('trivia-request', { namespace: 'valbrune' })).success);
});
