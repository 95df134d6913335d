#include "base/feature_links.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace base {

namespace {

struct Links {
    std::unordered_map<std::string, FeatureLinks::Fn> entries;
    std::unordered_set<std::string> reported;  // unfilled names already logged
    uint64_t changes = 1;                      // counts fills and clears, for handles
};

Links& links() {
    static Links l;
    // The owners fill their entries in their set-up, which runs again after a director reset;
    // entries kept across a reset could call into objects the reset dropped.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("FeatureLinks", [] { FeatureLinks::clear(); });
        return true;
    }();
    (void)hooked;
    return l;
}

}  // namespace

engine::Value FeatureLinks::call(const std::string& name, const std::vector<engine::Value>& args) {
    Links& l = links();
    const auto it = l.entries.find(name);
    if (it == l.entries.end()) {
        if (l.reported.insert(name).second) {
            engine::logWarning("feature link not built: %s", name.c_str());
        }
        return {};
    }
    const Fn fn = it->second;  // the entry may be filled anew while it runs
    return fn(args);
}

void FeatureLinks::fill(const std::string& name, Fn fn) {
    if (name.empty() || !fn) {
        engine::logError("feature link '%s': refused an empty name or function", name.c_str());
        return;
    }
    Links& l = links();
    l.entries[name] = std::move(fn);
    ++l.changes;
}

void FeatureLinks::clear() {
    // An entry's function may hold the last reference to a window whose teardown reaches a
    // set-up that fills links again: take the entries out before they go.
    Links& l = links();
    auto gone = std::move(l.entries);
    l.entries.clear();
    l.reported.clear();
    ++l.changes;
    gone.clear();
}

bool FeatureLinks::has(const std::string& name) {
    return links().entries.contains(name);
}

bool FeatureLinks::Handle::filled() const {
    const Links& l = links();
    if (changes_ != l.changes) {
        filled_ = l.entries.contains(name_);
        changes_ = l.changes;
    }
    return filled_;
}

}  // namespace base
