#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/value.h"

namespace testing_support {

// A record of the given fields, written in order: record({{"id", Value(1)}, {"name", ...}}).
engine::Value record(std::initializer_list<std::pair<const char*, engine::Value>> fields);

// A JSON list of `n` records, each numbered in `key` by `number(i)` (i from 1), with `fields`
// (JSON members) besides: a server script's list at a given size.
std::string numberedEntries(
    int n, const std::string& key, const std::string& fields = "",
    const std::function<int(int)>& number = [](int i) { return i; });

}  // namespace testing_support
