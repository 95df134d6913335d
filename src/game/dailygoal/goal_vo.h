#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace game {

// One row of one group of a goal day. Statuses are never stored here: getStatus reads them
// from the model.
class GoalVO {
  public:
    static std::shared_ptr<GoalVO> New(const engine::Value& day = {},
                                       const engine::Value& group = {});

    // setValue for each field of the record.
    void setVo(const engine::Value& record);
    // Changes a field the row has; keys it does not know are ignored.
    void setValue(const std::string& key, const engine::Value& value);
    engine::Value getValue(const std::string& key) const;
    int64_t getStatus() const;

    int64_t day = 0;  // the charge type for a charge row
    int64_t group = 0;
    std::string group_name;
    int64_t daily_flag = 0;
    int64_t login_reward = 0;
    int64_t lev_reward = 0;
    int64_t task_id = 0;
    int64_t finish_num = 0;
    int64_t reward = 0;
    int64_t is_buy = 0;
    int64_t id = 0;
    int64_t num = 0;
    int64_t level = 0;
    int64_t sort = 0;
    engine::Value items = engine::Value::table();
    engine::Value assets = engine::Value::table();
    engine::Value ieffect = engine::Value::table();
    engine::Value config = engine::Value::table();
};

using GoalVOPtr = std::shared_ptr<GoalVO>;

}  // namespace game
