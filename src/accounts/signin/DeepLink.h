#pragma once

#include <QString>
#include <optional>

/// A link of the app's own scheme: "jubolark://callback/oauth/jubolark?Page/spaceId".
struct DeepLink {
    QString page, spaceId;

    /// None for a link of another scheme or path, or a malformed one.
    static std::optional<DeepLink> Parse(const QString& url);

    /// Signs in again with the first stored pair, in the link's space, and then opens the page. A sign-in
    /// that fails gives back the space that was current. False when there is no pair: no request, no change.
    bool Follow() const;
};
