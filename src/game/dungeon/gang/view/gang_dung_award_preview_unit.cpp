/*
 * Draws one row of the award preview and reuses its widgets as the row gets new data. create makes
 * the node and then builds its label and touch handling; buildUiByCode must store the code before
 * setData will accept a row. setData turns the row's tables into a list of items, and
 * showAwardListII places them in a pool of cells that grows on demand. Selection and touch are
 * handled apart from the data.
 */
#include "game/dungeon/gang/view/gang_dung_award_preview_unit.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"

namespace game {

using engine::Value;

std::shared_ptr<GangDungAwardPreviewUnit> GangDungAwardPreviewUnit::create() {
    // build runs after construction because it calls shared_from_this, which needs an owning
    // shared_ptr to exist already.
    auto unit = engine::Node::make<GangDungAwardPreviewUnit>();
    unit->build();
    return unit;
}

void GangDungAwardPreviewUnit::build() {
    setContentSize({kWidth, kHeight});
    const auto self = shared_from_this();
    lblDesc = common::createLabel(20, engine::Color4B{255, 255, 255, 255}, {}, 22, kHeight / 2,
                                  std::string(), self, 2, {0, 0.5});
    lblDesc->setName("desc");
    setTouchEnabled(true);
    const std::weak_ptr<Node> weak = weak_from_this();
    // The number is read when the touch ends, so a row that was refilled reports its current one.
    // An unset touch function is allowed.
    addTouchEventListener(common::bindAlive(this, [weak, this](engine::Widget*, TouchEventType t) {
        if (t == TouchEventType::ENDED && weak.lock() && touch_) touch_(getNo());
    }));
}

void GangDungAwardPreviewUnit::buildUiByCode(const Value& code) {
    uicode = code;
}

std::string GangDungAwardPreviewUnit::desc() const {
    return lblDesc->getString();
}

void GangDungAwardPreviewUnit::setData(int64_t number, const Value& row) {
    // A row that arrives before the code, or isn't a table, is dropped whole: text, number and
    // cells stay as they were.
    if (!uicode.isText() || uicode.toText() != "gang_dung" || !row.isTable()) return;
    ScrollVerticalUnit::setData(number, row);
    lblDesc->setString(row["desc"].isText() ? row["desc"].toText() : "");
    // Collected first, so each item below can be looked up by id.
    std::set<int64_t> effects;
    const Value ids = row["effect_ids"];
    for (int64_t i = 1; ids.isTable() && i <= ids.size(); ++i)
        effects.insert(ids[i].toInt(0));
    std::vector<Item> items;
    const Value show = row["show"];
    for (int64_t i = 1; show.isTable() && i <= show.size(); ++i) {
        // Each entry of show is a pair of id and count, counted from 1: {1001, 5} becomes five of
        // item 1001, highlighted if effect_ids holds 1001. An unreadable number becomes 0.
        const int64_t id = show[i][1].toInt(0);
        items.push_back({id, show[i][2].toInt(0), effects.count(id) > 0});
    }
    showAwardListII(items, 396);
}

void GangDungAwardPreviewUnit::showAwardListII(const std::vector<Item>& items, double centreX) {
    if (!assetui) {
        assetui = engine::Node::create();
        assetui->setName("assets");
        addChild(assetui);
    }
    // All cells are hidden first, so that those beyond a shorter new list don't keep showing old
    // items.
    for (auto& c : showList)
        c->getRoot()->setVisible(false);
    for (size_t i = 0; i < items.size(); ++i) {
        // Cells are created only when the row needs more than it has ever had; they are never
        // removed from the pool here.
        if (i >= showList.size()) {
            auto cell = common::AwardItem::New(assetui);
            cell->getRoot()->setAnchorPoint({0, 0.5});
            cell->getRoot()->setScale(0.75);
            cell->addDefaultTip();
            showList.push_back(cell);
        }
        auto& cell = *showList[i];
        cell.getRoot()->setVisible(true);
        cell.getRoot()->setPosition(kCellStep * static_cast<double>(i), kHeight / 2);
        cell.setData(items[i].id, items[i].count);
        if (items[i].highlighted) cell.addItemEffect("E60542", true);
    }
    shown_ = items;
    // The width follows the item count, and the middle anchor centres the strip on centreX: three
    // items are 186 wide and, at 396, start at 303.
    assetui->setContentSize({kCellStep * static_cast<double>(items.size()), kHeight});
    assetui->setAnchorPoint({0.5, 0});
    assetui->setPosition(centreX, 0);
}

size_t GangDungAwardPreviewUnit::shownCells() const {
    return shown_.size();
}

void GangDungAwardPreviewUnit::selectUI(bool selected) {
    // The highlight image is made at the first selection and afterwards only shown or hidden;
    // deselecting a row that was never selected creates nothing.
    if (selected && !select) {
        select = common::createImage(shared_from_this(), common::PathTool::getBgRes("bg_32"),
                                     kWidth / 2, kHeight / 2);
        select->setName("select");
        common::sizeImage(*select, {kWidth, kHeight});
    }
    if (select) select->setVisible(selected);
}

void GangDungAwardPreviewUnit::setTouchFunc(TouchFn fn) {
    touch_ = std::move(fn);
}

}  // namespace game
