#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace game {

class GoldenCicadeCtrl;

// The golden cicada state: the last summary (19808), in-run record (19809) and result (19810),
// each kept as the server sent it once every field read, and the lookups over DunEscort2*.
class GoldenCicadaData {
  public:
    explicit GoldenCicadaData(GoldenCicadeCtrl* owner) : ctrl(owner) {}

    void setInitData(const engine::Value& v) { initData = v; }
    const engine::Value& getInitData() const { return initData; }
    void setBattleVo(const engine::Value& v) { battleVo = v; }
    const engine::Value& getBattleVo() const { return battleVo; }
    void setResultData(const engine::Value& v) { resultData = v; }
    const engine::Value& getResultData() const { return resultData; }
    void setShowRedPointTag(bool on) { showRedPointTag = on; }
    bool getShowRedPointTag() const { return showRedPointTag; }

    bool isFreeTag() const;
    std::optional<int64_t> getMyLevelGroup() const;
    std::optional<std::pair<int64_t, int64_t>> getMinLevAndMaxLev() const;
    std::vector<engine::Value> getPreviewConfig() const;
    std::vector<config::AwardCell> getCurrentRewars(int64_t rank) const;
    // The show_rewards entries, then {bid, cnt} of each card with bid above 0; nil without a
    // result.
    engine::Value getShowRewars() const;

    GoldenCicadeCtrl* ctrl;

  private:
    engine::Value initData;
    bool showRedPointTag = false;
    engine::Value battleVo;
    engine::Value resultData;
};

}  // namespace game
