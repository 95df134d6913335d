/*
 * Creates a looping skeleton from the "role" resources and picks its animation by the feature's
 * naming rule; no node made means null.
 */
#include "game/stage/view/stage_spine.h"

#include "common/spine_pool.h"
#include "game/stage/stage_feature.h"

namespace game {

engine::SkeletonAnimationPtr makeStageSpine(const StageFeature& feature, const std::string& res,
                                            const engine::NodePtr& parent) {
    const bool named = feature.page.spineNamedAfterRes;
    const std::string action = named ? "" : "stand";
    auto made = common::createSpine("role", res, action, parent);
    if (!made.node) return nullptr;
    made.node->setName("spine");
    made.node->setAnchorPoint(0.5, 0);
    std::string play = action;
    // The json found need not carry the resource's name; then the fallback animation is played.
    if (named) play = made.json.find(res) == std::string::npos ? "P10001" : res;
    made.node->setAnimation(0, play, true);
    return made.node;
}

}  // namespace game
