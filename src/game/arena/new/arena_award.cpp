/*
 * Builds a reward cell as a named layout with a centred background picture and stores the record
 * for getData. The private Key makes New the only way for outside code to create one.
 */
#include "game/arena/new/arena_award.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

std::shared_ptr<ArenaAward> ArenaAward::New(const engine::NodePtr& parent, double x, double y,
                                            const engine::Value& record) {
    auto self = std::make_shared<ArenaAward>(Key{});
    auto layout = engine::Layout::create();
    layout->setName("arena_award");
    layout->setContentSize(kSize, kSize);
    layout->setPosition(x, y);
    self->root = layout;
    self->data = record;
    common::createImage(layout, common::PathTool::getChongzhiRes("cell_bg"), kSize / 2, kSize / 2);
    // Ties the cell's life to its layout, so the caller need not keep the returned pointer. With a
    // null parent the layout stays unattached.
    common::keepAliveWith(layout, self);
    if (parent) parent->addChild(layout);
    return self;
}

}  // namespace game
