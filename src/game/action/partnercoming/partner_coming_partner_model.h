#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class BaseRole;
}
namespace engine {
class ImageView;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// One partner as a skeleton model on its floor, with its name and career above it and the
// effects of its stage, rebirth and worn ring. A design-record copy (no `id`) shows the model
// and its stage only; an owned partner's record also follows that partner's attribute and
// equipment changes.
class PartnerComingPartnerModel : public std::enable_shared_from_this<PartnerComingPartnerModel> {
  public:
    static constexpr double WIDTH = 200, HEIGHT = 260;
    static constexpr double kFloorX = -60, kFloorY = -3, kNameY = 244, kCareerGap = 10;
    static constexpr double kAttrTop = 212, kAttrStep = 28, kAttrX = 165, kAttrGap = 5;
    static constexpr double kBuildDelay = 0.1;
    // The kind badge and the stage caption (just under the view's bottom edge).
    static constexpr double kBadgeX = 25, kBadgeY = HEIGHT - 40, kCaptionY = -15;
    static constexpr int64_t kRingType = 109;
    using TouchFn = std::function<void(PartnerComingPartnerModel&, const engine::Value&)>;

    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<PartnerComingPartnerModel> New(const engine::NodePtr& parent);
    explicit PartnerComingPartnerModel(const engine::NodePtr& parent);
    ~PartnerComingPartnerModel();
    PartnerComingPartnerModel(const PartnerComingPartnerModel&) = delete;
    PartnerComingPartnerModel& operator=(const PartnerComingPartnerModel&) = delete;

    void setDataVo(const engine::Value& partner);
    void setPartnerVo(const engine::Value& partner);
    void updatePartnerModel(const engine::Value& partner);
    // Builds the model a moment later; a later call replaces it.
    void initRpgRoleModel(const std::string& model, const std::string& decoration);
    void playUpdateStatus(const std::string& name);

    void showPartnerEffect();
    void updatePartnerEffect(const std::string& name);
    void removeEffectModel();
    void isShowJuLingEffect();
    void showJulingEffect(const std::string& name);
    void removeJulingEffect();
    void isUpdateRingEffect();
    void updateRingEffect(const std::string& name);
    void removeRingEffect();

    void showPartnerMsg(const engine::Value& partner);
    void updatePartnerName();
    void showEquipState(std::optional<int64_t> stage);
    void showPartnerType(int64_t kind);
    void isExist();
    void showAttrsContainer(bool on, const engine::Value& attrs = {});

    void addCallBack(TouchFn fn) { add_call_back = std::move(fn); }
    void hideBackground(bool hide);
    void removeSpineModel();
    void unRegisterEvent();
    void DeleteMe();
    const engine::LayoutPtr& getRoot() const { return root; }

    engine::Value partner_vo;
    bool is_playing = false;
    std::shared_ptr<common::BaseRole> role_model;
    std::shared_ptr<engine::SkeletonAnimation> effect_model, juling_effect, ring_effect;
    std::string effect_name, juling_ename, ring_effect_name;
    std::shared_ptr<base::SizedLabel> partner_name, equip_state, exist_label;
    std::shared_ptr<engine::ImageView> career_icon, equip_bg, partner_state, background2;
    engine::NodePtr bottom_container, center_container, top_container, attr_container;

  private:
    void bindEvents();
    void onPartnerAttr(const services::EventArgs& a);
    void rebuildFromRecord();
    bool owns(const engine::Value& partnerId) const;

    engine::LayoutPtr root;
    TouchFn add_call_back;
    std::vector<services::GlobalEvent::Handle> evts_;
};

}  // namespace game
