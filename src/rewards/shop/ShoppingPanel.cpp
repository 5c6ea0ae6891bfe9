/*
 * Fetches the bought products each time the screen opens, and finishes the opening only once their
 * tiles are in place.
 */
#include "rewards/shop/ShoppingPanel.h"

#include "rewards/shop/Products.h"
#include "shell/Screens.h"

void ShoppingPanel::OnShow(const Datas&, Callback callback) {
    const auto onResponse = [this, callback](const HTTPResponse& response) {
        const auto products = ArrayField<ProductBought>(response.AsJson(), "products");
        // Clearing waits for the parsed reply, and keeps a second opening from listing the
        // products twice.
        productContainer->Clear();
        for (const ProductBought& product : products)
            product.SpawnInParent(productContainer, productTemplate);
        noProduct->SetActive(products.empty());
        callback();
    };
    Http().SendHTTPRequestAsJSON("getuserproducts", {{"appUUID", Config().appUUID}}, this, onResponse);
}
