const assert = require('node:assert/strict');
const { test } = require('node:test');
const { questions } = require('../content/questions');
const { HERE } = require('../content/places');
const { startServer } = require('./harness');

const QUICK = { JUBOLARK_DUEL_START_MS: '0', JUBOLARK_DUEL_GRACE_MS: '50', JUBOLARK_COMPUTER_WAIT_MS: '60000' };

const rightAnswer = (round) => questions.find(({ question }) => question === round.question).correct;
const balances = async (server) => [(await server.user('jubo')).bananas, (await server.user('lila')).bananas];

/** Queues the apps and brings their duel to its start. */
async function startDuel(apps) {
  const found = apps.map((app) => app.next('api:duel-found'));
  for (const app of apps) await app.ask('api:duel-joinqueue', { mise: 2, namespace: 'none' });
  const [duel] = await Promise.all(found);
  const started = apps.map((app) => app.next(`api:duel-start-${duel.hash}`));
  for (const app of apps) app.emit(`api:duel-ready-${duel.hash}`);
  await Promise.all(started);
  return duel;
}

test('the first right answer takes the stake', async (t) => {
  const server = await startServer(t, QUICK);
  const apps = [await server.app('jubo'), await server.app('lila')];
  const cases = [
    { right: [true, true], states: [2, 3], gain: 2 },
    { right: [false, true], states: [3, 2], gain: -2 },
    { right: [false, false], states: [0, 0], gain: 0 },
  ];
  for (const { right, states, gain } of cases) {
    const [jubo, lila] = await balances(server);
    const duel = await startDuel(apps);
    const ends = apps.map((app) => app.next(`api:duel-end-${duel.hash}`));
    for (const [index, app] of apps.entries()) {
      app.emit(`api:duel-answer-${duel.hash}`, { answer: (rightAnswer(duel) + (right[index] ? 0 : 1)) % 4 });
      await app.ask('api:notif-has');
    }
    assert.deepEqual((await Promise.all(ends)).map(({ state }) => state), states);
    assert.deepEqual(await balances(server), [jubo + gain, lila - gain]);
  }
});

test('a player who drops forfeits, and learns it on coming back', async (t) => {
  const server = await startServer(t, QUICK);
  const [jubo, lila] = [await server.app('jubo'), await server.app('lila')];
  const { hash } = await startDuel([jubo, lila]);
  const seen = Promise.all([jubo.next(`api:duel-enemyleave-${hash}`), jubo.next(`api:duel-end-${hash}`)]);
  lila.socket.close();
  assert.equal((await seen)[1].state, 4);

  lila.socket.connect();
  lila.emit('api:heartbeat');
  assert.equal((await lila.next(`api:duel-end-${hash}`)).state, 3);
});

test('a lone player meets the computer, and a duel lost with the server is cancelled at no cost', async (t) => {
  const server = await startServer(t, { ...QUICK, JUBOLARK_COMPUTER_WAIT_MS: '0' });
  const before = await server.app('jubo');
  const bananas = await balances(server);
  const { hash } = await startDuel([before]);
  await server.stop('SIGKILL');
  await server.start();
  const after = Object.assign(await server.app(), { credentials: before.credentials });
  after.emit('api:heartbeat');
  assert.equal((await after.next(`api:duel-end-${hash}`)).state, 1);
  assert.deepEqual(await balances(server), bananas);
});

test('an invitation is refused, cancelled or accepted', async (t) => {
  const server = await startServer(t, QUICK);
  const [jubo, lila] = [await server.app('jubo'), await server.app('lila')];
  async function invite() {
    const received = lila.next('api:notif-receive');
    const { token } = await jubo.ask('api:inviteduel', { invited: lila.credentials.appUUID });
    return { token, id: (await received).notif.id };
  }

  lila.emit('api:notif-deny', { id: (await invite()).id });
  await Promise.all([jubo.next('api:invitedueldeny'), lila.next('api:notif-deny')]);

  const { token, id } = await invite();
  jubo.emit('api:cancelinviteduel', { token });
  await jubo.ask('api:notif-has');
  assert.equal((await lila.ask('api:notif-accept', { id })).success, false);

  lila.emit('api:notif-accept', { id: (await invite()).id });
  const duels = await Promise.all([jubo, lila].map((app) => app.next('api:duel-found')));
  assert.deepEqual(duels.map(({ enemy, mise }) => [enemy.username, enemy.email, mise]), [['lila', undefined, 0], ['jubo', undefined, 0]]);
});

test('a geolocated contest asks its question only on the spot, and the right answer wins a ticket', async (t) => {
  const server = await startServer(t, QUICK);
  const app = await server.app('jubo');
  async function enter(contest) {
    await app.post('check-partner-location', { namespace: 'aubelac', contest, lat: String(HERE.lat), long: String(HERE.long) });
    return app.post('participatecontestpartner', { namespace: 'aubelac', contest, participation: 0 });
  }
  assert.equal((await enter('aubelac-loin')).success, false);

  const { duelquestion: round } = await enter('aubelac-proche');
  app.emit(`api:duel-question-ready-${round.hash}`);
  await app.next(`api:duel-question-start-${round.hash}`);
  app.emit(`api:duel-question-answer-${round.hash}`, { answer: rightAnswer(round) });
  assert.deepEqual(await app.next(`api:duel-question-end-${round.hash}`), { success: true, newTickets: 1, newPercent: 1.4 });
});
