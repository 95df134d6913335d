/*
 * Draws one row of the goals list and keeps its button in step with the goal's status. The list
 * hands a GoalVO to setData, which fills the text and the reward cells, sets a starting status and
 * then lets checkServerData replace it with what GoalModel holds. Both go through setRewardStatus,
 * the place where a status becomes buttons, the red dot and the claimed mark. The touch handlers
 * read the fields left by those calls, send a request or open another window, and leave the status
 * as it is, so the row changes when checkServerData runs again.
 */
#include "game/dailygoal/view/goal_scroll_unit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/source_constants.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_view_consts.h"
#include "game/rechargedaily/rechargedaily.h"
#include "services/global_event.h"

namespace game {

using engine::Value;
using Tab = GoalModel::GroupTab;
using Kind = GoalModel::DailyGroup;

namespace {

// Geometry of the row (624 x 140).
constexpr double kBgWidth = 620;
constexpr double kBgHeight = 130;
constexpr double kDescX = 20;
constexpr double kDescY = 118;
constexpr double kDescWidth = 585;
constexpr double kProgGap = 10;
// Green.
constexpr int64_t kProgColour = 310;
constexpr double kAwardX = 20;
constexpr double kAwardY = 14;
constexpr double kAwardStep = 80;
constexpr double kAwardScale = 0.96;
constexpr double kEffectScale = 1.3;
constexpr double kBtnX = 540;
constexpr double kBtnY = 55;
constexpr double kBtnWidth = 118;
constexpr double kBtnHeight = 52;
// Just inside the top right corner of the button box: the box is centred on 540, 55 and measures
// 118 by 52, so that corner lies at 599, 81.
constexpr double kRedX = 592;
constexpr double kRedY = 76;
constexpr double kSelectWidth = 615;
constexpr double kSelectHeight = 132;
constexpr const char* kHighlight = "E60514";

// An effect entry counts when it is true or a number other than 0.
bool isSet(const Value& v) {
    if (v.isBool()) return v.toBool();
    return v.isNumber() && v.toNumber() != 0;
}

using goal_view::ingotIcon;

// The go button's item source as a number; nil for text that is not one.
Value sourceNumber(const std::string& text) {
    // NaN stands for text that does not parse, which keeps it apart from a real 0. Whole numbers
    // come back as integers, so "12" gives 12 while "12.5" stays fractional.
    const double n = Value(text).toNumber(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(n)) return {};
    return n == std::floor(n) ? Value(static_cast<int64_t>(n)) : Value(n);
}

void fire(const char* event, std::vector<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

// The pick, move and recharge buttons are all made here with the same size and centre, so two
// visible at once would cover each other. setRewardStatus hides them before it shows one.
std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* name,
                                             const std::string& image) {
    auto b = common::CustomButton::New(parent, common::PathTool::getBtnRes(image));
    b->setSize(kBtnWidth, kBtnHeight);
    b->setLabelSize(22);
    b->setAnchorPoint(0.5, 0.5);
    b->setPosition(kBtnX, kBtnY);
    b->getRoot()->setName(name);
    return b;
}

}  // namespace

// Construction takes two steps because build calls shared_from_this, which works once a shared_ptr
// owns the row and not yet in the constructor.
std::shared_ptr<GoalScrollUnit> GoalScrollUnit::create() {
    auto unit = make<GoalScrollUnit>();
    unit->build();
    return unit;
}

void GoalScrollUnit::build() {
    setContentSize({kWidth, kHeight});
    setName("goal_unit");
    const engine::NodePtr self = shared_from_this();
    common::createSizedImage(self, common::PathTool::getBgRes("bg_2"), {kBgWidth, kBgHeight},
                             kWidth / 2, kHeight / 2);

    lblDesc = common::createRichLabel(22, 302, {0, 1}, {kDescX, kDescY}, 0, 0, kDescWidth);
    lblDesc->setName("lblDesc");
    addChild(lblDesc);
    lblProg = common::createLabel(22, config::ConfigColor::labelColor(kProgColour), {}, kDescX,
                                  kDescY, "", self, 2, {0, 1});
    lblProg->setName("lblProg");

    pickBtn = button(self, "pickBtn", "btn_2");
    pickBtn->setBtnLabel("领取");
    // Grey until a status of 1 arrives, so a row without data has nothing to claim.
    pickBtn->setGrayAndUnClick(true);
    moveBtn = button(self, "moveBtn", "btn_3");
    moveBtn->setVisible(false);
    redIcon = common::createImage(self, common::PathTool::getCommonRes("tishi"), kRedX, kRedY);
    redIcon->setName("redIcon");
    redIcon->setVisible(false);

    // The row owns its buttons and they own their listeners. A shared pointer captured there would
    // close a cycle and the row would not be freed.
    const std::weak_ptr<GoalScrollUnit> weak =
        std::static_pointer_cast<GoalScrollUnit>(shared_from_this());
    // Wraps a member function as a touch listener. It acts on the lift alone, and skips rows that
    // are gone or whose node is no longer live.
    const auto on = [weak](const char* name, void (GoalScrollUnit::*fn)()) {
        return [weak, name, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto unit = weak.lock(); unit && engine::isLive(unit))
                common::runMethod({unit, {}}, name, [&unit, fn] { ((*unit).*fn)(); });
        };
    };
    pickBtn->addTouchEventListener(on("GoalScrollUnit.pick", &GoalScrollUnit::onPick));
    moveBtn->addTouchEventListener(on("GoalScrollUnit.move", &GoalScrollUnit::onMove));

    setTouchEnabled(true);
    // The touch goes on to what lies below, so a drag that begins on a row can still scroll the
    // list.
    setSwallowTouches(false);
    addTouchEventListener([weak](engine::Widget*, TouchEventType type) {
        if (type != TouchEventType::ENDED) return;
        // touchFn is read at the touch and not at build time, so the list may set or replace it
        // later through setTouchFunc.
        if (const auto unit = weak.lock(); unit && unit->touchFn) unit->touchFn(unit->uniqID);
    });
}

// False as long as no goal has been set, and false for the daily welfare rows.
bool GoalScrollUnit::isTask() const {
    return goalVo && (goalVo->group == Tab::Today || goalVo->group == Tab::Grow);
}

bool GoalScrollUnit::isGroup(int64_t kind) const {
    return goalVo && goalVo->group == Tab::Daily && goalVo->daily_flag == kind;
}

// For a charge row the goal's id is the recharge type. The same number goes to chargeStatus and to
// request17101.
bool GoalScrollUnit::isCharge(int64_t type) const {
    return isGroup(Kind::Charge) && goalVo->id == type;
}

// The frame image is made at the first selection. Deselecting a row that was not selected before
// creates nothing.
void GoalScrollUnit::selectUI(bool selected) {
    if (!select && !selected) return;
    if (!select) {
        select = common::createSizedImage(shared_from_this(), common::PathTool::getBgRes("bg_32"),
                                          {kSelectWidth, kSelectHeight}, kWidth / 2, kHeight / 2);
        select->setName("select");
    }
    select->setVisible(selected);
}

void GoalScrollUnit::setData(int64_t index, const Value& entry) {
    ScrollVerticalUnit::setData(index, entry);
    GoalVOPtr vo = entry.toObject<GoalVO>();
    // An entry without a goal leaves the previous goal with its text and buttons in place.
    if (!vo) return;
    goalVo = std::move(vo);
    const Value& config = goalVo->config;
    id = config["id"].toInt(0);
    limit = config["finish_num"].toInt(0);
    needLev = config["open_lev"].toInt(0);
    const Value source = config["go_event"];
    sourceId = source.isNil() ? "0" : source.toText();
    day = goalVo->day;
    // Clears what the previous goal left on a reused row, such as its claimed mark or red dot. It
    // has to follow goalVo, needLev and day, since setRewardStatus reads all three to choose and
    // label the button.
    setRewardStatus(0);

    std::string desc;
    std::string prog;
    if (isGroup(Kind::Login)) {
        desc = "今日登录赠送";
        showAwardList(goalVo->items, goalVo->assets);
    } else if (isGroup(Kind::Level)) {
        const int64_t level = goalVo->level;
        desc = common::tipsFormat("等级达到<div fontcolor=#00ff00>%s</div>以上", {Value(level)});
        // Progress stops at the goal: for level 30, a role at 12 shows (12/30) and a role at 45
        // shows (30/30).
        const int64_t role = std::min(common::GameData::getInstance().getRoleLev(), level);
        prog = common::tipsFormat("(%s/%s)", {Value(role), Value(level)});
        showAwardList(goalVo->items, goalVo->assets);
    } else if (isGroup(Kind::Charge)) {
        // The amount is looked up by recharge type. Without a numeric entry the text shows 0.
        const Value gold = RechargeDailyModel::getInstance().getTypeGoldCfg();
        const Value need =
            gold.isTable() && gold[goalVo->id].isNumber() ? gold[goalVo->id] : Value(0);
        desc = common::tipsFormat(
            "今日累计充值 <div fontcolor=#00ff00>%s</div> <img src='%s' scale=0.35 /> "
            "即可领取以下奖励",
            {need, Value(ingotIcon())});
        // A charge row starts out offering the recharge button, not the grey pick button that
        // status 0 would give it.
        setRewardStatus(-1);
        showAwardList(goalVo->items, Value(), goalVo->ieffect);
    } else {
        desc = config["task_desc"].toText("");
        prog = common::tipsFormat("(%s/%s)", {Value(0), Value(limit)});
        showAwardList(goalVo->items, goalVo->assets);
    }
    lblDesc->setString(desc);
    lblProg->setString(prog);
    // The width is known once the description has been set, so the label is placed after it. A
    // description 200 wide puts the progress at 20 + 200 + 10 = 230.
    lblProg->setPositionX(kDescX + lblDesc->getSize().width + kProgGap);
    // Last, because it overwrites the starting status and, for tasks, the "(0/limit)" text with
    // the model's values.
    checkServerData();
}

// Merges both reward lists into one run of cells, items first and assets after them. Each pair
// holds the id or asset name at 1 and the amount at 2, and pairs of another shape are left out.
void GoalScrollUnit::showAwardList(const Value& items, const Value& assets, const Value& effects) {
    std::vector<std::pair<int64_t, int64_t>> entries;
    if (items.isTable())
        for (const Value& pair : items.elements())
            if (pair[1].isInt()) entries.emplace_back(pair[1].toInt(), pair[2].toInt(0));
    // Assets are listed by name, and this table turns a name into the item code a cell needs.
    // Names it does not know are skipped.
    const Value codes = base::Config::get("AssetsEnToCode");
    if (assets.isTable())
        for (const Value& pair : assets.elements())
            if (const Value code = codes[pair[1]]; pair[1].isText() && code.isInt())
                entries.emplace_back(code.toInt(), pair[2].toInt(0));
    // Cells are kept for reuse. A row going from four rewards to two would otherwise still show
    // the last two, or an old highlight.
    for (const auto& cell : showList) {
        cell->setVisible(false);
        cell->removeItemEffect();
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i >= showList.size()) {
            auto cell = common::AwardItem::New(shared_from_this());
            cell->setScale(kAwardScale);
            cell->setAnchorPoint(0, 0);
            // Cells run to the right from x 20 in steps of 80, so the third one sits at 20 + 160 =
            // 180.
            cell->setPosition(kAwardX + kAwardStep * static_cast<double>(i), kAwardY);
            cell->setSwallowTouches(false);
            cell->addDefaultTip(true);
            cell->getRoot()->setName("award_" + std::to_string(i + 1));
            showList.push_back(std::move(cell));
        }
        const auto& cell = showList[i];
        cell->setVisible(true);
        cell->setData(entries[i].first, entries[i].second);
        // Effects are counted from 1 and follow the position in the merged list, not the item id.
        if (effects.isTable() && isSet(effects[static_cast<int64_t>(i) + 1])) {
            cell->addItemEffect(kHighlight, true);
            cell->setEffectScale(kEffectScale);
        }
    }
}

void GoalScrollUnit::checkServerData() {
    // A row with day 0 keeps the status and text setData gave it.
    if (!goalVo || day == 0) return;
    const GoalModel& model = GoalModel::getInstance();
    if (isTask()) {
        const Value record = model.getGoalData(id);
        // The model has no record for this task yet, so the starting progress and status stay.
        if (!record.isTable()) return;
        lblProg->setString(
            common::tipsFormat("(%s/%s)", {Value(record["finish_num"].toInt(0)), Value(limit)}));
        setRewardStatus(record["reward"].toInt(0));
    } else if (isGroup(Kind::Login)) {
        // No value from the model counts as 0, which shows the grey pick button.
        setRewardStatus(model.getLoginData(day).value_or(0));
    } else if (isGroup(Kind::Level)) {
        setRewardStatus(model.getLevelData(day).value_or(0));
    } else if (isGroup(Kind::Charge)) {
        // A status of 0 becomes -1 here, so the row offers the recharge button.
        const int64_t s = GoalModel::chargeStatus(goalVo->id);
        setRewardStatus(s == 0 ? -1 : s);
    }
}

void GoalScrollUnit::setRewardStatus(int64_t value) {
    status = value;
    // Status -1 asks for a recharge, 0 is not reached and 1 can be claimed. Any other value, such
    // as 2, counts as claimed: no button stays visible and the "got" mark takes their place.
    const bool claimed = value != 0 && value != 1 && value != -1;
    pickBtn->setVisible(false);
    moveBtn->setVisible(false);
    showRechargeBtn(value == -1);
    if (value != -1) redIcon->setVisible(value == 1);
    if (value == 0 && isTask()) {
        moveBtn->setVisible(true);
        // Undoes the grey look an earlier goal may have left on this button, before the checks
        // below grey it again.
        moveBtn->setGrayAndUnClick(false);
        common::setChildUnEnabled(false, moveBtn->getRoot()->shared_from_this());
        // moveTargetName records which answer onMove gives. With an opening level of 30 and a role
        // at 20, the button names the level and a touch explains it.
        if (common::GameData::getInstance().getRoleLev() < needLev) {
            moveBtn->setRichText(common::tipsFormat("%s级开启", {Value(needLev)}));
            moveTargetName = "level";
        } else {
            moveBtn->setBtnLabel("前 往");
            moveTargetName = "target";
        }
        if (GoalModel::getInstance().isOutOfDay(day)) {
            // Greyed in look only: the touch still answers with the reason.
            common::setChildUnEnabled(true, moveBtn->getRoot()->shared_from_this());
            moveBtn->setBtnLableColor(engine::Color4B{255, 255, 255, 255});
        }
    } else if (value == 0) {
        pickBtn->setVisible(true);
        pickBtn->setGrayAndUnClick(true);
    } else if (value == 1) {
        pickBtn->setVisible(true);
        pickBtn->setGrayAndUnClick(false);
    }
    // The mark is made once and kept across repeated claimed statuses. It is removed when the
    // reused row gets a goal that is not claimed.
    if (claimed && !gainFlag) {
        gainFlag = common::createImage(shared_from_this(), common::PathTool::getCommonRes("got"),
                                       kBtnX, kBtnY);
        gainFlag->setName("gainFlag");
    } else if (!claimed && gainFlag) {
        gainFlag->removeFromParent();
        gainFlag.reset();
    }
}

void GoalScrollUnit::showRechargeBtn(bool show) {
    if (!show) {
        if (rechargeBtn) rechargeBtn->setVisible(false);
        return;
    }
    // Made at the first status of -1, since rows that do not ask for a recharge have no use for
    // it.
    if (!rechargeBtn) {
        rechargeBtn = button(shared_from_this(), "rechargeBtn", "btn_2");
        rechargeBtn->setBtnLabel("充值");
        const std::weak_ptr<GoalScrollUnit> weak =
            std::static_pointer_cast<GoalScrollUnit>(shared_from_this());
        rechargeBtn->addTouchEventListener(
            [weak](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (const auto unit = weak.lock(); unit && engine::isLive(unit))
                    common::runMethod({unit, {}}, "GoalScrollUnit.recharge",
                                      [&unit] { unit->onRecharge(); });
            });
    }
    rechargeBtn->setVisible(true);
}

void GoalScrollUnit::onPick() {
    // Repeats the status test, so a touch sends nothing unless the reward can be claimed at that
    // moment.
    if (!goalVo || status != 1) return;
    GoalCtrl& ctrl = GoalCtrl::getInstance();
    if (isTask())
        ctrl.send17113(day, id);
    else if (isGroup(Kind::Login))
        ctrl.send17111(day);
    else if (isGroup(Kind::Level))
        ctrl.send17112(day);
    else if (isGroup(Kind::Charge))
        RechargeDailyCtrl::getInstance().request17101(goalVo->id);
}

void GoalScrollUnit::onMove() {
    if (!goalVo) return;
    // Comes before the end-of-day test, so a row locked by level names the level even when its day
    // is over.
    if (moveTargetName == "level") {
        common::message(common::tipsFormat("角色达到%s级开启", {Value(needLev)}));
        return;
    }
    if (GoalModel::getInstance().isOutOfDay(day)) {
        common::message("该目标完成时间已结束");
        return;
    }
    const Value source = sourceNumber(sourceId);
    const bool opensWindow = SourceConstants::isViewOpenEnabled(source);
    // For a window the router fires CloseOtherPanel itself, once, before it opens the target:
    // the goals window goes on the back stack, and a second firing now would close the target.
    SourceCalculate::clickLinkToFunc(source, {}, {}, {}, !opensWindow);
    // No window took over, so the goals window is closed here, after the link has run.
    if (!opensWindow) GoalCtrl::getInstance().closeGoalPanelII();
}

void GoalScrollUnit::onRecharge() {
    // The other panels are closed before the recharge window opens. In the reverse order the event
    // would reach the window just opened.
    fire(common::CommonBackground::CloseOtherPanel);
    fire(ChongzhiEvent::OPENVIEW, {Value(ChongZhiConst::YUANBAO)});
}

}  // namespace game
