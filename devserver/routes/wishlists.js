// Wish-list polls. A vote names its question and its answer by their texts.
const { form, json } = require('../core/router');
const { state } = require('../core/store');
const { pair } = require('../core/pictures');
const { accepted, demand, page } = require('../core/replies');
const { wishlists } = require('../content/wishlists');
const { demandSpace } = require('../rules/spaces');
const { byId, caller } = require('../rules/users');

const pollsOf = (spaceId) => wishlists.filter((poll) => poll.space === spaceId);

function pollRecord({ image, id, question, answer, counts }, user) {
  const count = counts.map((others, index) => String(others + state.users.filter(({ votes }) => votes[id] === index).length));
  return { ...pair('image', image), id, question, answer, count, voted: user?.votes[id] !== undefined };
}

json('getwishlists', 'skip:int limit:int appUUID', (fields) =>
  page('questions', pollsOf(''), fields, (poll) => pollRecord(poll, byId(fields.appUUID))));

json('getpartnerwishlists', 'namespace appUUID', ({ namespace, appUUID }) =>
  accepted('', { data: pollsOf(demandSpace(namespace).id).map((poll) => pollRecord(poll, byId(appUUID))) }));

function vote(fields) {
  const user = caller(fields);
  const poll = demand(wishlists.find(({ question }) => question === fields.question), "Cette question n'existe plus.");
  demand(poll.answer.includes(fields.vote), "Cette réponse n'est pas proposée.");
  demand(user.votes[poll.id] === undefined, 'Vous avez déjà voté.');
  user.votes[poll.id] = poll.answer.indexOf(fields.vote);
  return accepted('Merci pour votre vote !', { data: '' });
}

form('vote', 'vote appUUID question', vote);
json('partnerwishlistvote', 'namespace vote question appUUID', vote);
