// The sample accounts, and the invented players whom the computer plays.
const { day } = require('../core/calendar');
const { avatars } = require('./progress');

const NAMES = `Capucine Marius Zelie Gaspard Ninon Timeo Margaux Basile Apolline Noam Romane Ulysse Maelys Anatole Salome
  Ilyes Garance Felix Oceane Sacha Louison Nael Coline Leandre Yasmine Firmin Elise Malo Suzon Octave Ines Grincheux`.split(/\s+/);

const players = NAMES.map((username, index) => ({
  username,
  avatar: avatars[(index * 7 + 9) % avatars.length].id,
  points: Math.round(1530 * 0.86 ** index) * 10,
  refusesDuels: username === 'Grincheux',
}));

const accounts = [
  {
    username: 'jubo', email: 'jubo@jubolark.example', firstname: 'Jubo', secondname: 'Lark', gender: 'Homme', birthday: '1998-04-12',
    address: 'rue des Bananiers', numero: '12', postal_code: '75004', locality: 'Paris', country: 'France',
    bananas: 250, ananas: 12, points: 2340, totalpoints: 3120, totalBananas: 640,
    triviaGood: 42, triviaBad: 11, panierGood: 18, butGood: 14, watchedPub: 9,
    nbduels: 17, nbduelswin: 9, nbduelsdraw: 3, nbduelslost: 5, nbconcours: 6, nbconcourswin: 3,
    namespaces: ['jubolark', 'aubelac'],
    friends: ['lila', 'Capucine', 'Grincheux', ...NAMES.slice(4, 14)],
    purchases: [
      { id: 'achat-1', product: 'aubelac-casquette', code: 'JUBO-7F3A21', status: false },
      { id: 'achat-2', product: 'jubolark-mug', code: 'JUBO-B90C44', status: true },
    ],
    wonContests: ['gagne-casque', 'gagne-ballon', 'gagne-places'],
    tickets: { 'general-console': 2, 'aubelac-maillot': 4 },
    votes: { 'general-ecouter': 0 },
    liked: ['general-2'],
    lootbox: { takenOn: day(-1), day: 2 },
  },
  {
    username: 'lila', email: 'lila@jubolark.example', firstname: 'Lila', secondname: 'Morel', gender: 'Femme', avatar: 'fleur',
    validated: false, bananas: 120, ananas: 4, points: 980, totalBananas: 210, triviaGood: 12, triviaBad: 4,
    namespaces: ['jubolark', 'valbrune', 'aubelac'],
    friends: ['jubo'],
  },
  { username: 'filou', email: 'filou@jubolark.example', avatar: 'bonnet', points: 0, banned: 'triche répétée pendant les duels' },
];

/** The notifications that wait for `jubo`, one of each type. */
const inbox = [
  { id: 'notif-duel', type: 0, from: 'Capucine', desc: 'Invitation en duel', info: 'Je te défie en duel !' },
  { id: 'notif-ami', type: 1, from: 'Marius', desc: "Demande d'ami", info: 'On devient amis ?' },
  { id: 'notif-succes', type: 2, imagedata: 'savant', name: 'Succès', desc: 'Nouveau succès débloqué', info: 'Donner 25 bonnes réponses' },
  { id: 'notif-concours', type: 3, picture: 'aubelac-logo', name: 'Aubelac', desc: 'Nouveau concours', info: 'Un maillot dédicacé est à gagner !' },
  { id: 'notif-accepte', type: 4, from: 'Ninon', desc: 'Nouvelle amitié', info: "J'ai accepté ta demande d'ami." },
  {
    id: 'notif-message', type: 5, imagedata: 'jubo', name: 'Jubo', desc: "Message de l'équipe",
    info: "Merci de faire partie de la tribu ! Reviens chaque jour ouvrir ton coffre : le septième contient 25 bananes.",
  },
];

module.exports = { accounts, players, inbox };
