/*
 * Builds one dungeon card and turns the dungeon's daily record into button labels, a count line
 * and a sweep countdown. initDungeon loads the table row and draws the fixed parts, checkLevel
 * decides whether the card is open, and each onDataUpdate then works out the entries left and
 * passes them through changeBtnView to showSweepButton. The results stay in fields such as status,
 * costConf and sweep_sec, and the tap handlers act on those stored values, not on the labels. A
 * running sweep is driven by a timer whose tick rewrites the countdown, the price and an open
 * speed-up question together. Taps that cost money go through PaidRequests, the other questions
 * through confirm.
 */
#include "game/dungeon/vip/vip_fb_unit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "config/vip_single_tables.h"
#include "config/world_table_support.h"
#include "engine/drawing/layer_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/paid_requests.h"
#include "game/vip/vip_model.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using config::fillDesignText;
using engine::Value;

namespace {

constexpr double kBtnWidth = 144;
constexpr double kBtnHeight = 56;
constexpr double kBtnY = 95;
// Half the distance between the two button centres when both show: 163 - 77 = 86 and 163 + 77 =
// 240. They are 154 apart and 144 wide, which leaves 10 between them.
constexpr double kBtnGap = 77;
constexpr double kCellWidth = 74;
constexpr double kCellGap = 18;
constexpr double kRewardY = 200;
// The reward row lies on a translucent dark strip, under the caption image.
constexpr double kStripHeight = 96;
constexpr uint8_t kStripOpacity = 150;
// Works out to 200 + 48 + 16 = 264, so the caption's centre sits 16 above the strip's top edge at
// 248.
constexpr double kCaptionY = kRewardY + kStripHeight / 2 + 16;
constexpr double kGuideDelay = 0.2;
constexpr double kVipFrameScale = 0.7;

// The %s slots in these texts are filled in order, so rewording one must keep their number and
// sequence. kSpeedPriced, for example, takes the dungeon name, the price and then the icon path.
constexpr const char* kCountLeft =
    "<div shadow=1,-1,20,#000000>今日可以进入 <div shadow=1,-1,20,#000000 "
    "fontcolor=#00ff00>%s 次</div></div>";
constexpr const char* kCountOver = "<div shadow=1,-1,20,#000000>今日次数耗尽</div>";
constexpr const char* kResetsUsed = "<div shadow=1,-1,20,#000000>今日重置次数已经用完</div>";
constexpr const char* kCanReset =
    "<div shadow=1,-1,20,#000000>可重置 <div shadow=1,-1,20,#000000 fontcolor=#00ff00>%s "
    "次</div></div>";
constexpr const char* kPricedLabel =
    "<div fontsize=24 fontcolor=%s>%s<img src='%s' scale=0.35 />%s</div>";
constexpr const char* kWaiting = "<div fontcolor=#00ff00>等待扫荡中...</div>";
constexpr const char* kCountdown = "<div fontcolor=#00ff00>%s</div>后扫荡结束";
constexpr const char* kSpeedPriced =
    "<div fontcolor=#00ff00>%s</div>副本正在扫荡中，是否花费<div "
    "fontcolor=#ffe747>%s</div><img src='%s' scale=0.35 />立即获得奖励？";
constexpr const char* kSpeedFree =
    "<div fontcolor=#00ff00>%s</div>副本正在扫荡中，是否立即加速获得奖励？";
constexpr const char* kLeaveQueue = "是否将<div fontcolor=#00ff00>%s</div>副本移出扫荡等待队列？";
constexpr const char* kJoinQueue = "是否将<div fontcolor=#00ff00>%s</div>副本纳入一键扫荡队列中？";
constexpr const char* kSweepOne =
    "是否消耗<div fontcolor=#00ff00>%s</div>扫荡<div fontcolor=#00ff00>%s</div>副本？<div "
    "fontcolor=#00ff00 fontsize=22>\n（扫荡期间离线，奖励将在上线后发放）</div>";
constexpr const char* kRunningToast = "<div fontcolor=#00ff00>%s</div>副本正在扫荡中…";

std::string gold() {
    return common::PathTool::getCommonRes("gold");
}

// Fills the four slots of kPricedLabel as colour, price, icon path and action word, so the same
// layout serves both the reset and the speed-up button.
std::string priced(int64_t price, const char* word) {
    return fillDesignText(kPricedLabel,
                          {common::tranformC3bTostr(304), std::to_string(price), gold(), word});
}

// A question that spends nothing.
std::shared_ptr<common::CommonAlert> confirm(const std::string& text,
                                             std::function<void()> onConfirm) {
    // The wrapper drops the alert argument, so callers can pass a plain function, and it tolerates
    // an empty one.
    return common::CommonAlert::showLeftApply(
        text, "取消",
        [onConfirm = std::move(onConfirm)](common::CommonAlert&) {
            if (onConfirm) onConfirm();
        },
        "确定", {}, common::CommonAlert::type::rich);
}

// A paid question: its tap pays through `onTap`.
std::shared_ptr<common::CommonAlert> ask(const std::string& text,
                                         common::CommonAlert::Callback onTap) {
    return common::CommonAlert::showLeftApply(text, "取消", std::move(onTap), "确定", {},
                                              common::CommonAlert::type::rich);
}

std::string dungeonName(int64_t bid) {
    return config::dungeonRow(bid)["name"].toText();
}

}  // namespace

std::shared_ptr<VipFbUnit> VipFbUnit::create(SingleSeries series) {
    // The layout is built after construction because it calls shared_from_this, which has no owner
    // to return while the constructor runs. Cards made without this function would have no
    // fightBtn, which checkLevel uses without a test.
    auto unit = engine::Node::make<VipFbUnit>(series);
    unit->buildLayout();
    return unit;
}

VipFbUnit::VipFbUnit(SingleSeries series) : series_(series) {}

VipFbUnit::~VipFbUnit() {
    // The ticket is held by a global service and would outlast the card. With stopOnly set the
    // call drops the ticket and returns before it touches any widget.
    showSweepTime(0, true);
}

DungeonData& VipFbUnit::data() const {
    return DungeonCtrl::getInstance().getData();
}

// Looked up again for each use and not kept in a field. The result can be null, which callers
// treat as no record for this dungeon.
const VipTimesVo* VipFbUnit::record() const {
    return data().singleTimes(series_, dung_bid);
}

// The level that a reset's condition is judged against: the fly-up level for the fly-up series,
// the VIP level otherwise. A fly-up answer that is not a number counts as 0.
int64_t VipFbUnit::resetGateLevel() const {
    return flyUp() ? FeatureLinks::call("FlyUpCtrl.getFlyUpLev").toInt(0)
                   : VipModel::getInstance().getVipLev();
}

void VipFbUnit::buildLayout() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    setName("vip_fb_unit");
    fightBtn = common::CustomButton::New(shared_from_this(), common::PathTool::getBtnRes("btn1"));
    fightBtn->setSize(kBtnWidth, kBtnHeight);
    fightBtn->setLabelSize(24);
    fightBtn->setBtnLabel("挑 战");
    fightBtn->setPosition(kWidth / 2, kBtnY);
    // Hidden until checkLevel finds the dungeon open.
    fightBtn->setVisible(false);
    // checkGuider hands this name to the guide as its target, so the root must keep a name.
    fightBtn->getRoot()->setName("fight_btn");
    setButtonStyle(*fightBtn, false);
    fightBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onFightTouched();
        }));
    countText = common::createRichLabel(18, 302, {0.5, 0.5}, {kWidth / 2, kBtnY - 50});
    countText->setName("count_text");
    addChild(countText);
    // Leaving the scene closes the speed-up question and stops the countdown.
    setLifeHook([this](engine::Node&, engine::NodeEvent event) {
        if (event != engine::NodeEvent::Exit) return;
        closeSpeedAlert();
        showSweepTime(0, true);
    });
}

// Meant for one call per card: it adds images and reward cells without removing those of an
// earlier call. The card must come from create, since the closing checkLevel needs fightBtn.
void VipFbUnit::initDungeon(int64_t bid) {
    dung_bid = bid;
    row_ = config::dungeonRow(bid);
    // Without a table row the card stays bare. checkLevel and onDataUpdate repeat this test, so
    // they do nothing on such a card.
    if (!row_.isTable()) return;
    name_ = row_["name"].toText();
    picture = common::createImage(shared_from_this(),
                                  common::PathTool::getFbCommon("bg_" + std::to_string(bid)),
                                  kWidth / 2, kHeight - 150);
    picture->setName("picture");
    common::createImage(shared_from_this(),
                        common::PathTool::getFbCommon("fbname_" + std::to_string(bid)), kWidth / 2,
                        kHeight - 40);
    // The reminder exists on VIP cards only, so reminder stays null for the fly-up series and
    // changeBtnView tests it before use.
    if (!flyUp()) {
        reminder = common::createImage(
            shared_from_this(),
            common::PathTool::getTxtRes(bid == 70003 ? "double_zhuling" : "double_jinjie"),
            kWidth - 40, kHeight - 90);
        reminder->setName("reminder");
        reminder->setVisible(false);
    }
    auto caption = common::createImage(shared_from_this(), common::PathTool::getFbCommon("crossjl"),
                                       kWidth / 2, kCaptionY);
    caption->setName("caption");
    auto strip =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, kStripOpacity}, kWidth, kStripHeight);
    // The strip is placed by its lower edge at 200 - 48 = 152 and reaches up to 248, which puts
    // the reward centres in its middle.
    strip->setPosition(0, kRewardY - kStripHeight / 2);
    strip->setName("reward_strip");
    addChild(strip);
    // The drops, then the series' extra rewards in the VIP frame with its tag.
    std::vector<std::pair<int64_t, bool>> cells;
    const Value drops = row_["show_drop"];
    // This list is indexed from 1, unlike the C++ vectors around it. Entries that are not numbers
    // are skipped and take up no cell.
    for (int64_t i = 1; i <= drops.size(); ++i)
        if (drops[i].isNumber()) cells.push_back({drops[i].toInt(), false});
    for (const int64_t item : config::singleShowItems(bid, flyUp()))
        cells.push_back({item, true});
    // Width of the row with a gap between cells but none after the last; an empty list gives 0
    // instead of a negative width. Three cells take 3 * 92 - 18 = 258.
    const double total = static_cast<double>(cells.size()) * (kCellWidth + kCellGap) -
                         (cells.empty() ? 0 : kCellGap);
    // Centre of the first cell. For three cells that is (326 - 258) / 2 + 37 = 71, and steps of 92
    // put the others at 163 and 255, so the middle one falls on the card's centre.
    double x = (kWidth - total) / 2 + kCellWidth / 2;
    for (const auto& [item, vip] : cells) {
        // Placed by its centre on the strip.
        auto cell = common::GoodsItem::New(shared_from_this());
        cell->setAnchorPoint(0.5, 0.5);
        cell->setData(common::plainItem(item));
        cell->setPosition(x, kRewardY);
        cell->setDefaultTip();
        if (vip) {
            cell->setBackgroundRes(common::PathTool::getCommonRes("vip_icon"));
            if (cell->bg) cell->bg->setScale(kVipFrameScale);
            cell->addItemTag(common::PathTool::getTxtRes("txt_cn_tag_8"));
        }
        cells_.push_back(cell);
        x += kCellWidth + kCellGap;
    }
    checkLevel();
}

// Sets isLevOk, which onDataUpdate reads before doing anything, so it has to run again after a
// level change and before the data is applied.
void VipFbUnit::checkLevel() {
    if (!row_.isTable()) return;
    // A row without level_low gives 0, which leaves the dungeon open to a role of any level.
    int64_t need = row_["level_low"].toInt(0);
    if (flyUp()) {
        need = config::singleFlyUpLevel(dung_bid);
        isLevOk = need <= FeatureLinks::call("FlyUpCtrl.getFlyUpLev").toInt(0);
    } else {
        isLevOk = need <= common::GameData::getInstance().getRoleLev();
    }
    fightBtn->setVisible(isLevOk);
    if (picture) common::setChildUnEnabled(!isLevOk, picture);
    if (isLevOk) {
        if (lockBar) lockBar->removeFromParent();
        lockBar.reset();
        return;
    }
    if (!lockBar) {
        lockBar = common::createImage(
            shared_from_this(), common::PathTool::getBgRes("bg_jianbian23"), kWidth / 2, kBtnY);
        lockBar->setName("lock_bar");
        auto label = common::createLabel(20, {}, {}, kWidth / 2, kBtnY, std::string(),
                                         shared_from_this(), 2, {0.5, 0.5});
        label->setName("lock_label");
        label->setString(
            fillDesignText(flyUp() ? "飞升%s级开放" : "角色%s级开放", {std::to_string(need)}));
    }
}

// Recomputes everything from the record, so it can be repeated at will. A locked card is left as
// checkLevel drew it.
void VipFbUnit::onDataUpdate() {
    if (!row_.isTable() || !isLevOk) return;
    const VipTimesVo* vo = record();
    int64_t left = 0;
    int64_t resetsLeft = 0;
    // Cleared first so that a card without a record does not keep the price of an earlier update.
    costConf = Value();
    bool allBought = false;
    if (vo) {
        // Counters absent from the record count as 0.
        const config::SingleEntries entries =
            config::singleEntries(dung_bid, vo->enter_count.value_or(0), vo->buy_count.value_or(0),
                                  vo->vip_diamond_cnt.value_or(0), flyUp());
        left = entries.left;
        costConf = entries.nextReset;
        resetsLeft = entries.resetsLeft;
        // No further reset row means that today's resets are all bought. It says nothing about
        // entries left, which changeBtnView tests separately.
        allBought = costConf.isNil();
    }
    // Must be stored before changeBtnView, which reads isFightOver from the field and not from a
    // parameter.
    isFightOver = allBought;
    changeBtnView(left, vo != nullptr, resetsLeft, vo && vo->is_finish == 0);
}

void VipFbUnit::changeBtnView(int64_t left, bool hasRecord, int64_t resetsLeft, bool running) {
    const VipTimesVo* vo = record();
    if (picture) common::setChildUnEnabled(left == 0 && !running, picture);
    std::string text;
    bool showReminder = false;
    fightBtn->setGrayAndUnClick(false);
    // Tested ahead of isFightOver so that entries left after the last reset was bought can still
    // be used. A card with no record also lands here: it can be entered, but shows no count.
    if (left > 0 || !hasRecord) {
        fightBtn->setBtnLabel("挑 战");
        isEnough = true;
        if (left > 0) text = fillDesignText(kCountLeft, {std::to_string(left)});
    } else if (isFightOver) {
        fightBtn->setBtnLabel("挑 战");
        fightBtn->setGrayAndUnClick(true);
        isEnough = false;
        text = kCountOver;
    } else {
        // Reached only with a record and a next reset row, so reading costConf here and vo below
        // needs no null test.
        fightBtn->setRichText(priced(costConf["price"].toInt(0), "重置"));
        isEnough = false;
        // Only this branch, where the button offers a reset, shows the reminder image.
        showReminder = true;
        if (vo->enter_count.value_or(0) == 0)
            text = fillDesignText(kCountLeft, {"1"});
        else if (resetsLeft == 0)
            text = kResetsUsed;
        else if (config::singleResetAllowed(costConf, resetGateLevel()))
            text = fillDesignText(kCanReset, {"1"});
        else
            text = "<div shadow=1,-1,20,#000000>" + config::singleResetGateLine(costConf, flyUp()) +
                   " <div shadow=1,-1,20,#000000 fontcolor=#00ff00>1 次</div></div>";
    }
    // The card counts the diamond extra, so it judges the sweep itself.
    const int64_t levelLow = row_["level_low"].toInt(0);
    const bool gate = flyUp()
                          ? DungeonData::isAutoSweepLev2(
                                levelLow, std::max<int64_t>(1, config::singleFlyUpLevel(dung_bid)))
                          : DungeonData::isAutoSweepLev(levelLow);
    // One earlier entry today is enough to allow sweeping; without it the level gate has to be
    // passed.
    const bool entered = vo && vo->enter_count.value_or(0) >= 1;
    // 2 is a running sweep, 1 offers both buttons, 0 leaves the sweep button out. Two entries left
    // and none used gives 1 when the gate passes and 0 when it does not. It is set before
    // showSweepButton because refreshSpeedButton reads the field.
    status = running ? 2 : (left > 0 && (entered || gate) ? 1 : 0);
    // Start time plus duration: a sweep begun at 1000 that lasts 300 ends at 1300. Without a
    // record it is 0, which does no harm because running implies a record.
    const int64_t endTime =
        vo ? vo->time.value_or(0) + config::singleSweep(dung_bid, flyUp()).sweepTime : 0;
    showSweepButton(status, endTime, text);
    if (reminder) reminder->setVisible(showReminder);
    isForce = false;
    // Once checkGuider has set isGuiderUse, later updates no longer ask the guide or move the list
    // to this card.
    if (isEnough && !isGuiderUse &&
        FeatureLinks::call("GuiderMgr.analyseRoadToWest", {Value(dung_bid)}).truthy()) {
        isForce = true;
        DungeonCtrl::getInstance().moveToVipDunbBid(dung_bid);
    }
}

void VipFbUnit::setButtonStyle(common::CustomButton& button, bool highlight) {
    // The sweep button's last style is remembered because refreshSpeedButton asks for it on every
    // tick; an unchanged style returns without reloading images. sweepHighlight starts empty, so
    // the first call gets through. The fight button is restyled each time.
    if (&button == sweepBtn.get()) {
        if (sweepHighlight == highlight) return;
        sweepHighlight = highlight;
    }
    button.setBtnStateImg(common::PathTool::getBtnRes(highlight ? "btn2" : "btn1"), "");
    if (highlight)
        button.setLabelColor(255, 255, 255);
    else
        button.setLabelColor(125, 67, 4);
}

void VipFbUnit::showSweepButton(int64_t state, int64_t endTime, const std::string& text) {
    // Written first as the default line. A queued card replaces it with the waiting text below,
    // and a running sweep with the countdown from tick.
    countText->setString(text);
    // The sweep button is made the first time a state needs it, so other code must expect sweepBtn
    // to be null.
    if (state != 0 && !sweepBtn) {
        sweepBtn =
            common::CustomButton::New(shared_from_this(), common::PathTool::getBtnRes("btn1"));
        sweepBtn->setSize(kBtnWidth, kBtnHeight);
        sweepBtn->setLabelSize(24);
        sweepBtn->getRoot()->setName("sweep_btn");
        sweepBtn->addTouchEventListener(
            common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) onSweepTouched();
            }));
    }
    if (state == 0) {
        if (sweepBtn) sweepBtn->setVisible(false);
        fightBtn->setPosition(kWidth / 2, kBtnY);
        setButtonStyle(*fightBtn, false);
        if (isFightOver) fightBtn->setGrayAndUnClick(true);
        showSweepTime(0, true);
        closeSpeedAlert();
        return;
    }
    sweepBtn->setVisible(true);
    if (state == 1) {
        // State 1 covers two cases: a dungeon already waiting in the series' queue, where the
        // button offers to cancel, and one that can still be swept.
        if (data().singleQueue(series_).end() !=
            std::ranges::find(data().singleQueue(series_), dung_bid)) {
            setButtonStyle(*sweepBtn, true);
            sweepBtn->setRichText(
                fillDesignText("<div fontSize=%s>%s</div>", {flyUp() ? "24" : "21", "取消扫荡"}));
            countText->setString(kWaiting);
        } else {
            setButtonStyle(*sweepBtn, false);
            sweepBtn->setBtnLabel("一键扫荡");
        }
        fightBtn->setVisible(true);
        setButtonStyle(*fightBtn, true);
        fightBtn->setPosition(kWidth / 2 - kBtnGap, kBtnY);
        sweepBtn->setPosition(kWidth / 2 + kBtnGap, kBtnY);
        showSweepTime(0, true);
        return;
    }
    fightBtn->setVisible(false);
    sweepBtn->setPosition(kWidth / 2, kBtnY);
    // Has to come before refreshSpeedButton, as it sets the sweep_sec that the price is computed
    // from. The refresh is still needed after it, because with no time left tick is not called and
    // the button would keep its old label.
    showSweepTime(endTime);
    refreshSpeedButton();
}

// Starts the countdown to endTime, or just ends the current one when stopOnly is set. The old
// ticket goes first in both cases, so a card holds at most one.
void VipFbUnit::showSweepTime(int64_t endTime, bool stopOnly) {
    // exchange empties the field before the ticket is removed, so timer does not go on holding an
    // id that is already given up.
    if (timer)
        services::GlobalTimeTicket::getInstance().remove(*std::exchange(timer, std::nullopt));
    if (stopOnly) return;
    // Rounded down: an end at 1300 seen at 1240.4 leaves 59.
    sweep_sec = static_cast<int64_t>(
        std::floor(static_cast<double>(endTime) - services::GameNet::getInstance().getTime()));
    if (sweep_sec <= 0) return;
    // Draws the first countdown at once instead of waiting for the timer's first call.
    tick(endTime);
    // tick reads the clock again and may find that the sweep has just ended. Its own cleanup had
    // no ticket to remove at that point, so without this return a timer would start for a finished
    // sweep.
    if (sweep_sec < 0) return;
    const std::weak_ptr<Node> self = weak_from_this();
    timer = services::GlobalTimeTicket::getInstance().add(common::bindAlive(this,
                                                                            [self, this, endTime] {
                                                                                if (self.lock())
                                                                                    tick(endTime);
                                                                            }),
                                                          1.0);
}

void VipFbUnit::tick(int64_t endTime) {
    // Taken from the clock on each call, not counted down by one, so a late or missed tick does
    // not make the display drift.
    sweep_sec = static_cast<int64_t>(
        std::floor(static_cast<double>(endTime) - services::GameNet::getInstance().getTime()));
    // Zero still counts as running and is shown; the countdown ends once the value drops below it.
    // Stopping here also removes the ticket that made this call.
    if (sweep_sec < 0) {
        showSweepTime(0, true);
        countText->setString("");
        closeSpeedAlert();
        return;
    }
    if (speedAlert && !speedAlert->isClosed()) {
        // The question shows the price of the minutes left; its tap pays what it shows.
        if (const std::optional<PaidRequests::Quote> shown = speedQuote()) {
            speedAlert->setTextString(speedText(shown->price, true));
            speedAlert->confirm_callback = speedTap(*shown);
        }
    }
    refreshSpeedButton();
    countText->setString(fillDesignText(kCountdown, {common::TimeTool::GetTimeMS(sweep_sec)}));
}

int64_t VipFbUnit::getCostGold() const {
    // sweep_sec is below zero after the countdown has ended, so it is clamped before it enters the
    // price.
    return config::singleSweepSpeedUpCost(std::max<int64_t>(0, sweep_sec),
                                          config::singleSweep(dung_bid, flyUp()).price);
}

void VipFbUnit::refreshSpeedButton() {
    // The button carries a price only while a sweep runs; in state 1 its label belongs to
    // showSweepButton.
    if (!sweepBtn || status != 2) return;
    setButtonStyle(*sweepBtn, false);
    const int64_t price = getCostGold();
    if (price > 0)
        sweepBtn->setRichText(
            fillDesignText("<div fontSize=%s>%s</div>", {"24", priced(price, "加速")}));
    else
        sweepBtn->setBtnLabel("一键扫荡");
}

void VipFbUnit::onFightTouched() {
    DungeonCtrl& ctrl = DungeonCtrl::getInstance();
    // Besides letting free entries through, this keeps a nil costConf away from the reset code
    // below.
    if (isEnough || costConf.isNil()) {
        ctrl.enterDung(dung_bid);
        return;
    }
    if (config::singleResetAllowed(costConf, resetGateLevel())) {
        askReset();
        return;
    }
    const bool fly = flyUp();
    // Shown when the level is too low for the reset. Confirming leads to where that level can be
    // raised: the fly-up panel, or the recharge view for the VIP series. The callback captures
    // just the flag, so it does not depend on the card.
    confirm(config::singleResetRefusal(costConf, fly), [fly] {
        auto& bus = services::GlobalEvent::getInstance();
        if (fly) {
            bus.Fire(common::CommonBackground::CloseOtherPanel);
            FeatureLinks::call("FlyUpCtrl.openMainPanel");
        } else {
            bus.Fire(common::kChongzhiOpenView, {Value(common::kChongZhiYuanBao)});
        }
    });
}

// Built from the record at the moment of the call, so it can differ from the stored costConf.
// Empty without a record or when the table has no row for the next reset.
std::optional<PaidRequests::Quote> VipFbUnit::resetQuote() const {
    const VipTimesVo* vo = record();
    if (!vo) return std::nullopt;
    // The reset's number is part of the goods. With two bought the quote names number 3; once that
    // one is bought it names number 4 and no longer matches a question opened earlier.
    const int64_t next = vo->buy_count.value_or(0) + 1;
    const Value row = config::singleResetRow(next, flyUp());
    if (!row.isTable()) return std::nullopt;
    return PaidRequests::Quote{row["price"].toInt(0), {dung_bid, next}};
}

void VipFbUnit::askReset() {
    // The question names the price of today's next reset: the tap buys that reset at that price
    // or nothing (a reset bought meanwhile makes the next one another reset).
    const std::optional<PaidRequests::Quote> now = resetQuote();
    if (!now || !PaidRequests::canShow(*now, "a single dungeon reset")) return;
    // The price is the one from costConf, which the button shows, while the goods come from the
    // fresh quote.
    const PaidRequests::Quote shown{costConf["price"].toInt(0), now->goods};
    const auto self = std::static_pointer_cast<VipFbUnit>(shared_from_this());
    // The callbacks hold the card weakly: an open question does not keep it alive, and a tap after
    // it is gone finds no quote and sends nothing.
    const std::weak_ptr<VipFbUnit> weak = self;
    const auto current = [weak]() -> std::optional<PaidRequests::Quote> {
        const auto unit = weak.lock();
        return unit ? unit->resetQuote() : std::nullopt;
    };
    const auto pay = [weak](const PaidRequests::Quote& q) {
        const auto unit = weak.lock();
        if (!unit || !common::isMoneyIn(1, Value(q.price))) return;
        if (unit->flyUp())
            DungeonCtrl::getInstance().send21305(unit->dung_bid, q.price);
        else
            DungeonCtrl::getInstance().send13079(unit->dung_bid, q.price);
    };
    const auto again = [weak] {
        // Goes back through onFightTouched instead of straight to askReset, so the entry count and
        // the level condition are checked again.
        if (const auto unit = weak.lock()) unit->onFightTouched();
    };
    ask(config::singleResetConfirm(costConf), PaidRequests::onTap(shown, current, pay, again));
}

void VipFbUnit::onSweepTouched() {
    DungeonCtrl& ctrl = DungeonCtrl::getInstance();
    if (status == 2) {
        openSpeedAlert();
        return;
    }
    // With status 0 there is nothing to sweep, so a tap does nothing.
    if (status != 1) return;
    const std::weak_ptr<Node> self = weak_from_this();
    // The dungeon and series are copied so the callbacks below do not read them from the card when
    // the answer comes.
    const int64_t bid = dung_bid;
    const bool fly = flyUp();
    const auto& queue = data().singleQueue(series_);
    if (std::ranges::find(queue, bid) != queue.end()) {
        confirm(fillDesignText(kLeaveQueue, {name_}), [bid, fly] {
            if (fly)
                DungeonCtrl::getInstance().cancelSweep2(bid);
            else
                DungeonCtrl::getInstance().cancelSweep(bid);
        });
    } else if (data().singleRunning(series_) > 0) {
        confirm(fillDesignText(kJoinQueue, {name_}), [self, bid, fly] {
            if (!self.lock()) return;
            if (fly)
                DungeonCtrl::getInstance().insertToQueue2(bid);
            else
                DungeonCtrl::getInstance().insertToQueue(bid);
        });
    } else {
        ctrl.openOneKeyPanel(true, fly ? 2 : 1);
    }
}

std::string VipFbUnit::speedText(int64_t price, bool priced) const {
    if (price > 0 || priced)
        return fillDesignText(kSpeedPriced, {name_, std::to_string(price), gold()});
    return fillDesignText(kSpeedFree, {name_});
}

std::optional<PaidRequests::Quote> VipFbUnit::speedQuote() const {
    // A sweep whose time has run out finishes at no price.
    if (status != 2) return std::nullopt;
    return PaidRequests::Quote{getCostGold(), {dung_bid}};
}

// The callback is tied to the quote it is given. tick therefore installs a new one whenever it
// rewrites the text; changing just one of the two would leave the tap paying for a price not on
// screen.
common::CommonAlert::Callback VipFbUnit::speedTap(const PaidRequests::Quote& shown) {
    const std::weak_ptr<VipFbUnit> weak = std::static_pointer_cast<VipFbUnit>(shared_from_this());
    const auto current = [weak]() -> std::optional<PaidRequests::Quote> {
        const auto unit = weak.lock();
        return unit ? unit->speedQuote() : std::nullopt;
    };
    const auto pay = [weak](const PaidRequests::Quote& q) {
        const auto unit = weak.lock();
        if (!unit) return;
        // A price of 0 skips the money check but still sends the request, which is what finishes
        // the sweep.
        if (q.price > 0 && !common::isMoneyIn(1, Value(q.price))) return;
        if (unit->flyUp())
            DungeonCtrl::getInstance().vipSpeed2(unit->dung_bid, q.price);
        else
            DungeonCtrl::getInstance().vipSpeed(unit->dung_bid, q.price);
    };
    const auto again = [weak] {
        if (const auto unit = weak.lock()) unit->openSpeedAlert();
    };
    return PaidRequests::onTap(shown, current, pay, again);
}

void VipFbUnit::openSpeedAlert() {
    // Any earlier question is closed first, so speedAlert refers to the one on screen that tick
    // has to update.
    closeSpeedAlert();
    const std::optional<PaidRequests::Quote> shown = speedQuote();
    if (!shown) return;
    speedAlert = ask(speedText(shown->price), speedTap(*shown));
}

void VipFbUnit::closeSpeedAlert() {
    // The question may already have been closed by the player, hence the test; the pointer is
    // dropped in either case.
    if (speedAlert && !speedAlert->isClosed()) speedAlert->close();
    speedAlert.reset();
}

void VipFbUnit::checkGuider() {
    // isForce comes from the last changeBtnView, so this has to be called after onDataUpdate.
    if (!isForce) return;
    isGuiderUse = true;
    const std::weak_ptr<Node> self = weak_from_this();
    common::delayRun(shared_from_this(), kGuideDelay, common::bindAlive(this, [self, this] {
                         // The card may be gone or rebuilt by the time the delay ends, so the
                         // target is tested again before the guide is started.
                         if (self.lock() && fightBtn && fightBtn->getRoot())
                             FeatureLinks::call("GuiderCtrl.autoBuild",
                                                {Value(fightBtn->getRoot()->getName())});
                     }));
}

void VipFbUnit::showSweepAlert() {
    const config::SingleSweep sweep = config::singleSweep(dung_bid, flyUp());
    const std::string time =
        (flyUp() ? DungeonCtrl::getVipSweep2(dung_bid) : DungeonCtrl::getVipSweep(dung_bid))
                .isTable()
            ? common::TimeTool::GetTimeMS(sweep.sweepTime)
            : "";
    const int64_t bid = dung_bid;
    const bool fly = flyUp();
    // Asks about this dungeon alone, whereas oneKeySweep covers the series. The time stays blank
    // when the dungeon has no sweep row.
    confirm(fillDesignText(kSweepOne, {time, name_}), [bid, fly] {
        if (fly)
            DungeonCtrl::getInstance().vipSweep2(bid);
        else
            DungeonCtrl::getInstance().vipSweep(bid);
    });
}

// Works on the whole series, not on this card's dungeon. A running sweep gives a toast, while a
// waiting queue ends the call without a message.
void VipFbUnit::oneKeySweep() {
    DungeonData& d = data();
    if (const int64_t running = d.singleRunning(series_); running > 0) {
        common::message(fillDesignText(kRunningToast, {dungeonName(running)}));
        return;
    }
    if (!d.singleQueue(series_).empty()) return;
    const std::vector<int64_t> sweepable = d.singleSweepable(series_);
    if (!sweepable.empty()) {
        const int64_t total = config::singleSweepTotalTime(sweepable, flyUp());
        std::string text = "是否花费";
        // A total of 0 leaves the duration out of the sentence.
        if (total > 0)
            text += fillDesignText("<div fontcolor=#00ff00>%s</div>",
                                   {common::TimeTool::GetTimeMSII(total)});
        text += "对";
        std::vector<std::string> names;
        for (const int64_t bid : sweepable)
            if (config::dungeonRow(bid).isTable()) names.push_back(dungeonName(bid));
        // The separator goes after each name but the last, so three names get two of them.
        for (size_t i = 0; i < names.size(); ++i)
            text += fillDesignText(i + 1 < names.size() ? "<div fontcolor=#00ff00>%s、</div>"
                                                        : "<div fontcolor=#00ff00>%s</div>",
                                   {names[i]});
        text += "进行扫荡？";
        if (sweepable.size() > 1)
            text +=
                "<div fontsize=23 fontcolor=#00ff00>\n（副本依次进行扫荡，下线也会继续哟~）</div>";
        const bool fly = flyUp();
        confirm(text, [fly] {
            if (fly)
                DungeonCtrl::getInstance().vipAutoSweep2();
            else
                DungeonCtrl::getInstance().vipAutoSweep();
        });
        return;
    }
    // Reached when nothing can be swept, to tell the player why. If no dungeon has entries or
    // resets left, the day is used up. If one has resets but no entries, a reset is needed first.
    // Otherwise what is left lies in dungeons that must be fought before they can be swept.
    bool anyLeft = false;
    bool resetOnly = false;
    for (const int64_t bid : DungeonData::singleList(series_)) {
        const VipTimesObj c = d.singleTimesObj(series_, bid);
        if (c.curCount > 0 || c.resetCount > 0) anyLeft = true;
        if (c.curCount == 0 && c.resetCount > 0) resetOnly = true;
    }
    if (!anyLeft)
        common::message("今日挑战次数已经耗尽");
    else if (resetOnly)
        common::message("重置副本后方可扫荡！");
    else
        common::message("挑战后的副本方可扫荡！");
}

}  // namespace game
