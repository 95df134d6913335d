#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

using ItemCount = std::pair<int64_t, int64_t>;  // {item id, count}

// One vitality row of Config.Huoli at the role's level, with today's counts.
struct HuoliRow {
    int64_t id = 0;
    std::string name;
    int64_t limit_lev = 0;
    int64_t max_num = 0;
    int64_t ord = 0;
    int64_t huoli = 0;        // one completion at the role's level
    int64_t total_huoli = 0;  // a day's most at the role's level
    int64_t cur_num = 0;
    int64_t cur_huoli = 0;
};
using HuoliRowPtr = std::shared_ptr<HuoliRow>;

// One activity entry of Config.RiChang, with today's count and state. The window writes its
// own fields (limitState, tishi, cur_huoli, total_huoli) into the same record.
struct DailyEntry {
    int64_t id = 0;
    std::string name;
    int64_t type = 0;
    int64_t ord = 0;
    int64_t limit_lev = 0;
    std::string open_time_str;
    std::string ico;
    std::string desc;
    std::string desc2;
    std::vector<int64_t> limit_week;
    std::string desc_cond;
    std::string desc_more;
    std::string desc_time;
    engine::Value limit_time;
    int64_t open_time_type = 0;
    std::string cli_assets;
    int64_t cli_state = 0;
    int64_t huoli_id = 0;
    std::vector<ItemCount> item_show;
    int64_t max_num = 0;
    int64_t num = 0;
    int64_t status = 2;

    int64_t limitState = 0;
    bool tishi = false;
    int64_t cur_huoli = 0;
    int64_t total_huoli = 0;
};
using DailyEntryPtr = std::shared_ptr<DailyEntry>;

// One vitality reward step of 13790, extended in place.
struct HuoliStep {
    int64_t huoli = 0;
    std::vector<ItemCount> item_list;
    bool is_get = false;
    bool is_meet = false;
};
using HuoliStepPtr = std::shared_ptr<HuoliStep>;

// Event payloads: a Value array of the records, and back.
template <class T>
engine::Value listValue(const std::vector<std::shared_ptr<T>>& list) {
    engine::Value out = engine::Value::table(list.size());
    for (const auto& p : list)
        out.append(engine::Value::object(p));
    return out;
}
template <class T>
std::vector<std::shared_ptr<T>> listOf(const engine::Value& list) {
    std::vector<std::shared_ptr<T>> out;
    for (const engine::Value& v : list.elements())
        if (auto p = v.toObject<T>()) out.push_back(std::move(p));
    return out;
}

}  // namespace game
