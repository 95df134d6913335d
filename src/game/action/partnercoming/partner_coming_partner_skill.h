#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class CommonSkill;
}
namespace engine {
class ScrollView;
}

namespace game {

// The skill kinds of a partner's skill list, in their sort order.
namespace SKILL_CONSTANT {
inline constexpr int64_t INNATE_SKILL = 1;
inline constexpr int64_t COMMON_SKILL = 2;
inline constexpr int64_t JINDAN_SKILL = 3;
inline constexpr int64_t REBIRTH_SKILL = 4;
inline constexpr int64_t WEAPON_SKILL = 5;
}  // namespace SKILL_CONSTANT

// A partner's skills as a page of four icon slots, empty slots standing for skills still to
// gain. A design-record copy shows the given list; an owned partner's record lists its
// golden-core, rebirth and talisman skills too, marks its locked skill, follows its changes,
// and for the player's own partner makes the empty slots lead to the skill and rebirth screens.
class PartnerComingPartnerSkill : public std::enable_shared_from_this<PartnerComingPartnerSkill> {
  public:
    static constexpr engine::Size kDefaultSize{376, 176};
    static constexpr double kIconSize = 68, kDefaultScale = 0.7;
    static constexpr int64_t kHighLevel = 65;
    enum class SlotLook { Skill, Question, Common };
    struct Slot {
        std::shared_ptr<common::CommonSkill> icon;
        SlotLook look = SlotLook::Common;
        std::optional<int64_t> skill_bid;
        bool locked = false;
        bool touchable = false;
    };

    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<PartnerComingPartnerSkill> New(const engine::NodePtr& parent,
                                                          engine::Size size = kDefaultSize);
    explicit PartnerComingPartnerSkill(const engine::NodePtr& parent,
                                       engine::Size size = kDefaultSize);
    ~PartnerComingPartnerSkill();
    PartnerComingPartnerSkill(const PartnerComingPartnerSkill&) = delete;
    PartnerComingPartnerSkill& operator=(const PartnerComingPartnerSkill&) = delete;

    void setDataVo(const engine::Value& partner, std::optional<int64_t> randomNum = {},
                   const engine::Value& randomSkill = {}, bool isSelf = false);
    void setSkillScale(double scale) { skill_scale = scale; }
    // Skills {skill_bid, type, sort}, shown in order; only the first page of four is built.
    void updatePartnerSkill(const std::vector<engine::Value>& skills);
    void createOnePage();
    void checkSkillShow();
    void isReferrState(bool on) { referrState = on; }
    bool isShowClickState() const { return isShowAddClickState; }
    void setPageViewOffsetY(double offset);
    // What a touch on the empty slot of the player's own partner does.
    void onEmptySlot();
    void DeleteMe();
    const engine::LayoutPtr& getRoot() const { return root; }

    engine::Value partner_vo;
    std::vector<engine::Value> skill;
    std::vector<Slot> skill_list;
    int64_t one_page_num = 4, one_row_num = 4;
    int64_t cur_page = 0, sum_page = 0;
    double skill_scale = kDefaultScale;
    int64_t random_num = 0;
    engine::Value random_skill;
    std::optional<int64_t> lockSkillBid;
    bool is_jindang_skill = false, is_zhuangshen_skill = false;
    int64_t fuhuSkillNum = 0;
    bool is_self = false;
    bool referrState = false;
    bool isShowAddClickState = false;
    double scrollHeight = 0, gapX = 0, gapY = 0;

  private:
    bool owned() const;
    void onPartnerAttr(const services::EventArgs& a);

    engine::LayoutPtr root, page_panel, page_layer;
    std::shared_ptr<engine::ScrollView> scroll;
    engine::Size size_;
    services::GlobalEvent::Handle update_attr_evt = 0;
};

}  // namespace game
