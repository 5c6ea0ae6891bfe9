// One question played against the server's clock, by two duellists or by one contestant.
const presence = require('../core/presence');
const settings = require('../core/settings');
const { save } = require('../core/store');
const { randomId } = require('../core/secrets');
const { drawQuestion } = require('./questions');
const { byId, pushUser } = require('./users');

const CLOCK_TICKS = 15;

const roundsByUser = new Map();

/**
 * A subclass gives `settle({ cancelled, quitter })`, which pays out and returns a function from a
 * user to their end event, and `cancellation()`, the end event of a round that came to nothing.
 */
class Round {
  hash = randomId(8);
  /** By user, in the order given. */
  answers = new Map();
  #ready = new Set();
  #absences = new Map();
  #timers = new Set();
  #started = false;
  #time = CLOCK_TICKS;

  constructor(prefix, users) {
    Object.assign(this, { prefix, users, question: drawQuestion(users[0]) });
    this.people = users.filter((user) => !user.computer);
  }

  static of = (user) => roundsByUser.get(user.id);

  open() {
    for (const user of this.people) {
      Round.of(user)?.leave(user);
      roundsByUser.set(user.id, this);
      // Should the server stop before the end, this is what the player gets on coming back.
      user.owedEnd = { event: this.#event('end'), data: this.cancellation() };
    }
    this.#after(settings.JUBOLARK_DUEL_READY_MS, () => this.#ready.size < this.people.length && this.#end({ cancelled: true }));
    save();
  }

  ready(user) {
    if (this.#ready.has(user)) return;
    this.#ready.add(user);
    if (this.#ready.size === this.people.length) this.#after(settings.JUBOLARK_DUEL_START_MS, () => this.#start());
  }

  answer(user, index) {
    if (!this.#started || this.answers.has(user)) return;
    this.answers.set(user, index);
    if (this.answers.size === this.users.length) this.#end({});
  }

  leave(user) {
    this.#end(this.#started ? { quitter: user } : { cancelled: true });
  }

  /** The clock waits for a player who has lost the connection, for a while. */
  drop(user) {
    this.#tell('enemyleave', {}, user);
    this.#absences.set(user, this.#after(settings.JUBOLARK_DUEL_GRACE_MS, () => this.leave(user)));
  }

  resume(user) {
    clearTimeout(this.#absences.get(user));
    if (this.#absences.delete(user)) this.#tell('enemyback', {}, user);
  }

  /** The first to give the right answer, if anybody did. */
  get winner() {
    return [...this.answers].find(([, index]) => index === this.question.correct)?.[0];
  }

  #start() {
    if (this.#absences.size > 0) return this.#after(settings.JUBOLARK_DUEL_TICK_MS, () => this.#start());
    this.#started = true;
    this.#tell('start', {});
    this.#tick();
    for (const computer of this.users.filter((user) => user.computer)) {
      const { correct, answers } = this.question;
      const index = Math.random() < settings.JUBOLARK_COMPUTER_SKILL ? correct : (correct + 1) % answers.length;
      this.#after(settings.JUBOLARK_COMPUTER_ANSWER_MS, () => this.answer(computer, index));
    }
  }

  #tick() {
    if (this.#absences.size === 0) this.#tell('clock', { time: this.#time-- });
    if (this.#time < 0) this.#end({});
    else this.#after(settings.JUBOLARK_DUEL_TICK_MS, () => this.#tick());
  }

  #end(how) {
    for (const timer of this.#timers) clearTimeout(timer);
    const endFor = this.settle(how);
    for (const user of this.people) {
      roundsByUser.delete(user.id);
      user.owedEnd = { event: this.#event('end'), data: endFor(user) };
      // The result modal reads the balance when it opens, so the user goes out first.
      pushUser(user);
      sendOwedEnd(user);
    }
  }

  #event(name) {
    return `${this.prefix}-${name}-${this.hash}`;
  }

  #tell(name, data, except) {
    for (const user of this.people) if (user !== except) presence.push(user.id, this.#event(name), data);
  }

  #after(milliseconds, action) {
    const timer = setTimeout(action, milliseconds);
    this.#timers.add(timer);
    return timer;
  }
}

function sendOwedEnd(user) {
  if (user.owedEnd && presence.push(user.id, user.owedEnd.event, user.owedEnd.data)) user.owedEnd = null;
  save();
}

presence.on('left', (id) => roundsByUser.get(id)?.drop(byId(id)));
presence.on('arrived', (id) => (roundsByUser.has(id) ? roundsByUser.get(id).resume(byId(id)) : sendOwedEnd(byId(id))));

module.exports = { Round };
