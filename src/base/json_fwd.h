// The name of the JSON value, for headers. Only sources that look inside one include "base/json.h".
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace base {

/// Objects keep their members in insertion order.
using Json = nlohmann::ordered_json;

}  // namespace base
