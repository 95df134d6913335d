/*
 * Starts the animation named like its skeleton and reports the end through onDone. The callback
 * runs at once when the name leads to the default files or the animation is missing, and after the
 * first completion for a one-time effect; a loop that does start leaves it uncalled.
 */
#include "common/skeleton_effect.h"

#include <memory>
#include <utility>

#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/log.h"

namespace common {

namespace {

// Both names must match the default pair; sharing one file is not enough.
bool isStandIn(const PathTool::SpineFiles& files) {
    const PathTool::SpineFiles& fallback = PathTool::defaultSpine();
    return files.json == fallback.json && files.atlas == fallback.atlas;
}

}  // namespace

bool isDefaultSkeleton(const std::string& name) {
    return isStandIn(PathTool::getSpineByName(name));
}

engine::SkeletonAnimationPtr startAnimate(const std::string& name, std::function<void()> onDone,
                                          std::optional<double> x, std::optional<double> y,
                                          bool once) {
    // The files are asked for once: cells start their glows by the dozen.
    const PathTool::SpineFiles files = PathTool::getSpineByName(name);
    auto node = spSkeletonAnimationCreate(files.json, files.atlas);
    if (isStandIn(files)) {
        if (onDone) onDone();
        return node;
    }
    // A shipped file without the animation it is named for would never end: it ends now.
    if (!node->findAnimation(name)) {
        engine::logError("effect \"%s\": its skeleton has no animation of that name", name.c_str());
        if (onDone) onDone();
        return node;
    }
    node->setAnimation(0, name, !once);
    node->setAnchorPoint({0.5, 0.5});
    if (x && y) node->setPosition({*x, *y});
    if (once) {
        // The node holds the listener below, so the listener keeps only a weak pointer to it; the
        // shared flag makes a repeated report do nothing.
        const std::weak_ptr<engine::SkeletonAnimation> weak = node;
        auto fired = std::make_shared<bool>(false);
        node->setCompleteListener(
            [weak, fired, onDone = std::move(onDone)](int, const std::string&, int) {
                if (*fired) return;
                *fired = true;
                if (onDone) onDone();
                // onDone has run by now and may have let the node go, hence the lock.
                if (const auto self = weak.lock()) self->runAction(engine::RemoveSelf::create());
            });
    }
    return node;
}

}  // namespace common
