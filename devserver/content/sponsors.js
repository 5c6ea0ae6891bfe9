// Invented sponsors, each with a campaign in the spaces that it backs.
const { picture } = require('../core/pictures');
const { sponsorLogo, sponsorMarker } = require('../art/sponsors');
const { spaces } = require('./spaces');

const sponsors = [
  { id: 'croqsoleil', name: 'Croq’Soleil', motto: 'Le goûter des champions', color: '#C8500A', mark: 'sun' },
  { id: 'claireau', name: 'Claireau', motto: 'La source de l’effort', color: '#1273B8', mark: 'drop' },
  { id: 'velivert', name: 'Vélivert', motto: 'La ville en roue libre', color: '#1E8449', mark: 'leaf' },
  { id: 'pixelune', name: 'Pixelune', motto: 'Jouez jusqu’aux étoiles', color: '#5740C0', mark: 'moon' },
].map((sponsor) => ({
  ...sponsor,
  logo: picture(`sponsor-${sponsor.id}`, () => sponsorLogo(sponsor)),
  marker: picture(`marker-${sponsor.id}`, () => sponsorMarker(sponsor)),
}));

const sponsorById = (id) => sponsors.find((sponsor) => sponsor.id === id);

const campaigns = spaces.flatMap((space) => space.sponsors.map(sponsorById).map((sponsor) => ({
  id: `${space.id}-${sponsor.id}`,
  name: `${sponsor.name} avec ${space.label}`,
  type: 'JuboQuizz & JuboGame',
  sponsor_id: sponsor.id,
  namespace_id: space.id,
  image: sponsor.logo,
})));

const videoCampaign = { id: 'video-croqsoleil', path: '/videos/croqsoleil.mp4', sponsorid: 'croqsoleil', interactive: true, interactivetime: 2, random: false };

module.exports = { sponsors, sponsorById, campaigns, videoCampaign };
