#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace common {

// The ordered list container that stores and models hand to screens: counted from 0, holding
// dynamic values (records, or objects wrapped in a Value). Reads outside the list give nil.
class Array {
  public:
    Array() = default;

    void PushBack(engine::Value v) { items_.push_back(std::move(v)); }
    void PushFront(engine::Value v);
    int64_t GetSize() const { return static_cast<int64_t>(items_.size()); }
    const engine::Value& Get(int64_t index) const;
    // Removes the entry at index (later entries move up); out of range does nothing.
    void Erase(int64_t index);
    void Clear() { items_.clear(); }
    // The first entry whose field equals value, with its index; nil and -1 when none.
    std::pair<engine::Value, int64_t> FindByKey(const std::string& field,
                                                const engine::Value& value) const;
    // Sorts in place by the fields in turn, largest first (Upper) or smallest first (Lower).
    // Numbers compare numerically, texts by bytes, an absent field as below every number; equal
    // entries keep their order.
    void UpperSortByParams(const std::vector<std::string>& fields);
    void LowerSortByParams(const std::vector<std::string>& fields);
    void LowerSort(const std::string& field) { LowerSortByParams({field}); }

    const std::vector<engine::Value>& items() const { return items_; }

  private:
    std::vector<engine::Value> items_;
};

}  // namespace common
