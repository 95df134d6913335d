/*
 * Builds a 90 by 90 touchable cell whose object lives as long as its root node. A touch on an
 * unselected cell selects it, then reports its bid and index to the owner. Touching a selected
 * cell does nothing, so clearing the old choice is left to the owner, through selectItem(false).
 */
#include "game/build/build_prop_item.h"

#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"

namespace game {

namespace {

constexpr double kPropIconScale = 0.7;
constexpr double kSelectedScale = 1.1;
constexpr double kCellSize = 90;

}  // namespace

std::shared_ptr<BuildPropItem> BuildPropItem::create(int64_t itemBid, int64_t index,
                                                     OnSelect onSelect) {
    auto self = std::make_shared<BuildPropItem>();
    self->item_bid = itemBid;
    self->index = index;
    self->onSelect = std::move(onSelect);
    self->cell_size = {kCellSize, kCellSize};
    self->root = engine::Layout::create();
    self->root->setContentSize(self->cell_size);
    self->root->setAnchorPoint({0.5, 0.5});
    self->root->setName("prop_" + std::to_string(itemBid));
    common::keepAliveWith(self->root, self);
    const double c = kCellSize / 2;
    common::createImage(self->root, common::PathTool::getBgRes("cell"), c, c)->setName("cell");
    auto icon = common::createImage(self->root, common::PathTool::getItemResByBid(itemBid), c, c);
    icon->setScale(kPropIconScale);
    icon->setName("icon");
    self->root->setTouchEnabled(true);
    // A weak pointer, because root stores this handler and also keeps the cell alive; a strong one
    // would close a cycle.
    const std::weak_ptr<BuildPropItem> weak = self;
    common::handleTouchEnded(self->root, [weak](engine::Widget*) {
        const auto me = weak.lock();
        if (!me || me->selected) return;
        common::runMethod({me, {}}, "BuildPropItem.select", [&me] {
            // Selected before the callback, so the owner already sees the new state there.
            me->selectItem(true);
            if (me->onSelect) me->onSelect(me->item_bid, me->index);
        });
    });
    return self;
}

void BuildPropItem::selectItem(bool flag) {
    selected = flag;
    // The highlight is created at the first selection and afterwards just shown or hidden.
    if (flag && !highlight) {
        highlight = common::createImage(root, common::PathTool::getBgRes("cell_select2"),
                                        kCellSize / 2, kCellSize / 2, {0.5, 0.5}, false, -1);
        highlight->setName("select");
    }
    if (highlight) highlight->setVisible(flag);
    root->setScale(flag ? kSelectedScale : 1.0);
}

}  // namespace game
