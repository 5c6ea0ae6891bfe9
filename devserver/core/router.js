// The table of requests and events. Each declares its transport and its ordered fields, and
// anything else the app sends is reported as a problem.
const report = require('./report');
const store = require('./store');
const { Refusal, refused } = require('./replies');

const TYPES = {
  text: (value) => typeof value === 'string',
  int: Number.isInteger,
  bool: (value) => typeof value === 'boolean',
  number: (value) => ['string', 'number'].includes(typeof value) && value !== '' && Number.isFinite(Number(value)),
};
const CREDENTIALS = ['appToken', 'appUUID'];

const routes = [];
const pages = [];

/** Reads "skip:int limit:int appUUID"; a field without a type is a text. */
function parseFields(transport, text) {
  const words = text.split(/\s+/).filter(Boolean);
  if (transport === 'event') words.push(...CREDENTIALS.filter((name) => !words.includes(name)));
  return words.map((word) => word.split(':')).map(([name, type = 'text']) => ({ name, type }));
}

/**
 * Declares a route. A name that ends in "*" matches any suffix. `fields` is one field list or an
 * array of alternatives. The handler gets (fields, call) and returns the reply, or nothing.
 */
const declare = (transport) => (name, fields, handler) => {
  for (const list of [fields].flat()) routes.push({ transport, name, fields: parseFields(transport, list), handler });
};

/** Declares an address outside the API. The handler gets ({ captures, body, request, response }). */
const serve = (method, pattern, handler) => pages.push({ method, pattern, handler });

const matches = (route, name) => (route.name.endsWith('*') ? name.startsWith(route.name.slice(0, -1)) : route.name === name);
const describe = (transport, names) => `${transport} [${names.join(', ')}]`;
const namesOf = (route) => route.fields.map((field) => field.name);

function findRoute(transport, name, fields) {
  const named = routes.filter((route) => matches(route, name));
  if (named.length === 0) return { fault: `unknown ${transport === 'event' ? 'event' : 'request'} "${name}"` };

  const got = describe(transport, Object.keys(fields));
  const shapes = named.map((route) => describe(route.transport, namesOf(route)));
  const route = named[shapes.indexOf(got)];
  if (!route) return { fault: `"${name}" came as ${got}, expected ${shapes.join(' or ')}` };

  const wrong = route.fields.find((field) => !TYPES[field.type](fields[field.name]));
  return wrong ? { fault: `"${name}": the field "${wrong.name}" must be of type ${wrong.type}` } : { route };
}

/** Runs one request or event and saves what it changed. Gives its HTTP status and its reply. */
function dispatch(transport, name, fields, call) {
  const readable = fields !== null && typeof fields === 'object' && !Array.isArray(fields);
  report.request(name, readable ? fields : {});
  const { route, fault } = readable ? findRoute(transport, name, fields) : { fault: `"${name}" carries no JSON object text` };
  if (fault) {
    report.problem(fault);
    return { status: 400, reply: refused('Requête invalide.') };
  }
  try {
    return { status: 200, reply: route.handler(fields, { ...call, suffix: name.slice(route.name.length - 1) }) };
  } catch (error) {
    if (error instanceof Refusal) return { status: 200, reply: error.reply };
    report.problem(`"${name}" failed: ${error.stack}`);
    return { status: 500, reply: refused('Erreur du serveur.') };
  } finally {
    store.save();
  }
}

/** The parsed text, or null when it is not a JSON text. */
function parseJson(text) {
  try {
    return typeof text === 'string' ? JSON.parse(text) : null;
  } catch {
    return null;
  }
}

module.exports = { form: declare('form'), json: declare('json'), event: declare('event'), serve, routes, pages, dispatch, parseJson };
