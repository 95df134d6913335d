#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "config/seat_tables.h"
#include "engine/core/value.h"
#include "game/stage/stage_feature.h"

namespace game {

// The record of a staged feature as the server sent it (the info message).
struct StageRecord {
    int64_t stage = 0;
    int64_t power = 0;
    int64_t luck = 0;
    int64_t res_stage = 0;
    int64_t grow = 0;
    engine::Value skill_list = engine::Value::table();    // {skill_bid}
    engine::Value items = engine::Value::table();         // worn pieces, wire form
    engine::Value surface_list = engine::Value::table();  // {surface_id, surface_time}
    engine::Value surface_star = engine::Value::table();  // {surface_id, star}
};

// The cost of one advance attempt from the owned stage.
struct AdvanceCostVo {
    int64_t coin = 100;
    int64_t item_bid = 0;
    int64_t item_num = 1;
};

// The client copy of a staged feature and every query its controller and pages ask, over the
// feature's tables. It sends nothing; it fires the feature's HALO_SURFACE and, on a stage rise,
// asks its controller (through the rise hook) to refresh what the scene shows.
class StageModel {
  public:
    explicit StageModel(const StageFeature& feature);
    virtual ~StageModel() = default;
    StageModel(const StageModel&) = delete;
    StageModel& operator=(const StageModel&) = delete;

    const StageFeature& feature() const { return feature_; }
    // Back to the state at start (a director reset).
    void reset();

    // ---- the record
    void setHaloData(const StageRecord& record);
    const StageRecord* getHaloData() const { return record_ ? &*record_ : nullptr; }
    void setOwnState(int64_t stage);
    void setUseStage(int64_t id);
    int64_t getUseStage() const { return resStage_.value_or(-1); }
    int64_t getUseRes() const { return selectSurface_ ? *selectSurface_ : getUseStage(); }
    void setSelectSurface(std::optional<int64_t> id) { selectSurface_ = id; }
    std::optional<int64_t> getSelectSurface() const { return selectSurface_; }

    int64_t getMaxState() const { return config::growthTopStage(feature_.tables); }
    int64_t getOwnState() const { return own_state_; }
    engine::Value getCfgVo(int64_t stage) const;
    engine::Value getStageAttr(int64_t stage) const;
    int64_t getOpenLev() const { return config::growthOpenLevel(feature_.tables); }
    int64_t getSeconds() const { return config::seatSitDelay(); }
    static int64_t getOpenItem() { return 26699; }
    int64_t getGrow() const { return record_ ? record_->grow : 0; }
    int64_t getPower() const { return record_ ? record_->power : 0; }
    engine::Value getSkill() const;
    void setCurLuck(int64_t luck);

    engine::Value getActiveFashionList() const { return activeInfo_; }
    engine::Value getStarList() const { return starList_; }
    void setActiveFashionList(const engine::Value& list) { activeInfo_ = list; }
    void setStarList(const engine::Value& list) { starList_ = list; }

    // ---- advancing
    int64_t getNextState() const;
    bool isCanUplevel(bool show) const;
    AdvanceCostVo getSJCaiLiao() const;
    static engine::Value getNextAdd(const engine::Value& from, const engine::Value& to);
    bool isGuiderUpUpLevel() const;

    // ---- luck (capped at the owned stage's max_luck on reading, and written back)
    int64_t getCurLuck();
    int64_t getTotalLuck() const;
    bool isDayClearLuck() const;

    // ---- growth, skills, attributes
    engine::Value getGrowAttr(int64_t grow) const;
    bool isUseGrowEnabled() const;
    const std::vector<config::StageSkill>& getSkillList();
    static bool isSkillSame(const engine::Value& a, const engine::Value& b);
    engine::Value getActiAttr() const;
    engine::Value getDressEqvAttr() const;
    struct AttrEntry {
        std::string key;
        double val = 0;
        int sort = 99;
    };
    std::vector<AttrEntry> getMixAttrs(const StageRecord* record) const;

    // ---- looks
    std::vector<config::Appearance> getAllFashionList() const;
    bool isActiveFashion(std::optional<int64_t> id) const;
    int64_t getPieces(int64_t id) const;
    engine::Value getCfgAttrByJie(int64_t id) const;
    std::string getChairRes(int64_t id) const;

    // ---- equipment
    std::vector<common::GoodsVoPtr> getEquip() const;
    bool isEquipOnRideByType(int64_t type) const;
    bool isEquipOnRideByGoodsVo(const common::GoodsVo& item) const;
    engine::Value getEquipAttrInfo(const common::GoodsVo& item) const;
    engine::Value getNextEquipAttrInfo(const common::GoodsVo& item) const;
    engine::Value getEquipExpInfo(const common::GoodsVo* item) const;
    engine::Value getNextEquipExpInfo(const common::GoodsVo* item) const;
    struct ExpInfo {
        int64_t need = 0, have = 0, withSelf = 0;
    };
    ExpInfo getEquipAllExpInfo(const common::GoodsVo& item) const;
    int64_t equipLevel(const common::GoodsVo& item) const;
    int64_t equipExp(const common::GoodsVo& item) const;
    void setEatVo(common::GoodsVoPtr item) { eatVo_ = std::move(item); }
    common::GoodsVoPtr getEatVoII() const { return eatVo_; }
    common::GoodsVoPtr getEatVo();

    // ---- showing on the role
    bool isOn() const;
    bool isUseEnable(bool show) const;

    // A stage rise after the first record: the controller refreshes what the scene shows.
    void setRiseHook(std::function<void(int64_t stage)> hook) { onRise_ = std::move(hook); }

  private:
    engine::Value expRow(const common::GoodsVo* item, int64_t levelOffset) const;

    const StageFeature& feature_;
    int64_t own_state_ = 0;
    bool initState_ = false;
    std::optional<StageRecord> record_;
    std::optional<int64_t> resStage_;
    engine::Value activeInfo_ = engine::Value::table();
    engine::Value starList_ = engine::Value::table();
    std::optional<std::vector<config::StageSkill>> skills_;
    std::optional<int64_t> selectSurface_;
    common::GoodsVoPtr eatVo_;
    std::function<void(int64_t)> onRise_;
};

}  // namespace game
