/*
 * Builds the cells, labels, count bars and buttons of the item dialogs with one shared look, and
 * reads item ids and button touches for them. The functions keep no state: each builder attaches
 * its node to the given parent and hands it back for the caller to hold.
 */
#include "game/backpack/tips/dialog_parts.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"

namespace game::dialog_parts {

std::shared_ptr<common::GoodsItem> itemCell(const engine::NodePtr& parent, double x, double y,
                                            const engine::Value& record) {
    auto cell = common::GoodsItem::New(parent);
    cell->setAnchorPoint(0.5, 0.5);
    cell->setPosition(x, y);
    cell->setData(record);
    cell->setDefaultTip();
    return cell;
}

std::shared_ptr<base::SizedLabel> nameLabel(const engine::NodePtr& parent, double x, double y,
                                            int64_t bid) {
    const engine::Value row = config::ItemTable::get(bid);
    // An item without a quality takes the colour of quality 1.
    const int64_t quality = row["quality"].toInt(1);
    const auto colour = config::ConfigColor::quality4BColor(quality);
    auto name =
        common::createLabel(24, colour, {}, x, y, row["name"].toText(), parent, 2, {0.5, 0.5});
    name->setName("name_label");
    return name;
}

// A maximum of 5 gives a range of 1 to 5 starting at 5, while 0 or less gives 1 to 1. The limits
// are set before the number so that it goes into the range meant for it. The position is the bar's
// left middle.
std::shared_ptr<common::CommonNumBar> countBar(const engine::NodePtr& parent, double x, double y,
                                               int64_t maximum) {
    auto bar = common::CommonNumBar::New(parent, engine::Size{220, 40});
    bar->setAnchorPoint(0, 0.5);
    bar->setPosition(x, y);
    bar->setMinSuffix(1);
    bar->setMaxSuffix(std::max<int64_t>(1, maximum));
    bar->setNum(std::max<int64_t>(1, maximum));
    return bar;
}

std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, double x, double y,
                                             const std::string& text, const std::string& name) {
    auto btn = common::CustomButton::New(parent, common::PathTool::getBtnRes("btn1"));
    btn->setSize(144, 56);
    btn->setLabelSize(24);
    btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    btn->setBtnLabel(text);
    btn->setPosition(x, y);
    // The name goes on the root node, which is tested first as the button may have none.
    if (btn->getRoot()) btn->getRoot()->setName(name);
    return btn;
}

std::shared_ptr<base::SizedLabel> label(const engine::NodePtr& parent, double x, double y,
                                        const std::string& text, double size) {
    return common::createLabel(size, config::ConfigColor::labelColor(302), {}, x, y, text, parent,
                               2, {0, 0.5});
}

int64_t itemIdOf(const engine::Value& record) {
    // A wrapped GoodsVo is tried first, as its id is a field of the object; other records are read
    // as tables.
    if (const common::GoodsVo* vo = common::GoodsVo::of(record)) return vo->id;
    return record["id"].toInt();
}

// Acts on ENDED alone, so a press that is cancelled does nothing. The listener owns the function
// and whatever it captures, which is why dialogs pass weak references to themselves. An empty
// function is accepted.
void onClick(const std::shared_ptr<common::CustomButton>& btn, std::function<void()> fn) {
    btn->addTouchEventListener(
        [fn = std::move(fn)](engine::Button*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED && fn) fn();
        });
}

}  // namespace game::dialog_parts
