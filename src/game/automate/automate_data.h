#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

class AutomateCtrl;

// The idle-hunting state (hunting, double points, offline hunting, the start-on-arrival flag)
// and the skill-plan record. Values the server has not sent yet are empty.
class AutomateData {
  public:
    explicit AutomateData(AutomateCtrl* ctrl = nullptr) : ctrl(ctrl) {}
    AutomateCtrl* getCtrl() const { return ctrl; }

    void setAutomateState(int64_t s);
    int64_t getAutomateState() const { return automate_state; }
    bool isAutomate() const { return automate_state == 1; }
    void setCurDoubleNum(int64_t n);
    std::optional<int64_t> getCurDoubleNum() const { return cur_double_num; }
    void setCanDoubleNum(int64_t n);
    std::optional<int64_t> getCanDoubleNum() const { return can_double_num; }
    void setCurSceneBid(int64_t bid) { cur_scene_bid = bid; }
    std::optional<int64_t> getCurSceneBid() const { return cur_scene_bid; }
    void setCurOfflineState(int64_t s) { cur_offline_state = s; }
    std::optional<int64_t> getCurOfflineState() const { return cur_offline_state; }
    bool isOffline() const { return cur_offline_state == 1; }
    void setDoubleState(const engine::Value& s) { cur_double_state = s; }
    const engine::Value& getDoubleState() const { return cur_double_state; }
    void setGuaJi(bool flag) { is_guaji = flag; }
    bool isGuaJi() const { return is_guaji; }

    // ---- skill plans
    void setAutomateAttackInfo(const engine::Value& record) { automateAttackInfo = record; }
    // Nil until the first answer to 10642.
    const engine::Value& getAutomateAttackInfo() const { return automateAttackInfo; }
    engine::Value getAttackProjectById(int64_t id) const;
    // Gives the plan of the answer's id the answer's skill list.
    void updateAttackProject(const engine::Value& answer);
    // The entry of that slot in the working plan, else in the stored plan planId.
    engine::Value getAttackSkillInfo(int64_t planId, int64_t slot,
                                     const engine::Value& workingPlan = {}) const;
    bool isAttackSelectSkill(int64_t planId, int64_t skillBid) const;

  private:
    AutomateCtrl* ctrl = nullptr;
    std::optional<int64_t> cur_scene_bid;
    int64_t automate_state = 0;
    std::optional<int64_t> cur_double_num;
    std::optional<int64_t> can_double_num;
    std::optional<int64_t> cur_offline_state;
    engine::Value cur_double_state;
    bool is_guaji = false;
    engine::Value automateAttackInfo;
};

}  // namespace game
