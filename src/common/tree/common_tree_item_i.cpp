/*
 * Shows one header of the tree: a bar with a label, an arrow and two backgrounds, and below it a
 * list of rows that is visible only while the header is open. setData styles the bar, setChildren
 * then fills and measures the list, and layoutHeader fits the node's size to both. setSelect opens
 * or closes the header, fires the tree event and selects the remembered row; selectRow moves the
 * highlight and scrolls to the row. Events may rebuild the tree in the middle of a call, so these
 * methods keep their nodes alive and look up the rows again afterwards.
 */
#include "common/tree/common_tree_item_i.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tree/tree_style.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "services/global_event.h"

namespace common {

namespace {

bool sameName(const engine::Value& a, const engine::Value& b) {
    // Nil equals nothing here, not even nil, so a search without a name finds no row.
    return !a.isNil() && a == b;
}

}  // namespace

std::shared_ptr<CommonTreeItemI> CommonTreeItemI::create(double fontSize, int64_t treeId,
                                                         double listViewHeight) {
    auto header = make<CommonTreeItemI>();
    header->build(fontSize, treeId, listViewHeight);
    return header;
}

void CommonTreeItemI::build(double size, int64_t id, double height) {
    fontSize = size;
    treeId = id;
    listViewHeight = height;
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    setContentSize({WIDTH, HEIGHT});

    button = engine::Layout::create();
    button->setContentSize({WIDTH, BAR_HEIGHT});
    addChild(button);
    select_bg = createScale9Sprite("");
    unselect_bg = createScale9Sprite("");
    // Both backgrounds fill the same area of the bar and setSelect shows one of them at a time;
    // the closed look is the initial one.
    for (const auto& bg : {unselect_bg, select_bg}) {
        bg->setAnchorPoint({0, 0});
        bg->setScale9Enabled(true);
        bg->setPreferredSize({WIDTH, BAR_HEIGHT});
        button->addChild(bg);
    }
    select_bg->setVisible(false);
    arrow = createSprite(PathTool::getBtnRes("guangbiao"), 250, 35, button, engine::Vec2{0.5, 0.5},
                         {}, 2);
    name_label = createLabel(fontSize, config::ConfigColor::color4(302), {}, {}, {}, "", button);

    list_view = engine::ListView::create();
    list_view->setDirection(engine::ScrollView::Direction::VERTICAL);
    list_view->setBounceEnabled(false);
    list_view->setTouchEnabled(true);
    list_view->setContentSize({LIST_WIDTH, listViewHeight});
    list_view->setPosition({20, 0});
    list_view->setVisible(false);
    addChild(list_view);
    list_view->addEventListener(
        bindAlive(this, [this](engine::ListView* sender, engine::ListView::EventType type) {
            if (type != engine::ListView::EventType::ON_SELECTED_ITEM_END) return;
            const int index = sender->getCurSelectedIndex();
            // The index may be -1 or may no longer fit the rows, so it is checked before use.
            if (index < 0 || index >= static_cast<int>(rows.size())) return;
            // Remembered so that closing and reopening the header selects this row again.
            cur_index = index;
            selectRow(rows[index], true);
        }));
    layoutHeader();
}

void CommonTreeItemI::setData(const engine::Value& record) {
    data = record;
    name_label->setString(record["label"].toText(""));
    // Width and height must both be numbers. Otherwise the bar keeps its size, and the record's
    // picture paths and sec_width have no effect in this method.
    const bool sized = record["width"].isNumber() && record["height"].isNumber();
    if (!sized) {
        const double w = name_label->getContentSize().width;
        name_label->setAnchorPoint({0, 0});
        // Centres the text by hand between x = 10 and LIST_WIDTH, since the anchor is the label's
        // lower left corner.
        name_label->setPosition({10 + (LIST_WIDTH - 10 - w) / 2, 12});
    } else {
        const double w = record["width"].toNumber(WIDTH);
        const double h = record["height"].toNumber(BAR_HEIGHT);
        button->setContentSize({w, h});
        const std::string selectPath = record["select_path"].toText("");
        const std::string unselectPath = record["unselect_path"].toText("");
        // The two pictures are replaced as a pair; a record with only one path changes neither.
        if (!selectPath.empty() && !unselectPath.empty()) {
            loadScale9SpriteTexture(select_bg, selectPath);
            loadScale9SpriteTexture(unselect_bg, unselectPath);
        }
        select_bg->setPreferredSize({w, h});
        unselect_bg->setPreferredSize({w, h});
        const std::string arrowPath = record["arrow_path"].toText("");
        if (!arrowPath.empty()) loadSpriteTexture(arrow, arrowPath);
        arrow->setPosition({w - 35, h / 2});
        name_label->setAnchorPoint({0.5, 0.5});
        name_label->setPosition({w / 2 - 5, h / 2});
        if (record["sec_width"].isNumber()) {
            const double sw = record["sec_width"].toNumber(LIST_WIDTH);
            list_view->setContentSize({sw, list_view->getContentSize().height});
            // Centres the narrower list under the bar: a 280 wide bar with a 240 wide list puts it
            // at x = 20.
            list_view->setPositionX((w - sw) / 2);
        }
    }
    // The open state adds a half turn to the record's own angle, so 90 becomes 270 while open.
    // setSelect uses the same sum; the two must stay in step.
    arrow->setRotation(record["arrow_rotation"].toNumber(0) + (select ? 180 : 0));
    showRedPoint(record["isShowRed"].toBool(false));
    if (!record["left_icon_res"].isNil()) showLeftIcon(true);
    layoutHeader();
}

void CommonTreeItemI::setChildren(const engine::Value& records) {
    list_view->removeAllItems();
    rows.clear();
    list = records.isTable() ? records : engine::Value::table();
    double total = 0;
    for (int64_t i = 1; i <= list.size(); ++i) {
        engine::Value record = list[i];
        if (!record.isTable()) continue;
        // A row without a name is named by its place in the records, counted from 1, so it can
        // still be selected by name.
        if (record["name"].isNil()) record.set("name", i);
        auto row = CommonTreeItemII::create(secFontSize, treeId);
        row->setData(record);
        list_view->pushBackCustomItem(row);
        rows.push_back(row);
        // The total is taken from the records, not from the row nodes, and includes the gap of the
        // last row. Three rows of 50 with space_y 5 give 165.
        if (record["height"].isNumber())
            total += record["height"].toNumber(0) + record["space_y"].toNumber(0);
    }
    const double width = data["sec_width"].isNumber() ? data["sec_width"].toNumber(LIST_WIDTH)
                                                      : button->getContentSize().width;
    if (rows.empty()) {
        list_view->setContentSize({width, 0});
        // With no rows nothing can stay selected. A list that has rows keeps the old cur_index, so
        // the next opening selects the row at the same place, if there is one.
        cur_item.reset();
        cur_index = 0;
    } else {
        // The list is as high as its rows up to listViewHeight: with a limit of 260, a total of
        // 165 gives 165 and a total of 550 gives 260, which then scrolls.
        list_view->setContentSize({width, std::min(listViewHeight, total)});
    }
    // max_y is the height of all rows and clip_height the part that shows. scrollToSelect works
    // from both, so they are refreshed together here.
    max_y = total;
    clip_height = list_view->getContentSize().height;
    layoutHeader();
}

void CommonTreeItemI::layoutHeader() {
    const engine::Size bar = button->getContentSize();
    const double listH = list_view->getContentSize().height;
    if (select) {
        // The list stands at the bottom of the node and the bar moves up by the list's height. A
        // bar of 60, a list of 165 and a spaceY() of 10 give a height of 235 with the bar at y =
        // 165; closed, the height is 70 with the bar at 0.
        setContentSize({bar.width, listH + bar.height + spaceY()});
        button->setPosition({0, listH});
    } else {
        setContentSize({bar.width, bar.height + spaceY()});
        button->setPosition({0, 0});
    }
    // The dot and the icon may have been made for another bar size, so they are placed again on
    // each layout. showRedPoint uses the same offset of 8.
    if (redBtnPoint) redBtnPoint->setPosition({bar.width - 8, bar.height - 8});
    if (leftIcon) leftIcon->setPosition({40, bar.height / 2});
    list_view->refreshView();
}

void CommonTreeItemI::setSelect(bool selected) {
    const engine::NodePtr keep = shared_from_this();  // the events may drop the header
    select = selected;
    select_bg->setVisible(selected);
    unselect_bg->setVisible(!selected);
    list_view->setVisible(selected);
    arrow->setRotation(data["arrow_rotation"].toNumber(0) + (selected ? 180 : 0));
    // A record without the colour for this state leaves the label's colour as it was.
    if (auto color = tree::recordColor(data[selected ? "select_color" : "unselect_color"]))
        name_label->setTextColor(*color);
    if (selected) {
        // The header's event goes out before the remembered row is selected, so a tree callback
        // runs ahead of that selection. Closing the header does not fire this event.
        services::GlobalEvent::getInstance().Fire(tree::kSelectedTree,
                                                  {data, engine::Value(treeId)});
        // Checked after the event, because a callback may have replaced the rows.
        if (cur_index >= 0 && cur_index < static_cast<int>(rows.size()))
            selectRow(rows[cur_index], false);
    } else {
        if (auto* row = getCurItem()) row->setSelect(false);
        // Only the highlight is dropped. cur_index stays for the next opening.
        cur_item.reset();
    }
    layoutHeader();
}

// The row event may rebuild the rows or the whole tree: the header and the row stay alive
// through the call.
void CommonTreeItemI::selectRow(CommonTreeItemIIPtr row, bool scrollNow) {
    const engine::NodePtr keep = shared_from_this();
    // The old row loses its highlight even when the new row is null, so a null row just clears the
    // selection.
    if (auto* current = getCurItem()) current->setSelect(false);
    if (!row) return;
    // Set before the row is selected, so that code run by its event already sees it as the current
    // row.
    cur_item = row;
    row->setSelect(true);
    if (scrollNow)
        scrollToSelect();
    else
        scrollToSelect(1.0 / GlobalConstants::getInstance().DEFAULT_FPS);
}

CommonTreeItemII* CommonTreeItemI::getCurItem() const {
    auto row = cur_item.lock();
    return engine::isLive(row) ? row.get() : nullptr;
}

void CommonTreeItemI::autoSelected(int position) {
    // Positions count from 0 here, unlike getTreeItemIIByIndex below and the tree's own
    // autoSelected, which count from 1.
    if (position < 0 || position >= static_cast<int>(rows.size())) return;
    cur_index = position;
    selectRow(rows[position], true);
}

void CommonTreeItemI::autoSelectedByName(const engine::Value& name) {
    for (const auto& row : rows) {
        if (sameName(row->getData()["name"], name)) {
            selectRow(row, true);
            return;
        }
    }
}

CommonTreeItemII* CommonTreeItemI::getTreeItemIIByIndex(int position) const {
    if (position < 1 || position > static_cast<int>(rows.size())) return nullptr;
    return rows[position - 1].get();
}

CommonTreeItemII* CommonTreeItemI::getTreeItemIIByName(const engine::Value& name) const {
    for (const auto& row : rows)
        if (sameName(row->getData()["name"], name)) return row.get();
    return nullptr;
}

void CommonTreeItemI::scrollToSelect(double delay) {
    auto scroll = [this] {
        // The row is read when the scroll runs, not when it was scheduled, so a delayed scroll
        // follows the latest selection. Nothing happens if the row is gone or all rows fit.
        auto* row = getCurItem();
        if (row == nullptr || clip_height >= max_y) return;
        list_view->refreshView();
        const double y = row->getPositionY() + row->getContentSize().height / 2;
        const double half = clip_height / 2;
        const double range = max_y - clip_height;
        double percent;
        // Brings the row's centre to the middle of the visible part; y grows upwards, 0 percent is
        // the top and 100 the bottom. With max_y 550 and clip_height 260, half is 130 and range
        // 290: a centre at 275 gives 100 - 145 / 290 * 100 = 50. Centres up to 130 give 100 and
        // those from 420 give 0, since the list cannot scroll past its ends.
        if (y <= half)
            percent = 100;
        else if (y - range >= half)
            percent = 0;
        else
            percent = 100 - (y - half) / range * 100;
        list_view->scrollToPercentVertical(percent, 0.1, false);
    };
    if (delay <= 0)
        scroll();
    else
        delayRun(list_view, delay, scroll);
}

void CommonTreeItemI::updateRedPoint(bool show) {
    // The flag is written to the record too, so that the data and the dot agree.
    if (data.isTable()) data.set("isShowRed", show);
    showRedPoint(show);
}

void CommonTreeItemI::showRedPoint(bool show) {
    if (!show) {
        if (redBtnPoint) redBtnPoint->setVisible(false);
        return;
    }
    // The dot is made the first time it is needed and afterwards only hidden or shown.
    if (!redBtnPoint) {
        const engine::Size bar = button->getContentSize();
        redBtnPoint = createSprite(PathTool::getCommonRes("tishi"), bar.width - 8, bar.height - 8,
                                   button, engine::Vec2{0.5, 0.5}, {}, 10);
    }
    redBtnPoint->setVisible(true);
}

void CommonTreeItemI::showLeftIcon(bool show) {
    if (!show) {
        if (leftIcon) leftIcon->setVisible(false);
        return;
    }
    // The path comes from the header's data, so setData has to come before the first showing.
    const std::string path = data["left_icon_res"].toText("");
    if (!leftIcon) {
        leftIcon = createSprite(path, 40, button->getContentSize().height / 2, button,
                                engine::Vec2{0.5, 0.5}, {}, 3);
    }
    leftIcon->setVisible(true);
}

void CommonTreeItemI::remove() {
    rows.clear();
    removeAllChildren();
    // Leaving the parent comes last: it may release the last owner of this header, and no member
    // is used after it.
    removeFromParent();
}

}  // namespace common
