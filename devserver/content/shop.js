// What bananas buy, and the codes and packs that bring more.
const { picture } = require('../core/pictures');
const { showcase } = require('../art/scenes');
const { spaces } = require('./spaces');
const { sponsorById } = require('./sponsors');

const BANANAS_PER_PINEAPPLE = 10;

/** Key, name, drawing, price, stock. */
const ownShelf = [
  ['mug', 'Mug de Jubo', 'mug', 30, 80],
  ['sac', 'Sac à dos de la tribu', 'bag', 120, 25],
  ['casque', 'Casque audio', 'headphones', 600, 5],
];
const clubShelf = ({ look }) => [
  ['echarpe', 'Écharpe du club', 'scarf', 40, 50],
  ['casquette', 'Casquette brodée', 'cap', 60, 35],
  ['ballon', 'Ballon de match', look.basket ? 'basketball' : 'football', 150, 12],
  ['maillot', 'Maillot domicile', look.basket ? 'vest' : 'jersey', 400, 8],
  ['gourde', 'Gourde collector', 'bottle', 25, 0],
];

const products = spaces.flatMap((space) => (space.id === 'jubolark' ? ownShelf : clubShelf(space)).map(([key, name, thing, price, stock], index) => ({
  id: `${space.id}-${key}`, space: space.id, name, price, stock,
  image: picture(`product-${space.id}-${key}`, () => showcase(thing, space.look)),
  sponsor: sponsorById(space.sponsors[index % space.sponsors.length]).logo,
})));

const promoCodes = new Map([['BANANE10', { bananas: 10 }], ['JOKER', { joker: true }], ['BOOST', { boost: true }]]);

/** Each space has one voucher: its id in capitals. */
const vouchers = spaces.map(({ id }) => ({ code: id.toUpperCase(), space: id, bananas: 15 }));

const packs = new Map([['Zoraza 10R', 10]]);

module.exports = { BANANAS_PER_PINEAPPLE, products, promoCodes, vouchers, packs };
