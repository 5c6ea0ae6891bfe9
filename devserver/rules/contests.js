// Contests: their dates, which follow the calendar so that every state is always on show, and their tickets.
const { state } = require('../core/store');
const { inDays, monthStart } = require('../core/calendar');
const { pair } = require('../core/pictures');
const { demand } = require('../core/replies');
const { contests } = require('../content/contests');
const { leagues } = require('../content/progress');

const ticketsOf = (user, contest) => user?.tickets[contest.id] ?? 0;

/** In percent, to one decimal. */
function chanceOf(user, contest) {
  const total = state.users.reduce((sum, other) => sum + ticketsOf(other, contest), contest.otherTickets);
  return Math.round((1000 * ticketsOf(user, contest)) / total) / 10;
}

function addTickets(user, contest, count) {
  if (ticketsOf(user, contest) === 0) user.nbconcours += 1;
  user.tickets[contest.id] = ticketsOf(user, contest) + count;
}

function demandOpenContest(id) {
  const contest = demand(contests.find((candidate) => candidate.id === id), "Ce concours n'existe pas.");
  demand(!(contest.starts > 0), "Le concours n'a pas encore commencé !");
  demand(contest.ends > 0, 'Le concours est terminé !');
  return contest;
}

function contestRecord(contest, user) {
  return {
    ...pair('image', contest.image),
    id: contest.id,
    name: contest.name,
    dateStart: contest.starts === undefined ? monthStart() : inDays(contest.starts),
    dateEnd: inDays(contest.ends),
    leagues: leagues.map(({ id }) => id),
    winner: user?.wonContests.includes(contest.id) ? user.id : '',
    type: contest.type,
    numberParticipation: ticketsOf(user, contest),
    percentChance: chanceOf(user, contest),
    ns: contest.space,
    localisationactive: Boolean(contest.place),
    shareable: contest.shareable,
    shared: user?.sharedContests.includes(contest.id) ?? false,
  };
}

module.exports = { ticketsOf, chanceOf, addTickets, demandOpenContest, contestRecord };
