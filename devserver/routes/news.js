// The news feeds and their likes.
const { event, json } = require('../core/router');
const { state } = require('../core/store');
const { frenchDate } = require('../core/calendar');
const { pair } = require('../core/pictures');
const { accepted, demand, page } = require('../core/replies');
const { news } = require('../content/news');
const { demandSpace } = require('../rules/spaces');
const { caller } = require('../rules/users');

function newsRecord(item, origin) {
  const whoLiked = state.users.filter((user) => user.liked.includes(item.id)).map((user) => user.id);
  return {
    ...pair('image', item.image),
    id: item.id,
    title: item.title,
    date: frenchDate(-item.daysAgo),
    text: item.text,
    videoURL: item.video ? origin + item.video : '',
    numberLike: item.likes + whoLiked.length,
    whoLiked,
    ...(item.page && { page: item.page }),
    ...(!item.space && { pagenamespace: item.pagenamespace ?? 'Jubolark' }),
  };
}

/** The wish-list screen asks for its first page without `gift`, and means the gift news. */
function feed(space, { gift = true, ...range }, { origin }) {
  const items = news.filter((item) => item.space === space && item.gift === gift);
  return page('news', items, range, (item) => newsRecord(item, origin));
}

const PAGED = 'skip:int limit:int';
const generalFeed = (fields, call) => feed('', fields, call);

json('getnews', [`${PAGED} gift:bool`, `${PAGED} appUUID`], generalFeed);
event('api:getnews', [`${PAGED} gift:bool`, `${PAGED} appUUID`, PAGED], generalFeed);
json('getpartnernews', `${PAGED} namespace gift:bool`, (fields, call) => feed(demandSpace(fields.namespace).id, fields, call));

function like(fields) {
  const user = caller(fields);
  demand(news.some((item) => item.id === fields.actu), "Cette actualité n'existe plus.");
  demand(!user.liked.includes(fields.actu), 'Vous aimez déjà cette actualité.');
  user.liked.push(fields.actu);
  return accepted('Merci pour votre like !');
}

for (const name of ['like-actu', 'like-partner-actu']) json(name, ['actu appUUID', 'actu appUUID namespace'], like);
