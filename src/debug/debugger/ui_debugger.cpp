/*
 * Shows a window that lists the children of one target node and lets the developer inspect and
 * move a chosen node. UIDebug creates or reuses the single window and passes the target to
 * insertTarget, which clears the old choice and fills the rows. A row click, a pick outside the
 * window or a move goes on to showNodeMsg, which writes the figures and calls drawBorder. Only
 * drawBorder sets curNode_ to a node; the drag pad, the keys and the level buttons work from it.
 * Inspected nodes are held weakly, so a destroyed one reads as null.
 */
#include "debug/debugger/ui_debugger.h"

#include <algorithm>
#include <cmath>

#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "debug/debug_ui_helper.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/touch.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/view_manager.h"

namespace debug {

namespace {

constexpr double kSize = 400;
// Leaves margins of 10 at the left, between the columns and at the right: they span 10 to 195 and
// 205 to 390.
constexpr double kColumnWidth = (kSize - 30) / 2;  // 185
// Rows start at x 4, so a width of 177 leaves 4 free on the right of the 185 wide column as well.
constexpr double kRowW = 177, kRowH = 32;

// A nine-slice picture ("bg_56" unless named) stretched over the window, a column or a row;
// added first, it lies under the rest.
void addPanelPicture(const engine::NodePtr& parent, const std::string& name, double w, double h,
                     const char* picture_name = "bg_56") {
    auto picture = common::createSizedImage(nullptr, common::PathTool::getBgRes(picture_name),
                                            {w, h}, 0, 0, {0, 0});
    picture->setName(name);
    parent->addChild(picture);
}

// Weak, so that this record does not keep a closed window alive; returned by reference so that
// UIDebug can replace or clear it.
std::weak_ptr<UIDebugger>& openOne() {
    static std::weak_ptr<UIDebugger> one;
    return one;
}

// Rounds down, where a bare cast would round toward zero: -0.5 shows as -1, 12.9 as 12.
std::string floorText(double v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}

// %.14g drops trailing zeros: 62.5 shows as 62.5 and 100 as 100, where std::to_string would give
// 100.000000.
std::string plain(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

}  // namespace

std::shared_ptr<UIDebugger> openUIDebugger() {
    return openOne().lock();
}

void UIDebug(const engine::NodePtr& target) {
    auto layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::DEBUG_TAG);
    // This shared_ptr holds the window until the function returns, so removing its root below
    // cannot destroy it midway.
    auto one = openOne().lock();
    if (!target) {
        if (one && one->root()) one->root()->removeFromParent();
        openOne().reset();
        return;
    }
    // A window whose root has no parent counts as closed, and a new one is made. That also happens
    // on the next call if there was no debug layer to add the window to.
    if (!one || !one->root() || !one->root()->getParent()) {
        one = UIDebugger::create();
        one->root()->setAnchorPoint(0, 0);
        one->root()->setPosition(0, 0);
        if (layer) layer->addChild(one->root());
        openOne() = one;
    }
    one->insertTarget(target);
}

std::shared_ptr<UIDebugger> UIDebugger::create() {
    auto self = std::make_shared<UIDebugger>(Token{});
    self->build();
    return self;
}

void UIDebugger::build() {
    auto bg = engine::LayerColor::create(engine::Color4B{40, 40, 40, 230}, kSize, kSize);
    bg->setName("ui_debugger");
    root_ = bg;
    common::keepAliveWith(root_, shared_from_this());
    addPanelPicture(root_, "bg", kSize, kSize, "bg_22");
    auto right =
        engine::LayerColor::create(engine::Color4B{70, 70, 70, 255}, kColumnWidth, kSize - 20);
    right->setPosition(kSize - 10 - kColumnWidth, 10);
    root_->addChild(right);
    addPanelPicture(right, "bg_r", kColumnWidth, kSize - 20);
    auto left = engine::Node::create();
    left->setPosition(10, 10);
    root_->addChild(left);
    addPanelPicture(left, "bg_l", kColumnWidth, kSize - 20);
    common::createLabel(18, engine::Color4B{255, 255, 255, 255}, std::nullopt, 10, kSize - 25,
                        "对象列表:", root_, 2, {0, 0.5});
    // Placed in the right column's space, which starts 10 above the window's bottom edge: 365 here
    // is 375 in the window, level with the title of the list.
    common::createLabel(18, engine::Color4B{255, 255, 255, 255}, std::nullopt, 5, kSize - 35,
                        "属性信息:", right, 2, {0, 0.5});
    scroll_ = common::createScrollView(kColumnWidth, kListHeight, 10, 10, root_);
    scroll_->setClippingEnabled(true);
    auto info = [&](const char* text, double y) {
        return common::createLabel(18, engine::Color4B{255, 255, 255, 255}, std::nullopt, 10, y,
                                   text, right, 2, {0, 0.5});
    };
    txtX_ = info("x:  20", kSize - 70);
    txtY_ = info("y:  20", kSize - 100);
    txtW_ = info("w:  20", kSize - 130);
    txtH_ = info("h:  20", kSize - 160);
    // Captured by the handlers below. With a strong pointer the window would keep itself alive
    // through its own controls.
    std::weak_ptr<UIDebugger> weak = weak_from_this();
    auto button = [&](const char* title, double x, double y, void (UIDebugger::*fn)()) {
        auto b = common::createButton(right, title, x, y, engine::Size{60, 30}, "", 18,
                                      engine::Color4B{255, 0, 0, 255});
        b->getRoot()->setName(title);
        b->addTouchEventListener([weak, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) ((*self).*fn)();
        });
    };
    button("父层", 45, kSize - 200, &UIDebugger::toParent);
    button("子层", 135, kSize - 200, &UIDebugger::toChild);
    // Both boxes start ticked, so picking by touch and the green frame are on from the start.
    auto check = [&](const char* title, double y) {
        const std::string back = common::PathTool::getBgRes("equip_ui_bg2");
        auto box =
            engine::CheckBox::create(back, back, common::PathTool::getBtnRes("gouxuan"), "", "");
        box->setSelected(true);
        box->setName(title);
        box->setPosition(25, y);
        right->addChild(box, 2);
        common::createLabel(18, engine::Color4B{255, 255, 255, 255}, std::nullopt, 45, y, title,
                            right, 2, {0, 0.5});
        return box;
    };
    checkBox_ = check("自动选择", kSize - 240);
    drawCBox_ = check("选中绿色", kSize - 275);
    dragRect_ = common::createImage(right, common::PathTool::getMainRes("rocker_back"),
                                    kColumnWidth / 2, 55);
    dragRect_->setName("dragRect");
    dragRect_->setScale(0.7);
    dragRect_->setTouchEnabled(true);
    // dragPad uses the point for MOVED only, so the position passed with the other events has no
    // effect.
    dragRect_->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (auto self = weak.lock())
            self->dragPad(t, t == engine::Widget::TouchEventType::MOVED
                                 ? w->getTouchMovePosition()
                                 : w->getTouchBeganPosition());
    });
    auto close = common::createButton(right, "", kColumnWidth - 20, kSize - 40, std::nullopt,
                                      common::PathTool::getBtnRes("close1"));
    close->getRoot()->setName("closeBtn");
    close->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) UIDebug(nullptr);
    });
    // A drag on the right column moves the window; its controls take their own touches first.
    auto drag = engine::EventListenerTouchOneByOne::create();
    drag->setSwallowTouches(true);
    std::weak_ptr<engine::Node> weakRight = right;
    drag->onTouchBegan = [weak, weakRight](engine::Touch& t, engine::Event&) {
        const auto self = weak.lock();
        const auto column = weakRight.lock();
        // Returning false leaves a touch beside the column to the other listeners. Returning true
        // claims it, and swallowing then keeps it from the window's own listener.
        if (!self || !column || !engine::hitTest(*column, t.getLocation())) return false;
        // Keeps the grabbed spot under the finger: with the window at (50, 20) and a touch at
        // (250, 120) the offset is (200, 100), so a move to (260, 125) puts the window at (60,
        // 25). Without it the window's origin would jump to the finger.
        self->dragOffset_ = self->parentPoint(t.getLocation()) - self->root_->getPosition();
        return true;
    };
    drag->onTouchMoved = [weak](engine::Touch& t, engine::Event&) {
        if (const auto self = weak.lock())
            self->root_->setPosition(self->parentPoint(t.getLocation()) - self->dragOffset_);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(drag,
                                                                                  right.get());
    // Leaving the scene takes the current node's frame along.
    common::registerRemmovePointer(root_, {}, [weak] {
        if (const auto self = weak.lock()) self->drawBorder(nullptr);
    });

    // Touches inside the window are its own; outside, they pick a node and never reach the
    // game while the window shows.
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [weak](engine::Touch& t, engine::Event&) {
        const auto self = weak.lock();
        if (!self) return false;
        const engine::Vec2 p = self->root_->convertToNodeSpace(t.getLocation());
        // Tested in the window's own space, so it holds wherever the window has been dragged; the
        // edges count as inside.
        const bool inside = p.x >= 0 && p.y >= 0 && p.x <= kSize && p.y <= kSize;
        // With automatic picking off, an outside touch is still claimed but selects nothing.
        if (!inside && self->autoSelect()) self->selectObj(t.getLocation());
        // Inside, the window itself takes what its controls leave.
        return true;
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                  root_.get());
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [weak](engine::KeyCode k) {
        if (auto self = weak.lock()) {
            // Stored first, because adjustUIPos does nothing without a key. That call makes the
            // first step and starts the repeat.
            self->keyCode_ = k;
            self->adjustUIPos();
        }
    };
    keys->onKeyReleased = [weak](engine::KeyCode) {
        // Clearing the key ends the repeat: the pending call finds none and schedules no other.
        if (auto self = weak.lock()) self->keyCode_.reset();
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys,
                                                                                  root_.get());
}

// A node's position is measured in its parent's space, so touches are converted to it before the
// window is moved. Without a parent the world point is used as it is.
engine::Vec2 UIDebugger::parentPoint(engine::Vec2 world) const {
    const engine::Node* parent = root_->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

void UIDebugger::setAutoSelect(bool on) {
    checkBox_->setSelected(on);
}

void UIDebugger::setDrawGreen(bool on) {
    drawCBox_->setSelected(on);
}

bool UIDebugger::autoSelect() const {
    return checkBox_->isSelected();
}

bool UIDebugger::drawGreen() const {
    return drawCBox_->isSelected();
}

// Applies the difference between successive moves: points at x 100, 105 and 112 mark the start,
// then shift the node by 5 and by 7.
void UIDebugger::dragPad(engine::Widget::TouchEventType type, engine::Vec2 point) {
    using T = engine::Widget::TouchEventType;
    if (type == T::ENDED || type == T::CANCELED) {
        // Forgotten when the drag ends, so that the next one does not jump by the distance between
        // the two touches.
        dragPos_.reset();
        return;
    }
    const auto cur = curNode();
    if (type != T::MOVED || !cur) return;
    if (dragPos_) {
        cur->setPosition(cur->getPositionX() + point.x - dragPos_->x,
                         cur->getPositionY() + point.y - dragPos_->y);
        dragPos_ = point;
        // The frame is a sibling of the node and does not follow it, so it is redrawn here along
        // with the figures.
        showNodeMsg(cur);
    } else {
        dragPos_ = point;  // the first move only marks where the drag starts
    }
}

double UIDebugger::listHeight() const {
    return scroll_->getInnerContainerSize().height;
}

std::vector<std::string> UIDebugger::rowTexts() const {
    std::vector<std::string> out;
    for (const auto& u : units_) {
        const auto label = std::dynamic_pointer_cast<engine::Label>(u->getChildByName("type"));
        // A row without a label gives an empty text, so that the positions still match the rows.
        out.push_back(label ? label->getString() : "");
    }
    return out;
}

// A letter other than x, y or w gives the height text.
std::string UIDebugger::info(char which) const {
    const auto* l = which == 'x'   ? txtX_.get()
                    : which == 'y' ? txtY_.get()
                    : which == 'w' ? txtW_.get()
                                   : txtH_.get();
    return l ? l->getString() : "";
}

// Replaces the list with the target's children, each shown by its kind; a null target changes
// nothing. The current node is cleared, so a caller that wants one chosen must do so afterwards.
// units_ and nodes_ are filled together: entry i of both belongs to row i + 1.
void UIDebugger::insertTarget(const engine::NodePtr& target) {
    if (!target) return;
    const auto& children = target->getChildren();
    // At least the visible height, so that a few rows still start at the top: 5 children need 170
    // and get 350, 12 get 408.
    const double height = std::max(kRowGap * static_cast<double>(children.size()), kListHeight);
    drawBorder(nullptr);
    curNode_.reset();
    for (const auto& u : units_)
        u->removeFromParent();
    units_.clear();
    nodes_.clear();
    // This frame is a child of the list, not of a row, so removing the rows does not remove it.
    if (const auto h = highlight_.lock()) h->removeFromParent();
    scroll_->setInnerContainerSize(engine::Size{kColumnWidth, height});
    std::weak_ptr<UIDebugger> weak = weak_from_this();
    for (size_t i = 0; i < children.size() && i < kMaxRows; ++i) {
        // A row is a widget: a lift off it, or a drag the list takes over, selects nothing.
        auto row = engine::Layout::create();
        row->setContentSize(kRowW, kRowH);
        row->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
        row->setBackGroundColor(engine::Color3B{90, 90, 90});
        row->setTouchEnabled(true);
        row->setName("row_" + std::to_string(i + 1));
        addPanelPicture(row, "row_bg", kRowW, kRowH);
        // The row's bottom edge: in a list 350 high the first row lies at 318 and the second at
        // 284, which leaves 2 between them.
        row->setPosition(4, height - kRowGap * static_cast<double>(i) - 32);
        auto label = common::createLabel(15, engine::Color4B{255, 255, 255, 255}, std::nullopt, 8,
                                         16, children[i]->kind(), row, 2, {0, 0.5});
        label->setName("type");
        const size_t n = i + 1;
        row->addTouchEventListener([weak, n](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (auto self = weak.lock()) self->clickUnit(n);
        });
        scroll_->addChild(row, 0);
        units_.push_back(row);
        // Weak, so that listing a node does not keep it alive after the scene drops it.
        nodes_.push_back(children[i]);
    }
}

void UIDebugger::clickUnit(size_t row) {
    // Rows count from 1. A 0 must stop here, since row - 1 is unsigned and would wrap to a huge
    // index.
    if (row == 0 || row > units_.size()) return;
    if (const auto h = highlight_.lock()) h->removeFromParent();
    const auto& unit = units_[row - 1];
    auto frame = engine::DrawNode::create();
    frame->setName("row_highlight");
    const engine::Rect box = unit->getBoundingBox();
    frame->setPosition(unit->getPosition());
    frame->drawRect({0, 0}, {box.size.width, box.size.height}, engine::Color4F{1, 1, 1, 1});
    scroll_->addChild(frame, 99999);
    highlight_ = frame;
    const auto node = nodes_[row - 1].lock();
    // Needed for a node destroyed since it was listed: null removes the old frame and clears the
    // current node, while showNodeMsg returns early on null and leaves the old figures standing.
    drawBorder(node);
    showNodeMsg(node);
}

void UIDebugger::selectObj(engine::Vec2 worldPoint) {
    const auto scene = engine::Director::getInstance().getRunningScene();
    const auto node = DebugUIHelper::pick(scene, worldPoint);
    // When nothing can be picked, the list and the current node stay as they were.
    if (!node || !node->getParent()) return;
    insertTarget(node->getParent()->shared_from_this());
    // Must follow insertTarget, which clears the current node and its frame.
    showNodeMsg(node);
}

// Shows the position rounded down and the size with its fraction, then makes the node current
// through drawBorder. Null leaves the texts and the current node alone.
void UIDebugger::showNodeMsg(const engine::NodePtr& node) {
    if (!node) return;
    txtX_->setString("x:  " + floorText(node->getPositionX()));
    txtY_->setString("y:  " + floorText(node->getPositionY()));
    const engine::Size s = node->getContentSize();
    txtW_->setString("w:  " + plain(s.width));
    txtH_->setString("h:  " + plain(s.height));
    drawBorder(node);
}

void UIDebugger::drawBorder(const engine::NodePtr& node) {
    if (const auto b = border_.lock()) b->removeFromParent();
    border_.reset();
    // Set before the early return, so that a node becomes current, and can be moved, even when it
    // gets no frame. Null clears it.
    curNode_ = node;
    // The frame is added to the node's parent, so a node without one cannot be framed; scenes are
    // left out too.
    if (!drawGreen() || !node || !node->getParent() || dynamic_cast<engine::Scene*>(node.get()))
        return;
    auto frame = engine::DrawNode::create();
    frame->setName("BORDER");
    // The bounding box includes the node's scale: a 50 x 20 node at scale 2 gets a 100 x 40 frame.
    // With the same anchor point and position as the node, the frame then lies over it.
    const engine::Rect box = node->getBoundingBox();
    frame->setContentSize(box.size);
    frame->setAnchorPoint(node->getAnchorPoint());
    frame->setPosition(node->getPosition());
    frame->drawRect({0, 0}, {box.size.width, box.size.height}, engine::Color4F{0, 1, 0, 1});
    node->getParent()->addChild(frame, 999999);
    border_ = frame;
}

void UIDebugger::toParent() {
    const auto cur = curNode();
    if (!cur || !cur->getParent()) return;
    const engine::NodePtr parent = cur->getParent()->shared_from_this();
    showNodeMsg(parent);
    // Lists the level the parent itself is on, hence the grandparent as target. A parent at the
    // top of the tree leaves the list unchanged.
    if (parent->getParent()) insertTarget(parent->getParent()->shared_from_this());
}

// Goes one level down by listing the current node's own children; a node without children gives an
// empty list.
void UIDebugger::toChild() {
    if (const auto cur = curNode()) insertTarget(cur);
}

void UIDebugger::adjustUIPos() {
    const auto cur = curNode();
    // Ends the repeat once the key is released or the current node is gone.
    if (!keyCode_ || !cur) return;
    double dx = 0;
    double dy = 0;
    switch (*keyCode_) {
        case engine::KeyCode::A:
            dx = -1;
            break;
        case engine::KeyCode::D:
            dx = 1;
            break;
        case engine::KeyCode::W:
            dy = 1;
            break;
        case engine::KeyCode::S:
            dy = -1;
            break;
        default:
            break;
    }
    cur->setPosition(cur->getPositionX() + dx, cur->getPositionY() + dy);
    showNodeMsg(cur);
    std::weak_ptr<UIDebugger> weak = weak_from_this();
    // Each run reads the key and the current node anew, so a held key carries on with a newly
    // chosen node. Holding A for a second moves the node left by about 6: one step at once, then
    // one every 0.2 seconds.
    common::delayRun(root_, 0.2, [weak] {
        if (auto self = weak.lock()) self->adjustUIPos();
    });
}

}  // namespace debug
