#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "common/goods_vo.h"
#include "common/stage_advance_loop.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

// The spirit beast's state: the last information record (15801) kept whole, and every rule the
// beast's pages compute from it and the Lingshou tables. Requests go through BeastCtrl.
class BeastModel : public base::Controller<BeastModel> {
  public:
    // ---- information, stage and level
    void requestRideInfo() const;
    // Every 15801: stores the record, the stage, the skins and stars, then INFO_CHANGE.
    void setRideInfo(const engine::Value& record);
    const engine::Value& getRideInfo() const { return info_; }
    int64_t getOwnState() const { return own_state; }
    void setOwnState(int64_t stage);
    int64_t getCurState() const { return cur_state; }
    void setCurState(int64_t stage) { cur_state = stage; }
    int64_t getNextState() const;
    int64_t getMaxState();
    bool isMaxState() const;
    static engine::Value getCfgVo(int64_t stage);
    engine::Value getSJCaiLiao() const { return getCfgVo(own_state); }
    std::string getCurName() const;
    int64_t getCurMaxLev() const;
    int64_t getCurLev() const;
    int64_t getGrow() const;
    int64_t getZZ() const;
    engine::Value getSkill() const;
    // The level gate of the browsed stage's row; shows its toast when the role is too low.
    bool isCanUplevel() const;
    bool isUseGrowEnabled() const;
    bool isGuiderUpUpLevel() const;

    // ---- luck and advance
    int64_t getCurLuck();
    // The advance answer's luck; ends the wait for that answer in every case.
    void setCurLuck(int64_t luck);
    int64_t getTotalLuck() const;
    bool isDayClearLuck() const;
    // One advance attempt: sends 15806 unless one awaits its answer. While one awaits, the
    // next four calls give true and the fifth gives false and ends the wait.
    // `paid`: the attempt buys the missing materials with ingots, so it goes out only while no
    // paid 15806 awaits its answer (PaidRequests).
    bool requestRidePass(bool paid = false);
    std::optional<int> inLevUp() const { return in_levup.count(); }
    // Ends the wait for an unanswered advance (its connection was lost).
    void endLevUp() { in_levup.clear(); }

    // ---- attributes and power
    engine::Value getRideAttr() const;
    int64_t countPower() const;
    static engine::Value getAttrByJie(int64_t stage);
    static int64_t getAttrPowerByJie(int64_t stage);
    static engine::Value getCfgAttrByJie(int64_t id);
    static engine::Value getNextAdd(const engine::Value& cur, const engine::Value& next);
    static int64_t countAttrPowerII(const engine::Value& attrs);

    // ---- equipment and devouring
    std::vector<common::GoodsVoPtr> getEquip() const;
    bool isEquipOnBeastByType(int64_t type) const;
    bool isEquipOnBeastByGoodsVo(const common::GoodsVo& vo) const;
    void requestDressEquip(int64_t itemId) const;
    void requestOffEquip(int64_t itemId) const;
    static bool isOldType(int64_t type);
    static engine::Value getEquipExpInfo(const common::GoodsVo* vo);
    static engine::Value getNextEquipExpInfo(const common::GoodsVo* vo);
    static engine::Value getEquipAttrInfo(const common::GoodsVo* vo);
    static engine::Value getNextEquipAttrInfo(const common::GoodsVo* vo);
    struct ExpInfo {
        int64_t needed = 0;
        int64_t held = 0;
        int64_t value = 0;
    };
    static ExpInfo getEquipAllExpInfo(const common::GoodsVo* vo);
    static int64_t getOldExp(const common::GoodsVo* vo);
    static bool isHasEatEquip();
    static std::optional<std::pair<int64_t, int64_t>> isHasEatEquipByType(int64_t type);
    static bool isHasEatEquipByGoodsVo(const common::GoodsVo& vo);
    // The main bag's pieces that fit a slot of this type (its type or its partner's).
    static std::vector<common::GoodsVoPtr> bagPiecesFor(int64_t type);
    void setEatVo(common::GoodsVoPtr vo) { eatVo = std::move(vo); }
    common::GoodsVoPtr getEatVo();
    common::GoodsVoPtr peekEatVo() const { return eatVo; }
    void request15818(int64_t itemIdLev, const std::vector<int64_t>& itemIds) const;

    // ---- looks, skins and stars
    engine::Value getAllFashionList();
    void setActiveFashionList(const engine::Value& list) { activeInfo = list; }
    engine::Value getActiveFashionList() const;
    void setStarList(const engine::Value& list) { star_list = list; }
    engine::Value getStarList() const;
    int64_t getStar(int64_t id) const;
    bool isActiveFashion(std::optional<int64_t> id) const;
    int64_t surfaceEndTime(int64_t id) const;  // surface_time of an active skin, else 0
    static int64_t getPieces(int64_t id);
    void request15819(int64_t itemBid) const;
    void setSelectSurface(std::optional<int64_t> id) { selectSurface = id; }
    std::optional<int64_t> getSelectSurface() const { return selectSurface; }
    int64_t getUseRes() const;
    void setUseRes(int64_t id);
    void requestChangeRes(int64_t id) const;

    // ---- rebate, show flag and window
    bool hasGift() const { return _hasGift; }
    void setHasGift(bool flag);
    engine::Value getCanGetGift() const;
    static engine::Value getNextGetGift(int64_t stage);
    void requestRideGift() const;
    bool isOn() const;
    void setOn(int64_t flag);
    void requestOn(int64_t flag) const;
    void setCurViewIdx(std::optional<int64_t> idx) { v_idx = idx.value_or(1); }
    int64_t getCurViewIdx() const { return v_idx; }

    // ---- event bindings the pages keep here, one per fixed field name
    // Releases the binding held under `field`, then binds anew and keeps the handle there.
    void bindEvent(const std::string& field, const std::string& event,
                   services::GlobalEvent::Fn fn);
    void clearEvent(const std::string& field);
    bool isBound(const std::string& field) const;

    // The role-created binding the controller keeps here.
    services::GlobalEvent::Handle request_info_evt = 0;

  private:
    friend class base::Controller<BeastModel>;
    BeastModel() = default;
    void config() override;
    void fillLinks();

    engine::Value info_;
    int64_t own_state = 0;
    int64_t cur_state = 0;
    bool _hasGift = false;
    engine::Value star_list;
    engine::Value activeInfo;
    std::optional<int64_t> selectSurface;
    // The sending call counts 1; the call that finds 5 gives up.
    common::AdvanceGuard in_levup{5};
    bool initState = false;
    std::optional<int64_t> max_state;
    common::GoodsVoPtr eatVo;
    int64_t v_idx = 1;
    engine::Value _allFashionList;
    std::map<std::string, services::GlobalEvent::Handle> handles_;
};

}  // namespace game
