/*
 * Keeps one run-wide list of named values and draws it as a strip of columns, each with a text and
 * its sliders. Registering and showing are separate: add only stores the callbacks and ranges, and
 * a panel reads the list when it builds its columns. From then on a timer calls each entry's
 * update_fun, which pulls fresh text through the getter. A drag runs the other way: the slider
 * turns a percentage into a value, writes it into the list its column shares and hands that whole
 * list to the setter. Closing the panel stops the timer and unhooks the entries but leaves them
 * registered for a later panel.
 */
#include "common/debug_value.h"

#include <algorithm>

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "services/global_time_ticket.h"

namespace common {

namespace {

constexpr double kGap = 200;
constexpr double kHeight = 400;
constexpr double kWidth = 180;
// A value column's text: white rich text, size 20, lines 5 apart.
constexpr double kTextSize = 20, kLineSpace = 5;
constexpr int64_t kWhite = 302;

// The column's text at the top of its area; a text taller than the column makes it scroll.
void showText(const std::shared_ptr<engine::ScrollView>& column,
              const std::shared_ptr<RichLabel>& label, const std::string& text) {
    // This runs on every timer tick, so the text and the inner size are written only when they
    // differ. The height is read after setString because it must be that of the new text.
    if (label->getString() != text) label->setString(text);
    const double height = std::max(kHeight, label->getContentSize().height);
    if (column->getInnerContainerSize().height != height)
        column->setInnerContainerSize(engine::Size{kWidth, height});
    // The label hangs from its top left corner, so its y is the top of the scrolled area. A text
    // 650 high gives an area of 650 and a label at 650; a text 120 high gives 400 for both.
    label->setPosition(0, height);
}
constexpr engine::Size kBarSize{DebugValue::kBarWidth, DebugValue::kBarHeight};

// The registered values belong to the run: a director reset forgets them.
struct Registry {
    std::vector<std::shared_ptr<DebugValue::Entry>> entries;
    Registry() {
        // The hook captures this, which stays valid because the only Registry is the static one in
        // registry() and it never moves.
        engine::Director::getInstance().addResetHook("DebugValue", [this] { entries.clear(); });
    }
};
Registry& registry() {
    static Registry r;
    return r;
}

std::string numberText(double v) {
    char buf[32];
    // Fourteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, and 25.0 as 25.
    // The longest result, such as -1.2345678901234e-308, has 21 characters and fits the buffer.
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

}  // namespace

// Positions count from 1, and position 0 would index before the list; addSlider refuses it. The
// list grows to the highest position built so far, so sliders sharing it may be created in any
// order.
DebugValue::Slider::Slider(std::shared_ptr<Values> values, size_t position, Range range,
                           std::function<void(const std::vector<double>&)> set)
    : values_(std::move(values)), position_(position), range_(range), set_(std::move(set)) {
    // Bounds given the wrong way round shrink to the highest one: {10, 5} becomes {5, 5}, and the
    // slider then yields 5 wherever the knob stands.
    range_.lowest = std::min(range_.lowest, range_.highest);
    if (values_->val.size() < position_) values_->val.resize(position_, 0);
    // The start is stored as given while the knob is clamped. With bounds 0 to 100 and a start of
    // 150, value() reads 150 and the knob stands at 100 until it is first moved.
    values_->val[position_ - 1] = range_.start;
    const double span = range_.highest - range_.lowest;
    // Equal bounds: the knob starts at the left end.
    percent_ = span > 0 ? std::clamp((range_.start - range_.lowest) / span * 100, 0.0, 100.0) : 0;
}

double DebugValue::Slider::value() const {
    return values_->val[position_ - 1];
}

// Maps the percentage linearly onto the range: with bounds 10 and 30, 50 gives 0.5 * 20 + 10 = 20.
// The value is stored before the setter runs, so the setter sees the new number beside the current
// ones of the other sliders.
void DebugValue::Slider::setPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 100.0);
    // After a drag the bar already holds this percentage; the write-back serves calls made from
    // code and percentages that were clamped.
    if (slider && slider->getPercent() != percent_) slider->setPercent(percent_);
    const double v = percent_ / 100 * (range_.highest - range_.lowest) + range_.lowest;
    values_->val[position_ - 1] = v;
    if (label) label->setString(numberText(v));
    if (set_) set_(values_->val);
}

void DebugValue::add(const std::string& name, std::function<std::string()> getter,
                     std::function<void(const std::vector<double>&)> setter,
                     std::vector<Range> ranges) {
    // The getter is mandatory because the columns call it without a test. The setter may be empty,
    // since setPercent checks it. Names need not be unique: a second entry of the same name gets a
    // column of its own.
    if (name.empty() || !getter) {
        engine::logError("DebugValue: a value needs a name and a getter");
        return;
    }
    auto e = std::make_shared<Entry>();
    e->name = name;
    e->get_fun = std::move(getter);
    e->set_fun = std::move(setter);
    e->min_max_list = std::move(ranges);
    registry().entries.push_back(std::move(e));
}

const std::vector<std::shared_ptr<DebugValue::Entry>>& DebugValue::value_list() {
    return registry().entries;
}

std::shared_ptr<DebugValue::Slider> DebugValue::addSlider(
    const engine::NodePtr& parent, double x, double y, std::shared_ptr<Values> values,
    size_t position, Range range, std::function<void(const std::vector<double>&)> set) {
    if (!values || position == 0) return nullptr;
    auto s = std::make_shared<Slider>(values, position, range, std::move(set));
    const std::string knob = PathTool::getBattleRes("battle_boss_icon");
    auto bar = engine::Slider::create(PathTool::getProgressRes("zd_xiaoxue_di"), knob);
    bar->loadProgressBarTexture(PathTool::getProgressRes("zd_xiaoxue_lv"));
    // A bar whose picture is missing keeps the old bar's size, so it can still be dragged.
    if (bar->getContentSize().width <= 0) bar->setContentSize(kBarSize);
    bar->setName("slider_" + std::to_string(position));
    // Each further slider sits 100 lower. From the y of 300 that buildColumns passes, positions 1,
    // 2 and 3 land at 300, 200 and 100.
    bar->setPosition(x, y - static_cast<double>(position - 1) * 100);
    bar->setScale(2);
    // The knob is placed directly on the bar and before the listener is attached, so building a
    // slider does not call the value's setter.
    bar->setPercent(s->percent());
    if (parent) parent->addChild(bar, -1);
    s->node = bar;
    s->slider = bar;
    const engine::Size size = bar->getContentSize();
    s->label = createLabel(26, engine::Color4B{255, 255, 255, 255}, std::nullopt, size.width / 2,
                           size.height / 2, numberText(s->value()), bar, 2, {0.5, 0.5});
    const std::weak_ptr<Slider> weak = s;
    bar->addEventListener([weak](engine::Slider* sender, engine::Slider::EventType) {
        if (auto self = weak.lock()) self->setPercent(sender->getPercent());
    });
    keepAliveWith(bar, s);
    return s;
}

std::shared_ptr<DebugValue> DebugValue::create() {
    auto self = std::make_shared<DebugValue>(Token{});
    // build uses shared_from_this, which works only once a shared_ptr owns the object, so it
    // cannot move into the constructor.
    self->build();
    return self;
}

engine::NodePtr DebugValue::root() const {
    return scroll_view_;
}

std::shared_ptr<CustomButton> DebugValue::addButton(
    const engine::NodePtr& parent, const std::string& label, double x, double y,
    std::function<void(const engine::Value&)> handler, engine::Value argument) {
    auto b =
        createButton(parent, label, x, y, engine::Size{160, 50}, PathTool::getBtnRes("btn1"), 25);
    b->setScale(0.8);
    b->getRoot()->setName(label);
    b->addTouchEventListener([handler = std::move(handler), argument = std::move(argument)](
                                 engine::Button*, CustomButton::TouchType t) {
        if (t == CustomButton::TouchType::ENDED && handler) handler(argument);
    });
    return b;
}

void DebugValue::build() {
    const GlobalConstants& g = GlobalConstants::getInstance();
    scroll_view_ = createScrollView(g.VISIBLE_WIDTH, kHeight, g.SCREEN_X, 150, nullptr,
                                    engine::ScrollView::Direction::HORIZONTAL);
    scroll_view_->setName("debug_value");
    keepAliveWith(scroll_view_, shared_from_this());
    auto fixed = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, kWidth, kHeight);
    fixed->setName("fixed_column");
    fixed->setPosition(10, 0);
    scroll_view_->addChild(fixed, 0);
    std::weak_ptr<DebugValue> weak = weak_from_this();
    // Turns a member function into a button handler that ignores its argument. The locked pointer
    // also keeps the panel alive while closeAll takes its own root off the scene.
    auto call = [weak](void (DebugValue::*fn)()) {
        return [weak, fn](const engine::Value&) {
            if (auto self = weak.lock()) ((*self).*fn)();
        };
    };
    addButton(fixed, "-点击穿透-", 90, kHeight - 40, call(&DebugValue::switchTouch));
    addButton(fixed, "=显隐面板=", 90, kHeight - 120, call(&DebugValue::switchShow));
    addButton(fixed, "x整个关掉x", 90, kHeight - 200, call(&DebugValue::closeAll));
    // Its return does nothing.
    createEditBox(fixed, 40, kHeight - 305, 100, 50, 30, "全局变量")->setName("global_box");
    // The timer is registered under kTimer, the name closeAll uses to remove it. A tick that comes
    // after the panel is gone finds the weak pointer empty and does nothing.
    services::GlobalTimeTicket::getInstance().add(
        [weak] {
            if (auto self = weak.lock()) self->update();
        },
        0.1, 0, kTimer);
    buildColumns();
}

// Rebuilds every column from the registry, so it also serves after an entry is removed. Sliders
// are made anew and return to their range's start, without the setter being told.
void DebugValue::buildColumns() {
    for (const Column& c : columns_)
        c.node->removeFromParent();
    columns_.clear();
    const auto& entries = value_list();
    // The extra slot is the fixed column's. Two values give a width of 600, with their columns at
    // x 210 and 410.
    scroll_view_->setInnerContainerSize(
        engine::Size{static_cast<double>(entries.size() + 1) * kGap, kHeight});
    for (size_t i = 0; i < entries.size(); ++i) {
        Column c;
        c.entry = entries[i];
        c.node = createScrollView(kWidth, kHeight, kGap * static_cast<double>(i + 1) + 10, 0);
        c.node->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
        c.node->setBackGroundColor(engine::Color3B{0, 0, 0});
        c.node->setBackGroundColorOpacity(128);
        c.node->setName("value_" + c.entry->name);
        // Both switches are applied again here, so a rebuild keeps the state the user chose.
        c.node->setOpacity(scroll_view_touchenable_ ? 255 : 128);
        c.node->setTouchEnabled(scroll_view_touchenable_);
        c.node->setVisible(scroll_view_show_);
        scroll_view_->addChild(c.node, 0);
        c.label = createRichLabel(kTextSize, kWhite, {0, 1}, {0, kHeight}, kLineSpace, 0, kWidth);
        c.label->setName("text");
        c.node->addChild(c.label);
        showText(c.node, c.label, c.entry->name + ":" + c.entry->get_fun() + "\n");
        c.values = std::make_shared<Values>();
        for (size_t j = 0; j < c.entry->min_max_list.size(); ++j) {
            c.sliders.push_back(addSlider(c.node, 90, 300, c.values, j + 1,
                                          c.entry->min_max_list[j], c.entry->set_fun));
            // The slider just added is not null: c.values is set and positions start at 1.
            c.sliders.back()->slider->setTouchEnabled(scroll_view_touchenable_);
        }
        std::weak_ptr<Entry> we = c.entry;
        std::weak_ptr<RichLabel> wl = c.label;
        std::weak_ptr<engine::ScrollView> wn = c.node;
        // The closure is stored in the entry, so a strong pointer to that entry would be a cycle
        // that never frees it. An entry has a single update_fun: the panel that built its columns
        // last is the one refreshed.
        c.entry->update_fun = [we, wl, wn] {
            const auto e = we.lock();
            const auto l = wl.lock();
            const auto n = wn.lock();
            if (e && l && n) showText(n, l, e->name + ":" + e->get_fun() + "\n");
        };
        columns_.push_back(std::move(c));
    }
}

// Walks the registry and not columns_. An entry added after the panel was built has no update_fun
// and is passed over until the next rebuild. A getter must not add or clear values, as that would
// change the list during this loop.
void DebugValue::update() {
    for (const auto& e : value_list()) {
        if (e->update_fun) e->update_fun();
    }
}

// Removes every entry with this name, duplicates included. An unknown name removes nothing, but
// the columns are still rebuilt.
void DebugValue::clearValue(const std::string& name) {
    std::erase_if(registry().entries, [&](const auto& e) { return e->name == name; });
    buildColumns();
}

void DebugValue::switchTouch() {
    scroll_view_touchenable_ = !scroll_view_touchenable_;
    for (const Column& c : columns_) {
        c.node->setOpacity(scroll_view_touchenable_ ? 255 : 128);
        c.node->setTouchEnabled(scroll_view_touchenable_);
        // The sliders take touches of their own: a tap meant for the game passes them too.
        for (const auto& s : c.sliders)
            s->slider->setTouchEnabled(scroll_view_touchenable_);
    }
    scroll_view_->setTouchEnabled(scroll_view_touchenable_);
}

// The fixed column is left visible, so its button can bring the others back.
void DebugValue::switchShow() {
    scroll_view_show_ = !scroll_view_show_;
    for (const Column& c : columns_)
        c.node->setVisible(scroll_view_show_);
    scroll_view_->setTouchEnabled(scroll_view_show_);
}

void DebugValue::closeAll() {
    services::GlobalTimeTicket::getInstance().remove(kTimer);
    // Without this the entries, which outlive the panel, would keep closures for columns no longer
    // shown.
    for (const Column& c : columns_)
        c.entry->update_fun = nullptr;
    if (scroll_view_) scroll_view_->removeFromParent();
}

}  // namespace common
