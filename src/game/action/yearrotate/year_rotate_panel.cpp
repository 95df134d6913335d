/*
 * Shows the prize disc, the draw buttons and the extra-reward rows, and plays each draw. Opening
 * asks for the state, which fills the clock, counts and rows. A tap checks the bag and sends the
 * draw; the answer updates the counts, picks the prize and starts the turn. When the disc stops or
 * the window closes first, the prize is reported once, guarded by isRotateTableing. Loading builds
 * the nodes and event bindings, and closing releases them, so one panel object can be opened
 * repeatedly.
 */
#include "game/action/yearrotate/year_rotate_panel.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "config/world_table_support.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/action/yearrotate/year_rotate_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/goods_flight.h"

namespace game {

using engine::Value;

namespace {

constexpr double kDiscX = 300, kDiscY = 290;
// The right part: background, clock and time, title, the two extra-reward captions above their
// rows, and the draw item box.
constexpr double kRightX = 640, kRightBgX = 860, kHumanX = 560, kHumanY = 200;
constexpr double kBaseY = 70, kClockX = 625, kTimeY = 545, kTitleX = 840, kTitleY = 505;
constexpr double kDailyCaptionY = 445, kPerCaptionY = 335;
constexpr double kItemY = 160, kBoxX = 790, kBoxW = 170, kBoxH = 35, kAddX = 895;
// The extra rewards' cells stand 90 apart; their row is at least five cells wide.
constexpr double kRewardPitch = 90;
// A floor for the strip's width, used when the screen edge leaves room for fewer cells.
constexpr size_t kLeastShown = 5;

Value staticRow() {
    return config::worldTable("YearTurntableStatic");
}

// The item count a draw of that key spends; none when the table lacks it.
std::optional<int64_t> costOf(int64_t key) {
    // A zero or negative count is treated like a missing one, so draw refuses it instead of
    // passing a bag check against 0.
    const Value n = config::worldTable("YearTurntableCost")[key]["cost_num"];
    return n.isNumber() && n.toInt() > 0 ? std::optional<int64_t>(n.toInt()) : std::nullopt;
}

}  // namespace

// The controller holds this panel, so the link back to it is a plain pointer and makes no
// ownership cycle.
YearRotatePanel::YearRotatePanel(YearRotateCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{1168, 580};
    title_assets = common::PathTool::getActionRes("title");
    // Its own frame: the panel holds the title, the wheel's pictures and the close button "x",
    // none of the standard frame's pictures.
    frame_skin.background.name.clear();
    frame_skin.corner.name.clear();
    frame_skin.top_light.name.clear();
    frame_skin.bottom_light.name.clear();
    frame_skin.close = {"action", "x"};
}

// After a normal close handles_ is already empty; this covers a panel destroyed while its events
// are still bound.
YearRotatePanel::~YearRotatePanel() {
    for (const auto h : handles_)
        services::GlobalEvent::getInstance().UnBind(h);
}

void YearRotatePanel::loadCallBack() {
    // The controller keeps the same panel object between openings, so values left by the previous
    // one are cleared before anything reads them.
    reward_id = 0;
    lottery_num.reset();
    receive_len = 0;
    isRotateTableing = false;
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    common::createImage(panel, common::PathTool::getActionRes("right_bg"), kRightBgX,
                        size.height / 2)
        ->setName("right_bg");
    common::createImage(panel, common::PathTool::getActionRes("rotate_bottom"), kDiscX, kBaseY)
        ->setName("rotate_bottom");
    // A layout of zero size puts its origin on the disc's centre: children are placed relative to
    // that point, and turning the layout carries them around it.
    disc = common::createLayout(panel, kDiscX, kDiscY, engine::Size{0, 0});
    disc->setName("disc");
    common::createImage(disc, common::PathTool::getActionRes("rotate_bg"), 0, 0);
    // The marker is a child of the disc and pivots near its lower end, so it can be swung around
    // the centre. It stays hidden until a turn has ended.
    select = common::createImage(disc, common::PathTool::getActionRes("select"), 0, 0, {0.5, 0.1});
    select->setName("select");
    select->setVisible(false);
    const Value show = config::worldTable("YearTurntableShow");
    awards_list.clear();
    for (int64_t i = 1; i <= socres; ++i) {
        // Prizes run clockwise from the top in steps of 45 degrees: prize 1 is at 90 degrees,
        // prize 3 at 0, which is (radius, 0), and prize 5 at -90, straight below the centre.
        const double rad = (90.0 - 45.0 * static_cast<double>(i - 1)) * M_PI / 180.0;
        // Each prize stands on its own background.
        const std::string back = common::PathTool::getActionRes("goods_bg");
        auto cell = common::AwardItem::New(disc, back);
        cell->setPosition(radius * std::cos(rad), radius * std::sin(rad));
        cell->setAnchorPoint(0.5, 0.5);
        // A prize without its design row shows no empty frame.
        if (const int64_t bid = show[i]["show_bid"].toInt(0); bid > 0) {
            cell->setData(bid, 1, back);
        } else {
            engine::logError("YearTurntableShow has no item for prize %lld",
                             static_cast<long long>(i));
            // The hidden cell still goes into awards_list, so the turning and closing loops treat
            // it like the others.
            cell->setVisible(false);
        }
        cell->addDefaultTip();
        awards_list.push_back(cell);
    }
    // The needle hangs on the panel, not on the disc, so it keeps still while the disc turns
    // beneath it.
    needleBtn = common::createButton(panel, "", kDiscX, kDiscY, engine::Size{90, 120},
                                     common::PathTool::getActionRes("needle_bg"));
    needleBtn->getRoot()->setName("needle");
    common::createImage(panel, common::PathTool::getActionRes("human"), kHumanX, kHumanY)
        ->setName("human");
    common::createImage(panel, common::PathTool::getCommonRes("clock"), kClockX, kTimeY);
    timeLabel = common::createRichLabel(20, 302, {0, 0.5}, {kRightX, kTimeY}, 0, 0, 400);
    timeLabel->setName("time_label");
    timeLabel->setString(common::StringFormat("活动剩余时间：<div fontcolor={0}>20时20分</div>",
                                              {Value(common::tranformC3bTostr(310))}));
    panel->addChild(timeLabel);
    common::createImage(panel, common::PathTool::getActionRes("txt"), kTitleX, kTitleY)
        ->setName("title_txt");
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 640, 470, "已抽奖:", panel, 2,
                        {0, 0.5});
    countLabel = common::createLabel(20, config::ConfigColor::labelColor(310), {}, 720, 470, "0次",
                                     panel, 2, {0, 0.5});
    countLabel->setName("count");
    tenRow = common::createLayout(panel, 640, 360, engine::Size{400, 80});
    perRow = common::createLayout(panel, 640, 250, engine::Size{400, 80});
    const std::string green = common::tranformC3bTostr(310);
    config::worldTable("YearTurntableDaily").forEach([&](const engine::Key& k, const Value&) {
        // The row's key is itself the number of draws to reach, and it may be stored as a number
        // or as text; the row's contents are not needed for the caption.
        const Value target = k.isInt() ? Value(k.asInt()) : Value(k.asText());
        auto caption =
            common::createRichLabel(20, 302, {0, 0.5}, {kRightX, kDailyCaptionY}, 0, 0, 400);
        caption->setName("daily_caption");
        caption->setString(common::StringFormat("累计<div fontcolor={0}>{1}次抽奖</div>可额外获得",
                                                {Value(green), target}));
        panel->addChild(caption);
    });
    auto perCaption =
        common::createRichLabel(20, 302, {0, 0.5}, {kRightX, kPerCaptionY}, 0, 0, 400);
    perCaption->setName("per_caption");
    perCaption->setString(common::StringFormat("每<div fontcolor={0}>{1}次抽奖</div>可额外获得",
                                               {Value(green), staticRow()["per_time"]}));
    panel->addChild(perCaption);
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, kRightX, kItemY,
                        "剩余:", panel, 2, {0, 0.5});
    auto box = common::createScale9Sprite(common::PathTool::getBgRes("bg_59"), kBoxX, kItemY);
    box->setContentSize({kBoxW, kBoxH});
    box->setName("item_box");
    panel->addChild(box);
    const int64_t item = staticRow()["item_bid"].toInt(0);
    // Without a row in the item table there is neither an icon to load nor a tip to open, so the
    // icon is left out and the add button does nothing.
    const bool known = config::ItemTable::get(item).isTable();
    if (known) {
        auto icon = common::createImage(panel, common::PathTool::getItemResByBid(item),
                                        kBoxX - kBoxW / 2 + 20, kItemY);
        icon->setScale(0.5);
        icon->setName("item_icon");
    }
    itemLabel = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kBoxX - 30,
                                    kItemY, "0/1", panel, 2, {0, 0.5});
    itemLabel->setName("item_count");
    addBtn =
        common::createButton(panel, "", kAddX, kItemY, {}, common::PathTool::getBtnRes("btn5"));
    addBtn->getRoot()->setName("add_btn");
    // item and known are copied into the callback because they are locals of this method and the
    // tap comes after it has returned.
    draws::onTap(addBtn, [item, known] {
        if (known) BackPackTool::ShowTips(item, true);
    });
    // The fallback of 10 serves the caption alone. draw reads the cost again and sends nothing
    // when the table has none.
    const int64_t tenCost = costOf(10).value_or(10);
    oneBtn = common::createButton(panel, "抽一次", 720, 80, engine::Size{155, 56},
                                  common::PathTool::getBtnRes("btn2"), 24,
                                  config::ConfigColor::labelColor(302));
    oneBtn->getRoot()->setName("one_btn");
    tenBtn = common::createButton(
        panel, common::StringFormat("抽{0}次", {Value(common::StringUtil::numToChinese(tenCost))}),
        920, 80, engine::Size{155, 56}, common::PathTool::getBtnRes("btn1"), 24,
        config::ConfigColor::labelColor(304));
    tenBtn->getRoot()->setName("ten_btn");
    // The needle acts as a second single-draw button. bindAlive ties these callbacks to the
    // panel's lifetime, so a late tap does not reach a destroyed panel.
    draws::onTap(needleBtn, common::bindAlive(this, [this] { clickOneTimeBtn(); }));
    draws::onTap(oneBtn, common::bindAlive(this, [this] { clickOneTimeBtn(); }));
    draws::onTap(tenBtn, common::bindAlive(this, [this] { clickTenTimeBtn(); }));
    auto& bus = services::GlobalEvent::getInstance();
    // Drops bindings left from an earlier load; otherwise one answer would be handled twice.
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_ = {
        bus.Bind(YearRotateConst::GET_ROTATE_INFO,
                 common::bindAlive(
                     this,
                     [this](const auto& a) { updateRotatePanelInfo(a.empty() ? Value() : a[0]); })),
        bus.Bind(YearRotateConst::TURN_ROTATE,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       if (a.empty() || !a[0].isTable()) return;
                                       // The counts are refreshed before the prize is checked, so
                                       // they follow the server even when the prize number is
                                       // unusable and the disc stays put.
                                       updateMatrial(a[0]);
                                       const int64_t prize = a[0]["icon_id"].toInt(0);
                                       if (prize < 1 || prize > 8) {
                                           // No cell to stop on: nothing turns and nothing is
                                           // reported.
                                           engine::logError(
                                               "16662 names prize %lld outside 1-8: the disc stays",
                                               static_cast<long long>(prize));
                                           isRotateTableing = false;
                                           return;
                                       }
                                       // Must be set before the turn starts, because reportStop
                                       // sends reward_id whenever the turn ends, including by an
                                       // early close.
                                       reward_id = prize;
                                       turnPointerByIndex(reward_id);
                                   })),
        bus.Bind(YearRotateConst::TURN_OVER, [](const auto&) {}),
    };
    // Any change in the bag rewrites the draw item count, so goods gained or spent elsewhere show
    // up while the window is open.
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        handles_.push_back(
            bus.Bind(e, common::bindAlive(this, [this](const auto&) { showItemCount(); })));
}

void YearRotatePanel::openCallBack() {
    ctrl->sender16661();
}

void YearRotatePanel::closeCallBack() {
    // Any close, the close-others event included, ends the turn and reports it.
    reportStop();
    // The cells are told to release themselves while the list still holds them; clearing first
    // would lose the pointers needed for that.
    for (const auto& c : awards_list)
        c->DeleteMe();
    awards_list.clear();
    itemTenList.clear();
    itemThirtyList.clear();
    // Clearing the rows drops their strips, and the missing view makes showExtraRewardList create
    // new ones under the next load's nodes.
    tenRows.clear();
    perRows.clear();
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    disc.reset();
    select.reset();
}

void YearRotatePanel::close() {
    // Reports before the base class starts closing. The flag is then down, so the same call in
    // closeCallBack sends nothing more.
    reportStop();
    common::CommonBackground::close();
}

void YearRotatePanel::reportStop() {
    if (!isRotateTableing) return;
    // Lowered before sending, so whichever of the disc's stop, close and closeCallBack comes first
    // makes the report and the later ones return at once.
    isRotateTableing = false;
    ctrl->sender16663(reward_id);
}

void YearRotatePanel::updateRotatePanelInfo(const Value& record) {
    // disc is null outside the span from load to close, so it stands for the whole view: without
    // it the labels below must not be touched.
    if (!record.isTable() || !disc) return;
    setLessTime(record["end_time"].toInt(0));
    // From here on lottery_num holds a value, which tells getLotteryNum's callers that the state
    // has arrived.
    lottery_num = record["times"].toInt(0);
    countLabel->setString(std::to_string(*lottery_num) + "次");
    showItemCount();
    showExtraRewardList(record);
}

void YearRotatePanel::showExtraRewardList(const Value& record) {
    const int64_t effectBid = staticRow()["effect_bid"].toInt(0);
    const auto weak = common::weakSelf(this);
    // One routine serves both rows. The caller passes the row's node, its scroll strip, its reward
    // list and, as a member pointer, the list that collects the cells made for it.
    const auto show = [&](const engine::NodePtr& row, const Value& list,
                          common::ScrollRows<common::AwardItem>& rows, std::vector<Value>& rewards,
                          std::vector<std::shared_ptr<common::AwardItem>> YearRotatePanel::*made) {
        rewards.clear();
        // The record groups rewards by entry, each with its own list; they are flattened into one
        // run. Two entries with 2 and 3 showable rewards give five cells. Rewards that canShow
        // rejects take up no place.
        for (const Value& entry : list.elements())
            for (const Value& r : entry["list"].elements())
                if (common::AwardItem::canShow(r["bid"].toInt(0), "anniversary wheel rewards"))
                    rewards.push_back(r);
        if (!engine::isLive(row)) return;
        // The cells stand 90 apart as far as the screen reaches (five at the least); only a
        // longer row scrolls through that width.
        const size_t shownCells = std::max<size_t>(
            kLeastShown,
            common::cellsToScreenEdge(*row, 0, kRewardPitch, common::AwardItem::kWidth));
        // The strip starts one gap left of the row and ends one gap past the last cell. Were a
        // cell 80 wide, the gap would be 10 and five cells would give 5 * 90 + 10 = 460, running
        // from -10 to 450.
        const double gap = kRewardPitch - common::AwardItem::kWidth;
        // The strip is created once per load; later states just refill it through rows.show below.
        if (!rows.view()) {
            rows.createStrip(
                row, -gap, 0,
                engine::Size{kRewardPitch * static_cast<double>(shownCells) + gap,
                             common::AwardItem::kHeight},
                engine::Size{common::AwardItem::kWidth, common::AwardItem::kHeight}, gap,
                [weak, made](const engine::NodePtr& parent) {
                    auto cell = common::AwardItem::New(parent);
                    cell->addDefaultTip();
                    // The strip makes cells when it needs them, so they are noted here as they
                    // appear; flyToBackPack checks these lists to learn whether there is anything
                    // to fly.
                    if (const auto self = weak.lock()) (self.get()->*made).push_back(cell);
                    return cell;
                },
                [weak, &rewards, effectBid](common::AwardItem& cell, size_t pos) {
                    // rewards refers to a member of the panel, so the panel must be alive before
                    // it is read. Positions count from 1: position 1 is rewards[0], and 0 would
                    // wrap around in the subtraction.
                    if (!weak.lock() || pos == 0 || pos > rewards.size()) return;
                    const Value& r = rewards[pos - 1];
                    // A cell may be filled again with a different reward, so the old glow is
                    // removed first and added back just for the item named by effect_bid.
                    cell.removeItemEffect();
                    cell.setData(r["bid"].toInt(0), r["cnt"].toInt(0));
                    if (r["bid"].toInt(0) == effectBid) cell.addItemEffect("E60542", true);
                });
        }
        // A state again leaves the row where the player dragged it; a window opened anew makes
        // its rows anew, from the start.
        rows.show(rewards.size(), false);
    };
    show(tenRow, record["times_reward"], tenRows, tenRewards, &YearRotatePanel::itemTenList);
    show(perRow, record["per_time_reward"], perRows, perRewards, &YearRotatePanel::itemThirtyList);
}

// The box follows the bag, so a state sent again finds the count it shows.
void YearRotatePanel::showItemCount() {
    // A bag event may come when there is no label to write to.
    if (!itemLabel) return;
    // The part after the slash is fixed at 1 and does not follow the cost of the ten draw: with 12
    // items in the bag the label reads 12/1.
    itemLabel->setString(std::to_string(draws::bagCount(staticRow()["item_bid"].toInt(0))) + "/1");
}

void YearRotatePanel::updateMatrial(const Value& record) {
    lottery_num = record["times"].toInt(0);
    countLabel->setString(std::to_string(*lottery_num) + "次");
    showItemCount();
    updateExtraReward(record);
}

void YearRotatePanel::updateExtraReward(const Value& record) {
    // Kept for flyToBackPack, which launches nothing when the latest draw reached no extra reward.
    receive_len = record["code"].toInt(0);
}

void YearRotatePanel::clickOneTimeBtn() {
    draw(1);
}
void YearRotatePanel::clickTenTimeBtn() {
    draw(10);
}

// drawKey selects the cost row, 1 or 10. What is compared with the bag and sent to the server is
// that row's cost_num.
void YearRotatePanel::draw(int64_t drawKey) {
    if (isRotateTableing) {
        common::message2("正在抽奖中...");
        return;
    }
    const std::optional<int64_t> cost = costOf(drawKey);
    const int64_t item = staticRow()["item_bid"].toInt(0);
    if (!cost || item <= 0) {
        engine::logError("YearTurntableCost has no cost_num for %lld draws: nothing is sent",
                         static_cast<long long>(drawKey));
        return;
    }
    // Holding exactly the cost is enough: with a cost of 10, ten items send the draw, while nine
    // show the shortage message and the item's tip.
    if (draws::bagCount(item) >= *cost) {
        ctrl->sender16662(*cost);
        // The marker still points at the last prize, so it is hidden before the next result is
        // known.
        if (select) select->setVisible(false);
        if (disc) disc->stopAllActions();
        return;
    }
    common::message("您的道具不足");
    BackPackTool::ShowTips(item, true);
}

void YearRotatePanel::turnPointerByIndex(int64_t prize) {
    if (!disc) return;
    isRotateTableing = true;
    const int64_t turns = draws::wholeTurns(4, 7, draws::uniform01());
    // discRotation is given a place counted from 0, so prize 1 is place 0, the cell at the top of
    // the layout. The whole turns are added for show.
    discTarget = draws::discRotation(turns, prize - 1);
    const double seconds = static_cast<double>(draws::uniformInt(4, 6));
    // The cells are children of the disc and would end up tilted with it, so each turns by the
    // opposite angle. For a target of 1485 that is -1485, the same heading as 315. Reducing it
    // modulo 360 spares the cells the whole turns.
    const double upright = draws::mod360(-discTarget);
    for (const auto& c : awards_list) {
        c->getRoot()->stopAllActions();
        // This takes 2 seconds while the disc needs at least 4, so the cells have reached their
        // angle before the disc stops and stand upright once it does.
        c->getRoot()->runAction(engine::RotateTo::create(2, upright));
    }
    disc->stopAllActions();
    // The sequence puts the callback strictly after the rotation. The easing starts fast and slows
    // towards the target.
    disc->runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::RotateTo::create(seconds, discTarget)),
         engine::CallFunc::create(common::bindAlive(this, [this] {
             if (select) {
                 // The marker inherits the disc's rotation; the opposite angle cancels it, so the
                 // marker points straight up on screen, whichever prize won.
                 select->setRotation(-discTarget);
                 select->setVisible(true);
             }
             reportStop();
         }))}));
}

// Takes the moment the event ends, not a number of seconds left; the countdown works out the
// remainder and passes it to the callback.
void YearRotatePanel::setLessTime(int64_t endTime) {
    if (!timeLabel) return;
    // The callback holds the label weakly, so a running countdown does not keep it alive after the
    // window has let go of it.
    std::weak_ptr<common::RichLabel> weak = timeLabel;
    draws::runCountdown(timeLabel, endTime, true, [weak](int64_t left) {
        if (const auto l = weak.lock()) l->setString(draws::remainText(left));
    });
}

void YearRotatePanel::flyToBackPack() {
    if (receive_len == 0 || (itemTenList.empty() && itemThirtyList.empty())) return;
    const int64_t per = staticRow()["per_time"].toInt(0);
    // Picks a single row to fly from: with per_time at 50, a total of 49 draws uses the daily row
    // and 50 or more the per-time row. An unknown total counts as 0.
    const auto& rows = lottery_num.value_or(0) < per ? tenRows : perRows;
    // Goes through the rows currently shown, since each flight starts from the place of the cell's
    // icon on screen.
    for (const auto& [pos, c] : rows.shownRows())
        if (c && c->getRoot()) fireShowGoods(c->bid, draws::iconOnScreen(*c));
}

}  // namespace game
