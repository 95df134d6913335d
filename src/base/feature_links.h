#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/value.h"

namespace base {

// Named entry points into features that land later ("FateStoneCtrl.openMainPanel"). The owning
// feature fills its entries when it is built; until then a call logs once per name and does
// nothing, so callers stay buildable without a stand-in behaviour.
class FeatureLinks {
  public:
    using Fn = std::function<engine::Value(const std::vector<engine::Value>& args)>;

    // The entry's result, or nil when the entry is not filled yet.
    static engine::Value call(const std::string& name, const std::vector<engine::Value>& args = {});
    static void fill(const std::string& name, Fn fn);
    static bool has(const std::string& name);
};

}  // namespace base
