/*
 * Connects the spirit artifact's descriptor and model to the staged-feature controller, and offers
 * a few calls to other modules by link name.
 */
#include "game/animaequip/animaequip_ctrl.h"

#include "base/feature_links.h"
#include "game/animaequip/animaequip_feature.h"

namespace game {

AnimaEquipCtrl::AnimaEquipCtrl() : StageCtrl(animaFeature(), AnimaEquipModel::getInstance()) {}

void AnimaEquipCtrl::config() {
    resetState();
    fillLinks();
}

void AnimaEquipCtrl::registerEvents() {
    bindEvents();
}

void AnimaEquipCtrl::registerProtocals() {
    registerAnswers(*this);
}

void AnimaEquipCtrl::fillLinks() {
    using base::FeatureLinks;
    using engine::Value;
    FeatureLinks::fill("AnimaEquipCtrl.send21603", [this](const std::vector<Value>& a) {
        // A call without an argument sends item id 0.
        send21603(a.empty() ? 0 : a[0].toInt(0));
        return Value();
    });
    // One function serves both names, so getOwnState and getStage give the same value.
    const auto stage = [](const std::vector<Value>&) {
        return Value(AnimaEquipModel::getInstance().getOwnState());
    };
    FeatureLinks::fill("AnimaEquipModel.getOwnState", stage);
    FeatureLinks::fill("AnimaEquipModel.getStage", stage);
}

}  // namespace game
