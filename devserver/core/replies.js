// The shapes that most replies share.
const NOT_CONNECTED = "Vous n'êtes pas connectés";

const accepted = (message, more = {}) => ({ success: true, message, ...more });
const refused = (message, more = {}) => ({ success: false, message, ...more });

/** Ends a handler early; the router answers with the refusal. */
class Refusal extends Error {
  constructor(message, more) {
    super(message);
    this.reply = refused(message, more);
  }
}

function demand(value, message, more) {
  if (!value) throw new Refusal(message, more);
  return value;
}

/** One page of a list under `key`. `limit` is an end position, not a count. */
function page(key, items, { skip, limit }, toRecord) {
  const records = items.slice(Math.max(skip, 0), Math.max(limit, 0)).map((item) => toRecord(item));
  return accepted('', { [key]: records, hasMore: limit < items.length });
}

module.exports = { NOT_CONNECTED, accepted, refused, Refusal, demand, page };
