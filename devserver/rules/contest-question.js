// The question of a geolocated contest: it costs a pineapple, and the right answer wins a ticket.
const { demand } = require('../core/replies');
const { addTickets, chanceOf, ticketsOf } = require('./contests');
const { Round } = require('./round');
const { pushUser } = require('./users');

const STAKE = 1;

class ContestQuestion extends Round {
  constructor(user, contest) {
    super('api:duel-question', [user]);
    Object.assign(this, { user, contest });
  }

  cancellation() {
    return this.#result(false);
  }

  settle({ cancelled }) {
    if (cancelled) this.user.ananas += STAKE;
    if (this.winner) addTickets(this.user, this.contest, 1);
    return () => this.#result(Boolean(this.winner));
  }

  #result(success) {
    return { success, newTickets: ticketsOf(this.user, this.contest), newPercent: chanceOf(this.user, this.contest) };
  }
}

function openContestQuestion(user, contest) {
  demand(user.ananas >= STAKE, "Vous n'avez pas assez d'ananas !");
  user.ananas -= STAKE;
  const round = new ContestQuestion(user, contest);
  round.open();
  pushUser(user);
  const { question, answers, anecdote } = round.question;
  return { hash: round.hash, mise: STAKE, question, answers, anecdote };
}

module.exports = { openContestQuestion };
