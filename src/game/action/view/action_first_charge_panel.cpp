/*
 * Runs the first charge window: a list of goals on one side, and the rewards and button of the
 * selected goal on the other. openCallBack requests the holiday, and the answer or a later push
 * comes back as an event that leads to updateViewInfo. That refills the list, picks a goal and has
 * the list tap its cell. The tap takes the same path as a finger: through the cell's callback to
 * select and updateAimInfo, which fill the gift area. curAimInfo holds the selected goal and
 * decides what the button does.
 */
#include "game/action/view/action_first_charge_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/kit/page_kit.h"
#include "game/chongzhi/chongzhi_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPanelW = 700, kPanelH = 555;
// The grid is 10 narrower than the gift area, so it is placed 5 in from either side.
constexpr double kGiftW = 294, kGiftH = 406, kGridW = 284, kGridH = 168;
constexpr double kListW = 144, kListH = 406, kRowGap = 17;
constexpr double kFirstChargePanelCellScale = 0.9, kCellGap = 15;
constexpr size_t kGridCells = 6;  // two rows of three
constexpr double kCloseScale = 1.3, kTitleSize = 24;
using action_view::kLang;

using action_view::palette;

}  // namespace

// ---- the goal cell

std::shared_ptr<ActionFirstChargeItem> ActionFirstChargeItem::New() {
    // build needs shared_from_this, which throws inside a constructor because no shared pointer
    // owns the object yet. That is why the cell is built in a second step.
    auto cell = std::make_shared<ActionFirstChargeItem>();
    cell->build();
    return cell;
}

Value ActionFirstChargeItem::entryOf(const HolidayAim& aim, size_t index, Value into) {
    // Writes over the entry passed in when there is one and starts a new table otherwise. Callers
    // should go on with the returned value, since an empty argument is not filled in for them.
    const Value e = into.isTable() ? into : Value::table();
    e.set("aim", Value(aim.aim));
    e.set("aim_str", Value(aim.aim_str));
    e.set("status", Value(aim.status));
    // The position counts from 1, and the click handler of the window subtracts 1 again. A missing
    // index therefore reads as 0 and can be told apart from the first goal.
    e.set("index", Value(static_cast<int64_t>(index)));
    return e;
}

void ActionFirstChargeItem::build() {
    setName("goal_cell");
    setContentSize({WIDTH, HEIGHT});
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
    // The cell reacts to touches but lets them through, so the scroll view beneath can still be
    // dragged from on top of a cell.
    setSwallowTouches(false);
    const engine::NodePtr root = shared_from_this();
    common::createImage(root, common::PathTool::getActionRes("first_cell_bg"), WIDTH / 2,
                        HEIGHT / 2)
        ->setName("cell_bg");
    common::createImage(root, common::PathTool::getActionRes("first_cell_frame"), WIDTH / 2,
                        HEIGHT / 2)
        ->setName("cell_frame");
    icon = common::createImage(root, "", WIDTH / 2, HEIGHT / 2);
    icon->setScale(0.8);
    title = common::createLabel(17, palette(302), palette(304), WIDTH / 2, HEIGHT - 12, "", root, 2,
                                {0.5, 0.5});
    title->setName("title");
    desc = common::createRichLabel(16, 302, {0.5, 0.5}, {WIDTH / 2, 14}, 0, 0, WIDTH);
    addChild(desc);
    finish = common::createImage(root, common::PathTool::getActionRes("first_finish"), WIDTH / 2,
                                 HEIGHT / 2);
    finish->setName("finish");
    finish->setVisible(false);
    selected = common::createImage(root, common::PathTool::getActionRes("first_select"), WIDTH / 2,
                                   HEIGHT / 2);
    selected->setName("selected");
    selected->setVisible(false);
    addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) autoClickCallBack();
        }));
}

void ActionFirstChargeItem::updateViewInfo(const Value& aim) {
    aimInfo = aim;
    // The text packs three parts divided by bars: title, icon picture name and description.
    // "A|b|C" gives the title A, the picture b and the description C, while "A" alone leaves the
    // other two blank.
    const std::vector<std::string> pieces = common::Split(aim["aim_str"].toText(""), "|");
    title->setString(!pieces.empty() ? pieces[0] : "");
    common::updateImage(icon, pieces.size() > 1 ? common::PathTool::getActionRes(pieces[1]) : "",
                        WIDTH / 2, HEIGHT / 2);
    desc->setString(pieces.size() > 2 ? pieces[2] : "");
    // The mark is switched in both directions, because the list may hand a cell a different goal
    // or the same goal with a new status.
    setFinishIcon(aim["status"].toInt(-1) == ActionGoalStatus::CLAIMED);
}

void ActionFirstChargeItem::autoClickCallBack() {
    // Finger taps and the list's own taps both end here. A cell that has no data yet, or no
    // callback, ignores them.
    if (aimInfo.isTable() && call_back) call_back(this, aimInfo);
}
void ActionFirstChargeItem::setSelected(bool on) {
    selected->setVisible(on);
}
void ActionFirstChargeItem::setFinishIcon(bool on) {
    finish->setVisible(on);
}

// ---- the window

ActionFirstChargePanel::ActionFirstChargePanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    panel_tag = kPanelTag;
    bgReSize = engine::Size{kPanelW, kPanelH};
}

ActionFirstChargePanel::~ActionFirstChargePanel() {
    // Covers a window destroyed while its event is still bound. closeCallBack sets the id to 0, so
    // the event is not unbound twice.
    if (holiday_evt_) services::GlobalEvent::getInstance().UnBind(holiday_evt_);
}

void ActionFirstChargePanel::openView(int64_t bid) {
    // The id is stored before the window opens because openCallBack sends its request with it.
    holiday_bid = bid;
    if (!isOpen()) open();
}

void ActionFirstChargePanel::loadCallBack() {
    items_list.clear();
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    common::createImage(panel, common::PathTool::getActionRes("first_charge_banner"),
                        size.width / 2, size.height, {0.5, 1})
        ->setName("top_banner");
    common::createImage(panel, common::PathTool::getActionRes("first_charge_title_bg"),
                        size.width / 2, size.height - 24)
        ->setName("title_plate");
    common::createLabel(kTitleSize, palette(302), {}, size.width / 2, size.height - 24, "首充壕礼",
                        panel, 2, {0.5, 0.5})
        ->setName("window_title");
    if (const auto& close = getCloseBtn()) close->setScale(kCloseScale);
    // Rich labels are created without a parent here, so they are added to the panel by hand,
    // unlike the plain labels and images around them.
    time_label = common::createRichLabel(18, 302, {0, 0.5}, {24, size.height - 60}, 0, 0, 600);
    time_label->setName("time_label");
    panel->addChild(time_label);
    desc_label = common::createRichLabel(18, 302, {0, 0.5}, {24, size.height - 88}, 0, 0, 600);
    desc_label->setName("desc_label");
    panel->addChild(desc_label);
    common::createImage(panel, common::PathTool::getActionRes("first_charge_word"), 110,
                        kGiftH / 2 + 20);

    gift_area = common::createLayout(panel, 220, 20, engine::Size{kGiftW, kGiftH});
    gift_area->setName("gift_area");
    common::createImage(gift_area, common::PathTool::getActionRes("first_gift_title_bg"),
                        kGiftW / 2, kGiftH - 20)
        ->setName("gift_title_plate");
    gift_title = common::createLabel(20, palette(302), {}, kGiftW / 2, kGiftH - 20, "尊享礼包",
                                     gift_area, 2, {0.5, 0.5});
    gift_title->setName("gift_title");
    grid =
        common::createLayout(gift_area, (kGiftW - kGridW) / 2, 170, engine::Size{kGridW, kGridH});
    grid->setName("reward_grid");
    btn = common::createButton(gift_area, "充点小钱", kGiftW / 2, 110, engine::Size{144, 56},
                               common::PathTool::getBtnRes("btn1"), 24, palette(304));
    btn->getRoot()->setName("charge_btn");
    need_label = common::createRichLabel(18, 302, {0.5, 0.5}, {kGiftW / 2, 60}, 0, 0, kGiftW);
    need_label->setName("need_label");
    gift_area->addChild(need_label);

    common::CustomScrollParams goals;
    goals.rows = 3;
    goals.cols = 1;
    goals.scrollSize = engine::Size{kListW, kListH};
    goals.itemSize = engine::Size{ActionFirstChargeItem::WIDTH, ActionFirstChargeItem::HEIGHT};
    goals.spaceY = kRowGap;
    goals.isBounce = false;
    // The method names are passed as plain strings, so the compiler will not notice if one stops
    // matching the cell. "updateViewInfo" and "autoClickCallBack" have to follow any renaming
    // there.
    goals.updateItemFunc = "updateViewInfo";
    goals.getItemInfo = "getAimInfo";
    goals.clickScrollItem = "addClickCallBack";
    goals.virtualclickScrollItem = "autoClickCallBack";
    goals.message = "暂无目标数据";
    goals.messageSize = 20;
    goals.messageColor = 302;
    list = common::CustomScrollView::create(
        [](const Value&) -> std::shared_ptr<common::CustomScrollItem> {
            return ActionFirstChargeItem::New();
        },
        goals);
    list->setName("goal_list");
    list->setPosition({530, 20});
    panel->addChild(list);
    // Comes last because it attaches handlers to the list and the button made above.
    registerEvents();
}

void ActionFirstChargePanel::registerEvents() {
    list->addClickScrollItemFunc(
        common::bindAlive(this, [this](common::CustomScrollItem*, const Value& entry) {
            // Turns the entry's position back into an index: 3 selects aim_list[2]. Without a
            // position the value is 0 and the tap is dropped.
            const int64_t index = entry["index"].toInt(0);
            if (index >= 1) select(static_cast<size_t>(index - 1));
        }));
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) onButton();
        }));
    // An earlier binding is released first, so loading the window again does not leave two
    // handlers that both refresh it.
    if (holiday_evt_) services::GlobalEvent::getInstance().UnBind(holiday_evt_);
    holiday_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_SINGLE_HOLIDAY, common::bindAlive(this, [this](const auto& a) {
            // The event carries the holiday id and whether the data was asked for. Events for
            // other holidays are ignored, as are those that arrive while no holiday is set.
            if (a.size() >= 2 && holiday_bid && a[0].toInt() == *holiday_bid)
                updateViewInfo(a[1].truthy());
        }));
}

void ActionFirstChargePanel::openCallBack() {
    if (holiday_bid) ctrl->sender16603(*holiday_bid);
}

void ActionFirstChargePanel::closeCallBack() {
    // The event is unbound before anything is released, so no refresh can reach a window that is
    // half taken down.
    if (holiday_evt_) services::GlobalEvent::getInstance().UnBind(holiday_evt_);
    holiday_evt_ = 0;
    // Without an id, updateViewInfo and onButton return at once.
    holiday_bid.reset();
    for (const auto& c : items_list)
        c->DeleteMe();
    items_list.clear();
    if (list) list->DeleteMe();
    list.reset();
    item_effects.clear();
    // Makes the next opening build the effects map again, possibly for another holiday.
    effects_built = false;
    goal_entries_.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
}

void ActionFirstChargePanel::updateViewInfo(bool asked) {
    if (!holiday_bid) return;
    holiday_vo = ctrl->getData().getSingleHolidayByBid(*holiday_bid);
    if (!holiday_vo || !list) return;
    // The effects are read from the first record after opening and then kept. Later pushes refresh
    // goals, time and text but leave this map as it is.
    if (!effects_built) {
        for (const HolidayDetail::ItemEffect& e : holiday_vo->item_effect_list)
            item_effects[e.bid] = e;
        effects_built = true;
    }
    // The window works on its own copy of the goals. The positions stored in the list entries
    // refer to this copy, so both are renewed together.
    aim_list = holiday_vo->aim_list;
    fillList();
    // An ASCII colon here, unlike the event pages; written once per record.
    time_label->setString(common::StringFormat(
        "活动剩余时间: <div fontcolor={0}>{1}</div>",
        {Value(common::tranformC3bTostr(310)),
         Value(common::TimeTool::GetTimeFormatDayII(holiday_vo->remain_sec))}));
    desc_label->setString(holiday_vo->client_reward);

    std::optional<size_t> pick;
    // The first claimable goal wins, and the first unmet one is the fallback. Claimed, unmet,
    // claimable picks index 2, while claimed, unmet, unmet picks index 1. The test for pick in the
    // inner loop stops at the first match.
    for (const int64_t wanted : {ActionGoalStatus::CLAIMABLE, ActionGoalStatus::NOT_MET}) {
        for (size_t i = 0; i < aim_list.size() && !pick; ++i)
            if (aim_list[i].status == wanted) pick = i;
        if (pick) break;
    }
    // Every goal claimed: an answer takes the first; a push keeps the goal selected before (the
    // first when it is gone), and selects none where none was selected.
    if (!pick && !aim_list.empty() && (asked || curAimInfo)) {
        pick = 0;
        // For a push, the condition above guarantees that curAimInfo is set, so it can be read
        // here. Goals are matched by id because their positions may have changed. If the id occurs
        // twice, the later one is taken.
        if (!asked)
            for (size_t i = 0; i < aim_list.size(); ++i)
                if (aim_list[i].aim == curAimInfo->aim) pick = i;
    }
    // The list scrolls to the goal and, once redrawn, taps its cell.
    if (pick) list->scrollToIndex(static_cast<int64_t>(*pick) + 1, true);
}

void ActionFirstChargePanel::fillList() {
    Value entries = Value::table();
    // Collects the entries used in this pass. Replacing goal_entries_ with it at the end drops the
    // goals that the new record no longer has.
    std::map<int64_t, Value> kept;
    for (size_t i = 0; i < aim_list.size(); ++i) {
        const int64_t aim = aim_list[i].aim;
        // A goal the record names twice gets an entry of its own the second time.
        Value into;
        // With the ids 7 and 7, the first takes the entry stored for 7. The second finds 7 already
        // in kept and gets a new table, so the two rows do not overwrite each other.
        if (const auto was = goal_entries_.find(aim);
            was != goal_entries_.end() && !kept.contains(aim))
            into = was->second;
        const Value entry = ActionFirstChargeItem::entryOf(aim_list[i], i + 1, into);
        // try_emplace leaves an existing entry alone, so the first of two equal ids is the one
        // remembered for the next pass.
        kept.try_emplace(aim, entry);
        entries.set(static_cast<int64_t>(i + 1), entry);
    }
    goal_entries_ = std::move(kept);
    // No jump back to the start.
    list->updateScrollData(entries);
}

void ActionFirstChargePanel::select(size_t index) {
    // The bounds check covers a position that no longer exists because the list of goals has
    // become shorter.
    if (index < aim_list.size()) updateAimInfo(&aim_list[index]);
}

void ActionFirstChargePanel::updateAimInfo(const HolidayAim* aim) {
    if (!aim) return;
    // The selection is a copy, because updateViewInfo replaces aim_list with each record and a
    // pointer into it would dangle.
    curAimInfo = *aim;
    updateGoodsItem(aim->item_list);
    updateBtnState(aim->status);
    for (const HolidayAim::Arg& a : aim->int_args) {
        // The first argument with key 51 supplies the amount in the text, and the search ends
        // there. An amount of 0 or less clears the label.
        if (a.key != 51) continue;
        need_label->setString(
            a.val > 0 ? common::StringFormat("还需充值<div fontcolor={0}>{1}</div>元宝",
                                             {Value(common::tranformC3bTostr(310)), Value(a.val)})
                      : "");
        break;
    }
    const std::vector<std::string> pieces = common::Split(aim->aim_str, "|");
    // The gift title is the first part of the same bar-divided text that the goal cell shows.
    gift_title->setString(pieces.empty() ? "" : pieces[0]);
}

void ActionFirstChargePanel::updateBtnState(std::optional<int64_t> status) {
    // The button is gone once the window has closed. A goal without a status leaves it unchanged.
    if (!status || !btn) return;
    // An unmet goal keeps the button active, since a tap then leads to the charge panel. Only a
    // claimed goal greys it, and only a claimable one shows the red point.
    if (*status == ActionGoalStatus::NOT_MET) {
        btn->setBtnLabel("充点小钱");
        btn->setGrayAndUnClick(false);
        btn->showRedPoint(false);
    } else if (*status == ActionGoalStatus::CLAIMABLE) {
        btn->setBtnLabel("可领取");
        btn->setGrayAndUnClick(false);
        btn->showRedPoint(true);
    } else if (*status == ActionGoalStatus::CLAIMED) {
        btn->setBtnLabel("已领取");
        btn->setGrayAndUnClick(true);
        btn->showRedPoint(false);
    }
}

void ActionFirstChargePanel::updateGoodsItem(const std::vector<HolidayAim::Item>& all) {
    // The grid's rows and columns count the rewards it shows.
    const std::vector<HolidayAim::Item> rewards = kit::shownItems(all, "first charge rewards");
    // All cells are hidden first, and the loop below shows those it needs. A shorter reward list
    // thus leaves no old cells visible.
    for (const auto& c : items_list)
        c->setVisible(false);
    // Rewards past the sixth are logged and not shown.
    const size_t n = std::min(rewards.size(), kGridCells);
    if (rewards.size() > kGridCells)
        engine::logError("first charge %lld: %zu rewards, the grid shows the first %zu",
                         static_cast<long long>(holiday_bid.value_or(0)), rewards.size(),
                         kGridCells);
    // Up to four rewards stand in two columns, more in three. Together with the cap of six this
    // gives at most two rows, which the height calculation below relies on.
    const size_t columns = rewards.size() <= 4 ? 2 : 3;
    const double cell = common::AwardItem::kWidth * kFirstChargePanelCellScale;
    // Two rows leave three equal gaps: above, between and below. If a cell were 60 high, the gap
    // would be (168 - 120) / 3 = 16, with the upper row at 92 and the lower at 16.
    const double rowGap = std::floor((kGridH - 2 * cell) / 3);
    const auto rowStart = [&](size_t inRow) {
        // inRow is unsigned and has to be at least 1, or the subtraction would wrap around. The
        // loop keeps to this, because a second row exists only when n is greater than columns.
        const double w =
            static_cast<double>(inRow) * cell + static_cast<double>(inRow - 1) * kCellGap;
        return (kGridW - w) / 2;
    };
    for (size_t i = 0; i < n; ++i) {
        if (i >= items_list.size()) {
            auto c = common::AwardItem::New(grid);
            c->setScale(kFirstChargePanelCellScale);
            c->addDefaultTip();
            items_list.push_back(c);
        }
        const auto& c = items_list[i];
        const size_t row = i / columns, col = i % columns;
        // The first row is laid out for its columns, the second for the rewards left.
        const size_t inRow = row == 0 ? columns : n - columns;
        c->setVisible(true);
        c->setPosition(rowStart(inRow) + static_cast<double>(col) * (cell + kCellGap),
                       kGridH - rowGap - cell - static_cast<double>(row) * (cell + rowGap));
        c->setData(rewards[i].bid, rewards[i].num);
        // A reused cell may still carry the effect and tag of another item, so both are cleared
        // before the map is consulted.
        c->removeItemEffect();
        c->addItemTag("");
        if (const auto e = item_effects.find(rewards[i].bid); e != item_effects.end()) {
            if (e->second.effect_1 > 0) c->addItemEffect("E60542", true);
            if (e->second.effect_2 > 0)
                c->addItemTag(common::PathTool::getActionRes(std::string("txt_") + kLang + "_tag_" +
                                                             std::to_string(e->second.effect_2)));
        }
    }
}

void ActionFirstChargePanel::onButton() {
    if (!curAimInfo || !holiday_bid) return;
    // An unmet goal closes the other panels and opens the charge panel, and a claimable one sends
    // the claim. For any other status the tap does nothing, even if the button were still active.
    if (curAimInfo->status == ActionGoalStatus::NOT_MET) {
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
        ChongzhiCtrl::getInstance().openChongzhiPanel(Value("chongzhi"), Value("YUANBAO"));
    } else if (curAimInfo->status == ActionGoalStatus::CLAIMABLE) {
        // The goal on display is not marked as claimed here. The button changes when a new record
        // leads back to updateAimInfo.
        ctrl->sender16604(*holiday_bid, curAimInfo->aim);
    }
}

}  // namespace game
