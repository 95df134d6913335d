#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

// A fortune partner of the day: a partner of PartnerBase and its attribute bonus in percent
// (negative: a malus).
struct EndlessFortune {
    int64_t partner_bid = 0;
    int64_t attr_id = 0;
    int64_t attr_val = 0;
};

// The own trial record (13074).
struct EndlessRecord {
    int64_t start_type = 0;  // the mode the next run starts in
    int64_t type = 0;        // the mode of the best wave
    int64_t max_wave = 0;
    int64_t rank = 0;  // 0: not ranked
    int64_t coin_status = 0;
    std::vector<EndlessFortune> partner_list;
    int64_t goods_index = 0;  // row of DungeonEndlessShop
    int64_t goods_flag = 0;   // 1: bought today
};

// A row of a ranking (13075, 13078).
struct EndlessRankRow {
    int64_t rank = 0;
    int64_t rid = 0;
    std::string srv_id;
    std::string name;
    int64_t lev = 0;
    int64_t sex = 0;
    int64_t carrer = 0;
    int64_t type = 0;
    int64_t wave = 0;

    bool operator==(const EndlessRankRow&) const = default;
    static EndlessRankRow from(const engine::Value& row);
    static std::vector<EndlessRankRow> listOf(const engine::Value& list);
};

struct EndlessAsset {
    int64_t assets_code = 0;
    int64_t val = 0;
    bool operator==(const EndlessAsset&) const = default;
    static std::vector<EndlessAsset> listOf(const engine::Value& list);
};

// The wave progress of the run in a fight (13077).
struct EndlessRound {
    int64_t type = 0;
    int64_t wave = 0;
    int64_t rank = 0;
    std::string per_name;  // the player one place above
    int64_t per_type = 0;
    int64_t per_wave = 0;
    std::vector<EndlessAsset> assets;
};

// The result of a run (13078).
struct EndlessResult {
    int64_t type = 0;
    int64_t wave = 0;
    int64_t rank = 0;
    int64_t add_rank = 0;  // places gained
    std::vector<EndlessAsset> assets;
    std::vector<EndlessRankRow> rank_list;
};

// A partner offered in the hire market (18710).
struct EndlessHirePartner {
    int64_t hero_bid = 0;
    int64_t partner_id = 0;
    int64_t lev = 0;
    int64_t power = 0;
    int64_t rid = 0;
    std::string srv_id;
    int64_t color = 0;
    int64_t rebirth = 0;
    std::string role_name;
};

struct EndlessHireData {
    int64_t code = 0;
    std::string tips;
    int64_t refresh_times = 0;
    int64_t coin_status = 0;
    std::vector<EndlessHirePartner> partner_list;
};

// The endless trial's client state. One instance for the run; the controller resets it at
// every director reset.
class EndlessModel {
  public:
    static EndlessModel& getInstance();
    EndlessModel(const EndlessModel&) = delete;
    EndlessModel& operator=(const EndlessModel&) = delete;

    void setMyRecord(std::optional<EndlessRecord> record) { record_ = std::move(record); }
    const std::optional<EndlessRecord>& getMyRecord() const { return record_; }
    EndlessRecord* myRecord() { return record_ ? &*record_ : nullptr; }

    void setFriendList(std::optional<std::vector<EndlessRankRow>> list) {
        friendList_ = std::move(list);
    }
    const std::optional<std::vector<EndlessRankRow>>& getFriendList() const { return friendList_; }
    void setMergeList(std::optional<std::vector<EndlessRankRow>> list) {
        mergeList_ = std::move(list);
    }
    const std::optional<std::vector<EndlessRankRow>>& getMergeList() const { return mergeList_; }
    // Drops both rank lists; the request times stay.
    void clearRankData();

    void setRoundData(std::optional<EndlessRound> round) { roundData_ = std::move(round); }
    const std::optional<EndlessRound>& getRoundData() const { return roundData_; }

    void setHireData(std::optional<EndlessHireData> data) { hireData_ = std::move(data); }
    const std::optional<EndlessHireData>& getHireData() const { return hireData_; }

    // Stores the status; fires GAIN_STATUS when none was stored or it differs.
    void setHireGoldStatus(int64_t status);
    int64_t getHireGoldStatus() const { return hireGoldStatus_.value_or(0); }

    // The row of DungeonEndlessRankReward holding the rank; nil for none (rank 0 included).
    static engine::Value getRankAward(int64_t rank);

    // The first slice of a ranking (ranks 1 to 6) while none is stored, else the next seven
    // ranks, at most one request in 2 seconds.
    void friendAutoGain();
    void mergeAutoGain();

    std::optional<double> friendTime() const { return friendTime_; }
    std::optional<double> mergeTime() const { return mergeTime_; }

    // Everything dropped (a director reset).
    void reset();

  private:
    EndlessModel() = default;
    void autoGain(int64_t type, const std::optional<std::vector<EndlessRankRow>>& list,
                  std::optional<double>& time);

    std::optional<EndlessRecord> record_;
    std::optional<std::vector<EndlessRankRow>> friendList_;
    std::optional<std::vector<EndlessRankRow>> mergeList_;
    std::optional<double> friendTime_;
    std::optional<double> mergeTime_;
    std::optional<EndlessRound> roundData_;
    std::optional<EndlessHireData> hireData_;
    std::optional<int64_t> hireGoldStatus_;
};

}  // namespace game
