// Taking part in a contest: with bananas, by a question on the spot, by sharing, or with a ball game.
const { json } = require('../core/router');
const { metresBetween } = require('../core/geography');
const { accepted, demand } = require('../core/replies');
const { addTickets, demandOpenContest } = require('../rules/contests');
const { openContestQuestion } = require('../rules/contest-question');
const { ballCounter, demandPlayLeft, demandSpace } = require('../rules/spaces');
const { caller, pushUser, today } = require('../rules/users');
const { spend } = require('../rules/wallet');

const BANANAS_PER_TICKET = 3;
const POSITION = 'namespace contest lat:number long:number appUUID';
const TOO_FAR = 'Vous êtes trop loin du lieu de ce concours !';

/** The user and the contest, once the position that was sent has been accepted. */
function reach(fields) {
  const user = caller(fields);
  const contest = demandOpenContest(fields.contest);
  demand(!contest.place || metresBetween(fields, contest.place) < contest.place.radius, TOO_FAR);
  const { reachedContests } = today(user);
  if (!reachedContests.includes(contest.id)) reachedContests.push(contest.id);
  return { user, contest };
}

json('check-partner-location', POSITION, (fields) => {
  reach(fields);
  return accepted('Vous êtes au bon endroit !');
});

json('join-ar-game', POSITION, (fields) => {
  const { user, contest } = reach(fields);
  demand(contest.type !== 'Normal', "Ce concours n'a pas de jeu.");
  const space = demandSpace(contest.space);
  demandPlayLeft(user, ballCounter(space), space, 'ballons');
  today(user).ballContest = contest.id;
  return accepted('', { scene: space.sceneAR });
});

function participate(fields, offersQuestion) {
  const user = caller(fields);
  const contest = demandOpenContest(fields.contest);
  demand(!contest.place || today(user).reachedContests.includes(contest.id), TOO_FAR);
  if (offersQuestion && contest.place && fields.participation === 0) {
    return accepted('', { duelquestion: openContestQuestion(user, contest) });
  }
  demand(fields.participation > 0, 'Choisissez au moins une participation.');
  spend(user, fields.participation * BANANAS_PER_TICKET);
  addTickets(user, contest, fields.participation);
  pushUser(user);
  return accepted('Votre participation est enregistrée.');
}

json('participatecontest', 'contest participation:int appUUID', (fields) => participate(fields, false));
json('participatecontestpartner', 'namespace contest participation:int appUUID', (fields) => participate(fields, true));

json('sharecontestpartner', 'namespace contest appUUID', (fields) => {
  const user = caller(fields);
  const contest = demandOpenContest(fields.contest);
  demand(contest.shareable, 'Ce concours ne peut pas être partagé.');
  demand(!user.sharedContests.includes(contest.id), 'Vous avez déjà partagé ce concours.');
  user.sharedContests.push(contest.id);
  addTickets(user, contest, 1);
  pushUser(user);
  return accepted('Merci pour le partage : une participation offerte !');
});
