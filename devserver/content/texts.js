// Announcements, waiting tips, quotes, and the dressing of the loading screen.
const { picture } = require('../core/pictures');
const { header: drawHeader, story } = require('../art/scenes');

const announcement = (id, name, text, image, max = '') => ({
  id, announcement_name: name, announcement_image: image, announcement_text: text, trigger_version_max: max, trigger_version_min: '',
});

const announcements = [
  announcement('nouvelle-saison', 'La nouvelle saison est lancée !',
    "Cinq clubs t'attendent avec leurs quiz, leurs duels et leurs cadeaux. Récolte des bananes et grimpe de ligue en ligue !",
    picture('announcement-season', () => story({ setting: 'party', thing: 'trophy', hat: 'crown' }), { inline: true })),
  announcement('jubozones', 'Pars à la chasse aux JuboZones',
    'Des bananes sont cachées un peu partout en ville. Ouvre la carte, entre dans une zone et récupère ta récompense chaque jour.', ''),
  announcement('ancienne-version', 'Une mise à jour est disponible', "Cette version de l'application n'est plus prise en charge.", '', '0.0.1'),
];

const tips = [
  'Reviens chaque jour : ton coffre grossit pendant sept jours.',
  'Chaque espace a ses propres questions, vidéos et ballons du jour.',
  'Attrape la banane pendant la vidéo pour gagner un bonus.',
  'Pendant la JuboHour, tes points de ligue comptent double.',
  'Plus tu as de participations, plus tu as de chances de gagner.',
];

const quotes = [
  { quote: 'On ne grimpe pas au bananier en regardant ses pieds.', auteur: 'Jubo' },
  { quote: 'Le plus beau tir est celui que tu oses tenter.', auteur: 'La coach de Valbrune' },
  { quote: 'Une banane partagée a deux fois plus de goût.', auteur: 'Proverbe de la tribu' },
];

module.exports = { announcements, tips, quotes, header: picture('header', drawHeader), loadingColor: '#8BCCB3' };
