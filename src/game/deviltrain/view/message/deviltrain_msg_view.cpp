/*
 * Builds a page of widgets once, then refills it whenever one of two stage events arrives. Each
 * handler sets type first and then hands its record to setStageOneData or setStageTwoData, which
 * reuse the same pool of cells, restart the countdowns and settle which NPC is selected. That
 * selection, kept in selectBid, and the flags beside it are what onChallenge reads when the button
 * is tapped. Speech bubbles run on a separate timer and draw from star_nums, which is filled by
 * the first stage and emptied by the second. DeleteMe marks the page as deleted and unbinds the
 * events, and late callbacks check for that.
 */
#include "game/deviltrain/view/message/deviltrain_msg_view.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/story_bubble.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/devil_train_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/view/message/deviltrain_guard_item.h"

namespace game {

using engine::Value;

namespace {

// Geometry of the page.
constexpr double kStripX = 10;
constexpr double kStripY = 215;
constexpr double kStripWidth = 840;
constexpr double kStripHeight = 300;
constexpr double kStageOneLeft = 58;
constexpr double kStageTwoLeft = 56;
constexpr double kRuleX = 20;
constexpr double kRuleY = 20;
constexpr double kRuleWidth = 520;
constexpr double kRuleHeight = 150;
// Derived from the strip's bottom edge and a cell's height, so the bubbles follow if either of
// them changes.
constexpr double kBubbleY = kStripY + DeviltrainGuardItem::kHeight - 20;
// Both countdown labels use this one tag. Actions are stopped per node, so stopping the clock of
// one label leaves the other's running.
constexpr int kClockTag = 7101;
constexpr int kBubbleTag = 7102;

void fireCloseOthers() {
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
}

// Every record of the list: the strip scrolls, and the message gate bounds the list.
std::vector<Value> elements(const Value& list) {
    std::vector<Value> out;
    // Value lists count from 1, and entries that are not tables are dropped, so later indexes
    // refer to the filtered list and not to the record's own.
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable()) out.push_back(list[i]);
    return out;
}

// Runs fn every second on the node while it lives.
void everySecond(const engine::NodePtr& node, std::function<void()> fn) {
    // Drops a clock already on the node, so a second call replaces it instead of ticking twice a
    // second. The new one first fires after a full second, which is why callers tick once
    // themselves.
    node->stopActionByTag(kClockTag);
    auto loop = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create(std::move(fn))}));
    loop->setTag(kClockTag);
    node->runAction(loop);
}

void openTeam(int64_t target) {
    base::FeatureLinks::call("TeamCtrl.openView", {Value(3), Value(target)});
}

}  // namespace

// build() is a separate step because it calls shared_from_this() and weak_from_this(), which work
// only once a shared_ptr owns the object; in the constructor they would fail.
std::shared_ptr<DeviltrainMsgView> DeviltrainMsgView::New(const engine::NodePtr& parent) {
    auto view = std::make_shared<DeviltrainMsgView>();
    view->build(parent);
    return view;
}

// Covers a page dropped without DeleteMe. After DeleteMe the handles are already 0 and this does
// nothing.
DeviltrainMsgView::~DeviltrainMsgView() {
    unbind();
}

// Creates every fixed widget with placeholder text, then wires the touches and the events. The
// guard cells are not made here but on demand in cellAt(). A parent that is not live leaves the
// root unattached.
void DeviltrainMsgView::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("msg_view");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);

    // The line breaks stack the characters, so the title reads downwards; the stage setters use
    // the same form.
    title_lbl =
        common::createLabel2(26, 304, {}, 16, kHeight - 20, std::string("资\n格\n赛"), root);
    title_lbl->setAnchorPoint({0, 1});
    title_lbl->setName("stage_title");

    common::createLabel2(20, 302, {}, 70, kHeight - 40, std::string("所属战区:"), root)
        ->setName("zone_caption");
    zone_lbl = common::createLabel2(20, 310, {}, 165, kHeight - 40, std::string(), root);
    zone_lbl->setName("zone");
    zone_btn = common::CustomButton::New(root, common::PathTool::getCommonRes("magnifier"));
    zone_btn->getRoot()->setName("zone_btn");
    // Hidden until showZone() finds a zone, since its place depends on the width of the zone's
    // name.
    zone_btn->setVisible(false);

    time_lbl = common::createLabel2(20, 310, {}, 500, kHeight - 40, std::string(), root);
    time_lbl->setName("less_time");
    time_txt = common::createLabel2(20, 302, {}, 600, kHeight - 40, std::string(), root);
    time_txt->setName("less_time_text");
    c_time_title =
        common::createLabel2(20, 302, {}, 500, kHeight - 70, std::string("本次挑战时间:"), root);
    c_time_title->setName("c_time_title");
    c_time_lbl = common::createLabel2(20, 310, {}, 630, kHeight - 70, std::string(), root);
    c_time_lbl->setName("c_time");
    // The attempt's clock belongs to the second stage and is shown when a record carries a
    // positive end_time2.
    c_time_title->setVisible(false);
    c_time_lbl->setVisible(false);

    common::createImage(root, common::PathTool::getBgRes("deviltrain_bg"), kWidth / 2,
                        kStripY + kStripHeight / 2)
        ->setName("strip_bg");
    guard_scroll = common::createScrollView(kStripWidth, kStripHeight, kStripX, kStripY, root,
                                            engine::ScrollView::Direction::HORIZONTAL);
    guard_scroll->setBounceEnabled(false);
    guard_scroll->setName("guard_strip");

    common::createLabel2(22, 304, {}, kRuleX, kRuleY + kRuleHeight + 8, std::string("规则说明"),
                         root)
        ->setName("rule_title");
    rule_scroll = common::createScrollView(kRuleWidth, kRuleHeight, kRuleX, kRuleY, root);
    rule_scroll->setName("rules");
    rule_lbl = common::createRichLabel(18, 302, {0, 1}, {0, kRuleHeight}, 4, 0, kRuleWidth);
    rule_lbl->setName("rule_text");
    rule_scroll->addChild(rule_lbl);
    common::createImage(root, common::PathTool::getCommonRes("arrow_down"), kRuleX + kRuleWidth / 2,
                        kRuleY - 6)
        ->setName("rule_arrow");

    box_btn = common::CustomButton::New(root, common::PathTool::getCommonRes("box_big"));
    box_btn->setPosition(620, 140);
    box_btn->getRoot()->setName("box_btn");
    common::createLabel2(18, 302, {}, 590, 90, std::string("奖励预览"), root)
        ->setName("box_caption");
    star_lbl = common::createLabel2(18, 310, {}, 670, 130, std::string(), root);
    star_lbl->setName("star_label");
    star_lbl->setVisible(false);

    team_btn = common::createButton2(common::PathTool::getBtnRes("btn_2"), root, 140, 56, 24, 304,
                                     "便捷组队", 560, 20);
    team_btn->getRoot()->setName("team_btn");
    go_btn = common::createButton2(common::PathTool::getBtnRes("btn_1"), root, 140, 56, 24, 304,
                                   "前往挑战", 710, 20);
    go_btn->getRoot()->setName("go_btn");

    // The callbacks below are stored in widgets and a timer that the page itself holds. A strong
    // pointer in them would make a cycle and the page would not be freed.
    const std::weak_ptr<DeviltrainMsgView> weak = weak_from_this();
    // Turns a member function into a touch listener that acts on release only and does nothing
    // once the page is gone.
    const auto on = [weak](void (DeviltrainMsgView::*fn)()) {
        return [weak, fn](engine::Button*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (const auto self = weak.lock()) ((*self).*fn)();
        };
    };
    go_btn->addTouchEventListener(on(&DeviltrainMsgView::onChallenge));
    team_btn->addTouchEventListener(on(&DeviltrainMsgView::onQuickTeam));
    box_btn->addTouchEventListener(on(&DeviltrainMsgView::onRewardBox));
    zone_btn->addTouchEventListener([](engine::Button*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED)
            DevilTrainCtrl::getInstance().openStageView(true);
    });

    auto& bus = services::GlobalEvent::getInstance();
    get_data_evt = bus.Bind(DevilTrainConst::STAGEONE_DATA, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || self->deleted) return;
        // Must precede the setter: updateGuardSelect and selectGuardOnly read type to choose the
        // cell style and how touches are limited.
        self->type = 1;
        self->setStageOneData(a.empty() ? Value() : a[0]);
        // Later stage-one events must not add a second timer. The one made here also keeps firing
        // during stage two, where the empty star_nums makes showNpcBubble return at once.
        if (!self->bubble_evt) {
            self->bubble_evt = true;
            self->bubble_timer = engine::Node::create();
            self->bubble_timer->setName("bubble_timer");
            self->root->addChild(self->bubble_timer);
            auto loop = engine::RepeatForever::create(
                engine::Sequence::create({engine::DelayTime::create(DevilTrainConst::bubblt_time),
                                          engine::CallFunc::create([weak] {
                                              if (const auto s = weak.lock()) s->showNpcBubble();
                                          })}));
            self->bubble_timer->runAction(loop);
        }
    });
    get_data2_evt = bus.Bind(DevilTrainConst::STAGETWO_DATA, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || self->deleted) return;
        self->type = 2;
        self->setStageTwoData(a.empty() ? Value() : a[0]);
    });
}

void DeviltrainMsgView::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    // Zeroing each handle as it is released makes a repeated call harmless, so both DeleteMe and
    // the destructor can use this.
    for (auto* h : {&get_data_evt, &get_data2_evt})
        if (*h) bus.UnBind(std::exchange(*h, 0));
}

// Positions count from 1. The lower bound is tested first because position is unsigned and 0 - 1
// would wrap to a huge index. Hidden spare cells are returned too.
DeviltrainGuardItem* DeviltrainMsgView::cell(size_t position) const {
    return position >= 1 && position <= guard_list.size() ? guard_list[position - 1].get()
                                                          : nullptr;
}

// Grows the pool up to the given position and shows that cell again. With three cells made,
// position 5 creates two more. Position must be at least 1. Cells are reused across events and
// stages, so callers have to reset whatever the other stage may have set.
std::shared_ptr<DeviltrainGuardItem> DeviltrainMsgView::cellAt(size_t position) {
    while (guard_list.size() < position) {
        auto item = DeviltrainGuardItem::New();
        guard_scroll->addChild(item->getRoot());
        guard_list.push_back(std::move(item));
    }
    auto item = guard_list[position - 1];
    item->getRoot()->setVisible(true);
    return item;
}

void DeviltrainMsgView::showZone() {
    const Value zone = config::devilTrainZone(common::GameData::getInstance().getRoleLev());
    zone_lbl->setString(zone.isTable() ? zone["name"].toText("") : std::string());
    zone_btn->setVisible(zone.isTable());
    // Uses the label's width, so it has to come after setString; the button then sits 24 beyond
    // the end of the name.
    zone_btn->setPosition(zone_lbl->getPosition().x + zone_lbl->getContentSize().width + 24,
                          zone_lbl->getPosition().y + 10);
}

// The label hangs from its top left corner, so its y must equal the inner height for the text to
// start at the top. Text 400 high gives an inner height of 400 and y = 400; text shorter than the
// 150 view uses 150.
void DeviltrainMsgView::setRules(const char* markup) {
    rule_lbl->setString(markup);
    const double h = std::max(rule_lbl->getSize().height, kRuleHeight);
    rule_scroll->setInnerContainerSize({kRuleWidth, h});
    rule_lbl->setPosition({0, h});
}

// Replaces the default choice made by the stage setter, so onChallenge goes to the tapped NPC. The
// marks are taken off all cells here.
void DeviltrainMsgView::onCellTouched(int64_t npcId) {
    selectBid = npcId;
    updateGuardSelect();
}

// Redraws the page for the first stage. The order matters: cells are filled in sorted order,
// star_nums is rebuilt in that same order, and only then can the default guard and the bubble be
// chosen by index.
void DeviltrainMsgView::setStageOneData(const Value& record) {
    title_lbl->setString("资\n格\n赛");
    c_time_title->setVisible(false);
    c_time_lbl->setVisible(false);
    // A clock left from stage two would otherwise run out later and set c_time_passed, which makes
    // onChallenge refuse.
    c_time_lbl->stopActionByTag(kClockTag);
    c_time_passed = false;
    const int64_t star = record["star"].toInt(0);
    star_lbl->setVisible(star > 0);
    if (star > 0) star_lbl->setString("(当前最高" + std::to_string(star) + "星)");
    setRules(DevilTrainConst::tips1);
    showZone();

    // In the order of the guards' rows; one the table lacks goes last.
    const Value rows = config::devilTrainFighters(1);
    // The defaults differ on purpose of the comparison: a row without an id reads as 0 and a guard
    // without one as -1, so the two do not match each other.
    const auto place = [&rows](const Value& g) {
        for (int64_t i = 1; i <= rows.size(); ++i)
            if (rows[i][1].toInt(0) == g["mon_bid"].toInt(-1)) return i;
        return rows.size() + 1;
    };
    std::vector<Value> list = elements(record["mon_list"]);
    // The stable sort keeps guards that share a place, such as several missing from the table, in
    // the order they arrived.
    std::stable_sort(list.begin(), list.end(),
                     [&place](const Value& a, const Value& b) { return place(a) < place(b); });

    // Set before setLessTime, because that ticks at once and tickLess reads the text both to show
    // it and to choose the layout.
    time_suffix = "后进入下一阶段";
    setLessTime(record["end_time"].toInt(0));

    // Wide enough for the last guard's cell (its arrows at its right edge), which stands past
    // 245 per guard by the strip's first offset.
    const double last = list.empty()
                            ? 0
                            : kStageOneLeft + kCellStep * static_cast<double>(list.size() - 1) +
                                  DeviltrainGuardItem::kWidth;
    // Four guards need at least 4 * 245 = 980, while one or two fall back to the visible 840, so
    // the inner container is not narrower than the view.
    const double content =
        std::max({kStripWidth, kCellStep * static_cast<double>(list.size()), last});
    guard_scroll->setInnerContainerSize({content, kStripHeight});
    const std::weak_ptr<DeviltrainMsgView> weak = weak_from_this();
    for (size_t i = 1; i <= list.size(); ++i) {
        const auto item = cellAt(i);
        item->setTouchEnabled(true);
        item->setNameTouchEnabled(true);
        // A cell that showed a demon before.
        item->showBoxIcon(false);
        item->showNextArrow(false);
        item->getRoot()->setPosition({kStageOneLeft + kCellStep * static_cast<double>(i - 1), 10});
        item->setData(list[i - 1], 1);
        item->showStar(list[i - 1]["mon_star"].toInt(0));
        item->addTouchCallBack([weak](int64_t npc) {
            if (const auto self = weak.lock()) self->onCellTouched(npc);
        });
    }
    // Cells beyond this list stay in the pool but are hidden, so a shorter list leaves no old
    // guards on screen.
    for (size_t i = list.size() + 1; i <= guard_list.size(); ++i)
        guard_list[i - 1]->getRoot()->setVisible(false);

    // Index i here must match cell i + 1, since showNpcBubble turns the index into a position on
    // the strip.
    star_nums.clear();
    for (const Value& g : list)
        star_nums.push_back(g["mon_star"].toInt(0));

    const bool beaten = std::any_of(list.begin(), list.end(),
                                    [](const Value& g) { return g["my_status"].toInt(0) == 1; });
    // One guard with my_status 1 is enough to end the choosing: no NPC stays selected, and
    // passStatue picks the message onChallenge gives instead.
    if (beaten) {
        updateGuardSelect(false);
        selectBid.reset();
        passStatue = true;
    } else {
        passStatue = false;
        selectBid.reset();
        std::optional<size_t> at;
        if (!list.empty()) {
            // min_element returns the first of equal values, so a tie goes to the leftmost guard:
            // stars 3, 1, 1 select index 1.
            const auto fewest = std::min_element(star_nums.begin(), star_nums.end());
            at = static_cast<size_t>(fewest - star_nums.begin());
            selectBid = list[*at]["mon_bid"].toInt(0);
        }
        // With an empty list at holds no value, which equals no index, so every pooled cell is
        // unselected.
        selectGuardOnly(at, 1);
    }
    // Speaks at once; the repeating timer waits a whole interval before its first bubble.
    showNpcBubble();
}

// Redraws the page for the second stage. The list is reversed before anything uses it, so the
// cells, all_kill_status and updateNextGuard all work on the displayed order, where the record's
// last entry comes first.
void DeviltrainMsgView::setStageTwoData(const Value& record) {
    title_lbl->setString("挑\n战\n赛");
    showZone();
    const int64_t end2 = record["end_time2"].toInt(0);
    if (end2 > 0) {
        c_time_title->setVisible(true);
        // The caption and the position below are restored each time because tickLess2 blanks the
        // one and moves the label onto it when the time runs out.
        c_time_title->setString("本次挑战时间:");
        c_time_lbl->setVisible(true);
        c_time_lbl->setPosition({630, kHeight - 70});
        setLessTime2(end2);
    } else {
        c_time_title->setVisible(false);
        c_time_lbl->setVisible(false);
        c_time_lbl->stopActionByTag(kClockTag);
        // Without an attempt clock nothing else would clear a flag left by an earlier one, and
        // onChallenge would stay blocked.
        c_time_passed = false;
    }
    setRules(DevilTrainConst::tips2);
    std::vector<Value> list = elements(record["mon_list"]);
    std::reverse(list.begin(), list.end());

    time_suffix = "剩余时间:";
    setLessTime(record["end_time"].toInt(0));

    // Three demons need 3 * 245 + 56 = 791 and so keep the 840 minimum; five need 1281 and make
    // the strip scroll.
    const double content =
        std::max(kStripWidth, kCellStep * static_cast<double>(list.size()) + kStageTwoLeft);
    guard_scroll->setInnerContainerSize({content, kStripHeight});
    const std::weak_ptr<DeviltrainMsgView> weak = weak_from_this();
    for (size_t i = 1; i <= list.size(); ++i) {
        const auto item = cellAt(i);
        item->getRoot()->setPosition({kStageTwoLeft + kCellStep * static_cast<double>(i - 1), 10});
        item->getDescLbl()->setString("战胜队伍:");
        // These settings undo what stage one left on a reused cell; stage one does the reverse.
        item->setNameTouchEnabled(false);
        item->setTouchEnabled(false);
        item->showBoxIcon(true);
        item->setData(list[i - 1], 2);
        item->showStar(0);
        item->addTouchCallBack([weak](int64_t npc) {
            if (const auto self = weak.lock()) self->onCellTouched(npc);
        });
        // The arrow points on to a following demon, so the last cell gets none.
        item->showNextArrow(i < list.size());
    }
    for (size_t i = list.size() + 1; i <= guard_list.size(); ++i)
        guard_list[i - 1]->getRoot()->setVisible(false);
    // No taunts over the demons.
    star_nums.clear();
    // Judged by the last demon of the displayed chain alone, and false for an empty list.
    all_kill_status = !list.empty() && list.back()["is_finish"].toInt(0) != 0;
    updateNextGuard(list);
}

// Finds the demon to fight next: the first one if it is unfinished, otherwise the one right after
// a finished run. Flags 1, 1, 0, 0 give index 2. If all are finished, or the list is empty,
// nothing is selected and onChallenge falls through to its messages.
void DeviltrainMsgView::updateNextGuard(const std::vector<Value>& list) {
    // A selection of an earlier answer does not outlive it.
    selectBid.reset();
    const auto finished = [&list](size_t i) { return list[i]["is_finish"].toInt(0) == 1; };
    std::optional<size_t> at;
    if (!list.empty() && !finished(0)) at = 0;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (!finished(i) || finished(i + 1)) continue;
        at = i + 1;
        break;
    }
    selectGuardOnly(at, 2);
    if (!at) return;
    selectBid = list[*at]["mon_bid"].toInt(0);
    // Index 3 starts at 56 + 3 * 245 = 791 in a view 840 wide, so it would be mostly cut off
    // without scrolling.
    if (*at >= 3) guard_scroll->scrollToRight(0.1, false);
}

// The guard chosen is selected and every other cell not, in one pass: a cell chosen again keeps
// its arrow swinging as it was.
void DeviltrainMsgView::selectGuardOnly(std::optional<size_t> at, int style) {
    // Unselected cells get the style of the current stage, whatever style was passed for the
    // selected one.
    const int others = type == 2 ? 2 : 1;
    for (size_t i = 0; i < guard_list.size(); ++i)
        guard_list[i]->setSelectStatus(at == i, at == i ? style : others);
}

// Unselects every pooled cell, hidden ones included. With flag false it also limits touches, in a
// way that depends on the stage; setStageOneData calls it like that only after its loop has
// enabled touch on the cells.
void DeviltrainMsgView::updateGuardSelect(bool flag) {
    const int style = type == 2 ? 2 : 1;
    for (const auto& item : guard_list) {
        item->setSelectStatus(false, style);
        if (flag) continue;
        if (type == 2)
            item->setTouchEnabled(false);
        else
            item->addTouchSpecialStatus();
    }
}

// Restarts the stage countdown. The first tick fills the label without a second's delay, and the
// clock is started only if time is left, so a past or missing end shows the ended text and runs
// nothing.
void DeviltrainMsgView::setLessTime(int64_t endSeconds) {
    less_end = endSeconds;
    time_lbl->stopActionByTag(kClockTag);
    tickLess();
    if (less_end - common::TimeTool::serverNow() > 0) {
        const std::weak_ptr<DeviltrainMsgView> weak = weak_from_this();
        everySecond(time_lbl, [weak] {
            if (const auto self = weak.lock()) self->tickLess();
        });
    }
}

// The time left is recomputed from the server clock at each tick.
void DeviltrainMsgView::tickLess() {
    const int64_t left = less_end - common::TimeTool::serverNow();
    const bool prefix = time_suffix == "剩余时间:";
    if (left > 0) {
        time_lbl->setString(common::TimeTool::GetTimeFormatDayII(left));
        time_txt->setString(time_suffix);
    } else {
        time_lbl->stopActionByTag(kClockTag);
        time_lbl->setString("活动已结束");
        time_txt->setString("");
    }
    // Placed again on every tick because the second label starts 6 after the first one's width,
    // which changes with the text. The stage-two caption goes before the time and the stage-one
    // caption after it. The choice compares the exact text set in setStageTwoData, so both
    // literals must change together.
    const double y = kHeight - 40;
    if (prefix) {
        time_txt->setPosition({480, y});
        time_lbl->setPosition({480 + time_txt->getContentSize().width + 6, y});
    } else {
        time_lbl->setPosition({480, y});
        time_txt->setPosition({480 + time_lbl->getContentSize().width + 6, y});
    }
}

// Works like setLessTime but for the attempt's clock, and its first tick also settles
// c_time_passed before any button can be tapped.
void DeviltrainMsgView::setLessTime2(int64_t endSeconds) {
    less_end2 = endSeconds;
    c_time_lbl->stopActionByTag(kClockTag);
    tickLess2();
    if (less_end2 - common::TimeTool::serverNow() > 0) {
        const std::weak_ptr<DeviltrainMsgView> weak = weak_from_this();
        everySecond(c_time_lbl, [weak] {
            if (const auto self = weak.lock()) self->tickLess2();
        });
    }
}

void DeviltrainMsgView::tickLess2() {
    const int64_t left = less_end2 - common::TimeTool::serverNow();
    if (left > 0) {
        c_time_lbl->setString(common::TimeTool::GetTimeFormatDayII(left));
        c_time_passed = false;
        return;
    }
    c_time_lbl->stopActionByTag(kClockTag);
    c_time_lbl->setString("挑战时间已过");
    c_time_title->setString("");
    // The message takes the place of the blanked caption.
    c_time_lbl->setPosition(c_time_title->getPosition());
    c_time_passed = true;
}

// Checks run from the most general obstacle down: expired attempt, then team, then selection. Each
// one returns, so the role sets off only when all of them pass.
void DeviltrainMsgView::onChallenge() {
    if (c_time_passed) {
        common::message("很遗憾，挑战时间已耗尽，请重新挑战！~");
        return;
    }
    if (!DevilTrainCtrl::getInstance().teamReady(type == 2 ? 14 : 13, true)) return;
    if (selectBid) {
        const Value cell = config::devilTrainFightCell(type == 2 ? 2 : 1, *selectBid);
        // An NPC id without a table row has no destination, so it is logged and the other panels
        // stay open.
        if (!cell.isTable()) {
            engine::logError("devil train: no place for NPC %lld",
                             static_cast<long long>(*selectBid));
            return;
        }
        base::FeatureLinks::call("MissionUtil.gotoTarget",
                                 {Value("NPC"), Value(DevilTrainConst::mapBid), cell[1], cell[2],
                                  Value(), Value(*selectBid)});
        fireCloseOthers();
        return;
    }
    // Reached only with nothing selected; the flags left by the last records decide which reason
    // is given.
    if (passStatue)
        common::message("您已获得资格，无需再挑战~");
    else if (all_kill_status)
        common::message("您已挑战完全部守卫，当前队伍不可再挑战~");
    else
        common::message("没有选中的守卫可挑战~");
}

void DeviltrainMsgView::onQuickTeam() {
    // Sent before the team view is opened, so that this event is already over when the view
    // appears. With no target for the team nothing is opened.
    fireCloseOthers();
    if (const auto target = DevilTrainCtrl::teamTargetByIcon()) openTeam(*target);
}

void DeviltrainMsgView::onRewardBox() {
    if (type == 2)
        DevilTrainCtrl::getInstance().openMsgPreiew(DevilTrainConst::PreViewTabBarName::Guard);
    else
        DevilTrainCtrl::getInstance().openMsgPreiew();
}

// Draws a kind, a line of that kind and then a guard. Kind 1 speaks over a guard with the fewest
// stars, kind 2 over one with the most; with stars 3, 5, 3, 5 that means positions 1 and 3, or 2
// and 4. Neither group can be empty, because the lowest and highest values come from the list
// itself.
void DeviltrainMsgView::showNpcBubble() {
    // minmax_element on an empty list would give an end iterator that must not be read.
    if (star_nums.empty() || deleted) return;
    const auto [lo, hi] = std::minmax_element(star_nums.begin(), star_nums.end());
    std::vector<size_t> fewest, most;
    for (size_t i = 0; i < star_nums.size(); ++i) {
        if (star_nums[i] == *lo) fewest.push_back(i + 1);
        if (star_nums[i] == *hi) most.push_back(i + 1);
    }
    const int64_t kind = std::uniform_int_distribution<int64_t>(1, 2)(rng);
    const Value lines = config::devilTrainBubbles(kind);
    std::string text;
    if (lines.size() > 0) {
        const int64_t n = std::uniform_int_distribution<int64_t>(1, lines.size())(rng);
        text = lines[n].toText("");
    }
    const std::vector<size_t>& among = kind == 1 ? fewest : most;
    const size_t at = among[std::uniform_int_distribution<size_t>(0, among.size() - 1)(rng)];
    // The fourth guard is offset by 3 * 245 = 735, close to the right edge of the page, so its
    // bubble is mirrored.
    showBubble(at == 4, text, 0.5, 0.5, 3, static_cast<double>(at - 1) * kCellStep);
}

void DeviltrainMsgView::showBubble(bool mirror, const std::string& text, double fadeIn,
                                   double fadeOut, double stay, double xOffset) {
    // At most one bubble is kept: a new one removes the old, even in the middle of its fade.
    if (bubble_paopao) bubble_paopao->DeleteMe();
    bubble_paopao = std::make_shared<common::StoryBubble>(root);
    bubble_paopao->getRootWnd()->setName("bubble");
    // Mirrored, the bubble opens to the left of its guard.
    bubble_paopao->setData(text, !mirror);
    // The bubble is a child of the page and not of the strip, so the strip's own x and its scroll
    // position are added to reach the middle of the guard's cell.
    const double anchorX = kStripX + guard_scroll->getInnerContainerPosition().x + kStageOneLeft +
                           xOffset + DeviltrainGuardItem::kWidth / 2;
    const double x = mirror ? anchorX - bubble_paopao->getSize().width : anchorX;
    bubble_paopao->setPosition({x, kBubbleY});
    const auto node = bubble_paopao->getRootWnd();
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(0);
    // The action runs on the bubble's own node; a strong pointer here would keep the bubble alive
    // for as long as the action exists.
    const std::weak_ptr<common::StoryBubble> weakBubble = bubble_paopao;
    auto seq = engine::Sequence::create(
        {engine::FadeIn::create(fadeIn), engine::DelayTime::create(stay),
         engine::FadeOut::create(fadeOut), engine::CallFunc::create([weakBubble] {
             if (const auto b = weakBubble.lock()) b->DeleteMe();
         })});
    seq->setTag(kBubbleTag);
    node->runAction(seq);
}

void DeviltrainMsgView::setVisible(bool visible) {
    if (engine::isLive(root)) root->setVisible(visible);
}

// Runs once, as the flag set first also stops event handlers and bubbles that arrive during or
// after the teardown. Events and the timer are stopped before the cells are released, and the root
// is detached last.
void DeviltrainMsgView::DeleteMe() {
    if (deleted) return;
    deleted = true;
    unbind();
    if (bubble_timer) bubble_timer->stopAllActions();
    if (bubble_paopao) bubble_paopao->DeleteMe();
    bubble_paopao.reset();
    star_nums.clear();
    selectBid.reset();
    passStatue = false;
    c_time_passed = false;
    all_kill_status = false;
    guard_list.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
