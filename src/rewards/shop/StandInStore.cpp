/*
 * Replaces a payment with a yes-or-no question, and on a yes posts a receipt naming the user and
 * the product to the development server.
 */
#include "rewards/shop/StandInStore.h"

#include "platform/services/Services.h"
#include "platform/services/StandInSheet.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"

void StandInStore::Purchase(const QString& product) {
    StandInSheet::Ask("Achat intégré", "Acheter « " + product + " » sans payer ?", [product](bool accepted) {
        if (!accepted) return;
        // The leading slash replaces the endpoint's whole path: a base path of /api/v1/ still
        // gives /dev/store-purchase.
        const QUrl url =
            QUrl(MainManager::Instance()->Endpoints().HTTP_ENDPOINT).resolved(QUrl("/dev/store-purchase"));
        const Json receipt{
            {"appUUID", Config().appUUID}, {"appToken", Config().appToken}, {"product", product}};
        Services::Get<HttpTransport>().Post(url, "application/json", PrintJson(receipt).toUtf8(),
                                            HttpTransport::UsualPatience, HttpTransport::Connection::Fresh,
                                            [](const HTTPOutcome& outcome) {
                                                // No response at all and any status but 200 end in
                                                // the same message; a success shows nothing here.
                                                if (!outcome.response || outcome.response->status != 200)
                                                    Toast::Show("L'achat n'a pas abouti");
                                            });
    });
}
