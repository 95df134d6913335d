/*
 * Builds one find-back row as a node tree under its own root: two background images, the task's
 * icon, its texts and the button. create makes the object, builds it and hangs it in the parent;
 * the window sets onFind afterwards, and a tap on the button passes the task id and the price to
 * it.
 */
#include "game/daydoing/day_doing_find_cell.h"

#include <string>

#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/daydoing/day_doing_view_consts.h"

namespace game {

using engine::Value;

namespace {

// Column centres: 名称 220, 找回次数 110, 找回经验 110, 操作 140.
using daydoing_view::kIconX;
using daydoing_view::kNameX;
// With the widths above the columns start at 0, 220, 330 and 440, so the centres are 220 + 55 =
// 275, 330 + 55 = 385 and 440 + 70 = 510.
constexpr double kNumX = 275;
constexpr double kFindExpX = 385;
constexpr double kOpX = 510;

}  // namespace

std::shared_ptr<DayDoingFindCell> DayDoingFindCell::create(const engine::NodePtr& parent,
                                                           const engine::Vec2& position,
                                                           const Value& row, int64_t price,
                                                           int64_t exp) {
    // The cell must be owned by a shared_ptr before build runs, because build calls
    // shared_from_this.
    auto cell = std::make_shared<DayDoingFindCell>();
    cell->row = row;
    cell->build(price, exp);
    cell->root->setPosition(position);
    if (engine::isLive(parent)) parent->addChild(cell->root);
    return cell;
}

void DayDoingFindCell::build(int64_t price, int64_t exp) {
    root = engine::Layout::create();
    root->setName("find_cell");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    common::createSizedImage(root, common::PathTool::getBgRes("bg_16"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_15"), kWidth / 2, 0);
    common::createImage(root,
                        common::PathTool::getImage(
                            "daily", "daily_icon_" + std::to_string(row["richang_id"].toInt(0))),
                        kIconX, kHeight / 2)
        ->setName("icon");
    const auto label = [this](double x, const std::string& text, const char* name) {
        auto l = common::createLabel(20, config::ConfigColor::labelColor(302), {}, x, kHeight / 2,
                                     text, root, 2, {0.5, 0.5});
        l->setName(name);
        return l;
    };
    auto name = label(kNameX, row["task_name"].toText(), "task_name");
    // The name starts at kNameX, while the other labels stay centred on their column.
    name->setAnchorPoint({0, 0.5});
    name->setDimensions(110, 0);
    const int64_t num = row["num"].toInt(0);
    label(kNumX, std::to_string(num), "num");
    label(kFindExpX, std::to_string(exp), "exp");
    auto cost = common::createRichLabel(18, 302, {0.5, 0.5}, {kOpX, 55});
    cost->setName("price");
    cost->setString("<img src='" + common::PathTool::getItemRes("gold") + "' scale=0.3 />" +
                    std::to_string(price));
    root->addChild(cost);

    btn = common::CustomButton::New(root, common::PathTool::getBtnRes("btn2"));
    btn->setSize({125, 48});
    btn->setScale(0.8);
    btn->setLabelSize(24);
    btn->setBtnLableColor(config::ConfigColor::labelColor(302));
    btn->setPosition(kOpX, 22);
    btn->getRoot()->setName("find_btn");
    // A row with nothing left shows the grey state and returns before a listener is attached.
    // DayDoingFindView drops entries with num 0, so its own rows take the path below.
    if (num == 0) {
        btn->setBtnLabel("已找回");
        btn->setGrayAndUnClick(true);
        return;
    }
    btn->setBtnLabel("找 回");
    // The cell owns the button, so a shared pointer in the button's listener would keep both alive
    // in a circle.
    const std::weak_ptr<DayDoingFindCell> weak = weak_from_this();
    btn->addTouchEventListener([weak, price](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock())
            common::runMethod({self, {}}, "DayDoingFindCell.find", [&self, price] {
                // onFind is still empty while build runs, so it is tested at the tap. The id
                // passed on is the row's id, not its richang_id.
                if (self->onFind) self->onFind(self->row["id"].toInt(0), price);
            });
    });
}

Value DayDoingFindCell::getRiChangId() const {
    return row.isTable() ? row["richang_id"] : Value();
}

void DayDoingFindCell::destroy() {
    common::doRemoveFromParent(root);
}

}  // namespace game
