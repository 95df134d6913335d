#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

// The monk's road as the server reports it (19803).
struct EscortSideData {
    int64_t floor = 0;
    int64_t hp = 0;
    int64_t hp_max = 0;
    int64_t boss_bid = 0;
    int64_t score = 0;
    int64_t mon_id = 0;
    bool hasHp = false;
    bool hasMonId = false;
};

// The escort dungeon's state: rule texts, the loaded ranking rows, the last side data and the
// reward lookup. The dungeon core and the activity hub read it too.
class EscortModel {
  public:
    static EscortModel& getInstance();
    EscortModel(const EscortModel&) = delete;
    EscortModel& operator=(const EscortModel&) = delete;

    // Forgets everything (the controller's config after a director reset).
    void reset();

    engine::Value getIntroCont() const;
    int64_t getDungBid() const;
    engine::Value getDungConf() const;
    bool isInScene(std::optional<int64_t> sceneBid) const;
    // The DungeonEscortRank band holding the rank; nil for none.
    engine::Value getRankAward(int64_t rank) const;

    const std::optional<EscortSideData>& getSideData() const { return sideD; }
    // (score, hp), each 0 when missing.
    std::pair<int64_t, int64_t> getScore() const;
    void setSideData(std::optional<EscortSideData> data) { sideD = std::move(data); }
    void setMasterBigger() const;

    // Rows sorted by ord.
    std::vector<engine::Value> getRankList() const;
    // nil clears; otherwise the first row held for an ord stays.
    void setRankList(const engine::Value& rows);
    void cleanRankData() { rankList.clear(); }
    size_t rankCount() const { return rankList.size(); }

    // A ranking row as the screens draw it: `srv_id` kept only as a plain name (it names the
    // head), and the career also under the settlement row's key `carrer`.
    static engine::Value screenRow(const engine::Value& row);

    // The scene tests of the scene service that the map view would answer.
    bool isInEscortFb() const;
    bool isInOutOfSky() const;

  private:
    EscortModel();

    std::optional<EscortSideData> sideD;
    std::map<int64_t, engine::Value> rankList;
};

}  // namespace game
