#pragma once

#include "shell/util/JSONObjectExtensions.h"

/// The data of a reply that carries none.
struct None {};

/// The common reply.
template <class T>
struct RequestResult {
    QString message;
    bool success = false;
    T data{};

    /// Throws when the reply is no object, or a field has the wrong type.
    static RequestResult From(const Json& reply) {
        if (!reply.is_object()) throw Failure("réponse inattendue");
        RequestResult result{OptionalField<QString>(reply, "message"), Field<bool>(reply, "success")};
        if constexpr (!std::is_same_v<T, None>) result.data = OptionalField<T>(reply, "data");
        return result;
    }
};
