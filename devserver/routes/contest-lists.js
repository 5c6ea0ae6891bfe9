// The lists of contests. A guest sees them without tickets.
const { json } = require('../core/router');
const { page } = require('../core/replies');
const { contests } = require('../content/contests');
const { contestRecord } = require('../rules/contests');
const { demandSpace } = require('../rules/spaces');
const { byId } = require('../rules/users');

function list(fields, keep) {
  const user = byId(fields.appUUID);
  const kept = contests.filter((contest) => keep(contest, user));
  return page('contests', kept, { skip: 0, limit: Infinity, ...fields }, (contest) => contestRecord(contest, user));
}

json('getcontests', 'appUUID', (fields) => list(fields, (contest) => contest.list === 'general'));

json('getpartnercontests', ['namespace skip:int limit:int appUUID', 'skip:int limit:int namespace appUUID'], (fields) => {
  const space = demandSpace(fields.namespace);
  return list(fields, (contest) => contest.list === 'partner' && contest.space === space.id);
});

json('getcontestswinner', 'skip:int limit:int appUUID', (fields) => list(fields, (contest, user) => user?.wonContests.includes(contest.id)));
