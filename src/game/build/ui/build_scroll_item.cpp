/*
 * Draws one carousel entry and carries its row. setData has to come before selectItem(true), which
 * passes the stored row to the callback; deselecting only changes the looks.
 */
#include "game/build/ui/build_scroll_item.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"

namespace game {

namespace {

constexpr int64_t kDefaultBid = 20001;
constexpr double kSelectedScale = 1.1;
constexpr double kNameGap = 8;

}  // namespace

std::shared_ptr<BuildScrollItem> BuildScrollItem::create() {
    auto self = std::make_shared<BuildScrollItem>();
    self->root = engine::Layout::create();
    self->root->setName("scroll_item");
    common::keepAliveWith(self->root, self);
    self->grid =
        common::createImage(self->root, common::PathTool::getBgRes("cell"), 0, 0, {0.5, 0});
    self->grid->setName("grid");
    // The cell is anchored at its bottom middle, so half its height is the centre for the icon and
    // the selection picture.
    const double h = self->grid->getContentSize().height;
    self->icon = common::createImage(self->root, "", 0, h / 2);
    self->icon->setName("icon");
    self->icon_txt = common::createLabel(16, {}, {}, 0, -kNameGap, "", self->root, 2, {0.5, 1});
    self->icon_txt->setName("name");
    return self;
}

void BuildScrollItem::setData(const engine::Value& row) {
    // Stored before the lookup: if the item table lacks the product, icon and name stay as they
    // were, yet selectItem reports this row.
    dataObj = row;
    const int64_t bid = row["out"].isNumber() ? row["out"].toInt() : kDefaultBid;
    const engine::Value item = config::ItemTable::get(bid);
    if (!item.isTable()) return;
    common::updateImage(icon, common::PathTool::getItemResByBid(bid), 0,
                        grid->getContentSize().height / 2);
    icon->setScale(icon_scale);
    icon_txt->setString(item["name"].toText());
    if (const auto c = config::ConfigColor::quality4BColor(item["quality"].toInt(0)))
        common::setLabelColor(icon_txt, *c);
}

void BuildScrollItem::selectItem(bool flag) {
    if (flag) {
        // Made on the first selection and afterwards only shown or hidden.
        if (!blue_bg) {
            blue_bg = common::createImage(root, common::PathTool::getBgRes("cell_select2"), 0,
                                          grid->getContentSize().height / 2, {0.5, 0.5}, false, -1);
            blue_bg->setName("select");
        }
        blue_bg->setVisible(true);
        root->setScale(kSelectedScale);
        // Runs on every call with true, also for an item that is already selected.
        if (select_func) select_func(dataObj);
        return;
    }
    if (blue_bg) blue_bg->setVisible(false);
    root->setScale(1);
}

// For an item about to be dropped, as BuildScroll::init does with surplus ones.
void BuildScrollItem::dispose() {
    common::removeChildrenButOwner(root);
    common::doRemoveFromParent(root);
}

}  // namespace game
