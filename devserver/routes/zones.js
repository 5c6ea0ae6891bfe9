// Reward zones, each worth some bananas once a day, and the map's tiles.
const { json, serve } = require('../core/router');
const { pair, rasterise } = require('../core/pictures');
const { accepted, demand } = require('../core/replies');
const { tile } = require('../art/map');
const { HERE, zones } = require('../content/places');
const { sponsorById } = require('../content/sponsors');
const { demandSpace } = require('../rules/spaces');
const { byId, caller, pushUser, today } = require('../rules/users');
const { earn } = require('../rules/wallet');

const MAX_ZOOM = 22;

function listZones(listed, user) {
  const located = listed.map(({ space, sponsor, bananas, ...zone }) => ({
    ...zone,
    namespace: space,
    sponsorid: sponsor,
    used: Boolean(user) && today(user).zones.includes(zone.id),
    ...(sponsor && pair('logo', sponsorById(sponsor).marker)),
  }));
  return accepted('', { located });
}

json('get-located', 'appUUID', ({ appUUID }) => listZones(zones, byId(appUUID)));

json('get-located-partner', 'namespace appUUID', ({ namespace, appUUID }) => {
  const space = demandSpace(namespace);
  return listZones(zones.filter((zone) => zone.space === space.id), byId(appUUID));
});

// The claim carries no position: the app alone decides whether the player is inside.
json('get-located-content', 'namespace id appUUID', (fields) => {
  const user = caller(fields);
  const zone = demand(zones.find(({ id, space, active }) => active && id === fields.id && space === fields.namespace), "Cette zone n'existe pas.");
  demand(!today(user).zones.includes(zone.id), 'Récompense déjà prise.', { taken: true });
  today(user).zones.push(zone.id);
  earn(user, zone.bananas);
  pushUser(user);
  return accepted(`Vous avez gagné ${zone.bananas} bananes !`);
});

serve('GET', /^\/tiles\/(\d+)\/(-?\d+)\/(-?\d+)\.png$/, ({ captures, response }) => {
  const [zoom, x, y] = captures.map(Number);
  if (zoom > MAX_ZOOM || Math.min(x, y) < 0 || Math.max(x, y) >= 2 ** zoom) return void response.writeHead(404).end();
  const png = rasterise(tile(zoom, x, y, HERE));
  response.writeHead(200, { 'Content-Type': 'image/png', 'Content-Length': png.length }).end(png);
});
