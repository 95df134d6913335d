/*
 * Shows a timed text banner on the effect layer and sends two mission requests. It keeps no state
 * of its own: the banner on screen is found again by its node name, and its action sequence
 * removes it at the end.
 */
#include "game/mission/mission_ctrl.h"

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/value.h"
#include "game/game_request.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr double kBannerFontSize = 30;
// Seconds for each of the two fades; twice this must not exceed kBannerSeconds, or the delay
// between them would be negative.
constexpr double kBannerFade = 0.5;
constexpr engine::Color4B kBannerOutline{0, 0, 0, 255};
constexpr double kBannerHeightShare = 0.7;

}  // namespace

void MissionCtrl::showOpacityText(const std::string& text) const {
    if (text.empty()) return;
    const engine::NodePtr layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::EFFECT_TAG);
    if (!layer) return;
    // The name is the only link to an earlier banner, so the new label must carry it too;
    // otherwise lines would pile up on each other.
    if (const engine::NodePtr old = layer->getChildByName(kBannerName)) old->removeFromParent();
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    const auto label = common::createLabel(
        kBannerFontSize, config::ConfigColor::labelColor(config::ConfigColor::kDefaultTextIndex),
        kBannerOutline, k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT * kBannerHeightShare, text, layer, 2,
        {0.5, 0.5});
    label->setName(kBannerName);
    // Starts invisible so that the fade-in begins from nothing. The timing is 0.5 s in, 3.0 - 2 *
    // 0.5 = 2.0 s held and 0.5 s out.
    label->setOpacity(0);
    label->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kBannerFade),
         engine::DelayTime::create(kBannerSeconds - 2 * kBannerFade),
         engine::FadeOut::create(kBannerFade), engine::RemoveSelf::create()}));
}

void MissionCtrl::send12450(int64_t type) const {
    sendRequest(12450, {{"type", Value(type)}});
}

void MissionCtrl::send12451(int64_t type, int64_t answerId) const {
    sendRequest(12451, {{"type", Value(type)}, {"answer_id", Value(answerId)}});
}

}  // namespace game
