/*
 * Shows the side record and the ranking held by GangDungModel and asks GangDungCtrl for fresh
 * data. Bus events lead to onDataUpdate, which picks the waiting or the ranking part by status,
 * and to onRankUpdate, which fills the list; a timer asks for the ranking again. Tabs and panel
 * hang under moving_, so folding, by the arrow or at the start of a fight, shifts one node. The
 * handlers work on nodes made by initView, so ctor calls it before it binds them.
 */
#include "game/dungeon/gang/view/gang_dung_side_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/battle/battle.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_side_ui_unit.h"
#include "game/team/team.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPanelHeight = 290;
constexpr double kTabY = kPanelHeight + 18;

void whenTapped(const std::shared_ptr<engine::Widget>& w, std::function<void()> fn) {
    w->setTouchEnabled(true);
    w->addTouchEventListener(
        [fn = std::move(fn)](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) fn();
        });
}

}  // namespace

void GangDungSideUI::ctor() {
    setName("gang_side");
    initView();
    auto& bus = services::GlobalEvent::getInstance();
    // A strong pointer in these callbacks would keep the bar alive for as long as the bus and the
    // timer hold them, so they lock a weak one on each call.
    const std::weak_ptr<Node> weak = weak_from_this();
    bindings_.push_back(
        bus.Bind(GangDungEvents::SideBarInfo, common::bindAlive(this, [weak, this](const auto&) {
                     if (weak.lock()) onDataUpdate();
                 })));
    bindings_.push_back(
        bus.Bind(GangDungEvents::RANK, common::bindAlive(this, [weak, this](const auto&) {
                     if (weak.lock()) onRankUpdate();
                 })));
    schedule(common::bindAlive(this,
                               [weak, this](double) {
                                   if (weak.lock()) onRankTimer();
                               }),
             kRankRefresh);
    // Undoes what ctor set up: the bus handles are given back, so that no event reaches a disposed
    // bar, the timers stop, and the team list cleans up before its pointer is dropped.
    dispose_call_back = [this] {
        auto& b = services::GlobalEvent::getInstance();
        for (const auto h : bindings_)
            b.UnBind(h);
        bindings_.clear();
        unscheduleAllCallbacks();
        if (teamList_) teamList_->DeleteMe();
        teamList_.reset();
    };
    // Shown in fights: it folds instead.
    setVisible(true);
    // Draws the record that may already be held, then sends the requests; the listeners are bound
    // by now, so an answer announced on the bus is not missed.
    onDataUpdate();
    GangDungCtrl::self().send21112(1, kRankRows);
    GangDungCtrl::self().send21105();
}

void GangDungSideUI::initView() {
    setContentSize({kWidth, kHeight});
    const auto self = shared_from_this();
    moving_ = engine::Node::create();
    moving_->setName("moving");
    addChild(moving_);
    // The arrow is a child of the bar and not of moving_, so it stays in reach when the panel has
    // slid away.
    arrow_ = common::createImage(self, common::PathTool::getFbCommon("fb_arrow"), kWidth - 10,
                                 kHeight - 10);
    arrow_->setName("arrow");
    arrow_->setScaleX(-1);  // mirrored: unfolded
    whenTapped(arrow_, common::bindAlive(this, &GangDungSideUI::moveUiAction));
    // Tabs.
    tab1_ = common::createImage(moving_, common::PathTool::getCommonRes("tab_select"), 70, kTabY);
    tab1_->setName("tab1");
    tab1Title_ = common::createImage(tab1_, common::PathTool::getTxtRes("gang_fb"), 50, 18);
    tab1Title_->setName("tab1_title");
    tab2_ =
        common::createImage(moving_, common::PathTool::getCommonRes("tab_unselect"), 200, kTabY);
    tab2_->setName("tab2");
    common::createImage(tab2_, common::PathTool::getTxtRes("team"), 50, 18);
    whenTapped(tab1_, common::bindAlive(this, [this] { onTabTouched(1); }));
    whenTapped(tab2_, common::bindAlive(this, [this] { onTabTouched(2); }));
    // The panel.
    panel_ = engine::Node::create();
    panel_->setName("panel");
    moving_->addChild(panel_);
    auto bg = common::createImage(panel_, common::PathTool::getBgRes("gang_side_bg"), kWidth / 2,
                                  kPanelHeight / 2);
    bg->setName("panel_bg");
    common::sizeImage(*bg, {kWidth, kPanelHeight});
    waitPart_ = engine::Node::create();
    waitPart_->setName("wait");
    panel_->addChild(waitPart_);
    rule_ = common::createRichLabel(18, 302, {0, 1}, {12, kPanelHeight - 12}, 4, 0, kWidth - 24);
    rule_->setName("rule");
    rule_->setString(GangDungModel::getRuleStr());
    waitPart_->addChild(rule_);
    selectBtn_ = common::CustomButton::New(waitPart_, common::PathTool::getBtnRes("btn1"));
    selectBtn_->setBtnLabel("选择难度");
    selectBtn_->setPosition(kWidth / 2, 35);
    selectBtn_->getRoot()->setName("select_btn");
    selectBtn_->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) GangDungCtrl::self().openSelectPanel(true);
    });
    rankPart_ = engine::Node::create();
    rankPart_->setName("ranking");
    panel_->addChild(rankPart_);
    const double titleY = kPanelHeight - 18;
    for (const auto& [x, text] :
         std::vector<std::pair<double, const char*>>{{30, "排名"}, {130, "玩家名"}, {235, "积分"}})
        common::createLabel(18, {}, {}, x, titleY, std::string(text), rankPart_, 2, {0.5, 0.5});
    common::ScrollVerticalParams params;
    // The list takes 220 units, from y 40 to 260: the 30 above hold the titles, the 40 below the
    // refresh note. At 26 a row, a little over eight rows fit.
    params.size = {GangDungSideUIUnit::kWidth, kPanelHeight - 70};
    params.count = 10;
    params.delay = 0.02;
    params.height = GangDungSideUIUnit::kHeight;
    params.message = "暂无排名数据";
    list_ = common::ScrollVerticalView::create([] { return GangDungSideUIUnit::create(); }, params);
    list_->setName("rank_list");
    list_->setPosition(2, 40);
    rankPart_->addChild(list_);
    common::createLabel(16, {}, {}, kWidth / 2, 20, std::string("数据每20秒刷新一次"), rankPart_, 2,
                        {0.5, 0.5});
    rankPart_->setVisible(false);
    // The own team (tab 2).
    team_ = engine::Node::create();
    team_->setName("team");
    team_->setVisible(false);
    moving_->addChild(team_);
}

void GangDungSideUI::onDataUpdate() {
    if (!engine::isLive(this)) return;
    const GangSideInfo* side = GangDungModel::getInstance().getSideData();
    if (!side) return;
    if (side->status == 1) {
        rankPart_->setVisible(true);
        waitPart_->setVisible(false);
        const int64_t remaining =
            side->relive_time - static_cast<int64_t>(services::GameNet::getInstance().getTime());
        GangDungCtrl::self().showReliveTime(remaining > 0, remaining);
    } else {
        waitPart_->setVisible(true);
        rankPart_->setVisible(false);
    }
    // The texture is loaded only when the status changes. tabStatus starts at 0, which matches the
    // title set by initView, so a first record with status 0 loads nothing.
    if (side->status != tabStatus) {
        tabStatus = side->status;
        tab1Title_->loadTexture(
            common::PathTool::getTxtRes(side->status == 0 ? "gang_fb" : "contrib"));
    }
}

void GangDungSideUI::onRankUpdate() {
    // A ranking that arrives while the team tab is open is not drawn; after a switch back the list
    // waits for the next RANK event.
    if (!engine::isLive(this) || cur_index != 1) return;
    std::vector<GangRankRow> rows = GangDungModel::getInstance().getRankList();
    // Sorts a copy, so the model's list keeps its order. The rows show the number the list gives
    // them and not ord, so the order made here decides the places; equal ord values keep the order
    // they came in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GangRankRow& a, const GangRankRow& b) { return a.ord < b.ord; });
    Value list = Value::table();
    for (const GangRankRow& r : rows) {
        Value e = Value::table();
        e.set("ord", Value(r.ord));
        e.set("rid", Value(r.rid));
        e.set("srv_id", Value(r.srv_id));
        e.set("name", Value(r.name));
        e.set("val", Value(r.val));
        list.append(e);
    }
    list_->initViewByType(list, Value("rank"));
}

// Asks for nothing in fights, on the team tab, without a record or at a status of 0 or less. The
// timer itself keeps running, so requests resume at a later tick.
void GangDungSideUI::onRankTimer() {
    const GangSideInfo* side = GangDungModel::getInstance().getSideData();
    if (Battle::getInstance().inFight() || cur_index != 1 || !side || side->status <= 0) return;
    GangDungCtrl::self().send21112(1, kRankRows);
}

void GangDungSideUI::onTabTouched(int index) {
    // A touch on the tab already open changes nothing here, except that the team tab then opens
    // the team view.
    if (index == cur_index) {
        if (index == 2) base::FeatureLinks::call("TeamCtrl.openTeamView");
        return;
    }
    cur_index = index;
    tab1_->loadTexture(common::PathTool::getCommonRes(index == 1 ? "tab_select" : "tab_unselect"));
    tab2_->loadTexture(common::PathTool::getCommonRes(index == 2 ? "tab_select" : "tab_unselect"));
    panel_->setVisible(index == 1);
    team_->setVisible(index == 2);
    // The own team's list is the team feature's node, made once for this side bar.
    if (index == 2 && !teamList_) {
        teamList_ = SidebarTeamUI::create();
        team_->addChild(teamList_);
        teamList_->checkTeamInfo();
    }
}

void GangDungSideUI::moveUiAction() {
    fold_.toggle(moving_, arrow_, kWidth + 20);
}

// fightOffset_ tells a bar folded by the fight from one the player had folded. Entered at x 0, the
// bar stores 0 and slides away, so afterwards its x is neither 0 nor the stored value and it
// slides back. Entered folded, it stores that x, finds it again after the fight and stays folded.
// A bar opened by hand during the fight is at 0 and is left there.
void GangDungSideUI::onFightChanged() {
    if (!engine::isLive(this)) return;
    fold_.stop(moving_);
    const double offset = moving_->getPositionX();
    if (Battle::getInstance().inFight()) {
        fightOffset_ = offset;
        if (offset == 0) fold_.slideTo(moving_, arrow_, kWidth + 20, true);
    } else if (offset != fightOffset_ && offset != 0) {
        fold_.slideTo(moving_, arrow_, kWidth + 20, false);
    }
}

}  // namespace game
