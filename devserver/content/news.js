// The news of the product and of each space. Gift news fill the wish-list screens.
const { picture } = require('../core/pictures');
const { story } = require('../art/scenes');
const { spaces } = require('./spaces');
const { players } = require('./people');

const VIDEO = { video: '/videos/entrainement.mp4' };

const scene = (setting, thing, hat, look) =>
  ({ image: picture(['news', setting, thing, hat, look?.emblem].filter(Boolean).join('-'), () => story({ setting, thing, hat, look })) });

const feed = (prefix, space, gift, rows) => rows.map(([title, text, ...details], index) =>
  Object.assign({ id: `${prefix}-${index + 1}`, space, gift, title, text, daysAgo: index * 2, likes: 8 + ((index * 37 + 29) % 90) }, ...details));

const general = feed('general', '', false, [
  ['La saison commence !', "Cinq clubs ont rejoint JuboLark, et chacun a préparé ses quiz, ses duels et ses cadeaux. Entre dans leur espace, réponds aux "
    + "questions du jour et tente ta chance aux jeux de ballon : chaque réussite te rapporte une banane. Tes bananes s'échangent ensuite contre des "
    + 'produits ou des participations aux concours. Et si tu reviens sept jours de suite, un très gros coffre t’attend. À toi de jouer !',
  scene('party', 'trophy', 'crown'), { page: 'HomePartner' }],
  ["Jubo à l'entraînement", 'Jongles, têtes et petits ponts : notre mascotte est prête pour la reprise.', VIDEO],
  ['Le mot de la tribu', 'Vous êtes chaque semaine plus nombreux. <b>Merci</b> pour vos idées, nous les lisons toutes !'],
  ['Aubelac ouvre son parquet', "Cinq ballons par jour t'attendent chez Aubelac Basket. Touche l'image pour y aller.",
    scene('court', 'basketball', 'headband'), { page: 'PartnerHomePanel', pagenamespace: 'Aubelac Basket' }],
  ['Des bananes dans ta ville', 'Les JuboZones sont arrivées : passe par là et repars avec cinq bananes.', scene('park', 'banana', 'cap'), { page: 'MapPanel' }],
  ['Gare au gardien', 'Deux cibles de suite, et le gardien entre en jeu. Sauras-tu le tromper ?', scene('pitch', 'football', 'cap')],
  ['Une console à gagner', 'Le grand concours du mois est ouvert. Trois bananes suffisent pour participer.', scene('party', 'gamepad', 'headphones')],
  ['Défie tes amis', "Les duels entre amis sont le meilleur entraînement avant de miser ses bananes."],
  ['La JuboHour, c’est quoi ?', 'Une heure surprise pendant laquelle tous tes points de ligue comptent double.', scene('party', 'bulb', 'scholar')],
  ['En selle avec Vélivert', 'Notre nouveau partenaire met en jeu un vélo de ville.', scene('park', 'bike', 'beanie')],
  ['La ligue Diamant', 'Ils ne sont qu’une poignée à avoir dépassé 9 000 points. Bientôt toi ?', scene('pitch', 'medal', 'shades')],
  ['Pense à boire !', 'Une gorgée à chaque pause, c’est le secret des fins de match réussies.', scene('court', 'bottle', 'flower')],
  ...players.slice(0, 11).map(({ username }, index) => [
    `À l'honneur : ${username}`, `${username} a enchaîné ${12 + index} bonnes réponses cette semaine. Toute la tribu applaudit !`,
    index % 2 === 0 ? scene('party', 'medal', ['flower', 'cap', 'shades'][index % 3]) : {},
  ]),
]);

function spaceNews({ id, label, look }) {
  const [ground, ball, shirt] = look.basket ? ['court', 'basketball', 'vest'] : ['pitch', 'football', 'jersey'];
  return feed(id, id, false, [
    ['Victoire à domicile !', `Quelle soirée ! Portée par des tribunes pleines, l'équipe ${label} a renversé le match dans les dernières minutes.`,
      scene(ground, ball, 'headband', look), { page: 'GamemodeModal' }],
    ['Le nouveau maillot est là', 'Dessiné avec les supporters, il reprend les couleurs des débuts du club et ajoute un col brodé. Son tissu est '
      + "entièrement recyclé, et chaque exemplaire porte son propre numéro. Les cent premiers seront remis en main propre par les joueurs, samedi "
      + "matin à la boutique. Tu peux aussi l'obtenir ici même contre tes bananes.", scene('party', shirt, 'shades', look)],
    ["Dans les coulisses de l'entraînement", 'Jubo a passé la matinée avec le groupe.', VIDEO],
    ['Billetterie ouverte', 'Les places pour le derby sont en vente. Les abonnés sont prioritaires jusqu’à jeudi.'],
    ['Les jeunes en finale', 'Nos moins de quinze ans joueront le titre dimanche. Venez les encourager !', scene(ground, 'trophy', 'cap', look)],
    ...Array.from({ length: 9 }, (_, index) => [
      `Retour sur la journée ${10 - index}`,
      ['Un succès net, construit dès les premières minutes.', 'Un match serré jusqu’au bout, et beaucoup de cœur.', 'Une défaite dont le groupe saura tirer les leçons.'][index % 3],
    ]),
  ]);
}

const PRIZES = [['gift', 'le colis surprise'], ['ticket', 'deux places'], ['headphones', 'un casque audio'], ['sneaker', 'une paire de baskets']];

const winners = (count, look) => players.slice(0, count).map(({ username }, index) => {
  const [thing, name] = PRIZES[index % PRIZES.length];
  return [`Bravo ${username} !`, `Le tirage au sort a parlé : ${username} remporte ${name}.`, index < PRIZES.length ? scene('party', thing, 'crown', look) : {}];
});

const news = [
  ...general,
  ...feed('cadeau', '', true, winners(13)),
  ...spaces.flatMap(spaceNews),
  ...spaces.flatMap(({ id, look }) => feed(`${id}-cadeau`, id, true, winners(id === 'valbrune' ? 12 : 2, look))),
];

module.exports = { news };
