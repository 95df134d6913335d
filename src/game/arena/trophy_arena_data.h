#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

class MessageFields;

// The trophy arena's state as typed records, filled from the decoded answers of 11300, 11301,
// 11304, 11307 and 11308. A list element's fromMessage takes the fields it carries; a field
// that is absent or of the wrong kind reads as 0 or "".

// A partner of an offered opponent (Dsc11300partner_list).
struct TrophyPartner {
    int64_t rid = 0;
    std::string srv_id;
    int64_t bid = 0;
    int64_t partner_id = 0;
    int64_t color = 0;
    int64_t rebirth = 0;

    static TrophyPartner fromMessage(const engine::Value& v);
    // {bid, color, rebirth} for the partner head cell.
    engine::Value toPartnerRecord() const;
};

// An offered opponent (an element of pk_show). `id` is its slot, sent back to challenge it.
struct TrophyOpponent {
    int64_t id = 0;
    int64_t rid = 0;
    std::string srv_id;
    std::string name;  // may be empty; text from another player: escape it before markup
    int64_t lev = 0;
    int64_t career = 0;
    int64_t sex = 0;
    int64_t trophy = 0;
    std::vector<TrophyPartner> partner_list;
    int64_t arena_soul = 0;

    static TrophyOpponent fromMessage(const engine::Value& v);
};

// A battle report (an element of pk_record). type: 1 another player challenged the player, 2
// the player challenged another, 3 a promotion notice. result: 1 won, 2 lost (the player's
// side). trophy: the player's trophies after the fight, 0 when unchanged. is_counterattack: 0
// while not avenged.
struct TrophyReport {
    int64_t type = 0;
    int64_t rid = 0;
    std::string srv_id;
    std::string name;
    int64_t result = 0;
    int64_t trophy = 0;
    int64_t is_counterattack = 0;

    static TrophyReport fromMessage(const engine::Value& v);
};

// Slot 1: the arena state (SC_11300), later changed by 11307.
struct TrophyArenaInfo {
    int64_t trophy = 0;
    int64_t times = 0;
    int64_t index_state = 0;  // 1: the opponents show masked as "神秘高手"
    std::vector<TrophyOpponent> pk_show;
    std::vector<TrophyReport> pk_record;  // oldest first

    // Takes the readable fields of an 11300 answer; the others keep their values.
    void take(const MessageFields& fields);
    // Appends the reports an 11307 pushes; the oldest go past as many as an 11300 answer brings,
    // which the window lists.
    void addReports(const engine::Value& reports);
};
using TrophyArenaInfoPtr = std::shared_ptr<TrophyArenaInfo>;

// Slot 2: the promotion state (SC_11301), later changed by 11304. The same record carries a
// promotion update (SC_11304) to the promotion page: then `code` is set.
struct TrophyRiseInfo {
    int64_t lev = 0;  // the promotion grade, the row of Config.TrophyArenaRise
    int64_t num = 0;  // the grade's guardians beaten
    int64_t rise_send_lev = 0;
    std::optional<int64_t> code;  // only on an 11304 update

    // Takes the readable fields of an 11301 answer (lev, num, rise_send_lev) or an 11304
    // update (code, num, lev); the others keep their values.
    void take(const MessageFields& fields);
};
using TrophyRiseInfoPtr = std::shared_ptr<TrophyRiseInfo>;

// The star-soul box. status: 0 collecting (win_times of arena_soul_cost), 1 waiting for the
// next day (seconds until it), 2 ready to open.
struct TrophyBoxData {
    int64_t status = 0;
    int64_t win_times = 0;
    int64_t seconds = 0;
};

// The controller's `data`: made by the first 11300 or 11301 answer; a slot is null until its
// answer came.
struct TrophyArenaData {
    TrophyArenaInfoPtr arena;  // slot 1
    TrophyRiseInfoPtr rise;    // slot 2
};

}  // namespace game
