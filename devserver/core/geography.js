const EARTH_RADIUS_M = 6371000;

const radians = (degrees) => (degrees * Math.PI) / 180;

/** The great-circle distance between two { lat, long }. */
function metresBetween(from, to) {
  const half = Math.sin(radians(to.lat - from.lat) / 2) ** 2
    + Math.cos(radians(from.lat)) * Math.cos(radians(to.lat)) * Math.sin(radians(to.long - from.long) / 2) ** 2;
  return 2 * EARTH_RADIUS_M * Math.asin(Math.sqrt(half));
}

/** Web Mercator: the world is the square from (0, 0), top left, to (1, 1). */
const project = ({ lat, long }) => [(long + 180) / 360, (1 - Math.asinh(Math.tan(radians(lat))) / Math.PI) / 2];

module.exports = { metresBetween, project };
