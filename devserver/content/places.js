// Where things are. The developer environments stand at HERE.
const HERE = { lat: 48.8566, long: 2.3522 };

/** Id, name, address, space, sponsor, latitude, longitude, radius in metres. */
const zones = [
  ['zone-parvis', 'Le Parvis des Singes', '1 place des Lianes', 'jubolark', 'croqsoleil', 48.8578, 2.3538, 300],
  ['zone-boutique', 'Boutique du FC Valbrune', '18 rue du Petit-Pont', 'valbrune', 'claireau', 48.8532, 2.3462, 700],
  ['zone-stade', 'Stade des Trois Tours', '2 allée des Buteurs', 'valbrune', 'croqsoleil', 48.8688, 2.3400, 350],
  ['zone-gymnase', 'Gymnase de la Hulotte', '40 avenue des Rebonds', 'aubelac', 'pixelune', 48.8598, 2.3452, 750],
  ['zone-playground', 'Terrain du Lac', '7 quai des Paniers', 'aubelac', 'croqsoleil', 48.8460, 2.3660, 300],
  ['zone-kiosque', 'Kiosque Vélivert', '55 boulevard des Cycles', 'portazur', 'velivert', 48.8650, 2.3680, 250],
  ['zone-taniere', 'La Tanière', '9 passage du Renard-Roux', 'roquefauve', '', 48.8440, 2.3400, 300],
  ['zone-observatoire', 'Halle des Comètes', '3 cours des Étoiles', 'sorvane', 'claireau', 48.8720, 2.3570, 300],
  ['zone-fermee', 'Buvette en travaux', '6 rue des Tribunes', 'valbrune', 'claireau', 48.8520, 2.3600, 200],
].map(([id, name, address, space, sponsor, lat, long, radius]) =>
  ({ id, name, address, space, sponsor, lat, long, radius, city: 'Paris', country: 'France', active: id !== 'zone-fermee', bananas: 5 }));

const NEAR = { lat: 48.8574, long: 2.3535, radius: 500 };
const FAR = { lat: 48.9240, long: 2.3600, radius: 500 };

module.exports = { HERE, NEAR, FAR, zones };
