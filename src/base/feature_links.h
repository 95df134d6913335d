#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace base {

// Named entry points into features that land later ("FateStoneCtrl.openMainPanel"). The owning
// feature fills its entries in its set-up (a controller's config()); until then a call logs once
// per name and does nothing, so callers stay buildable without a stand-in behaviour. A director
// reset drops every entry.
class FeatureLinks {
  public:
    using Fn = std::function<engine::Value(const std::vector<engine::Value>& args)>;

    // The entry's result, or nil when the entry is not filled yet.
    static engine::Value call(const std::string& name, const std::vector<engine::Value>& args = {});
    static void fill(const std::string& name, Fn fn);
    static bool has(const std::string& name);
    // Drops every entry (a director reset does this: owners fill theirs again in their set-up).
    static void clear();

    // A link a hot caller asks about often (a cell at every refill): it knows whether the link
    // is filled without a search by name until the entries change.
    class Handle {
      public:
        explicit Handle(std::string name) : name_(std::move(name)) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        bool filled() const;
        const std::string& name() const { return name_; }

      private:
        std::string name_;
        mutable uint64_t changes_ = 0;  // none seen yet: the registry's count starts at 1
        mutable bool filled_ = false;
    };
};

}  // namespace base
