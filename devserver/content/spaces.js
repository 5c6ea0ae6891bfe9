// The product's own space and its invented partners.
const { picture } = require('../core/pictures');
const art = require('../art/spaces');

const FOOTBALL = 'ar_football';
const BASKET = 'ar_basket';
/** The product's mint turns grey in shadow, so its pictures use a deeper one. */
const DEEP_MINT = '#25A57F';

function space(id, label, sceneAR, [colorPrimary, colorSecondary, colorText], emblem, sponsors) {
  const primary = emblem === 'jubo' ? DEEP_MINT : colorPrimary;
  const look = { title: label, primary, secondary: colorSecondary, basket: sceneAR === BASKET, emblem };
  const drawn = (key, options) => [key, picture(`${id}-${key}`, () => art[key](look), options)];
  return {
    id, label, sceneAR, colorPrimary, colorSecondary, colorText, sponsors, look,
    pictures: Object.fromEntries([drawn('logo', { inline: true }), ...['logoBG', 'imageTopBar', 'smallBG', 'fullBG', 'ARBG'].map((key) => drawn(key))]),
    privacy: `En rejoignant l'espace ${label}, vous acceptez que votre pseudo, vos scores et vos participations aux concours `
      + "lui soient transmis pour animer ses jeux et vous remettre vos lots.\n\nVos coordonnées ne servent qu'à la livraison des "
      + 'cadeaux. Elles ne sont jamais vendues, et vous pouvez demander leur suppression à tout moment.',
    sharelink: `https://jubolark.example/espaces/${id}`,
  };
}

const spaces = [
  space('jubolark', 'JuboLark', FOOTBALL, ['#8BCCB3', '#FFD700', '#24342E'], 'jubo', ['croqsoleil', 'velivert', 'pixelune']),
  space('valbrune', 'FC Valbrune', FOOTBALL, ['#1F4FA8', '#FFC83D', '#FFFFFF'], 'tower', ['croqsoleil', 'claireau']),
  space('portazur', 'Racing Portazur', FOOTBALL, ['#08758A', '#FF9A76', '#FFFFFF'], 'sail', ['claireau', 'velivert']),
  space('roquefauve', 'AS Roquefauve', FOOTBALL, ['#B3263A', '#FFD9A0', '#FFFFFF'], 'fox', ['velivert', 'pixelune']),
  space('aubelac', 'Aubelac Basket', BASKET, ['#5B34A8', '#FFB03B', '#FFFFFF'], 'owl', ['pixelune', 'croqsoleil']),
  space('sorvane', 'Comètes de Sorvane', BASKET, ['#B8480F', '#FFE08A', '#FFFFFF'], 'comet', ['claireau', 'pixelune']),
];

const partners = spaces.slice(1);

module.exports = { spaces, partners };
