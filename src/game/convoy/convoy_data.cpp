/*
 * Applies server replies to the stored escort state. The escort setters fire their event last, so
 * listeners read the new values; the guessing updates fire none and leave that to the controller.
 * A number absent from a reply keeps its former value.
 */
#include "game/convoy/convoy_data.h"

#include "engine/core/log.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/message_fields.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void ConvoyData::setConvoyState(bool state) {
    // Set before the overlay call and the event, so code they reach sees the new state.
    is_convoy_state = state;
    if (state)
        ConVoyCtrl::getInstance().openConvoyAlert();
    else
        ConVoyCtrl::getInstance().closeConvoyAlert();
    services::GlobalEvent::getInstance().Fire(ConvoyConstants::START_CONVOY_EVT, {Value(state)});
}

void ConvoyData::updateConvoyData(const Value& reply) {
    const MessageFields fields(12431, reply, {{"cur_quantity", 0, ConvoyConstants::Max_quality}});
    if (!fields.known()) return;
    is_init = true;
    if (const Value* rows = fields.find("bonus"); rows && rows->isTable()) {
        for (int64_t i = 1; i <= rows->size(); ++i) {
            const Value row = (*rows)[i];
            const int64_t q = row["quantity"].toInt(0);
            // Skips rows without a positive quality, so the map gets no entry for 0.
            if (q <= 0) continue;
            // A new quality starts with zero amounts, and a partial row changes only what it
            // carries: quantity 2 with coin 50 leaves that entry's exp as it was.
            Bonus& b = bonus[q];
            b.quantity = q;
            b.coin = row["coin"].toInt(b.coin);
            b.exp = row["exp"].toInt(b.exp);
            b.hero_exp = row["hero_exp"].toInt(b.hero_exp);
        }
    }
    cur_quantity = fields.integer("cur_quantity", cur_quantity);
    free_refresh_times = fields.integer("free_refresh_times", free_refresh_times);
    convoy_less_time = fields.integer("times", convoy_less_time);
    services::GlobalEvent::getInstance().Fire(ConvoyConstants::GET_CONVOY_DATA);
}

void ConvoyData::reflashConvoyData(const Value& reply, int64_t type) {
    const int64_t q = reply["quantity"].toInt(cur_quantity);
    // An out-of-range quality drops the whole reply, so no free refresh is counted either.
    if (q < 0 || q > ConvoyConstants::Max_quality) return;
    cur_quantity = q;
    // Only kind 0 uses up a free refresh, for example from 3 to 2, and the count stops at 0.
    if (type == 0 && free_refresh_times > 0) --free_refresh_times;
    services::GlobalEvent::getInstance().Fire(ConvoyConstants::REFRESH_CONVOY_DATA, {Value(q)});
}

void ConvoyData::updateTeamGuess(const Value& record) {
    total_win = record["total_win"].toInt(total_win);
    round = record["round"].toInt(round);
    const int64_t q = record["quality"].toInt(cur_quantity);
    // A bad quality is passed over alone; the total and the round above stay applied.
    if (q >= 0 && q <= ConvoyConstants::Max_quality) cur_quantity = q;
    if (record["team_win"].isTable()) updateTeamWin(record["team_win"]);
}

void ConvoyData::updateTeamWin(const Value& list) {
    // Replaces the former choices, so a value that is not a list leaves none.
    team_win = Value::table();
    if (!list.isTable()) return;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable()) team_win.append(list[i]);
}

void ConvoyData::appendTeamWin(const Value& record) {
    if (!record.isTable()) return;
    // One choice a member: a team's round holds no more than its cells.
    if (static_cast<size_t>(team_win.size()) >= kMaxGuessMembers) {
        engine::logError("convoy: %zu choices held this round; a pushed one is passed over",
                         kMaxGuessMembers);
        return;
    }
    team_win.append(record);
}

}  // namespace game
