#pragma once

#include "platform/json/Json.h"

/// How many bananas a pineapple costs.
struct ConvertInfo {
    int bananatoanana = 0;
};
BOOST_DESCRIBE_STRUCT(ConvertInfo, (), (bananatoanana))
