// What a player collects: avatars, leagues, achievements and the week of loot boxes.
const { picture } = require('../core/pictures');
const { avatarPicture, leagueMonkey } = require('../art/monkeys');
const { achievementBadge, leagueBadge } = require('../art/badges');

const avatars = [
  ['jubo', 'Jubo', true, { ground: '#8BCCB3' }],
  ['casquette', 'Casquette', true, { ground: '#FFD75E', hat: 'cap', accent: '#2F6FDE', shirt: '#2F6FDE' }],
  ['fleur', 'Fleur', true, { ground: '#FFB5CB', fur: '#B9743F', hat: 'flower', accent: '#FF5C8A', shirt: '#8E5BD9' }],
  ['bandeau', 'Bandeau', true, { ground: '#8FD0F7', fur: '#6B4630', hat: 'headband', accent: '#F0483E', shirt: '#F0483E' }],
  ['bonnet', 'Bonnet', true, { ground: '#C9B8F5', fur: '#7E8794', hat: 'beanie', accent: '#FF8A3D', shirt: '#17A398' }],
  ['musique', 'Musique', true, { ground: '#FFAE85', fur: '#4E3B35', hat: 'headphones', accent: '#17C3B2', shirt: '#34495E' }],
  ['savant', 'Savant', false, { ground: '#B9E58C', hat: 'scholar', accent: '#FFD700', shirt: '#34495E' }],
  ['star', 'Star', false, { ground: '#FF8FA3', fur: '#C98A3C', hat: 'shades', accent: '#FFD700', shirt: '#FFFFFF' }],
  ['pirate', 'Pirate', false, { ground: '#5BC0CE', fur: '#6B4630', hat: 'pirate', accent: '#D7263D', shirt: '#2B2D42' }],
  ['roi', 'Roi', false, { ground: '#7A5BD6', fur: '#D9A441', hat: 'crown', accent: '#E63956', shirt: '#E63956' }],
].map(([id, name, free, look], index) => ({ id, name, free, image: picture(`avatar-${id}`, () => avatarPicture(look), { inline: index === 0 }) }));

/** `from` is the number of points that opens the league. */
const leagues = [
  ['bronze', 'Bronze', '#E0A070', 0, 'headband'],
  ['argent', 'Argent', '#B8C4D0', 500, 'cap'],
  ['or', 'Or', '#FFCE3A', 1500, 'shades'],
  ['emeraude', 'Émeraude', '#4FD39A', 4000, 'headphones'],
  ['diamant', 'Diamant', '#7FD1FA', 9000, 'crown'],
].map(([id, name, color, from, hat], rank) => ({
  id, name, color, from,
  banana: 2,
  image: picture(`league-${id}`, () => leagueBadge(color, rank), { inline: true }),
  monkey: picture(`league-monkey-${id}`, () => leagueMonkey({ hat, accent: color })),
}));

/** Obtained when the user's `counter` reaches `goal`. */
const achievements = [
  ['premiere-reponse', 'Donner une première bonne réponse', 'triviaGood', 1, '', 'bulb', '#4FB99F'],
  ['savant', 'Donner 25 bonnes réponses', 'triviaGood', 25, 'savant', 'medal', '#5B8DEF'],
  ['buteur', 'Marquer 10 buts', 'butGood', 10, '', 'football', '#3DAE62'],
  ['adroit', 'Marquer 50 paniers', 'panierGood', 50, 'star', 'basketball', '#7A5BD6'],
  ['duelliste', 'Gagner 20 duels', 'nbduelswin', 20, 'pirate', 'trophy', '#E5536B'],
  ['cinephile', 'Regarder 30 vidéos', 'watchedPub', 30, '', 'ticket', '#2BA7C4'],
  ['chanceux', 'Remporter un concours', 'nbconcourswin', 1, '', 'gift', '#F2994A'],
  ['roi', 'Récolter 2 000 bananes', 'totalBananas', 2000, 'roi', 'banana', '#34495E'],
].map(([id, name, counter, goal, avatar, thing, color]) =>
  ({ id, name, counter, goal, avatar, image: picture(`achievement-${id}`, () => achievementBadge(thing, color)) }));

const lootboxes = [2, 3, 5, 7, 10, 15, 25].map((bananas, index) =>
  ({ id: `jour-${index + 1}`, name: `Coffre du jour ${index + 1}`, day: index + 1, bananas }));

module.exports = { avatars, leagues, achievements, lootboxes };
