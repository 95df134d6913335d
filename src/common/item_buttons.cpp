/*
 * Builds a column or row of image buttons and keeps at most one of them selected. create makes the
 * widget, lays out the buttons and applies preselected entries before it attaches the result to a
 * parent. Touches and selecteItemById both end in select, which swaps the highlight, stores the
 * number and reports the id. Buttons are numbered from 1, so button num is btns[num - 1] and 0 is
 * free to mean no selection. The calls that take an id do nothing when no button has it.
 */
#include "common/item_buttons.h"

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"

namespace common {

namespace {

constexpr double kTishiInset = 3;

// A number only ever matches a number, so the numeric id 1 and the text id "1" stay different.
bool sameId(const engine::Value& a, const engine::Value& b) {
    return a.isNumber() == b.isNumber() && a == b;
}

}  // namespace

std::shared_ptr<ItemButtons> ItemButtons::create(const engine::NodePtr& parent,
                                                 const std::vector<ItemButtonEntry>& items,
                                                 std::optional<ItemButtonsDirection> direction) {
    auto widget = engine::Node::make<ItemButtons>();
    widget->layout_type = direction.value_or(ItemButtonsDirection::vertical);
    widget->setAnchorPoint(0, 1);
    // Runs after make because makeButton calls shared_from_this, which needs a shared_ptr owner;
    // inside the constructor there is none yet.
    widget->build(items);
    if (parent) {
        if (engine::isLive(parent)) {
            parent->addChild(widget);
        } else {
            engine::logError("ItemButtons: the parent is gone; the buttons are not shown");
        }
    }
    return widget;
}

ItemButtons::ItemButtons() = default;
ItemButtons::~ItemButtons() = default;

ItemButtons::Button ItemButtons::makeButton(const ItemButtonEntry& entry, int index) {
    Button b;
    b.num = index;
    b.id = entry.id.isNil() ? engine::Value(static_cast<int64_t>(index)) : entry.id;
    const std::string normal =
        entry.normalRes.empty() ? PathTool::getBtnRes("btn29_unselect") : entry.normalRes;
    const std::string selected =
        entry.selecteRes.empty() ? PathTool::getBtnRes("btn29_select") : entry.selecteRes;
    const std::string tishi =
        entry.tishiRes.empty() ? PathTool::getCommonRes("tishi") : entry.tishiRes;

    b.layout = engine::Layout::create();
    b.layout->setTouchEnabled(true);
    b.skin1 = createSprite(normal, 0, 0, b.layout, engine::Vec2{0, 0});
    const engine::Size size = b.skin1->getContentSize();
    b.layout->setContentSize(size);
    b.skin2 = createSprite(selected, 0, 0, b.skin1, engine::Vec2{0, 0});
    b.skin2->setVisible(false);
    b.label = createWithSystemFont(entry.label, GlobalConstants::getInstance().DEFAULT_FONT,
                                   entry.fontSize);
    b.label->setTextColor(entry.fontColor.value_or(config::ConfigColor::labelColor(302)));
    b.label->setAnchorPoint(0.5, 0.5);
    b.label->setPosition(size.width / 2 + entry.labelOffX, size.height / 2 + entry.labelOffY);
    b.skin1->addChild(b.label, 1);
    b.tishi = createSprite(tishi, size.width - kTishiInset, size.height - kTishiInset, b.skin1,
                           engine::Vec2{1, 1}, {}, 2);
    b.tishi->setVisible(false);

    // Weak, since the widget owns the layout and the layout its listener; a strong pointer here
    // would close a cycle that keeps them all alive.
    const std::weak_ptr<ItemButtons> weak =
        std::static_pointer_cast<ItemButtons>(shared_from_this());
    b.layout->addTouchEventListener([weak, index](engine::Widget*, TouchEventType type) {
        if (type != TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->select(index);
    });
    addChild(b.layout);
    return b;
}

void ItemButtons::setEnabled(bool enabled) {
    engine::Widget::setEnabled(enabled);
    for (const Button& b : btns)
        if (b.layout) b.layout->setTouchEnabled(enabled);
}

void ItemButtons::build(const std::vector<ItemButtonEntry>& items) {
    const int n = static_cast<int>(items.size());
    btns.assign(items.size(), Button{});
    if (layout_type == ItemButtonsDirection::vertical) {
        // Stacks from the bottom up, last entry first, so the first entry ends on top. Three
        // buttons 50 high with offsetY 10 sit at y 120, 60 and 0, and the total height is 180
        // because the top one's offset counts too.
        for (int i = n; i >= 1; --i) {
            Button b = makeButton(items[i - 1], i);
            b.layout->setPosition(0, curH);
            const engine::Size size = b.layout->getContentSize();
            curH += size.height + items[i - 1].offsetY;
            curW = size.width;
            btns[i - 1] = std::move(b);
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            Button b = makeButton(items[i - 1], i);
            b.layout->setPosition(curW, 0);
            const engine::Size size = b.layout->getContentSize();
            curW += size.width + items[i - 1].offsetX;
            curH = size.height;
            btns[i - 1] = std::move(b);
        }
    }
    setContentSize(curW, curH);
    // No callback can be set yet, so preselection is silent; with several flagged entries the last
    // one wins.
    for (int i = 1; i <= n; ++i) {
        if (items[i - 1].selectState) select(i);
    }
}

void ItemButtons::select(int num) {
    // Selecting the current button again is ignored, so the callback runs only on a change.
    if (num < 1 || num > static_cast<int>(btns.size()) || num == curSelected) return;
    if (curSelected != 0) btns[curSelected - 1].skin2->setVisible(false);
    btns[num - 1].skin2->setVisible(true);
    curSelected = num;
    if (callBack) {
        // Called through a copy, so a callback that installs another one does not destroy the
        // function being run.
        const CallBack callback = callBack;
        callback(btns[num - 1].id);
    }
}

// The first match wins: if entry 1 has the explicit id 2 and entry 2 has none, both carry id 2 and
// only entry 1 is found.
ItemButtons::Button* ItemButtons::find(const engine::Value& id) {
    for (Button& b : btns) {
        if (sameId(b.id, id)) return &b;
    }
    return nullptr;
}

engine::Value ItemButtons::getSelectedId() const {
    return curSelected != 0 ? btns[curSelected - 1].id : engine::Value();
}

void ItemButtons::selecteItemById(const engine::Value& id) {
    if (Button* b = find(id)) select(b->num);
}

void ItemButtons::showTishi(const engine::Value& id, bool flag) {
    if (Button* b = find(id)) b->tishi->setVisible(flag);
}

void ItemButtons::updateTishiPos(double x, double y) {
    for (Button& b : btns)
        b.tishi->setPosition(x, y);
}

// Hides the button without a new layout: its neighbours keep their places and the selection does
// not change.
void ItemButtons::setTabVisible(const engine::Value& id, bool flag) {
    if (Button* b = find(id)) b->layout->setVisible(flag);
}

void ItemButtons::addSprite(const engine::Value& id, const engine::NodePtr& node, double dx,
                            double dy) {
    Button* b = find(id);
    if (b == nullptr || !engine::isLive(node)) return;
    const engine::Size size = b->layout->getContentSize();
    node->setAnchorPoint(0.5, 0.5);
    node->setPosition(size.width / 2 + dx, size.height / 2 + dy);
    b->layout->addChild(node);
}

}  // namespace common
