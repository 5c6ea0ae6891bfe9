// Two-answer polls, for the product and for each space.
const { picture } = require('../core/pictures');
const { choice } = require('../art/scenes');
const { spaces } = require('./spaces');

const polls = (prefix, space, rows) => rows.map(([key, question, [left, leftThing], [right, rightThing], counts], index) => ({
  id: `${prefix}-${key}`, space, question, answer: [left, right], counts,
  image: picture(`wish-${leftThing}-${rightThing}`, () => choice(leftThing, rightThing, index)),
}));

const wishlists = [
  ...polls('general', '', [
    ['lot', 'Quel lot pour le prochain concours ?', ['Un vélo', 'bike'], ['Une console', 'gamepad'], [148, 203]],
    ['ecouter', "Qu'emportes-tu pour aller courir ?", ['Un casque', 'headphones'], ['Une gourde', 'bottle'], [211, 97]],
    ['sport', 'Ton sport préféré ?', ['Le football', 'football'], ['Le basket', 'basketball'], [176, 169]],
  ]),
  ...spaces.flatMap(({ id, label, look }) => polls(id, id, [
    ['boutique', `Que veux-tu voir dans la boutique ${label} ?`, ['Une écharpe', 'scarf'], ['Une casquette', 'cap'], [64, 41]],
    ['cadeau', `Quel cadeau ${label} te ferait rêver ?`, ['Un maillot', look.basket ? 'vest' : 'jersey'], ['Des places', 'ticket'], [52, 88]],
  ])),
];

module.exports = { wishlists };
