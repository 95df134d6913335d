#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/core/value.h"

namespace game {

// The escort state: reward rows by quality, the fairy's quality, the counts of the day, the
// escort mission while it runs, and the guessing game's rounds.
class ConvoyData {
  public:
    // The most members' choices a guessing round holds: each is a cell of the game window's
    // 774-wide row, which holds eight cells 86 apart with 25 around them.
    static constexpr size_t kMaxGuessMembers = 8;
    struct Bonus {
        int64_t quantity = 0;
        int64_t coin = 0;
        int64_t exp = 0;
        int64_t hero_exp = 0;
    };

    const std::map<int64_t, Bonus>& getBonus() const { return bonus; }
    int64_t getCurQuality() const { return cur_quantity; }
    int64_t getFreeTimes() const { return free_refresh_times; }
    int64_t getConvoyLessTimes() const { return convoy_less_time; }
    bool isConvoyState() const { return is_convoy_state; }
    const engine::Value& getConvoyMission() const { return convoy_mission; }
    double getDoubleTimeStamp() const { return double_timestamp; }
    bool isInit() const { return is_init; }

    void setConvoyLessTimes(int64_t n) { convoy_less_time = n; }
    void setConvoyMission(const engine::Value& record) { convoy_mission = record; }
    void setDoubleTimeStamp(double t) { double_timestamp = t; }
    // Opens the overlay (true) or closes it (false), then fires START_CONVOY_EVT.
    void setConvoyState(bool state);

    // The info reply 12431; fires GET_CONVOY_DATA.
    void updateConvoyData(const engine::Value& reply);
    // A successful refresh reply 12430 of the kind sent; fires REFRESH_CONVOY_DATA.
    void reflashConvoyData(const engine::Value& reply, int64_t type);

    // ---- guessing game
    void updateTeamGuess(const engine::Value& record);
    void updateTeamWin(const engine::Value& list);
    void appendTeamWin(const engine::Value& record);
    int64_t getTotalWin() const { return total_win; }
    void setTotalWin(int64_t n) { total_win = n; }
    int64_t getRound() const { return round; }
    void setRound(int64_t n) { round = n; }
    const engine::Value& getTeamWin() const { return team_win; }

  private:
    std::map<int64_t, Bonus> bonus;
    int64_t cur_quantity = 1;
    int64_t free_refresh_times = 3;
    int64_t convoy_less_time = 0;
    bool is_convoy_state = false;
    engine::Value convoy_mission;
    bool is_init = false;
    double double_timestamp = 0;
    int64_t total_win = 0;
    int64_t round = 0;
    engine::Value team_win = engine::Value::table();
};

}  // namespace game
