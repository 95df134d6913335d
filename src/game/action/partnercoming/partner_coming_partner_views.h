#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class BaseRole;
}
namespace engine {
class ImageView;
}

namespace game {

// One partner as a model on its floor with its name above; a touch plays "action1" once.
// The partner-arrival window shows the featured partner from a copy of its design record.
class PartnerComingPartnerModel {
  public:
    static constexpr double WIDTH = 200, HEIGHT = 260;
    explicit PartnerComingPartnerModel(const engine::NodePtr& parent);
    void setDataVo(const engine::Value& partner);
    void playUpdateStatus(const std::string& name);
    void addCallBack(std::function<void()> fn) { add_call_back = std::move(fn); }
    const engine::LayoutPtr& getRoot() const { return root; }

    engine::Value partner_vo;
    bool is_playing = false;
    std::shared_ptr<common::BaseRole> role_model;
    std::shared_ptr<base::SizedLabel> partner_name;

  private:
    engine::LayoutPtr root;
    std::function<void()> add_call_back;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// A partner's skills as up to four icon slots; slots without a skill show the empty background.
class PartnerComingPartnerSkill {
  public:
    explicit PartnerComingPartnerSkill(const engine::NodePtr& parent,
                                       engine::Size size = {376, 176});
    // Skills {skill_bid, type, sort}, shown in order; only the first four fit the one page.
    void updatePartnerSkill(const std::vector<engine::Value>& skills);
    void setSkillScale(double scale) { skill_scale = scale; }
    const engine::LayoutPtr& getRoot() const { return root; }

    std::vector<engine::NodePtr> skill_list;
    double skill_scale = 0.7;

  private:
    engine::LayoutPtr root;
    engine::Size size_;
};

}  // namespace game
