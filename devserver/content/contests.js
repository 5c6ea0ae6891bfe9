// Contests in every state. `starts` and `ends` are days from now; without `starts`, a contest began with the month.
const { picture } = require('../core/pictures');
const { prize } = require('../art/scenes');
const { FAR, NEAR } = require('./places');
const { spaces, partners } = require('./spaces');

const [own] = spaces;

const contestsOf = (list, prefix, space, rows) => rows.map(([key, name, thing, details], index) => ({
  id: `${prefix}-${key}`, list, space: space.id, name, type: 'Normal', ends: 12, shareable: false, otherTickets: 40 + 15 * index,
  image: picture(`contest-${prefix}-${key}`, () => prize(thing, space === own ? index : space.look)),
  ...details,
}));

const general = contestsOf('general', 'general', own, [
  ['console', 'Une console de jeux', 'gamepad'],
  ['velo', 'Un vélo de ville', 'bike', { starts: -9, ends: 2 }],
  ['proche', 'Le trésor du Parvis', 'gift', { place: NEAR }],
  ['loin', 'Le trophée du bout de la ville', 'trophy', { place: FAR }],
  ['bientot', 'Une paire de baskets', 'sneaker', { starts: 3, ends: 20 }],
  ['termine', 'Un casque audio', 'headphones', { starts: -40, ends: -2 }],
]);

const ownSpace = contestsOf('partner', own.id, own, [
  ['casque', 'Un casque sans fil', 'headphones'],
  ['baskets', 'Des baskets de course', 'sneaker', { ends: 2 }],
  ['surprise', 'Le colis surprise de Jubo', 'gift', { place: NEAR, shareable: true }],
  ['velo', 'Un vélo Vélivert', 'bike'],
]);

const ballOf = ({ look }) => (look.basket ? 'basketball' : 'football');

const clubs = partners.flatMap((space) => contestsOf('partner', space.id, space, [
  ['maillot', 'Un maillot dédicacé', space.look.basket ? 'vest' : 'jersey'],
  ['places', 'Deux places pour le derby', 'ticket', { starts: -9, ends: 2 }],
  ['proche', 'Le cadeau du jour de match', 'gift', { place: NEAR, shareable: true }],
  ['loin', 'Le sac du déplacement', 'bag', { place: FAR }],
  ['jeu', 'Le défi du ballon', ballOf(space), { type: 'AR', place: NEAR }],
  ['bientot', 'Une soirée avec la coupe', 'trophy', { starts: 3, ends: 20 }],
  ['termine', 'Une écharpe collector', 'scarf', { starts: -40, ends: -2 }],
]));

const PAST = { starts: -90, ends: -60 };

/** Enough past contests to give one club a second page. */
const archive = contestsOf('partner', 'valbrune', partners[0], [
  ['casquette', 'Une casquette signée', 'cap', PAST],
  ['gourde', 'La gourde du capitaine', 'bottle', PAST],
  ['medaille', 'La médaille du centenaire', 'medal', PAST],
  ['crampons', 'Les chaussures du buteur', 'sneaker', PAST],
  ['mug', 'Le mug du vestiaire', 'mug', PAST],
]);

const won = contestsOf('won', 'gagne', own, [
  ['casque', 'Un casque audio', 'headphones', PAST],
  ['ballon', 'Un ballon dédicacé', 'basketball', PAST],
  ['places', 'Deux places pour la finale', 'ticket', PAST],
]);

module.exports = { contests: [...general, ...ownSpace, ...clubs, ...archive, ...won] };
