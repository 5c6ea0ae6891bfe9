// The loading protocol: the app says which catalogues it holds, then fetches the rest one package at a time.
const { form, json } = require('../core/router');
const { state } = require('../core/store');
const { demand } = require('../core/replies');
const { randomId } = require('../core/secrets');
const { announcements } = require('../content/texts');
const { BANANAS_PER_PINEAPPLE } = require('../content/shop');
const { catalogue, staleCatalogues } = require('../rules/catalogues');
const { bySession } = require('../rules/sessions');
const { byId, userRecord } = require('../rules/users');

const CONFIGURATION_FIELDS = `appConnected appToken appUUID fbToken fbUUID appleToken appleUUID accept tutorial
  isBasketToggleTrue togglePosition togglePositionHash user convertInfo currentNamespace currentContest announcements
  namespaces namespaceHash avatars avatarHash lootboxes lootboxHash leagues leagueHash achievements achievementHash
  sponsors sponsorHash sponsorscampaigns sponsorCampaignHash tips tipHash boost loadingBackgrounds loadingBackgroundHash
  applicationHeaders applicationHeaderHash`;
const MAX_RUNS_KEPT = 20;

/** "empty" makes the app forget what the field held. */
const packageOf = (key, record) => ({ key, value: record ? JSON.stringify(record) : 'empty' });

/** The packages that have no hash and go out at every loading, each written only when asked for. */
function personalPackages(run) {
  const user = byId(run.userId);
  const due = announcements.filter(({ id }) => run.announcements.includes(id));
  return [
    () => packageOf('user', user && userRecord(user)),
    () => packageOf('convertInfo', { bananatoanana: BANANAS_PER_PINEAPPLE }),
    () => packageOf('boost', { jubojoker: user?.jubojoker ?? '', juboboost: user?.juboboost ?? '', jubohour: state.jubohour }),
    ...(due.length > 0 ? due : [null]).map((announcement) => () => packageOf('announcements', announcement)),
  ];
}

const packagesOf = (run) => personalPackages(run).concat(...run.catalogues.map((key) => catalogue(key).packages));

json('loading', CONFIGURATION_FIELDS, (fields) => {
  const user = bySession(fields);
  const run = {
    hash: randomId(),
    userId: user?.id ?? '',
    announcements: user ? announcements.map(({ id }) => id).filter((id) => !user.seenAnnouncements.includes(id)) : [],
    catalogues: staleCatalogues(fields),
  };
  // Runs are stored, so that one under way goes on after a restart of the server.
  state.loadings = [...state.loadings, run].slice(-MAX_RUNS_KEPT);
  return { numberToLoad: packagesOf(run).length, hash: run.hash };
});

form('loading/*', 'hash', ({ hash }, { suffix }) => {
  const run = demand(state.loadings.find((candidate) => candidate.hash === hash), 'Chargement inconnu.');
  const found = demand(/^\d+$/.test(suffix) && packagesOf(run)[Number(suffix)], 'Paquet inconnu.');
  return typeof found === 'function' ? found() : found;
});
