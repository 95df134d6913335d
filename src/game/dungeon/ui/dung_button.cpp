/*
 * Builds a touchable button from a background, a name label and a level label, and fills the
 * labels from dungeon config rows. setDungList and setData are two separate ways to fill it: the
 * first feeds getOpenLev, the second getDung, and both write the same labels. The selected
 * background and the red dot are created only when first asked for.
 */
#include "game/dungeon/ui/dung_button.h"
#include "game/dungeon/ui/dungeon_ui_shared.h"

#include <string>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kPressedScale = 1.03;
using dungeon_ui::kWhite;

// A level of 35 reads "35级"; a value without a number falls back to 0.
std::string levelText(const Value& lev) {
    return std::to_string(lev.toInt(0)) + "级";
}

}  // namespace

// init runs after construction because it calls shared_from_this, which does not work inside a
// constructor. A button built without create has no labels, and the setters would dereference
// null.
std::shared_ptr<DungButton> DungButton::create(int64_t index, std::function<void()> on_click) {
    auto button = engine::Node::make<DungButton>(index, std::move(on_click));
    button->init();
    return button;
}

DungButton::DungButton(int64_t index, std::function<void()> on_click)
    : index_(index), on_click(std::move(on_click)) {}

void DungButton::init() {
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0.5, 0.5);
    setTouchEnabled(true);
    normal_bg = addBackground("btn29_unselect", "normal_bg", 0);
    name_label = common::createLabel2(22, kWhite, {}, kWidth / 2, kHeight / 2 + 14, "高老庄",
                                      shared_from_this());
    name_label->setAnchorPoint({0.5, 0.5});
    name_label->setLocalZOrder(2);
    name_label->setName("name");
    lev_label = common::createLabel2(18, kWhite, {}, kWidth / 2, kHeight / 2 - 16, "20级",
                                     shared_from_this());
    lev_label->setAnchorPoint({0.5, 0.5});
    lev_label->setLocalZOrder(2);
    lev_label->setName("lev");

    addTouchEventListener(common::bindAlive(this, [this](engine::Widget*, TouchEventType type) {
        if (type == TouchEventType::BEGAN) {
            setScale(kPressedScale);
            return;
        }
        // Any event other than BEGAN restores the size, but only ENDED counts as a click, so a
        // cancelled touch runs nothing.
        setScale(1);
        if (type == TouchEventType::ENDED && on_click) on_click();
    }));
}

engine::NodePtr DungButton::addBackground(const char* image, const char* name, int z) {
    auto bg = common::createScale9Sprite(PathTool::getCommonRes(image), kWidth / 2, kHeight / 2);
    bg->setContentSize(kWidth, kHeight);
    bg->setName(name);
    addChild(bg, z);
    return bg;
}

void DungButton::selected(bool flag) {
    // selected_ starts empty and an empty optional equals neither true nor false, so the first
    // call takes effect whatever the flag is.
    if (selected_ == flag) return;
    selected_ = flag;
    if (flag && !select_bg) select_bg = addBackground("btn29_select", "select_bg", 1);
    normal_bg->setVisible(!flag);
    if (select_bg) select_bg->setVisible(flag);
}

void DungButton::setDungList(const Value& entry) {
    _dung_list = entry;
    lev_label->setString(levelText(entry["lev"]));
    // List entries count from 1, so this is the first dungeon of the bracket and lends the button
    // its name. Without a number there, the level is updated and the old name stays.
    const Value first = entry["data"][1];
    if (!first.isNumber()) return;
    const Value row = config::dungeonRow(first.toInt());
    if (row.isTable()) name_label->setString(row["name"].toText(""));
}

void DungButton::setData(int64_t bid) {
    dung_bid = bid;
    // Stored before the check: for an unknown bid getDung returns a value that is not a table,
    // while the labels keep their text.
    dung_data_ = config::dungeonRow(bid);
    if (!dung_data_.isTable()) return;
    name_label->setString(dung_data_["name"].toText(""));
    lev_label->setString(levelText(dung_data_["level_low"]));
}

void DungButton::showFireIcon(bool flag) {
    if (!flag) {
        if (engine::isLive(red_dot)) red_dot->removeFromParent();
        red_dot.reset();
        return;
    }
    if (engine::isLive(red_dot)) return;
    red_dot = common::createSprite(PathTool::getCommonRes("tishi"), kWidth - 12, kHeight - 12,
                                   shared_from_this(), {}, {}, 3);
    red_dot->setName("red_dot");
}

int64_t DungButton::getOpenLev() const {
    return _dung_list.isTable() ? _dung_list["lev"].toInt(0) : 0;
}

}  // namespace game
