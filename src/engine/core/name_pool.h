#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

namespace engine {

// One copy of each name that many nodes hold (font names, image names): a name is long enough
// that a copy per node is an allocation. A shared name stays valid as long as its pool; past
// the pool's capacity (names from outside are not all known) share() gives null and the caller
// keeps its own copy.
class NamePool {
  public:
    explicit NamePool(size_t capacity) : capacity_(capacity) {}
    NamePool(const NamePool&) = delete;
    NamePool& operator=(const NamePool&) = delete;

    const std::string* share(const std::string& name);
    size_t size() const { return names_.size(); }

  private:
    size_t capacity_;
    std::unordered_set<std::string> names_;  // nodes keep their addresses: never erased
    const std::string* last_ = nullptr;      // names come in runs (a grid of cells)
};

}  // namespace engine
