#pragma once

#include <cstdint>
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
    int indexOf(std::string_view name) const;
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

    std::vector<Key> keys_;
    std::vector<std::string_view> views_;  // the names, contiguous for the scan
    std::vector<uint8_t> reachable_;
    std::vector<IndexEntry> index_;  // open addressing, only for shapes above kScanMax
    mutable size_t records_ = 0;
    mutable std::shared_ptr<const Shape> keep_;
};

}  // namespace engine
