#pragma once

// Shape, the field names a record layout shares, lives in value.h, so that a record's reads by
// name are inline; this header stays for the modules that name it.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"
