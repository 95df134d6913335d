/*
 * Shows a count as a row of star sprites kept in a pool that grows but does not shrink until
 * dispose, with surplus sprites hidden rather than removed.
 */
#include "common/common_star.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"

namespace common {

std::shared_ptr<CommonStar> CommonStar::create() {
    return make<CommonStar>();
}

void CommonStar::showStar(int count, double gap) {
    if (count < 0) {
        engine::logError("CommonStar: %d stars; none shown", count);
        count = 0;
    } else if (count > kMaxStars) {
        engine::logError("CommonStar: %d stars; %d shown", count, kMaxStars);
        count = kMaxStars;
    }
    if (count == star_num) return;
    star_num = count;
    const std::string path = PathTool::getCommonRes("star_select");
    // The sprites are attached through shared_from_this, so a shared_ptr must already own this
    // node.
    while (static_cast<int>(star_list.size()) < count)
        star_list.push_back(createSprite(path, 0, 0, shared_from_this(), {}, {}, 2));
    const double y = -getContentSize().height / 2 + 13;
    for (int i = 1; i <= static_cast<int>(star_list.size()); ++i) {
        const auto& star = star_list[i - 1];
        if (i > count) {
            star->setVisible(false);
            continue;
        }
        const double width = star->getContentSize().width;
        // With width + gap at 18, three stars stand at x -18, 0 and 18.
        star->setPosition({(i - 1) * (width + gap) - (count - 1) * 9.0, y});
        star->setVisible(true);
    }
}

void CommonStar::dispose() {
    for (const auto& star : star_list)
        star->removeFromParent();
    star_list.clear();
    // Back to the unset count, so that the next showStar gets past its equality test.
    star_num = -1;
    removeFromParent();
}

}  // namespace common
