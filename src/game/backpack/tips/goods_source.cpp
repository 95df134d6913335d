/*
 * Builds one touchable row, a root widget holding a button with a title centred over it, and
 * decides what a touch on it does. setFbData or setOtherData fills the title and sets
 * is_touch_enabled, and addCallBack stores the action. The listener installed by build reads both
 * when the touch arrives, so they may be set in either order. The lock is worked out only when
 * setOtherData runs, so a level gained later shows after the next call. The rich text and the
 * guide effect are created on first request and then reused.
 */
#include "game/backpack/tips/goods_source.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"

namespace game {

namespace {

using engine::Value;

constexpr int64_t kSourceTitleColour = 301;
constexpr int64_t kLockedColour = 302;
constexpr int64_t kRichColour = 5;
constexpr double kFontSize = 20;
constexpr const char* kGuideEffect = "E60502";
// The rich label joins the same button without an explicit order, so this value keeps the effect
// above it whichever is created first.
constexpr int kGuideZ = 100;

enum class Lock { None, Level, WorldLevel };

// Which limit of the way's record holds the row back now.
Lock lockOf(const Value& record) {
    // The role level is looked at first and decides alone: a record with both limits never gets
    // its world level checked. Reaching the limit is enough, so with lev 30 a role at 30 gives
    // None and one at 29 gives Level.
    const Value limit = record["limit"];
    if (limit.has("lev"))
        return common::GameData::getInstance().getRoleLev() >= limit["lev"].toInt(0) ? Lock::None
                                                                                     : Lock::Level;
    if (limit.has("world_lev"))
        return common::GlobalConstants::getInstance().WORLD_LEV >= limit["world_lev"].toInt(0)
                   ? Lock::None
                   : Lock::WorldLevel;
    return Lock::None;
}

}  // namespace

// build calls weak_from_this, which works only once a shared_ptr owns the row, so the work cannot
// move into the constructor. The row is then tied to its root widget, and the caller need not hold
// it.
std::shared_ptr<GoodsSource> GoodsSource::New(const engine::NodePtr& parent) {
    auto row = std::make_shared<GoodsSource>();
    row->build(parent);
    common::keepAliveWith(row->root_wnd, row);
    return row;
}

void GoodsSource::build(const engine::NodePtr& parent) {
    root_wnd = engine::Widget::create();
    root_wnd->setName("goods_source");
    root_wnd->setContentSize(kWidth, kHeight);
    root_wnd->setAnchorPoint(0.5, 1);
    root_wnd->setCascadeOpacityEnabled(true);

    const std::string image = common::PathTool::getBgRes("bg_9_2");
    background = engine::Button::create(image, image, "");
    background->setName("background");
    background->setScale9Enabled(true);
    background->setContentSize(engine::Size{kWidth, kHeight});
    background->setPosition(kWidth / 2, kHeight / 2);
    background->setTouchEnabled(true);
    root_wnd->addChild(background);

    title_label =
        common::createLabel(kFontSize, config::ConfigColor::labelColor(kSourceTitleColour), {},
                            kWidth / 2, kHeight / 2, std::string(), root_wnd, 2, {0.5, 0.5});
    title_label->setName("title_label");
    // Without a parent the row is complete but unattached, and the caller has to add getRootWnd()
    // itself.
    if (parent) parent->addChild(root_wnd);

    // The row owns the button and the button owns this listener, so a strong pointer here would
    // keep both alive for good.
    const std::weak_ptr<GoodsSource> weak = weak_from_this();
    background->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        auto self = weak.lock();
        // Tested before the lock, so a locked row that was given no action shows no lock message
        // either.
        if (!self || !self->action_) return;
        if (t != self->kind_ && (!self->secondKind_ || t != *self->secondKind_)) return;
        if (!self->is_touch_enabled) return self->showLockTip();
        // The action may replace itself; run a copy.
        const Action act = self->action_;
        act();
    });
}

void GoodsSource::setFbData(int64_t fuBenCode, const std::string& fuBenSource) {
    fuBen_code = fuBenCode;
    fuBen_source = fuBenSource;
    title_label->setString(base::Config::get("Dungeon")[fuBenCode]["name"].toText());
    is_touch_enabled = true;
}

void GoodsSource::setOtherData(const std::string& label, const Value& record) {
    other_source = record;
    const bool locked = lockOf(record) != Lock::None;
    is_touch_enabled = !locked;
    // A limit that has been reached passes here too, which gives a row greyed by an earlier record
    // its normal look back.
    if (record["limit"].has("lev") || record["limit"].has("world_lev")) {
        title_label->setTextColor(
            config::ConfigColor::labelColor(locked ? kLockedColour : kSourceTitleColour));
        common::setChildUnEnabled(locked, background);
    }
    title_label->setString(label);
}

// Reads the limits in the same order as lockOf, so the message names the limit that actually
// locked the row.
void GoodsSource::showLockTip() const {
    const Value limit = other_source["limit"];
    if (limit.has("lev")) {
        common::message2(engine::formatText("%s级开放，敬请期待", limit["lev"].toText().c_str()));
    } else if (limit.has("world_lev")) {
        common::message2(
            engine::formatText("当前世界等级不足%s级", limit["world_lev"].toText().c_str()));
    }
}

// Leaving out secondKind clears one set earlier. With both defaults the action runs once per tap,
// on release.
void GoodsSource::addCallBack(Action action, TouchType kind, std::optional<TouchType> secondKind) {
    action_ = std::move(action);
    kind_ = kind;
    secondKind_ = secondKind;
}

void GoodsSource::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

void GoodsSource::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint(x, y);
}

// Recentres the button and title only. Call it before the first showRichText or showGuide, which
// take their centre, and the text its wrap width, from the button's size at that moment.
void GoodsSource::setContentSize(const engine::Size& size) {
    root_wnd->setContentSize(size);
    background->setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    title_label->setPosition(size.width / 2, size.height / 2);
}

void GoodsSource::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}

bool GoodsSource::isVisible() const {
    return root_wnd->isVisible();
}

// An absent text empties the label, and the title stays empty until one of the data setters fills
// it again.
void GoodsSource::showRichText(const std::optional<std::string>& text) {
    title_label->setString("");
    if (!rich_label) {
        common::RichLabelOptions options;
        options.fontName = common::GlobalConstants::getInstance().DEFAULT_FONT;
        options.fontSize = kFontSize;
        options.fontColor = config::ConfigColor::labelColor(kRichColour);
        options.maxWidth = background->getContentSize().width;
        rich_label = common::RichLabel::create(options);
        rich_label->setName("rich_label");
        rich_label->setAnchorPoint(engine::Vec2{0.5, 0.5});
        const engine::Size size = background->getContentSize();
        rich_label->setPosition(size.width / 2, size.height / 2);
        background->addChild(rich_label);
    }
    rich_label->setString(text.value_or(""));
}

void GoodsSource::showGuide(bool show) {
    if (!show) {
        // The effect is hidden, not removed, so showing it again needs no new spine; hiding one
        // that was never shown creates nothing.
        if (guide_effect) guide_effect->setVisible(false);
        return;
    }
    if (!guide_effect) {
        const engine::Size size = background->getContentSize();
        guide_effect = common::createEffectSpine(kGuideEffect, {size.width / 2, size.height / 2},
                                                 {0.5, 0.5}, true, kGuideEffect);
        guide_effect->setName("guide_effect");
        background->addChild(guide_effect, kGuideZ);
    }
    guide_effect->setVisible(true);
}

}  // namespace game
