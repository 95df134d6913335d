#pragma once

#include <algorithm>
#include <cstddef>
#include <new>

namespace engine::detail {

// Pools step aside under the address sanitizer, so that it sees every block come and go.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPoolBlocks = false;
#else
inline constexpr bool kPoolBlocks = true;
#endif
#else
inline constexpr bool kPoolBlocks = true;
#endif

// Freed blocks waiting in one list per size class (multiples of Grain) for the next block of
// their size. One thread, so plain lists; the owner decides where new blocks come from.
template <std::size_t Grain, std::size_t Classes>
class SizeClassLists {
  public:
    static constexpr std::size_t kGrain = Grain;
    static constexpr std::size_t kClasses = Classes;

    static std::size_t classOf(std::size_t bytes) {
        return (std::max<std::size_t>(bytes, 1) + kGrain - 1) / kGrain;
    }

    // A waiting block of class c, or null.
    void* pop(std::size_t c) {
        Free* f = heads_[c];
        if (!f) return nullptr;
        heads_[c] = f->next;
        // The next block of this size is wanted soon; its link is the first thing read.
        if (f->next) __builtin_prefetch(f->next, 1);
        f->~Free();
        return f;
    }
    void push(void* block, std::size_t c) noexcept { heads_[c] = ::new (block) Free{heads_[c]}; }

  private:
    struct Free {
        Free* next;
    };
    Free* heads_[Classes] = {};
};

}  // namespace engine::detail
