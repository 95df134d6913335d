/*
 * Shows a partner as an animated model with its name, and its skills as a plain row of four
 * images. The model's setDataVo sets the name at once and creates the figure shortly afterwards,
 * while playUpdateStatus runs a one-time action on that figure and returns it to standing. The
 * skill row has no touch handling or events and is rebuilt from the list passed to it.
 */
#include "game/action/partnercoming/partner_coming_partner_views.h"

#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"

namespace game {

using engine::Value;

// ---- the model

PartnerComingPartnerModel::PartnerComingPartnerModel(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0, true);
    root->setName("partner_model");
    common::createImage(root, common::PathTool::getActionRes("action_godsend_di"), -60, -3, {0, 0});
    partner_name = common::createLabel(21, config::ConfigColor::labelColor(302), {}, WIDTH / 2, 244,
                                       "", root, 2, {0.5, 0.5});
    partner_name->setName("partner_name");
    common::handleTouchEnded(root, [this](engine::Widget*) {
        // A touch during the action doesn't restart it, but the callback runs on every touch.
        if (!is_playing) playUpdateStatus("action1");
        if (add_call_back) add_call_back();
    });
}

void PartnerComingPartnerModel::setDataVo(const Value& partner) {
    partner_vo = partner;
    const Value base = base::Config::get("PartnerBase")[partner["bid"].toInt()];
    const Value prefix = base::FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {partner});
    partner_name->setString(prefix.toText() + base["name"].toText());
    // The first entry of the returned table names the model; without a table the design record's
    // own res is used.
    const Value res = base::FeatureLinks::call("HeroCalculate.getPartnerResAndDecRes", {partner});
    const std::string model = res.isTable() ? res[1].toText() : base["res"].toText();
    is_playing = false;
    // life_ is owned by this object alone, so the weak pointer expires with it, and the delayed
    // call can tell that its captured this is gone.
    const std::weak_ptr<int> alive = life_;
    common::delayRun(root, 0.1, [this, alive, model] {
        if (alive.expired()) return;
        // The old figure is removed only here, so it stays in view during the delay, and a second
        // setDataVo replaces the figure made by the first.
        if (role_model) role_model->removeFromParent();
        role_model = common::BaseRole::create(model);
        role_model->setName("role_model");
        role_model->setAnimation(0, "stand", true);
        role_model->setPosition(WIDTH / 2, HEIGHT / 7);
        root->addChild(role_model);
    });
}

void PartnerComingPartnerModel::playUpdateStatus(const std::string& name) {
    // During the first 0.1 seconds there is no figure yet; returning before is_playing is set
    // keeps later touches working.
    if (!role_model) return;
    is_playing = true;
    role_model->setAnimation(0, name, false);
    const std::weak_ptr<int> alive = life_;
    if (const auto& skel = role_model->skeleton())
        skel->setCompleteListener([this, alive, name](int, const std::string& done, int) {
            // The listener stays attached and also hears the looping "stand" finish, so it reacts
            // only to the action it was set for.
            if (alive.expired() || done != name || !role_model) return;
            role_model->setAnimation(0, "stand", true);
            is_playing = false;
        });
}

// ---- the skills

PartnerComingPartnerSkill::PartnerComingPartnerSkill(const engine::NodePtr& parent,
                                                     engine::Size size)
    : size_(size) {
    root = common::createLayout(parent, 0, 0, size, 0, 1);
    root->setName("partner_skill");
}

void PartnerComingPartnerSkill::updatePartnerSkill(const std::vector<Value>& skills) {
    for (const auto& s : skill_list)
        s->removeFromParent();
    skill_list.clear();
    // An empty list clears the row and leaves no slots, whereas a single skill is followed by
    // three empty backgrounds.
    if (skills.empty()) return;
    const double s = 68 * skill_scale;
    const double panelW = size_.width - 20, panelH = size_.height - 10;
    const double gapX = std::ceil((panelW - 4 * s) / 5);
    const double gapY = std::ceil((panelH - 2.5 * s) / 3);
    for (int i = 0; i < 4; ++i) {
        const bool has = static_cast<size_t>(i) < skills.size();
        const std::string icon = has ? common::PathTool::getSkillRes(std::to_string(
                                           skills[static_cast<size_t>(i)]["skill_bid"].toInt()))
                                     : common::PathTool::getCommonRes("skill_bg");
        // The default size and scale give s = 47.6, gapX = 34 and gapY = 16, so the first icon is
        // placed at x = 10 + 34 + 23.8 = 67.8, each next one 71.6 further right, and all at y =
        // 166 - 16 - 23.8 = 126.2.
        auto slot = common::createImage(root, icon, 10 + gapX + (s + gapX - 10) * i + s / 2,
                                        panelH - gapY - s / 2);
        slot->setScale(skill_scale);
        slot->setName(has ? "skill" : "empty_slot");
        skill_list.push_back(slot);
    }
}

}  // namespace game
