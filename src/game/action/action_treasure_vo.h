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

}  // namespace game
