/*
 * Builds the lobby window for one dungeon and keeps its rewards, best wave and remaining entries
 * up to date. createRootWnd makes the nodes and selects the dungeon, and openCallback binds two
 * global events and asks the controller for the entry counts. Those events lead back to onUpdate
 * and updateTimes, which read their figures from the controller. Rewards appear one by one through
 * delayed calls guarded by reveal_round. Both action buttons lead to enterDung, the entry button
 * by way of team_lobby::enter. closeCallback undoes the bindings and drops the node pointers,
 * after which late calls find nothing to work on.
 */
#include "game/dungeon/yingchoujian/ycj_main_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/ui/team_lobby.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kMapX = 300;
constexpr double kMapY = 400;
constexpr double kDescW = 330;
constexpr double kPlateX = 800;
constexpr double kItemPitch = 90;
constexpr double kRevealStep = 0.1;
constexpr int64_t kTimesFlag = 1;
constexpr int64_t kTeamDest = 8;
constexpr const char* kTimesText = "（今日剩余：<div fontcolor=#00ff00>%s/%s</div>次）";

}  // namespace

Value ycjOther(const char* field) {
    const Value other = base::Config::get("YcjOther");
    if (!other.isTable()) return Value();
    // A single record, or a table holding it under 1.
    const Value direct = other[field];
    // A field found directly wins; the record under 1 is tried only when that is nil. Both {limit
    // = 2} and {{limit = 2}} give 2 for "limit", and a field in neither place gives nil.
    return direct.isNil() && other[1].isTable() ? other[1][field] : direct;
}

// The view must be owned by a shared pointer: weak_from_this on any other instance gives an empty
// pointer, and the listeners would then do nothing.
std::shared_ptr<YCJMainUI> YCJMainUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<YCJMainUI>(ctrl);
}

// The controller is held by reference, so it has to outlive the view.
YCJMainUI::YCJMainUI(DungeonCtrl& ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

YCJMainUI::~YCJMainUI() {
    auto& bus = services::GlobalEvent::getInstance();
    // closeCallback may already have unbound these. exchange leaves 0 behind, so an old handle is
    // not passed to UnBind twice.
    bus.UnBind(std::exchange(side_evt, 0));
    bus.UnBind(std::exchange(times_evt, 0));
}

void YCJMainUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("YCJMainUI");
    root_wnd = root;
    auto panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    common::createSprite(PathTool::getFbCommon("yingchoujian"), kWidth / 2, kHeight - 10, panel);
    common::createSprite(PathTool::getFbCommon("ycj_bg"), kMapX, kMapY, panel);
    createTitle(panel, kMapX, 260, "副本描述");
    desc_label = common::createRichLabel(18, 302, {0, 1}, {kMapX - kDescW / 2, 240}, 0, 0, kDescW);
    desc_label->setName("desc");
    panel->addChild(desc_label);
    createTitle(panel, kPlateX, 380, "副本奖励");
    item_box = common::createLayout(panel, kPlateX - 150, 280);
    item_box->setName("items");

    common::createSprite(PathTool::getFbCommon("top_today"), kPlateX - 60, 500, panel);
    wave_num = common::createTextAtlas(PathTool::getNumberRes("num_1"), 22, 28,
                                       engine::Vec2{0.5, 0.5}, kPlateX + 20, 500, panel);
    wave_num->setName("wave");
    common::createSprite(PathTool::getFbCommon("bo"), kPlateX + 80, 500, panel);
    times_label = common::createRichLabel(18, 302, {0.5, 0.5}, {kPlateX, 200}, 0, 0, 300);
    // A first text to fill the line until updateTimes puts in the real figures.
    times_label->setString(team_lobby::format(kTimesText, {"0", "1"}));
    times_label->setName("times");
    panel->addChild(times_label);

    // The listeners hold the view weakly, so a node that outlives it cannot keep it alive, and a
    // late tap does nothing.
    const std::weak_ptr<YCJMainUI> weak = weak_from_this();
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->ctrl.openYCJFb(false);
    };
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });
    auto close_btn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    close_btn->setPosition(kWidth - 10, kHeight - 10);
    close_btn->getRoot()->setName("close_btn");
    close_btn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });
    team_lobby::button(panel, "自动匹配", "match_btn", kPlateX - 160, 60)
        ->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) self->enterDung();
        });
    team_lobby::button(panel, "进入挑战", "enter_btn", kPlateX + 10, 60)
        ->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) self->onEnterTapped();
        });
    // Comes last because it fills desc_label and item_box, which have to exist by then.
    selectDung(DungeonCtrl::getYCjDungBid());
}

engine::NodePtr YCJMainUI::createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text) {
    return team_lobby::createTitle(parent, x, y, text);
}

// A handle of 0 means not bound, so a repeated call does not bind a second listener. Both bindings
// come before reqYcjEnterTimes, so an update that follows the request finds its listener in place.
void YCJMainUI::openCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<YCJMainUI> weak = weak_from_this();
    if (side_evt == 0)
        side_evt = bus.Bind(DungeonConst::YCJ_SIDE_UD, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && !a.empty() && a[0].isText()) self->onUpdate(a[0].toText());
        });
    if (times_evt == 0)
        times_evt = bus.Bind(EventId::DUNGEON_UPDATE_TIMES, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->updateTimes();
        });
    bus.Fire(DemonTowerEvent::OPEN_MAIN_VIEW,
             {Value(root_wnd ? static_cast<int64_t>(root_wnd->getLocalZOrder()) : 0)});
    ctrl.reqYcjEnterTimes();
}

// Clearing dung_bid turns enterDung and onEnterTapped into no-ops, and the reset labels make
// updateTimes and onUpdate return without drawing.
void YCJMainUI::closeCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(DemonTowerEvent::CLOSE_MAIN_VIEW);
    bus.UnBind(std::exchange(side_evt, 0));
    bus.UnBind(std::exchange(times_evt, 0));
    items.clear();
    item_box.reset();
    dung_bid.reset();
    desc_label.reset();
    times_label.reset();
    wave_num.reset();
    // Reveals still waiting carry the former round number and stop when they see the difference.
    ++reveal_round;
}

// With no id, or an id without a table row, the former selection, rewards and text all stay.
// dung_bid is set only once the row is found, so the buttons act on a dungeon that has a row.
void YCJMainUI::selectDung(std::optional<int64_t> bid) {
    if (!bid) return;
    const Value row = config::dungeonRow(*bid);
    if (!row.isTable()) return;
    dung_bid = bid;
    showItems(row["show_drop"]);
    if (desc_label) desc_label->setString(row["desc"].toText());
}

void YCJMainUI::showItems(const Value& bids) {
    // Counted up before the checks below, so even a list that is not a table cancels the waiting
    // reveals and leaves the old cells hidden.
    ++reveal_round;
    for (const auto& cell : items)
        if (const auto root = cell->getRootWnd()) root->setVisible(false);
    if (!engine::isLive(item_box) || !bids.isTable()) return;
    const std::weak_ptr<YCJMainUI> weak = weak_from_this();
    // The table counts from 1 and the cells from 0. Entry 1 shows after 0.1 s in cell 0, entry 3
    // after 0.3 s in cell 2.
    for (int64_t i = 1; i <= bids.size(); ++i) {
        common::delayRun(item_box, kRevealStep * static_cast<double>(i),
                         [weak, round = reveal_round, i, bid = bids[i].toInt(0)] {
                             const auto self = weak.lock();
                             if (self && self->reveal_round == round)
                                 self->revealItem(static_cast<size_t>(i - 1), bid);
                         });
    }
}

void YCJMainUI::revealItem(size_t index, int64_t bid) {
    if (!engine::isLive(item_box)) return;
    // Cells are kept and reused between fillings, so new ones are made only up to the index asked
    // for. Each takes its place from the count before it: the third cell sits at 90 * 2 = 180.
    while (items.size() <= index) {
        auto cell = common::GoodsItem::New(item_box);
        cell->setDefaultTip();
        cell->setPosition(kItemPitch * static_cast<double>(items.size()), 0);
        items.push_back(cell);
    }
    const auto& cell = items[index];
    if (const auto root = cell->getRootWnd()) {
        // showItems hid the reused cells, so each has to be shown again here.
        root->setVisible(true);
        root->setName("item" + std::to_string(index + 1));
    }
    Value vo = Value::table();
    vo.set("bid", bid);
    vo.set("num", 1);
    cell->setData(vo);
}

void YCJMainUI::updateTimes() {
    if (!times_label) return;
    // A negative limit is raised to 0 because std::clamp below needs its lower bound not to exceed
    // its upper one.
    const int64_t limit = std::max<int64_t>(ycjOther("limit").toInt(0), 0);
    const auto group = DungeonCtrl::getYcjGroupId();
    const std::optional<int64_t> left = group ? ctrl.getTimes(kTimesFlag, *group) : std::nullopt;
    // An unknown group or count is shown as 0. With a limit of 2, a count of 5 reads 2/2 and a
    // missing one 0/2.
    const int64_t shown = std::clamp<int64_t>(left.value_or(0), 0, limit);
    times_label->setString(
        team_lobby::format(kTimesText, {std::to_string(shown), std::to_string(limit)}));
}

// The same event also carries "time" and "data", which YcjSideUI handles; they are ignored here.
void YCJMainUI::onUpdate(const std::string& kind) {
    if (kind == "wave" && wave_num) wave_num->setString(std::to_string(ctrl.getMaxWave()));
}

// The match button calls this directly, while the entry button gets here only if team_lobby::enter
// runs its callback.
void YCJMainUI::enterDung() {
    if (!dung_bid) return;
    FeatureLinks::call("TeamCtrl.openView", {Value(kTeamDest), Value(*dung_bid)});
}

void YCJMainUI::onEnterTapped() {
    if (!dung_bid) return;
    const Value row = config::dungeonRow(*dung_bid);
    if (!row.isTable()) return;
    const std::weak_ptr<YCJMainUI> weak = weak_from_this();
    // Only a weak pointer to the alert is stored, so the view does not keep it alive. The callback
    // is weak too, as it may run after the view is gone.
    team_alert = team_lobby::enter(ctrl, *dung_bid, row, [weak] {
        if (const auto self = weak.lock()) self->enterDung();
    });
}

}  // namespace game
