#include "common/skeleton_effect.h"

#include <memory>
#include <utility>

#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "engine/core/actions_instant.h"

namespace common {

bool isDefaultSkeleton(const std::string& name) {
    // The stand-in's files never change: copied once, not at every effect a cell starts.
    static const PathTool::SpineFiles fallback = PathTool::defaultSpine();
    const auto own = PathTool::getSpineByName(name);
    return own.json == fallback.json && own.atlas == fallback.atlas;
}

engine::SkeletonAnimationPtr startAnimate(const std::string& name, std::function<void()> onDone,
                                          std::optional<double> x, std::optional<double> y,
                                          bool once) {
    auto node = createSpineByName(name);
    if (isDefaultSkeleton(name)) {
        if (onDone) onDone();
        return node;
    }
    node->setAnimation(0, name, !once);
    node->setAnchorPoint({0.5, 0.5});
    if (x && y) node->setPosition({*x, *y});
    if (once) {
        const std::weak_ptr<engine::SkeletonAnimation> weak = node;
        auto fired = std::make_shared<bool>(false);
        node->setCompleteListener(
            [weak, fired, onDone = std::move(onDone)](int, const std::string&, int) {
                if (*fired) return;
                *fired = true;
                if (onDone) onDone();
                if (const auto self = weak.lock()) self->runAction(engine::RemoveSelf::create());
            });
    }
    return node;
}

}  // namespace common
