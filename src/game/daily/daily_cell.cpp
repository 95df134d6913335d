/*
 * Builds the nodes of one activity cell once and repaints them from its entry. create makes the
 * nodes, setData stores the entry, and update picks what stands on the right: the button, the
 * finished mark or a limit text. A touch on the cell and an accepted press of the button both end
 * in managerData, which clears the effect and the red dot and, for a join, hands the id to
 * DailyCtrl::dailyFun. The entry is shared, so a change made to it elsewhere shows only after
 * another update. isOn gates both touch listeners, and destroy turns it off for good.
 */
#include "game/daily/daily_cell.h"

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/battle/battle.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_helpers.h"
#include "game/guild/guild.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// Geometry of the cell (409 x 97).
constexpr double kFrameX = 52;
constexpr double kFrameY = 48.5;
constexpr double kTitleX = 100;
constexpr double kTitleY = 62;
constexpr double kInfoY = 28;
constexpr double kCountCaptionX = 100;
constexpr double kCountX = 146;
constexpr double kHuoliCaptionX = 212;
constexpr double kHuoliX = 258;
constexpr double kRightX = 350;
constexpr double kBtnWidth = 94;
constexpr double kBtnHeight = 54;
constexpr double kLimitWidth = 96;
constexpr double kLimitHeight = 28;
constexpr double kRibbonX = 18;
constexpr double kRibbonY = 79;
constexpr double kRibbonAngle = -45;
constexpr double kTishiX = 86;
constexpr double kTishiY = 84;

// Counts without a limit (0, 999) read as unlimited.
constexpr const char* kNoLimit = "不限";

using daily_helpers::img;

// The default anchor pins the left edge at x, so a text of any length starts at the same place;
// the centred texts pass {0.5, 0.5} instead.
base::SizedLabelPtr label(const engine::NodePtr& parent, double size, int64_t colour, double x,
                          double y, const std::string& name, engine::Vec2 anchor = {0, 0.5}) {
    auto l = common::createLabel(size, config::ConfigColor::labelColor(colour), {}, x, y, "",
                                 parent, 2, anchor);
    l->setName(name);
    return l;
}

}  // namespace

// Construction takes two steps because build calls shared_from_this, which needs a shared_ptr that
// already owns the cell and so cannot run in the constructor. With a null parent the root stays
// detached, and the caller can attach it through getRoot.
std::shared_ptr<DailyCell> DailyCell::create(const engine::NodePtr& parent,
                                             const engine::Vec2& position) {
    auto cell = std::make_shared<DailyCell>();
    cell->build();
    cell->root->setPosition(position);
    if (parent) parent->addChild(cell->root);
    return cell;
}

void DailyCell::build() {
    root = engine::Layout::create();
    root->setContentSize({kWidth, kHeight});
    root->setName("daily_cell");
    common::keepAliveWith(root, shared_from_this());
    common::createSizedImage(root, img("cell_bg"), {kWidth, kHeight}, kWidth / 2, kHeight / 2);

    frame =
        common::createImage(root, common::PathTool::getCommonRes("quality_1"), kFrameX, kFrameY);
    frame->setName("frame");
    // The icon is a child of the frame, so 39, 39 counts from the frame's corner and not from the
    // cell's.
    icon = common::createImage(frame, "", 39, 39);
    icon->setName("icon");
    tishi = common::createImage(root, common::PathTool::getCommonRes("tishi"), kTishiX, kTishiY);
    tishi->setName("tishi");
    tishi->setVisible(false);

    title = label(root, 22, 302, kTitleX, kTitleY, "title");
    // The x of 0 is provisional: update moves the icon behind the title, whose width is known only
    // once its text is set.
    assetIcon = common::createImage(root, "", 0, kTitleY);
    assetIcon->setName("assets_icon");
    assetIcon->setVisible(false);
    label(root, 18, 303, kCountCaptionX, kInfoY, "count_caption")->setString("次数");
    count = label(root, 18, 302, kCountX, kInfoY, "count");
    huoliCaption = label(root, 18, 303, kHuoliCaptionX, kInfoY, "huoli_caption");
    huoliCaption->setString("活力");
    huoli = label(root, 18, 302, kHuoliX, kInfoY, "huoli");

    btn = common::CustomButton::New(root, common::PathTool::getBtnRes("btn_2"));
    btn->setSize(kBtnWidth, kBtnHeight);
    btn->setBtnLabel("参与");
    btn->setLabelSize(22);
    btn->setAnchorPoint(0.5, 0.5);
    btn->setPosition(kRightX, kHeight / 2);
    btn->getRoot()->setName("join");
    // The button, this mark and the limit box share one centre, so update must leave exactly one
    // of the three visible.
    finish = common::createImage(root, img("finish"), kRightX, kHeight / 2);
    finish->setName("finish");
    limit = common::createLayout(root, kRightX, kHeight / 2,
                                 engine::Size{kLimitWidth, kLimitHeight}, 0.5, 0.5);
    limit->setName("limit");
    limitLabel = label(limit, 18, 309, kLimitWidth / 2, kLimitHeight / 2, "text", {0.5, 0.5});
    ribbon = common::createImage(root, img("ribbon"), kRibbonX, kRibbonY);
    ribbon->setName("ribbon");
    ribbonLabel = label(ribbon, 16, 1, 20, 20, "text", {0.5, 0.5});
    ribbonLabel->setRotation(kRibbonAngle);
    selectFrame = common::createImage(root, img("cell_select"), kWidth / 2, kHeight / 2);
    selectFrame->setName("select");
    selectFrame->setVisible(false);

    // The listeners hold a weak pointer because a strong one would close a ring: cell, root,
    // listener, cell. The lock also keeps the cell alive until the handler returns, even if the
    // callback drops the last other owner.
    const std::weak_ptr<DailyCell> weak = weak_from_this();
    root->setTouchEnabled(true);
    root->setSwallowTouches(false);
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        const auto self = weak.lock();
        if (!self || !self->isOn) return;
        common::runMethod({self, {}}, "DailyCell.touch", [&self] {
            // The callback comes first, so it still sees isShowTishi as the player saw it;
            // managerData then clears the dot.
            if (self->callBack) self->callBack(*self);
            self->managerData(false);
        });
    });
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType type) {
        if (type != common::CustomButton::TouchType::ENDED) return;
        const auto self = weak.lock();
        if (self && self->isOn)
            common::runMethod({self, {}}, "DailyCell.join", [&self] { self->onJoin(); });
    });
}

// A null entry replaces the stored one, but update then returns at once and the cell keeps its
// last picture.
void DailyCell::setData(const DailyEntryPtr& entry) {
    data = entry;
    update();
}

void DailyCell::update() {
    if (!data) return;
    const DailyEntry& e = *data;
    common::updateImage(icon,
                        common::PathTool::getImage("daily", "daily_icon_" + std::to_string(e.id)));
    title->setString(e.name);
    if (!e.cli_assets.empty()) {
        common::updateImage(assetIcon, common::PathTool::getItemRes(e.cli_assets), {}, {});
        // Measured after setString, as the width follows the new text. A title 88 wide puts the
        // icon at 100 + 88 + 16 = 204.
        assetIcon->setPosition(kTitleX + title->getContentSize().width + 16, kTitleY);
        assetIcon->setVisible(true);
    } else {
        assetIcon->setVisible(false);
    }
    if (e.max_num == 0 || e.max_num == 999)
        count->setString(kNoLimit);
    else
        count->setString(std::to_string(e.num) + "/" + std::to_string(e.max_num));
    const bool hasHuoli = e.total_huoli != 0;
    huoli->setString(hasHuoli ? std::to_string(e.cur_huoli) + "/" + std::to_string(e.total_huoli)
                              : "");
    huoliCaption->setVisible(hasHuoli);

    // The same cell is painted again and again, and the branches below mostly switch things on, so
    // each state is cleared first. setEnabled(true) likewise undoes what a finished entry left
    // behind.
    btn->setVisible(false);
    finish->setVisible(false);
    ribbon->setVisible(false);
    limit->setVisible(false);
    setEnabled(true);
    showTishi(e.tishi);
    // Must come before the finished branch, which hides the ribbon again.
    showRecommendIcon(e.cli_state);

    // A limit of 0 never finishes; otherwise 5 of 5 does. Three ids keep their button even then.
    // 207 also has its frame disabled, but directly and not through setEnabled, so its button
    // still takes touches.
    if (e.max_num != 0 && e.num >= e.max_num) {
        if (e.id == 103 || e.id == 108 || e.id == 207) {
            btn->setVisible(true);
            if (e.id == 207) common::setChildUnEnabled(true, frame);
        } else {
            finish->setVisible(true);
            setEnabled(false);
            ribbon->setVisible(false);
        }
    } else if (e.limitState != 1 && (e.status == 1 || e.limitState == 0)) {
        // Reached with limitState 0, or with status 1 under any state but the level lock (1). Two
        // ids narrow this further: 104 by the hour, and 102, which shows its opening time and no
        // button.
        if (e.id == 104) {
            // The wheel runs from 21:00 through 21:30 of the server's clock, as the list's
            // other time rules do: a device clock set wrong would show a button the server
            // refuses.
            const services::CalendarTime t = DailyCtrl::serverClock();
            // Whole minutes are compared, so 21:30:59 still shows the button. 20:59 reads as not
            // yet open; 21:31 and 22:10 read as over.
            if (t.hour == 21 && t.minute <= 30)
                btn->setVisible(true);
            else
                configLimit(t.hour < 21 ? "21点开启" : "活动结束", true);
        } else if (e.id == 102) {
            configLimit(e.open_time_str, true);
        } else {
            btn->setVisible(true);
        }
    } else if (e.tishi) {
        // The red dot outranks the level and time texts below: an entry with limitState 1 and
        // tishi set gets the button.
        btn->setVisible(true);
    } else if (e.limitState == 2) {
        configLimit(e.open_time_str, true);
    } else if (e.limitState == 1) {
        configLimit(std::to_string(e.limit_lev) + "级 开启", true);
    } else {
        configLimit("即将开启", true);
    }
    // Runs on every update of this entry, not just when it is first set.
    if (e.id == 121) GuildCtrl::getInstance().initMyGuildMsg();
}

// Gives false for the ids that may be joined during a battle and true for those that must wait, so
// onJoin blocks on true.
bool DailyCell::checkNoOnId(int64_t id) {
    switch (id) {
        case 204:
        case 206:
        case 207:
        case 213:
        case 217:
        case 103:
        case 105:
        case 117:
        case 225:
            return false;
        default:
            return true;
    }
}

void DailyCell::onJoin() {
    if (!data) return;
    // A blocked join returns before managerData, so the red dot and the effect stay for a later
    // try.
    if (SceneModel::getInstance().getIsOnFight() && checkNoOnId(data->id)) {
        common::message(Battle::getInstance().is_replay ? "您正在播放录像中！" : "您正在战斗中！");
        return;
    }
    managerData(true);
}

// The dot is dealt with before the jump, because dailyFun may close the window that holds this
// cell. showTishi(false) also clears the flag, so a second touch does not mark the id again.
void DailyCell::managerData(bool join) {
    stopAction();
    if (data && showTishi__) {
        DailyCtrl::getInstance().getData().markShowTishi(data->id);
        showTishi(false);
    }
    if (join && data) {
        Value entry = Value::table();
        entry.set("id", Value(data->id));
        DailyCtrl::getInstance().dailyFun(entry);
    }
}

// partical doubles as the "is playing" flag, so a repeated call adds no second effect.
void DailyCell::showAction() {
    if (partical) return;
    partical = common::createEffectSpine("E60541", {kWidth / 2, kHeight / 2});
    partical->setName("effect");
    root->addChild(partical, 10);
}

void DailyCell::stopAction() {
    if (!partical) return;
    partical->removeFromParent();
    // Without the reset showAction would take the removed effect for a running one and never play
    // it again.
    partical.reset();
}

void DailyCell::showGuild() {
    if (!data) return;
    services::GlobalEvent::getInstance().Fire(
        DailyEvent::SHOW_EFFECT_FINISH,
        {Value::object(btn->getButton()->shared_from_this()), Value(data->id)});
}

void DailyCell::setSelected(bool flag) {
    selectFrame->setVisible(flag);
}

// Covers the frame and the button only. The cell's own touch listener stays active, so a finished
// cell can still be selected.
void DailyCell::setEnabled(bool flag) {
    common::setChildUnEnabled(!flag, frame);
    btn->setTouchEnabled(flag);
}

void DailyCell::showTishi(bool flag) {
    showTishi__ = flag;
    tishi->setVisible(flag);
}

void DailyCell::configLimit(const std::string& text, bool visible) {
    limitLabel->setString(text);
    limit->setVisible(visible);
}

// Only the value 1 shows the ribbon; the text is set in either case.
void DailyCell::showRecommendIcon(int64_t flag, const std::string& text) {
    ribbon->setVisible(flag == 1);
    ribbonLabel->setString(text);
}

// Leaves the nodes where they are: removing the root from its parent is up to the caller. Touches
// that still arrive are ignored through isOn.
void DailyCell::destroy() {
    isOn = false;
    stopAction();
    callBack = nullptr;
}

}  // namespace game
