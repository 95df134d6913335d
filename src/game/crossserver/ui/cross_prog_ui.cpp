/*
 * Draws the progress page: four steps with their bars, the servers of the chosen step, its
 * features and its awards. build creates the nodes and asks for the step lists; when they arrive,
 * onStepUpdate picks a step and selectStep fills the page from CrossModel. Server rows then appear
 * one by one on a timer, with initRank, addNext and onScrollBottom sharing next_pos, load_limit,
 * loading and serial. A full-size overlay takes the place of the list at the start and at step 4.
 */
#include "game/crossserver/ui/cross_prog_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/crossserver/cross_ctrl.h"
#include "game/crossserver/ui/cross_prog_consts.h"
#include "game/crossserver/ui/prog_unit.h"
#include "game/game_events.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kHeaderX = 200;
constexpr double kHeaderWidth = 400;
constexpr double kHeaderHeight = 40;
constexpr double kHeaderWordX = 60;
constexpr double kHeaderNumX = 120;
constexpr double kHeaderSpacing = 3;
using cross_prog::kDigitAtlas;
using cross_prog::kDigitStart;
constexpr double kStepX[4] = {321, 541, 760, 967};
constexpr double kStepY = 470;
constexpr double kFunX = 556;
constexpr double kFunGap = 114;
constexpr double kFunY = 57;

std::string crossRes(const std::string& name) {
    return PathTool::getImage("crossserver", name);
}

using cross_prog::awardList;

// The mission counts as held when the link answers with a table; another answer means it is not
// held.
bool holdsLeadMission() {
    return base::FeatureLinks::call("MissionCtrl.getMissionByBid",
                                    {Value(CrossModel::getLeadMisBid())})
        .isTable();
}

}  // namespace

// Creation takes two steps because build uses shared_from_this, which works once a shared_ptr owns
// the object and so not inside the constructor.
std::shared_ptr<CrossProgUI> CrossProgUI::New(engine::Size size) {
    auto page = std::make_shared<CrossProgUI>();
    page->build(size);
    return page;
}

void CrossProgUI::build(engine::Size size) {
    root = engine::Layout::create();
    root->setName("cross_prog_ui");
    root->setContentSize(size);
    common::keepAliveWith(root, shared_from_this());
    const std::weak_ptr<CrossProgUI> weak = weak_from_this();
    // The row delays run on a node of their own, so stopAllActions in initRank and DeleteMe
    // cancels them without touching other actions on the page.
    timer = engine::Node::create();
    timer->setName("row_timer");
    root->addChild(timer);

    page_bg = common::createLayout(root, 0, 0, size);
    page_bg->setName("page_bg");
    auto reward = common::createImage(page_bg, PathTool::getTxtRes("jcjl"), 120, 380);
    reward->setName("reward_btn");
    reward->setTouchEnabled(true);
    reward->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->onRewardTouch(w->getTouchBeganPosition());
    });
    common::createImage(page_bg, crossRes("left_bg"), 150, 150)->setName("left_bg");
    common::createImage(page_bg, PathTool::getTxtRes("sjjc"), 420, 400);
    desc = common::createRichLabel(19, 302, {0, 1}, {400, 385}, 0, 0, 500);
    desc->setName("step_desc");
    page_bg->addChild(desc);
    scroll = common::createScrollView(kListWidth, kListHeight, 400, 100, page_bg);
    scroll->setName("server_list");
    scroll->setClippingEnabled(true);
    scroll->setBounceEnabled(true);
    // Both ways of reaching the end count, and onScrollBottom copes with several such events in a
    // row.
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        if (t != engine::ScrollView::EventType::SCROLL_TO_BOTTOM &&
            t != engine::ScrollView::EventType::BOUNCE_BOTTOM)
            return;
        if (auto self = weak.lock()) self->onScrollBottom();
    });
    // The rows hang from the list's top edge, each placed once: a longer list moves the edge.
    rows_top = engine::Node::create();
    rows_top->setName("server_rows");
    scroll->addChild(rows_top);
    common::createImage(page_bg, PathTool::getTxtRes("kqgn"), 450, kFunY);

    // The overlay lies between the page background and the top layer.
    overlay = common::createLayout(root, 0, 0, size);
    overlay->setName("overlay");
    overlay->setBackGroundImage(crossRes("show"));
    overlay->setVisible(false);
    overlay_begin = common::createImage(overlay, PathTool::getTxtRes("csword"), size.width / 2,
                                        size.height / 2 - 194);
    overlay_begin->setName("csword");
    overlay_end = common::createImage(overlay, PathTool::getTxtRes("srv_merge"), size.width / 2,
                                      size.height / 2);
    overlay_end->setName("srv_merge");
    auto go = common::createButton(overlay, "", size.width - 120, 50, engine::Size{207, 63},
                                   crossRes("fest_btn"));
    go->setImageLabel(PathTool::getTxtRes("qwtx"));
    go->getRoot()->setName("lead_btn");
    go->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        // The mission is looked up again at the touch, as it may have changed since the overlay
        // was shown. The window closes whether or not there is a mission to go to.
        const Value mission = base::FeatureLinks::call("MissionCtrl.getMissionByBid",
                                                       {Value(CrossModel::getLeadMisBid())});
        if (mission.isTable()) base::FeatureLinks::call("MissionUtil.missionGoto", {mission});
        CrossCtrl::getInstance().openProgPanel(false);
    });
    overlay_btn = go->getRoot()->shared_from_this();

    top_layer = common::createLayout(root, 0, 0, size);
    top_layer->setName("top_layer");
    auto header = common::createLayout(top_layer, kHeaderX, size.height - kHeaderHeight,
                                       engine::Size{kHeaderWidth, kHeaderHeight}, {}, {}, true);
    header->setName("header");
    header->setBackGroundImage(PathTool::getBgRes("bg_jianbian15"));
    header->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::BEGAN) return;
        if (auto self = weak.lock()) self->onHeaderTouch(w->getTouchBeganPosition());
    });
    common::createImage(header, PathTool::getTxtRes("server_jcz"), kHeaderWordX, kHeaderHeight / 2)
        ->setName("server_jcz");
    const engine::Size glyph = common::getNumberSize(kDigitAtlas);
    const auto digits = [&](const char* name) {
        auto atlas = engine::TextAtlas::create("0", PathTool::getNumberRes(kDigitAtlas),
                                               static_cast<int>(glyph.width),
                                               static_cast<int>(glyph.height), kDigitStart);
        atlas->setName(name);
        // Anchored at the left edge, because layoutHeader places the numbers by their left ends
        // and adds their widths.
        atlas->setAnchorPoint({0, 0.5});
        header->addChild(atlas);
        return atlas;
    };
    val_label = digits("val");
    gap_image = common::createImage(header, crossRes("gap"), 0, kHeaderHeight / 2, {0, 0.5});
    gap_image->setName("gap");
    tar_label = digits("tar_val");
    layoutHeader();
    auto help = common::createImage(top_layer, PathTool::getCommonRes("tanhao2"), size.width - 40,
                                    size.height - 20);
    help->setName("help_btn");
    help->setScale(0.8);
    help->setTouchEnabled(true);
    help->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::BEGAN) return;
        if (auto self = weak.lock()) self->onHelpTouch(w->getTouchBeganPosition());
    });
    common::createImage(top_layer, crossRes("prog_bg"), size.width / 2 + 100, kStepY);
    for (int i = 3; i >= 0; --i) {
        // The anchor is the right edge, so each bar ends 15 past the middle of its step: at 336
        // for the first and 982 for the last.
        auto fill = common::createImage(top_layer, crossRes("fill"), kStepX[i] + 15, kStepY,
                                        engine::Vec2{1, 0.5}, false, 4 - i);
        fill->setName("fill" + std::to_string(i + 1));
        fill->setVisible(false);
        fills[i] = fill;
    }
    for (int i = 0; i < 4; ++i) {
        common::createImage(top_layer, PathTool::getTxtRes("server_prog" + std::to_string(i + 1)),
                            kStepX[i], kStepY, {0.5, 0.5}, false, 10);
        auto area = common::createLayout(top_layer, kStepX[i], kStepY, engine::Size{100, 70}, 0.5,
                                         0.5, true, 11);
        area->setName("step" + std::to_string(i + 1));
        const int64_t step = i + 1;
        common::handleTouchEnded(area, [weak, step](engine::Widget*) {
            // Without force, touching the step that is already chosen does not rebuild its list.
            if (auto self = weak.lock()) self->selectStep(step, false);
        });
    }
    marker = common::createImage(top_layer, crossRes("select"), kStepX[0], kStepY, {0.5, 0.5},
                                 false, 12);
    marker->setName("select");

    // The page hears "step" by itself to renew numbers and bars. "prog" comes through the window's
    // onDataUpdate instead.
    step_event = services::GlobalEvent::getInstance().Bind(
        CrossServerEvent::STEP_UPDATE, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (self && !a.empty() && a[0].toText() == "step") self->onProgUpdate();
        });
    // -1 stands for no step chosen yet; onRewardTouch ignores touches until selectStep has
    // accepted one.
    select_step = -1;
    // Shows a record that is already held without waiting for a message. The request follows last,
    // when the nodes and the binding its answer needs are in place.
    onProgUpdate();
    CrossCtrl::getInstance().send18402();
}

// Without a record the header keeps what it shows, which is 0 and 0 after build.
void CrossProgUI::onProgUpdate() {
    const Value& prog = CrossModel::getInstance().getProgData();
    if (!prog.isTable()) return;
    val_label->setString(prog["val"].toText("0"));
    tar_label->setString(prog["tar_val"].toText("0"));
    // New digits change the widths, so the gap image and the second number have to be placed
    // again.
    layoutHeader();
    const int64_t step = prog["step"].toInt(0);
    // Bars fill up to and including the current step: at step 2 the first two show, and a missing
    // step reads as 0 and shows none.
    for (int i = 0; i < 4; ++i)
        fills[i]->setVisible(i + 1 <= step);
}

void CrossProgUI::layoutHeader() {
    // The two numbers and the gap image between them, 3 apart, after the word image.
    double x = kHeaderNumX;
    // Order in this list is order on screen. If the first number is 40 wide, the gap image starts
    // at 120 + 40 + 3 = 163.
    for (const engine::NodePtr& n :
         {engine::NodePtr(val_label), engine::NodePtr(gap_image), engine::NodePtr(tar_label)}) {
        n->setPosition({x, kHeaderHeight / 2});
        x += base::shownSize(*n).width + kHeaderSpacing;
    }
}

// The first call after the page is built ignores its argument: it chooses step 1 with the begin
// overlay if the lead mission is held, and the top step otherwise. Later calls show the given step
// or, without one, the current step.
void CrossProgUI::onStepUpdate(std::optional<int64_t> step) {
    const CrossModel& model = CrossModel::getInstance();
    if (!firstOpen) {
        firstOpen = true;
        const int64_t top = model.getTopStep();
        if (holdsLeadMission()) {
            selectStep(1, true);
            // Has to follow selectStep, which ends by hiding the overlay for step 1.
            showImage(true, "begin");
            return;
        }
        selectStep(top, true);
        return;
    }
    // Forced, because the list may have new contents even when the step is the one already shown.
    selectStep(step.value_or(model.getCurStep()), true);
}

// Switches the page to a step. A step without a list changes nothing, so the marker, the rows and
// select_step keep matching each other.
void CrossProgUI::selectStep(int64_t step, bool force) {
    if (step == 0) step = 1;
    const CrossModel& model = CrossModel::getInstance();
    const auto* list = model.getStepData(step);
    if (!list) return;
    if (!force && step == select_step) return;
    select_step = step;
    // Guards the array index: step 3 gives kStepX[2] = 760, and a number outside 1 to 4 puts the
    // marker at the first step.
    const int64_t at = step >= 1 && step <= 4 ? step : 1;
    marker->setPositionX(kStepX[at - 1]);
    const Value row = model.getCurMergConf(step);
    if (row.isTable()) desc->setString(row["desc"].toText());
    if (step < 4) {
        page_bg->setVisible(true);
        // The page works on a copy, since rows are still being added after this call returns and a
        // new 18402 may change the model's lists meanwhile.
        entries = *list;
        initRank();
        showFuns(step);
    } else {
        page_bg->setVisible(false);
    }
    // Step 4 covers the page with the end picture. Steps 1 to 3 take away an overlay left from
    // before, the begin one included.
    showImage(step == 4, "end");
}

// The overlay and the page background exclude each other, so each call sets both. The button
// belongs to the begin picture and stays hidden with the end one.
void CrossProgUI::showImage(bool show, const std::string& kind) {
    overlay->setVisible(show);
    if (!show) {
        page_bg->setVisible(true);
        return;
    }
    overlay_begin->setVisible(kind == "begin");
    overlay_end->setVisible(kind == "end");
    overlay_btn->setVisible(kind == "begin");
    page_bg->setVisible(false);
}

// Restarts the list for new entries. Rows in use are hidden and moved to the pool for addNext to
// take again, which saves building them anew for each step.
void CrossProgUI::initRank() {
    timer->stopAllActions();
    // A second guard beside stopping the timer: a callback that carries the old serial returns
    // without adding a row.
    ++serial;
    loading = false;
    for (const auto& unit : shown) {
        unit->getRoot()->setVisible(false);
        pool.push_back(unit);
    }
    shown.clear();
    next_pos = 1;
    load_limit = 5;
    addNext();
}

// Adds one row after a short delay and then calls itself for the next, so a long list is spread
// over time.
void CrossProgUI::addNext() {
    const auto n = static_cast<int64_t>(entries.size());
    // next_pos counts from 1 and the limit is passed by one: a limit of 5 loads six rows. With 12
    // servers the first run stops at next_pos 7, a scroll raises the limit to 10 and loads rows 7
    // to 11, and another brings row 12.
    if (next_pos > load_limit + 1 || next_pos > n) {
        loading = false;
        return;
    }
    loading = true;
    const std::weak_ptr<CrossProgUI> weak = weak_from_this();
    const int64_t mine = serial;
    timer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kAddDelay), engine::CallFunc::create([weak, mine] {
             auto self = weak.lock();
             if (!self || self->serial != mine) return;
             std::shared_ptr<ProgUnit> unit;
             if (!self->pool.empty()) {
                 unit = self->pool.back();
                 self->pool.pop_back();
                 unit->getRoot()->setVisible(true);
             } else {
                 unit = ProgUnit::New(self->rows_top);
             }
             // The index is within range: addNext checked next_pos before the delay, and
             // selectStep follows a change of entries with initRank, whose new serial stops this
             // callback.
             const auto& e = self->entries[static_cast<size_t>(self->next_pos - 1)];
             unit->onDataUpdate(e.data, e.no, self->select_step);
             self->shown.push_back(unit);
             const auto i = static_cast<double>(self->shown.size());
             // Rows are placed by their lower edge below rows_top, so i counts from 1 with the new
             // row included. The third row lies three heights and two gaps down.
             unit->getRoot()->setPosition({2, -(ProgUnit::kHeight * i + kRowGap * (i - 1))});
             self->adjust();
             ++self->next_pos;
             // Comes after next_pos has moved on; before that it would schedule the same server
             // again.
             self->addNext();
         })}));
}

// Raises the limit by five when the end of the list is reached, and does nothing when no row is
// shown yet or every server has been added.
void CrossProgUI::onScrollBottom() {
    const auto n = static_cast<int64_t>(entries.size());
    if (shown.empty() || next_pos > n) return;
    if (loading) {
        // Rows are still coming, so a higher limit is enough and a second addNext would start a
        // parallel chain. The test caps repeated events: at next_pos 3 a limit of 5 becomes 10,
        // and 10 is no longer below 9.
        if (load_limit < next_pos + 6) load_limit += 5;
        return;
    }
    load_limit += 5;
    addNext();
}

// The height is at least that of the view, so a short list still hangs from the top. rows_top
// moves to the new top edge and carries the rows with it, which keeps their own positions valid.
void CrossProgUI::adjust() {
    const auto n = static_cast<double>(shown.size());
    const double h = std::max(ProgUnit::kHeight * n + kRowGap * (n - 1), kListHeight);
    scroll->setInnerContainerSize({kListWidth, h});
    rows_top->setPosition({0, h});
}

void CrossProgUI::showFuns(int64_t step) {
    // Buttons are kept by id across steps, so those of the previous step are hidden first; a step
    // without features leaves them all hidden.
    for (auto& [id, btn] : fun_btns)
        btn->setVisible(false);
    const auto* funs = CrossModel::getInstance().getStepFuns(step);
    if (!funs) return;
    int k = 0;
    for (const Value& row : *funs) {
        const int64_t id = row["id"].toInt(0);
        // A new id gets an empty entry here, which the next test fills; a known id reuses its
        // button, whose picture depends on the id alone.
        auto& btn = fun_btns[id];
        if (!btn) {
            btn = common::createButton(page_bg, "", 0, 0, engine::Size{100, 100},
                                       crossRes(std::to_string(id)));
            btn->getRoot()->setName("fun" + std::to_string(id));
        }
        const bool open = row["is_open"].toInt(0) == 1;
        btn->setVisible(true);
        // Features stand in table order, 114 apart: 556, 670, 784.
        btn->setPosition(kFunX + kFunGap * k, kFunY);
        btn->setImageLabel(open ? "" : PathTool::getTxtRes("unopen"));
        btn->setChildUnEnabled(!open, btn->getRoot());
        // Set on each pass, because the lambda holds a copy of open and the same feature may be
        // closed in one step and open in another.
        btn->addTouchEventListener([id, open](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (open)
                CrossCtrl::getInstance().openTarget(id);
            else
                common::message2("玩法未开放，敬请留意！");
        });
        ++k;
    }
}

void CrossProgUI::onRewardTouch(const engine::Vec2& at) {
    if (select_step < 1) return;
    // The request goes out first and does not depend on the award table; without items just the
    // tip is left out.
    CrossCtrl::getInstance().send18403(select_step);
    const Value row = CrossModel::getInstance().getCurMergConf(select_step);
    const Value& items = row["items"];
    if (!items.isTable() || items.size() == 0) return;
    common::CommonTipsManager::getInstance().showCrossAwardTips(
        awardList(items), Value(row["name"].toText() + "奖励"), at, 6);
}

void CrossProgUI::onHelpTouch(const engine::Vec2& at) {
    const std::string text =
        "1.跨服时空暂时分为4个阶段，激活每个阶段需要一定数量的进程值。\n"
        "2.进程值可通过完成世界进程的每个条件获得。\n"
        "3.需要跨服时空的各服都达到进程值要求，才能激活跨服阶段。\n"
        "4.进程阶段越高，可开启的跨服玩法就越多。\n"
        "5.开启跨服时空的每个阶段都可获得丰富的奖励。";
    common::CommonTipsManager::getInstance().showCommonTipsII(text, at, 20, 5);
}

// Describes the current step of the group, which need not be the one selected on the page.
void CrossProgUI::onHeaderTouch(const engine::Vec2& at) {
    const CrossModel& model = CrossModel::getInstance();
    const Value& prog = model.getProgData();
    if (!prog.isTable()) return;
    int64_t step = model.getCurStep();
    // A step of 0 or less is described as the first. From step 4 on no tip is shown.
    if (step <= 0) step = 1;
    if (step >= 4) return;
    const Value row = model.getCurMergConf(step);
    const std::string name = row["name"].toText();
    std::string text = name + "\n";
    text += "需要进程值：<div fontcolor=#00ff00>" + prog["tar_val"].toText("0") + "</div>\n";
    text += common::tipsFormat("各服完成世界进程即可激活%s", {Value(name)}) + "\n\n";
    // The heading is added along with its features, so a step without any ends after the
    // activation line.
    if (const auto* funs = model.getStepFuns(step); funs && !funs->empty()) {
        text += "可开启的功能：";
        for (const Value& f : *funs)
            text += "\n<div fontcolor=#00ff00>" + f["name"].toText() + "</div>";
    }
    common::CommonTipsManager::getInstance().showCommonTipsII(text, at, 20, 5);
}

// Ends what could still call into the page: first the event binding, then the row timer.
void CrossProgUI::DeleteMe() {
    if (step_event) services::GlobalEvent::getInstance().UnBind(step_event);
    step_event = 0;
    if (timer) timer->stopAllActions();
    // Makes a row callback that can still lock the page return early, as in initRank.
    ++serial;
    if (root) root->removeFromParent();
}

}  // namespace game
