/*
 * Keeps one copy of each distinct name and returns its address, trying the last shared name before
 * hashing.
 */
#include "engine/core/name_pool.h"

namespace engine {

const std::string* NamePool::share(const std::string& name) {
    if (last_ != nullptr && *last_ == name) return last_;
    auto it = names_.find(name);
    if (it == names_.end()) {
        if (names_.size() >= capacity_) return nullptr;
        it = names_.insert(name).first;
    }
    last_ = &*it;
    return last_;
}

}  // namespace engine
