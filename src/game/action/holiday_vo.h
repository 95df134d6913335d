#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

// One holiday of a group list (an element of 16601's `holiday_list`).
struct HolidaySummary {
    int64_t bid = 0;
    std::string title;
    std::string title2;
    std::string ico;
    int64_t type_ico = 0;
    std::string top_banner;
    std::string rule_str;
    std::string time_str;
    std::string bottom_alert;
    std::string aim_title;
    int64_t panel_type = 0;
    int64_t remain_sec = 0;
    std::string channel_ban;

    static HolidaySummary from(const engine::Value& record);
    // True when `channel` is one of the comma-separated names of `channel_ban`, whole; an empty
    // `channel` is banned nowhere.
    bool bannedIn(const std::string& channel) const;
};

// A goal of a holiday (an element of `aim_list`).
struct HolidayAim {
    struct Item {
        int64_t bid = 0;
        int64_t num = 0;
    };
    struct Arg {
        int64_t key = 0;
        int64_t val = 0;
    };
    int64_t aim = 0;
    std::string aim_str;
    int64_t status = 0;  // ActionGoalStatus
    std::vector<Item> item_list;
    std::vector<Arg> int_args;

    // The value of the first parameter with `key`, none when the goal lacks it.
    std::optional<int64_t> arg(int64_t key) const;
};

// The latest record of one holiday (16603, or an element of 16620's list).
struct HolidayDetail {
    struct ItemEffect {
        int64_t bid = 0;
        int64_t effect_1 = 0;
        int64_t effect_2 = 0;
    };
    int64_t bid = 0;
    int64_t remain_sec = 0;
    // The server time remain_sec counts to, set as the record is stored.
    int64_t end_at = 0;
    int64_t finish = 0;
    std::vector<HolidayAim> aim_list;
    std::vector<ItemEffect> item_effect_list;
    std::vector<int64_t> int_args;
    std::string client_reward;
    // Ranking rows, passed to the pages unread.
    engine::Value rank_list;
    // The record as it came, for callers that read it through a feature link.
    engine::Value record;

    static std::shared_ptr<HolidayDetail> from(const engine::Value& record);
    const HolidayAim* findAim(int64_t aim) const;
    // The seconds left to end_at now.
    int64_t secondsLeft() const;
    // Takes the end of the record this one replaces when it repeats that record's time left and
    // that end is still ahead: a count running to it runs on, and the event ends at its end
    // whenever its record comes again within the round.
    void carryEnd(const HolidayDetail* before);
};
using HolidayDetailPtr = std::shared_ptr<HolidayDetail>;

// The open state of one holiday (an element of 16605's `status`).
struct HolidayOpenState {
    int64_t bid = 0;
    int64_t code = 0;  // 1 open
    int64_t end_time = 0;
    int64_t day = 0;

    static HolidayOpenState from(const engine::Value& record);
    engine::Value toValue() const;
};

// A claimable count (an element of 16602's `holiday_list`).
struct HolidayRewardCount {
    int64_t bid = 0;
    int64_t can_get_num = 0;

    static HolidayRewardCount from(const engine::Value& record);
};

}  // namespace game
