// The catalogues that the app stores, in the form that the loading protocol sends them.
const { pair } = require('../core/pictures');
const { digest } = require('../core/secrets');
const { spaces } = require('../content/spaces');
const { sponsors, campaigns } = require('../content/sponsors');
const { avatars, leagues, achievements, lootboxes } = require('../content/progress');
const { tips, header, loadingColor } = require('../content/texts');

const ALWAYS = { starting_date: '2020-01-01T00:00:00.000Z', ending_date: '2100-01-01T00:00:00.000Z', active: true };

const avatarRecord = ({ id, name, image, free }) => ({ id, name, ...pair('image', image), free });

function spaceRecord({ pictures, id, label, sceneAR, colorPrimary, colorSecondary, colorText, privacy, sharelink, sponsors }) {
  const pairs = Object.entries(pictures).map(([key, source]) => pair(key, source));
  return Object.assign({}, ...pairs, { id, label, sceneAR, colorPrimary, colorSecondary, colorText, privacy, sharelink, sponsors });
}

/** By configuration field: the field that holds its hash, and how to list its records. */
const CATALOGUES = {
  togglePosition: ['togglePositionHash', () => [{ isBasket: false }]],
  namespaces: ['namespaceHash', () => spaces.map(spaceRecord)],
  avatars: ['avatarHash', () => avatars.map(avatarRecord)],
  lootboxes: ['lootboxHash', () => lootboxes],
  leagues: ['leagueHash', () => leagues.map(({ image, monkey, id, name, color, banana }) =>
    ({ ...pair('image', image), ...pair('monkeyimage', monkey), id, name, color, banana }))],
  achievements: ['achievementHash', () => achievements.map(({ image, id, name, avatar }) => ({ ...pair('image', image), id, name, avatar }))],
  sponsors: ['sponsorHash', () => sponsors.map(({ id, name }) => ({ id, name }))],
  sponsorscampaigns: ['sponsorCampaignHash', () => campaigns.map(({ image, ...fields }) => ({ ...fields, ...pair('image', image) }))],
  tips: ['tipHash', () => tips.map((text, index) => ({ id: `tip-${index + 1}`, text }))],
  loadingBackgrounds: ['loadingBackgroundHash', () => [{ id: 'menthe', ...ALWAYS, color: loadingColor }]],
  applicationHeaders: ['applicationHeaderHash', () => [{ id: 'jubolark', ...ALWAYS, ...pair('image', header) }]],
};

const built = new Map();

/** A catalogue's hash and its packages: one for each record, then one for the hash. */
function catalogue(key) {
  if (!built.has(key)) {
    const [hashField, list] = CATALOGUES[key];
    const values = list().map((record) => JSON.stringify(record));
    const hash = digest(values.join()).slice(0, 16);
    const packages = [...values.map((value) => ({ key, value })), { key: hashField, value: JSON.stringify(hash) }];
    built.set(key, { hashField, hash, packages });
  }
  return built.get(key);
}

/** The catalogues whose hash the app does not hold. It may send a hash back with its quotes. */
const staleCatalogues = (fields) => Object.keys(CATALOGUES).filter((key) => {
  const { hashField, hash } = catalogue(key);
  return fields[hashField].replaceAll('"', '') !== hash;
});

module.exports = { catalogue, staleCatalogues, avatarRecord, rebuildCatalogue: (key) => built.delete(key) };
