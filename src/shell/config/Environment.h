#pragma once

#include "platform/json/Json.h"

enum class ApiType { LOCAL, LOCAL_EIO3, DEVELOPMENT, STAGING, PRODUCTION };

/// The addresses of one environment: "environments/<ApiType>.json" in the assets.
struct Configuration {
    QString type, HTTP_ENDPOINT, SOCKET_IO_ENDPOINT;
};
BOOST_DESCRIBE_STRUCT(Configuration, (), (type, HTTP_ENDPOINT, SOCKET_IO_ENDPOINT))

/// The environment named by the build: "ApplicationConfigData.json" in the assets.
struct AppDataContainer {
    QString env;
};
BOOST_DESCRIBE_STRUCT(AppDataContainer, (), (env))

/// The pages that the app opens in the browser: "links.json" in the assets.
struct ExternalLinks {
    QString facebook, twitter, instagram, terms, privacy;

    static ExternalLinks Get();
};
BOOST_DESCRIBE_STRUCT(ExternalLinks, (), (facebook, twitter, instagram, terms, privacy))

namespace ApiTypeMethods {

/// The developer environment of a build that names none.
constexpr ApiType DefaultApiType = ApiType::LOCAL;

/// The environment that the build names, else `sceneChoice`.
ApiType Select(ApiType sceneChoice = DefaultApiType);
/// Throws, naming the record, when it is missing or lacks an address.
Configuration GetConfiguration(ApiType type);
/// Stand-ins for outside services exist in these environments only.
inline bool IsDeveloper(ApiType type) {
    return type < ApiType::STAGING;
}

}  // namespace ApiTypeMethods
