/*
 * Shows a panel on the running scene that displays the properties of one selected node and lets
 * them be edited. A single instance is built on first use; hiding the panel keeps it, and reset
 * destroys it. A touch outside the panel goes through selectObj and pick to setNewObj, which
 * refreshes the rows with rowText and frames the node. An edit takes the opposite way: the box's
 * handler reads a number and apply calls the matching setter. Row captions are the keys that tie
 * boxes, rowText and apply together, so a caption has to be spelled alike in all of them. The W,
 * A, S and D keys move the node as well.
 */
#include "debug/debug_ui_helper.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/global_keybord_event.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "services/view_manager.h"

namespace debug {

namespace {

// The height goes with the rows: 17 captions placed 30 apart put the last one at y = 520 - 510 =
// 10. One more caption would fall below the panel's edge unless the height grows.
constexpr double kPanelWidth = 320;
constexpr double kPanelHeight = 520;
// Depths in the tree at which a node may be picked, the scene itself being 0. Nodes at depths 0 to
// 2 are walked through but not chosen; below depth 51 the walk stops.
constexpr int kMaxLevel = 51;
constexpr int kMinLevel = 3;
constexpr engine::Color4B kValueBlue{0, 0, 255, 255};

// The inspector's value boxes draw no background: only their blue text shows on the panel.
std::shared_ptr<engine::EditBox> valueBox(const engine::NodePtr& parent, double x, double y,
                                          double width, double height, double fontSize) {
    // With the anchor at its corner, a box starts at (x, y). Callers pass y - 15 for a height of
    // 30, which centres the box on its caption's line.
    const common::GlobalConstants& g = common::GlobalConstants::getInstance();
    auto box = engine::EditBox::create(engine::Size(width, height), "", g.LOADTEXT_TYPE);
    box->setAnchorPoint(0, 0);
    box->setPosition(x, y);
    box->setFont(g.DEFAULT_FONT, fontSize);
    box->setFontColor(kValueBlue);
    parent->addChild(box);
    return box;
}

// The captions of the rows, top to bottom; the first five and "世界坐标" rows are read-only.
const std::vector<std::string> kCaptions = {
    "TAG:",       "Name:",     "Type:",        "宽(W):",       "高(H):",       "缩放(X):",
    "缩放(Y):",   "锚点(X):",  "锚点(Y):",     "世界坐标(X):", "世界坐标(Y):", "UI坐标(X):",
    "UI坐标(Y):", "字体颜色:", "字体大小(Y):", "旋转角度(Y):", "透明度(O):",
};
// The colour row has one box per component; each is a row of its own under these names.
const char* const kColorRows[] = {"字体颜色:R", "字体颜色:G", "字体颜色:B", "字体颜色:A"};
// Decides whether build gives a row a label or an edit box. Width and height are not in this list,
// so they get boxes and can be edited.
bool readOnly(const std::string& c) {
    return c == "TAG:" || c == "Name:" || c == "Type:" || c == "世界坐标(X):" ||
           c == "世界坐标(Y):";
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

// The whole text has to be consumed: "12px" and "12 " give none, while " 12" gives 12 because
// strtod skips leading white space. An empty text is turned away first, since strtod would consume
// nothing and still end at the text's end.
std::optional<double> readNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

// The one place that holds the helper; exists, getInstance and reset share it. It is empty until
// the first getInstance and again after reset.
std::unique_ptr<DebugUIHelper>& instance() {
    static std::unique_ptr<DebugUIHelper> one;
    return one;
}

// Refuses boxes thinner than 1 and boxes that reach the screen's width or height, so full-screen
// layers do not hide what lies on them. Against a best of 100x50, a box of 80x90 wins by width and
// one of 200x40 by height; an equal box loses, so the node visited first stays.
bool takes(const engine::Rect& box, const engine::Rect* best) {
    const auto& g = common::GlobalConstants::getInstance();
    if (box.size.width < 1 || box.size.height < 1 || box.size.width >= g.SCREEN_WIDTH ||
        box.size.height >= g.SCREEN_HEIGHT)
        return false;
    if (!best) return true;
    // Nodes draw in one global z-order here, so the first comparison is by width, then height.
    if (box.size.width < best->size.width) return true;
    return box.size.height < best->size.height;
}

// Walks the tree depth first, a parent before its children. An invisible node ends the walk for
// its whole subtree. A miss on a parent does not, since children may lie outside their parent's
// box.
void matchObj(const engine::NodePtr& node, int level, engine::Vec2 point, engine::NodePtr& best,
              engine::Rect& bestBox) {
    if (!node->isVisible() || level > kMaxLevel) return;
    if (level >= kMinLevel && node->getParent()) {
        // The bounding box is in the parent's coordinates, so the point is brought into that space
        // and not into the node's own.
        const engine::Vec2 p = node->getParent()->convertToNodeSpace(point);
        const engine::Rect box = node->getBoundingBox();
        const bool hit = p.x >= box.origin.x && p.x <= box.origin.x + box.size.width &&
                         p.y >= box.origin.y && p.y <= box.origin.y + box.size.height;
        // bestBox means something only once best is set, hence the null pointer for the first hit.
        if (hit && takes(box, best ? &bestBox : nullptr)) {
            best = node;
            bestBox = box;
        }
    }
    for (const auto& c : node->getChildren())
        matchObj(c, level + 1, point, best, bestBox);
}

// Position of a colour row's component, 0 to 3 for R, G, B and A; -1 tells rowText and apply that
// the caption is no colour row.
int colorIndex(const std::string& c) {
    for (int k = 0; k < 4; ++k)
        if (c == kColorRows[k]) return k;
    return -1;
}

// Clamps before the cast, which then drops the fraction: 300 gives 255, -5 gives 0 and 127.9 gives
// 127.
uint8_t component(double v) {
    // The colour setters take bytes; a value outside them would not convert.
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

// Collects the colours the node offers, from the most specific to the node's own, and takes the
// first that is not white. A label with white text and a red node colour yields the red one, of
// kind Node; when all are white the last, again Node, is left. Alpha plays no part in the
// comparison. The kind tells applyColor which setter to use, and only a null node yields none.
std::optional<DebugUIHelper::ObjColor> DebugUIHelper::getObjColor(const engine::NodePtr& n) {
    if (!n) return std::nullopt;
    std::vector<ObjColor> offered;
    if (const auto* l = dynamic_cast<const engine::Label*>(n.get()))
        offered.push_back({l->getTextColor(), true, ColorKind::Text});
    else if (const auto* t = dynamic_cast<const engine::Text*>(n.get()))
        offered.push_back({t->getTextColor(), true, ColorKind::Text});
    else if (const auto* f = dynamic_cast<const engine::TextField*>(n.get()))
        offered.push_back({f->getTextColor(), true, ColorKind::Text});
    if (const auto* b = dynamic_cast<const engine::Button*>(n.get()))
        offered.push_back({engine::Color4B{b->getTitleColor()}, false, ColorKind::Title});
    if (const auto* e = dynamic_cast<const engine::EditBox*>(n.get()))
        offered.push_back({e->getFontColor(), true, ColorKind::Font});
    offered.push_back({engine::Color4B{n->getColor()}, false, ColorKind::Node});
    std::optional<ObjColor> found;
    for (const ObjColor& c : offered)
        if (!found || found->color.rgb() == engine::Color3B{255, 255, 255}) found = c;
    return found;
}

// Works like getObjColor, with size 12 in the part of white: a later offer replaces a size of 12,
// and if there is no later offer the 12 stands. A node of none of these types has no font, so its
// row stays empty and applyFont does nothing.
std::optional<DebugUIHelper::ObjFont> DebugUIHelper::getObjFont(const engine::NodePtr& n) {
    if (!n) return std::nullopt;
    std::vector<ObjFont> offered;
    if (const auto* b = dynamic_cast<const engine::Button*>(n.get()))
        offered.push_back({b->getTitleFontSize(), FontKind::Title});
    if (const auto* t = dynamic_cast<const engine::Text*>(n.get()))
        offered.push_back({t->getFontSize(), FontKind::Font});
    else if (const auto* e = dynamic_cast<const engine::EditBox*>(n.get()))
        offered.push_back({e->getFontSize(), FontKind::Font});
    else if (const auto* f = dynamic_cast<const engine::TextField*>(n.get()))
        offered.push_back({f->getFontSize(), FontKind::Font});
    if (const auto* l = dynamic_cast<const engine::Label*>(n.get()))
        offered.push_back({l->getSystemFontSize(), FontKind::System});
    std::optional<ObjFont> found;
    for (const ObjFont& f : offered)
        if (!found || found->size == 12) found = f;
    return found;
}

bool DebugUIHelper::exists() {
    return instance() != nullptr;
}

// The node counts only on the call that creates the helper; later calls ignore it, and setNewObj
// changes the selection.
DebugUIHelper& DebugUIHelper::getInstance(const engine::NodePtr& node) {
    auto& one = instance();
    if (!one) {
        // The static runs the registration once for the whole process, so creating the helper
        // again after a reset adds no second hook.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("DebugUIHelper", [] { reset(); });
            return true;
        }();
        (void)hooked;
        one.reset(new DebugUIHelper(node));
        // build has to come first, since updateInfo writes into the rows that build creates.
        one->build();
        one->updateInfo();
    }
    return *one;
}

// The key handlers capture the helper's address, so they are removed before it is destroyed;
// otherwise the next key press would call into a dead object.
void DebugUIHelper::reset() {
    auto& one = instance();
    if (!one) return;
    auto& keys = engine::GlobalKeybordEvent::getInstance();
    for (const uint64_t k : one->keys_)
        keys.remove(k);
    one.reset();
}

DebugUIHelper::DebugUIHelper(const engine::NodePtr& node) : obj_(node) {}

// Creates the panel, its rows, buttons, touch listeners and key handlers. Called once per
// instance, straight after construction.
void DebugUIHelper::build() {
    const auto& g = common::GlobalConstants::getInstance();
    root_ = engine::Node::create();
    root_->setName("debug_ui_helper");
    root_->setContentSize(g.SCREEN_WIDTH + 200, g.SCREEN_HEIGHT + 200);
    services::ViewManager::getInstance().addToLayerByTag(root_, services::ViewMgrTag::DEBUG_TAG,
                                                         100);
    container_ =
        engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, kPanelWidth, kPanelHeight);
    container_->setName("container");
    container_->setPosition((g.SCREEN_WIDTH - kPanelWidth) / 2,
                            (g.SCREEN_HEIGHT - kPanelHeight) / 2);
    root_->addChild(container_, 20);

    for (size_t i = 0; i < kCaptions.size(); ++i) {
        Row row;
        row.caption = kCaptions[i];
        const double y = kPanelHeight - 30 * static_cast<double>(i + 1);
        // The colour caption becomes four rows, with boxes at x = 155, 195, 235 and 275, and no
        // row bears the plain caption. The 17 captions thus make 20 entries in rows_.
        if (row.caption == "字体颜色:") {
            common::createLabel(16, engine::Color4B{0, 0, 0, 255}, std::nullopt, 150, y,
                                row.caption, container_, 2, {1, 0.5});
            for (int k = 0; k < 4; ++k) {
                Row part;
                part.caption = kColorRows[k];
                part.box = valueBox(container_, 155 + 40 * k, y - 15, 50, 30, 15);
                watch(part);
                rows_.push_back(std::move(part));
            }
            continue;
        }
        if (readOnly(row.caption)) {
            row.label = common::createLabel(16, kValueBlue, std::nullopt, 155, y, "", container_, 2,
                                            {0, 0.5});
        } else {
            row.box = valueBox(container_, 155, y - 15, 150, 30, 16);
            watch(row);
        }
        common::createLabel(16, engine::Color4B{0, 0, 0, 255}, std::nullopt, 150, y, row.caption,
                            container_, 2, {1, 0.5});
        // The row is moved away here, so its caption label above has to be created first.
        rows_.push_back(std::move(row));
    }
    // The action runs when the touch ends on the button, not when it begins.
    auto button = [this](const std::string& label, double x, double y,
                         void (DebugUIHelper::*fn)()) {
        auto b = common::createButton(container_, label, x, y, engine::Size{30, 25}, "", 14);
        b->getRoot()->setName(label);
        b->addTouchEventListener([this, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) (this->*fn)();
        });
    };
    button("父层", 260, kPanelHeight - 30, &DebugUIHelper::toParent);
    button("返回", 295, kPanelHeight - 30, &DebugUIHelper::toBack);
    auto closeBtn = common::createButton(container_, "", kPanelWidth, kPanelHeight, std::nullopt,
                                         common::PathTool::getBtnRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([this](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) close();
    });

    // A drag on the panel's background moves the panel, its centre under the finger; the
    // controls above it take their own touches first.
    drag_listener_ = engine::EventListenerTouchOneByOne::create();
    drag_listener_->setSwallowTouches(true);
    drag_listener_->onTouchBegan = [this](engine::Touch& t, engine::Event&) {
        return engine::hitTest(*container_, t.getLocation());
    };
    // The container is placed by its corner within root_, so the finger's point is converted to
    // root_'s space and half the panel is taken off: a finger at (400, 300) puts the corner at
    // (240, 40).
    drag_listener_->onTouchMoved = [this](engine::Touch& t, engine::Event&) {
        const engine::Vec2 p = root_->convertToNodeSpace(t.getLocation());
        container_->setPosition(p.x - kPanelWidth / 2, p.y - kPanelHeight / 2);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(drag_listener_,
                                                                                  container_.get());

    // Sits on root_, beneath the container, and so gets the touches that the panel leaves. It
    // accepts each touch even while the panel is hidden, which is why close turns swallowing off.
    touch_listener_ = engine::EventListenerTouchOneByOne::create();
    touch_listener_->setSwallowTouches(true);
    touch_listener_->onTouchBegan = [this](engine::Touch& t, engine::Event&) {
        selectObj(t.getLocation());
        return true;
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(touch_listener_,
                                                                                  root_.get());
    auto& keys = engine::GlobalKeybordEvent::getInstance();
    using Kind = engine::GlobalKeybordEvent::Kind;
    const std::pair<int, engine::Vec2> nudges[] = {
        {kKeyA, {-1, 0}}, {kKeyD, {1, 0}}, {kKeyW, {0, 1}}, {kKeyS, {0, -1}}};
    for (const auto& [code, d] : nudges) {
        // Copies for the handler to keep: code and d refer into the local nudges array, which is
        // gone when a key is pressed.
        const int c = code;
        const engine::Vec2 step = d;
        keys_.push_back(keys.add([this, c, step] { updatePos(step.x, step.y, c, std::nullopt); },
                                 Kind::Pressed, c));
    }
}

void DebugUIHelper::watch(Row& row) {
    row.box->setName(row.caption);
    // The handler keeps the caption and looks its row up at each event. A pointer to the row would
    // dangle, because the row is moved into rows_, and rows_ may reallocate as it grows.
    const std::string caption = row.caption;
    row.box->registerScriptEditBoxHandler(
        [this, caption](const std::string& event, engine::EditBox* box) {
            auto it = std::find_if(rows_.begin(), rows_.end(),
                                   [&](const Row& r) { return r.caption == caption; });
            if (it == rows_.end() || !box) return;
            if (event == "began") {
                it->before = box->getText();
            } else if (event == "return" && box->getText() != it->before) {
                // Runs only when the text changed since editing began. A text that is no number
                // changes nothing on the node and stays in the box until the next updateInfo.
                if (const auto v = readNumber(box->getText())) apply(caption, *v);
            }
        });
}

bool DebugUIHelper::isOpen() const {
    return root_ && root_->isVisible();
}

void DebugUIHelper::open() {
    root_->setVisible(true);
    touch_listener_->setSwallowTouches(true);
}

// Only hides: the instance, its selection and its key handlers remain, so the keys go on moving
// the selected node.
void DebugUIHelper::close() {
    root_->setVisible(false);
    touch_listener_->setSwallowTouches(false);
    removeBorder();
}

// Null and scenes are refused, leaving the selection as it was. The old frame goes first, because
// it hangs under the old node's parent. One earlier node is remembered, so going back twice
// returns to the start: after A then B, toBack selects A, and the next toBack selects B.
void DebugUIHelper::setNewObj(const engine::NodePtr& node) {
    if (!node || dynamic_cast<engine::Scene*>(node.get())) return;
    removeBorder();
    obj_bak_ = obj_;
    obj_ = node;
    updateInfo();
}

void DebugUIHelper::toParent() {
    const auto n = obj();
    if (!n || !n->getParent()) return;
    setNewObj(n->getParent()->shared_from_this());
}

void DebugUIHelper::toBack() {
    setNewObj(obj_bak());
}

engine::NodePtr DebugUIHelper::pick(const engine::NodePtr& scene, engine::Vec2 worldPoint) {
    engine::NodePtr best;
    engine::Rect bestBox;
    if (scene) matchObj(scene, 0, worldPoint, best, bestBox);
    return best;
}

// A touch that hits no eligible node keeps the current selection.
void DebugUIHelper::selectObj(engine::Vec2 worldPoint) {
    if (!isOpen()) return;
    const auto running = engine::Director::getInstance().getRunningScene();
    if (const auto n = pick(running, worldPoint)) setNewObj(n);
}

// Without a node the rows are blanked. Each row has either a label or a box, so one of the two
// tests fails for each.
void DebugUIHelper::updateInfo() {
    const auto n = obj();
    for (Row& r : rows_) {
        const std::string v = n ? rowText(r.caption) : "";
        if (r.label) r.label->setString(v);
        if (r.box) r.box->setText(v);
    }
    updateObjBorder();
}

std::string DebugUIHelper::rowText(const std::string& c) const {
    const auto n = obj();
    if (!n) return "";
    const engine::Rect box = n->getBoundingBox();
    // The node's own origin in world space, not its anchor point, so it can differ from the
    // position rows even under a parent at the origin.
    const engine::Vec2 world = n->convertToWorldSpace({0, 0});
    if (c == "TAG:") return std::to_string(n->getTag());
    if (c == "Name:") return n->getName();
    if (c == "Type:") return n->kind();
    // Width and height come from the bounding box, the same one that picking and the frame use,
    // whereas apply writes the content size.
    if (c == "宽(W):") return num(box.size.width);
    if (c == "高(H):") return num(box.size.height);
    if (c == "缩放(X):") return num(n->getScaleX());
    if (c == "缩放(Y):") return num(n->getScaleY());
    if (c == "锚点(X):") return num(n->getAnchorPoint().x);
    if (c == "锚点(Y):") return num(n->getAnchorPoint().y);
    if (c == "世界坐标(X):") return num(world.x);
    if (c == "世界坐标(Y):") return num(world.y);
    if (c == "UI坐标(X):") return num(n->getPositionX());
    if (c == "UI坐标(Y):") return num(n->getPositionY());
    if (const int k = colorIndex(c); k >= 0) {
        const auto col = getObjColor(n);
        if (!col) return "";
        const uint8_t parts[] = {col->color.r, col->color.g, col->color.b,
                                 col->hasAlpha ? col->color.a : uint8_t{255}};
        return std::to_string(parts[k]);
    }
    if (c == "字体大小(Y):") {
        const auto f = getObjFont(n);
        return f ? num(f->size) : "";
    }
    if (c == "旋转角度(Y):") return num(n->getRotation());
    if (c == "透明度(O):") return std::to_string(n->getOpacity());
    return "";
}

// Routes a number to the setter for its row. A caption without a branch, such as a read-only one,
// changes nothing. The boxes are not read again here; only the frame follows the change.
void DebugUIHelper::apply(const std::string& c, double v) {
    const auto n = obj();
    if (!n) return;
    if (const int k = colorIndex(c); k >= 0) {
        applyColor(n, k, v);
        return;  // a colour edit does not redraw the frame
    }
    // Read beforehand because setContentSize takes both sides: editing one has to pass the other
    // back unchanged.
    const engine::Size s = n->getContentSize();
    if (c == "字体大小(Y):")
        applyFont(n, v);
    else if (c == "宽(W):")
        n->setContentSize(v, s.height);
    else if (c == "高(H):")
        n->setContentSize(s.width, v);
    else if (c == "缩放(X):")
        n->setScaleX(v);
    else if (c == "缩放(Y):")
        n->setScaleY(v);
    else if (c == "锚点(X):")
        n->setAnchorPoint(v, n->getAnchorPoint().y);
    else if (c == "锚点(Y):")
        n->setAnchorPoint(n->getAnchorPoint().x, v);
    else if (c == "UI坐标(X):")
        n->setPositionX(v);
    else if (c == "UI坐标(Y):")
        n->setPositionY(v);
    else if (c == "旋转角度(Y):")
        n->setRotation(v);
    else if (c == "透明度(O):")
        n->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)));
    updateObjBorder();
}

// Starts from the colour getObjColor picks, so the edit lands on the colour the rows show, and the
// other components keep their values.
void DebugUIHelper::applyColor(const engine::NodePtr& n, int k, double v) {
    const auto col = getObjColor(n);
    if (!col) return;
    engine::Color4B c = col->color;
    // The pointers lead into the local copy c, so writing through them changes the colour handed
    // to the setter below.
    uint8_t* parts[] = {&c.r, &c.g, &c.b, &c.a};
    // A colour of three components has no alpha to set.
    if (k == 3 && !col->hasAlpha) return;
    *parts[k] = component(v);
    switch (col->kind) {
        case ColorKind::Text:
            if (auto* l = dynamic_cast<engine::Label*>(n.get()))
                l->setTextColor(c);
            else if (auto* t = dynamic_cast<engine::Text*>(n.get()))
                t->setTextColor(c);
            else if (auto* f = dynamic_cast<engine::TextField*>(n.get()))
                f->setTextColor(c);
            break;
        case ColorKind::Title:
            if (auto* b = dynamic_cast<engine::Button*>(n.get())) b->setTitleColor(c.rgb());
            break;
        case ColorKind::Font:
            if (auto* e = dynamic_cast<engine::EditBox*>(n.get())) e->setFontColor(c);
            break;
        case ColorKind::Node:
            n->setColor(c.rgb());
            break;
    }
}

// Uses the kind found by getObjFont, so the size is written back to the property it was read from.
void DebugUIHelper::applyFont(const engine::NodePtr& n, double v) {
    const auto f = getObjFont(n);
    if (!f) return;
    switch (f->kind) {
        case FontKind::Title:
            if (auto* b = dynamic_cast<engine::Button*>(n.get())) b->setTitleFontSize(v);
            break;
        case FontKind::Font:
            if (auto* t = dynamic_cast<engine::Text*>(n.get()))
                t->setFontSize(v);
            else if (auto* e = dynamic_cast<engine::EditBox*>(n.get()))
                e->setFontSize(v);
            else if (auto* tf = dynamic_cast<engine::TextField*>(n.get()))
                tf->setFontSize(v);
            break;
        // SizedLabel is tested first: this kind is offered for labels only, so a sized label would
        // also pass the plain Label test and miss its own setter.
        case FontKind::System:
            // A sized label keeps rendering at 22, scaled for the new size.
            if (auto* s = dynamic_cast<base::SizedLabel*>(n.get()))
                s->setFontSize(v);
            else if (auto* l = dynamic_cast<engine::Label*>(n.get()))
                l->setSystemFontSize(v);
            break;
    }
}

// Edits a row in code along the same path as typing. The text is set after the keyboard opens,
// because the handler saves the old text on "began" and ignores a "return" whose text equals it.
// Captions without a box do nothing; colours are addressed by component, as "字体颜色:R".
void DebugUIHelper::editRow(const std::string& caption, const std::string& text) {
    for (const Row& r : rows_) {
        if (r.caption != caption || !r.box) continue;
        r.box->openKeyboard();
        r.box->setText(text);
        engine::InputMethod::getInstance().pressReturn();
    }
}

// Moves the node one step and schedules itself again while the key is held. The press passes no
// repeat and so always moves; repeats number from 1 and stop once the key is up. A missing node
// also ends the chain.
void DebugUIHelper::updatePos(double dx, double dy, int keyCode, std::optional<int> repeat) {
    // The keys act whether the panel shows or not.
    const auto n = obj();
    if (!n) return;
    if (repeat && !engine::GlobalKeybordEvent::getInstance().inKeyCode(keyCode)) return;
    const int count = repeat.value_or(0);
    n->setPosition(n->getPositionX() + dx, n->getPositionY() + dy);
    updateInfo();
    // Repeats speed up: 0.2 s after the press, 0.18 after the first repeat, 0.02 after the ninth,
    // and 0.01 from the tenth on, where the formula alone would reach zero.
    const double delay = std::max(0.01, 0.2 - 0.02 * count);
    common::delayRun(root_, delay,
                     [this, dx, dy, keyCode, count] { updatePos(dx, dy, keyCode, count + 1); });
}

// The frame belongs to the node's parent and is held weakly here, so it may already be gone
// together with that parent.
void DebugUIHelper::removeBorder() {
    if (const auto b = draw_border_.lock()) b->removeFromParent();
    draw_border_.reset();
}

void DebugUIHelper::updateObjBorder() {
    const auto n = obj();
    if (!n || !n->getParent()) return;
    auto border = draw_border_.lock();
    // The frame is a sibling of the node, so that the node's position and bounding box apply to it
    // unconverted. It is reused while the parent stays the same and made anew under another one.
    if (!border || border->getParent() != n->getParent()) {
        removeBorder();
        border = engine::DrawNode::create();
        border->setName("draw_border");
        n->getParent()->addChild(border, 100000);
        draw_border_ = border;
    }
    // Drops the previous rectangle, which would otherwise stay visible next to the new one after a
    // move or resize.
    border->clear();
    const engine::Rect box = n->getBoundingBox();
    border->setContentSize(box.size);
    border->setAnchorPoint(n->getAnchorPoint());
    // A layer stands by its corner whatever its anchor: the frame stands as the node does.
    border->setIgnoreAnchorPointForPosition(n->isIgnoreAnchorPointForPosition());
    border->setPosition(n->getPosition());
    border->drawRect({0, 0}, {box.size.width, box.size.height}, engine::Color4F{0, 1, 0, 1});
}

}  // namespace debug
