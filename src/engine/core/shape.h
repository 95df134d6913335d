#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// The field names of one record layout (a message layout, a table sheet), made once and shared by
// every record of that layout. A record keeps its values in slots by name position.
// A name given twice keeps its first position; the later slot is unreachable by name.
class Shape : public std::enable_shared_from_this<Shape> {
    struct Private {};

  public:
    static std::shared_ptr<const Shape> make(std::vector<std::string> names);

    Shape(Private, std::vector<std::string> names);
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    size_t size() const { return keys_.size(); }
    const std::string& name(size_t i) const {
        return i < keys_.size() ? keys_[i].asText() : detail::emptyText();
    }
    const Key& key(size_t i) const { return keys_[i]; }
    __attribute__((always_inline)) int indexOf(std::string_view name) const {
        // Handlers read the same few names by the same literals, over and over: a name found
        // before at the same characters is checked against that one field only.
        const Recent* set = recentSet(name.data());
        for (size_t w = 0; w < kRecentWays; ++w) {
            const Recent& r = set[w];
            if (r.data == name.data() && r.size == name.size() &&
                sameName(views_[r.pos].data(), name.data(), name.size())) {
                return static_cast<int>(r.pos);
            }
        }
        return indexOfSlow(name);
    }
    // Equal bytes, `n` of them; a few word compares for field names.
    __attribute__((always_inline)) static bool sameName(const char* a, const char* b, size_t n) {
        if (n >= 8) {
            for (size_t i = 0; i + 8 <= n; i += 8) {
                if (load8(a + i) != load8(b + i)) return false;
            }
            return load8(a + n - 8) == load8(b + n - 8);
        }
        if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
        for (size_t i = 0; i < n; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    // False for the later copies of a repeated name.
    bool reachable(size_t i) const { return i < reachable_.size() && reachable_[i]; }

  private:
    friend class Table;
    static constexpr size_t kScanMax = 12;  // below this a scan beats hashing

    // Records count their shape with a plain count (one thread, no atomics): the first record
    // takes one shared owner on behalf of all of them and the last one gives it back.
    bool retainRecord() const;  // false when no shared owner holds the shape
    void releaseRecord() const;
    const std::shared_ptr<const Shape>& recordOwner() const { return keep_; }

    struct IndexEntry {
        uint32_t hash = 0;
        int32_t pos = -1;  // -1: empty
    };
    // A name found lately, by where its characters were: sets of two, picked by the address.
    struct Recent {
        const char* data = nullptr;
        uint32_t size = UINT32_MAX;  // an unused entry matches no name, the empty one neither
        uint32_t pos = 0;
    };
    static constexpr unsigned kRecentBits = 3;
    static constexpr size_t kRecentWays = 2;
    static constexpr size_t kRecent = kRecentWays << kRecentBits;

    static uint64_t load8(const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static uint32_t load4(const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    Recent* recentSet(const char* data) const {
        // Literals lie next to each other: the address is mixed before it picks a set.
        const uint64_t mixed = reinterpret_cast<uintptr_t>(data) * 0x9e3779b97f4a7c15ULL;
        return recent_ + kRecentWays * (mixed >> (64 - kRecentBits));
    }
    int indexOfSlow(std::string_view name) const;
    int find(std::string_view name) const;

    std::vector<Key> keys_;
    std::vector<std::string_view> views_;  // the names, contiguous for the scan
    std::vector<uint8_t> reachable_;
    std::vector<IndexEntry> index_;  // open addressing, only for shapes above kScanMax
    mutable size_t records_ = 0;
    mutable std::shared_ptr<const Shape> keep_;
    mutable uint64_t arenaStamp_ = 0;
    mutable Recent recent_[kRecent];  // the last arena that took a record count for its records
};

}  // namespace engine
