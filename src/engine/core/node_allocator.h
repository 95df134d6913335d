#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace detail {
// Memory of nodes, kept by size for the next node of that size: screens make and drop nodes by
// the thousand, and the general allocator's work for them was a large part of opening one.
void* takeNodeBlock(size_t bytes);
void giveNodeBlock(void* block, size_t bytes) noexcept;

template <class T>
struct NodeAllocator {
    using value_type = T;
    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(takeNodeBlock(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { giveNodeBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>&) const noexcept {
        return true;
    }
};
}  // namespace detail

// A vector of the small lists every node or label keeps (children, laid-out lines), its memory
// from the nodes' free lists. A caller that keeps a copy may take it as a plain vector.
template <class T>
class PooledVector : public std::vector<T, detail::NodeAllocator<T>> {
  public:
    using Base = std::vector<T, detail::NodeAllocator<T>>;
    using Base::Base;
    operator std::vector<T>() const { return std::vector<T>(this->begin(), this->end()); }
    friend bool operator==(const PooledVector& a, const std::vector<T>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const std::vector<T>& a, const PooledVector& b) { return b == a; }
};

}  // namespace engine
