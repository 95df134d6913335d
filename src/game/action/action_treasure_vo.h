#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace game {

// One order of the crowd treasure draw: an issue (`version`) of a prize (`order_bid`), its fields
// by name as the server sent them. Shared by the store and the screens that show it.
class ActionTreasureVo {
  public:
    static std::shared_ptr<ActionTreasureVo> New();

    // Copies every field given (nothing for nil); `order_status` also sets `sort`.
    void updateAttrs(const engine::Value& fields);
    // "<version>_<order_bid>".
    std::string getTreasureKey() const;
    // Clears every field: a screen still holding the record sees it empty.
    void DeleteMe() { attrs_ = engine::Value::table(); }

    const engine::Value& get(const char* field) const { return attrs_[field]; }
    int64_t num(const char* field) const { return attrs_[field].toInt(); }
    const engine::Value& attrs() const { return attrs_; }

  private:
    engine::Value attrs_ = engine::Value::table();
};

using ActionTreasureVoPtr = std::shared_ptr<ActionTreasureVo>;

// The share figures of one period, in 64 bits and guarded: a period the server sends with no
// total, or with more sold than its total, never divides by zero nor shows past 100 percent.
namespace treasure_maths {
// min(floor(rest * 100 / total), 100); 0 for a total of 0 or less.
int64_t progress(int64_t rest, int64_t total);
// total - rest, never below 0.
int64_t remaining(int64_t rest, int64_t total);
bool soldOut(int64_t rest, int64_t total);
// The period's count of treasure numbers, total / grade; 0 for a grade of 0 or less.
int64_t numberCount(int64_t total, int64_t grade);
// The largest count of shares one purchase may take: whole grade steps of what is open.
int64_t maxShares(int64_t rest, int64_t total, int64_t grade);
}  // namespace treasure_maths

}  // namespace game
