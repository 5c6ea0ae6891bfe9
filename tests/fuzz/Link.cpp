/*
 * Feeds any text to the deep link parser and checks each link it yields against the text it came
 * from.
 */
#include "Fuzz.h"
#include "accounts/signin/DeepLink.h"

void Fuzz(const QByteArray& input) {
    const QString url = QString::fromUtf8(input);
    const auto link = DeepLink::Parse(url);
    if (!link) return;
    Require(url.contains("jubolark://callback/oauth/jubolark") &&
            url.contains('?' + link->page + '/' + link->spaceId));
    Require(!link->page.contains('/') && !link->spaceId.contains('/'));
}
