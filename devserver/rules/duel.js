// A duel: the first right answer takes the other's stake. Without a stake it is only training.
const presence = require('../core/presence');
const { Round } = require('./round');
const { cardRecord } = require('./users');
const { earn } = require('./wallet');

const STATE = { draw: 0, cancelled: 1, won: 2, lost: 3, wonByForfeit: 4 };

class Duel extends Round {
  constructor(users, stake) {
    super('api:duel', users);
    this.stake = stake;
  }

  open() {
    super.open();
    const { question, answers, anecdote } = this.question;
    for (const user of this.people) {
      const enemy = cardRecord(this.#enemyOf(user));
      presence.push(user.id, 'api:duel-found', { sid: this.hash, hash: this.hash, enemy, mise: this.stake, question, answers, anecdote });
    }
  }

  cancellation() {
    return this.#info(STATE.cancelled, 0);
  }

  settle({ cancelled, quitter }) {
    if (cancelled) return () => this.cancellation();
    const winner = quitter ? this.#enemyOf(quitter) : this.winner;
    if (this.stake > 0) for (const user of this.people) this.#pay(user, winner);
    if (!winner) return () => this.#info(STATE.draw, 0);
    const victory = quitter ? STATE.wonByForfeit : STATE.won;
    return (user) => this.#info(user === winner ? victory : STATE.lost, this.stake);
  }

  #pay(user, winner) {
    user.nbduels += 1;
    if (!winner) {
      user.nbduelsdraw += 1;
    } else if (user === winner) {
      user.nbduelswin += 1;
      earn(user, this.stake);
    } else {
      user.nbduelslost += 1;
      user.bananas = Math.max(user.bananas - this.stake, 0);
    }
  }

  #enemyOf(user) {
    return this.users.find((other) => other !== user);
  }

  #info(state, amount) {
    const { question, answers, anecdote } = this.question;
    return { state, amount, question, answers, anecdote };
  }
}

module.exports = { Duel };
