#pragma once

#include <QString>
#include <optional>

/// A link of the app's own scheme: "jubolark://callback/oauth/jubolark?Page/spaceId".
struct DeepLink {
    QString page, spaceId;

    /// None for a link of another scheme or path, or a malformed one.
    static std::optional<DeepLink> Parse(const QString& url);

    /// Selects the space, signs in again with the first stored pair, and then opens the page.
    /// False when there is no pair, and so no request.
    bool Follow() const;
};
