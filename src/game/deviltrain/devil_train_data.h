#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

class DevilTrainCtrl;

// The last answer of each kind of the devil train (qualification state 21900, challenge state
// 21903, one guard's team lists 21901), kept as decoded until the next of its kind, and the
// queries the screens make of them. Every query gives nothing while its answer is missing.
class DevilTrainData {
  public:
    explicit DevilTrainData(DevilTrainCtrl* ctrl) : ctrl(ctrl) {}

    void setStageOneData(const engine::Value& record) { stageOneData = record; }
    const engine::Value& getStageOneData() const { return stageOneData; }
    void setStageTwoData(const engine::Value& record) { stageTwoData = record; }
    const engine::Value& getStageTwoData() const { return stageTwoData; }
    void setCurQualificationRankData(const engine::Value& record) {
        qualificationRankData = record;
    }
    const engine::Value& getCurQualificationRankData() const { return qualificationRankData; }

    // The first guard of the qualification state that the player has beaten.
    std::optional<int64_t> getCurKillGuard() const;
    std::optional<int64_t> getRewardStatus() const;
    std::optional<int64_t> getCurStarNum() const;
    // The zone's teams, latest entry first, each `index` rewritten to its place; nil without
    // the zone.
    engine::Value getLevRankData(int64_t zone = 0);
    // The place of the player's team in its zone in the same order; 0 when the team is not on
    // the list (the server's my_index 0, or one beyond the list).
    std::optional<int64_t> getMyRankNum() const;
    std::optional<int64_t> getRewardNums() const;
    // The level band of DemonDanceReward1 holding the role's level: its range, its place.
    std::optional<std::pair<int64_t, int64_t>> getMinLevAndMaxLev() const;
    std::optional<int64_t> getMyLevStage() const;

    DevilTrainCtrl* const ctrl;

  private:
    engine::Value zoneOf(int64_t zone) const;

    engine::Value stageOneData;
    engine::Value stageTwoData;
    engine::Value qualificationRankData;
};

}  // namespace game
