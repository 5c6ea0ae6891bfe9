// The products of the partner spaces, and those a user has bought.
const { event, json } = require('../core/router');
const { state } = require('../core/store');
const { pair } = require('../core/pictures');
const { accepted, demand } = require('../core/replies');
const { randomId } = require('../core/secrets');
const { products } = require('../content/shop');
const { signedIn } = require('../rules/sessions');
const { demandSpace } = require('../rules/spaces');
const { caller, pushUser } = require('../rules/users');
const { spend } = require('../rules/wallet');

const productById = (id) => products.find((product) => product.id === id);
const stockOf = (product) => product.stock - (state.sold[product.id] ?? 0);
const picturesOf = (product) => ({ ...pair('image', product.image), ...pair('sponsor', product.sponsor) });

json('getpartnerproducts', 'namespace', ({ namespace }) => {
  const space = demandSpace(namespace);
  const records = products.filter((product) => product.space === space.id).map((product) => ({
    ...picturesOf(product), id: product.id, name: product.name, price: String(product.price), stock: String(stockOf(product)),
  }));
  return accepted('', { products: records });
});

event('api:buypartnerproduct', 'namespace id', signedIn((user, { namespace, id }) => {
  const product = productById(id);
  demand(product?.space === namespace, "Ce produit n'existe pas.");
  demand(stockOf(product) > 0, 'Ce produit est épuisé.');
  spend(user, product.price);
  state.sold[id] = (state.sold[id] ?? 0) + 1;
  user.purchases.unshift({ id: randomId(8), product: id, code: `JUBO-${randomId(3).toUpperCase()}`, status: false });
  pushUser(user);
  return accepted('Achat confirmé ! Votre code vous attend dans vos achats.');
}));

json('getuserproducts', 'appUUID', (fields) => {
  const records = caller(fields).purchases.map(({ id, product: productId, code, status }) => {
    const product = productById(productId);
    return { ...picturesOf(product), id, status, name: product.name, ns: product.space, code };
  });
  return accepted('', { products: records });
});
