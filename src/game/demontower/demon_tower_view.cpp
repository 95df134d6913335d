/*
 * Builds the tower window and drives it from a chosen tab down to a chosen floor. A tab change
 * stores the tower, refills the floor cells and shows the cached pass record or asks the server
 * for one; the record then picks a floor, and selecting it sends further requests and redraws the
 * details. Answers come back as bus events, bound on opening and released on closing. In a team
 * the leader's choices are also sent out as commands, and fromCommand keeps a received command
 * from being sent again. The current tower index, the selected cell and the cached records are the
 * state these steps share, so their order matters.
 */
#include "game/demontower/demon_tower_view.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tab_select_bar.h"
#include "common/team_match_choice.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/dungeon_tables.h"
#include "config/dungeon_tower_tables.h"
#include "config/item_table.h"
#include "config/world_table_support.h"
#include "engine/widgets/button.h"
#include "game/battle/battle.h"
#include "game/demontower/demon_tower_const.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_level.h"
#include "game/demontower/demon_tower_mon_form.h"
#include "game/demontower/demon_tower_rank_ui.h"
#include "game/demontower/demon_tower_reward_ui.h"
#include "game/demontower/demon_tower_team_form.h"
#include "game/form/form_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

// The tab size also places the guide mark, which createTabBar puts at (kTabW, kTabH) on its tab.
constexpr double kTabW = 150;
constexpr double kTabH = 48;
constexpr double kTowerListW = 400;
constexpr double kTowerDropStep = 85;
constexpr double kPanelY = 200;
constexpr int64_t kPurpose = 5;
// The number of challenges of a floor that still give items; updateInfo subtracts the floor's
// count from it.
constexpr int64_t kDropChances = 2;
constexpr const char* kGuide = "linglongTower";
constexpr const char* kNotLeader = "你不是队长";
constexpr const char* kHelp[] = {
    "1.副本难度较大，建议组队前往", "2.击败每一层BOSS，即可获得翻牌奖励",
    "3.镇妖塔掉落炼神石，用于提升装备品质", "4.每层BOSS每天只有前2次挑战可获得炼神石"};

DemonTowerCtrl& ctrl() {
    return DemonTowerCtrl::self();
}

bool onFb() {
    return SceneModel::getInstance().getIsOnFB();
}

bool inTeam() {
    return TeamCtrl::getInstance().isMyselfOnTeam();
}

bool leads() {
    return TeamCtrl::getInstance().isLeader();
}

// The window's scale: a screen narrower than the design's shrinks it, a wider one widens it.
double windowScale() {
    // A rate that is zero or negative counts as 1, so screenSize never divides by zero.
    const double rate = common::GlobalConstants::getInstance().SCALE_RATE;
    return rate > 0 ? std::min(rate, 1.0) : 1;
}

// The window's own size: drawn at its scale it fills the visible area, so a narrow screen gets
// the design width and more height, a wide one its whole width at the design height.
engine::Size screenSize() {
    const auto& g = common::GlobalConstants::getInstance();
    const double k = windowScale();
    const double width = g.VISIBLE_WIDTH > 0 ? g.VISIBLE_WIDTH : g.SCREEN_WIDTH;
    // With a rate of 0.8, a visible width of 1024 and a height of 720 the window is 1280 by 900,
    // which is 1024 by 720 again once drawn at 0.8.
    return {width / k, g.SCREEN_HEIGHT / k};
}

// The level range of the team matching: ten below (not below 0 nor the tower's opening level)
// to ten above the role's.
std::pair<int64_t, int64_t> levelRange() {
    const int64_t lev = common::GameData::getInstance().getRoleVo()["lev"].toInt(1);
    const int64_t open = base::Config::get("DestinationType")[5]["open_lev"].toInt(0);
    // A level 45 role and an opening level of 40 give 40 to 55, because 45 - 10 = 35 lies under
    // the opening level. The upper end has no cap here.
    return {std::max<int64_t>({lev - 10, 0, open}), lev + 10};
}

std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* label,
                                             const char* name, double x, double y) {
    auto btn =
        common::createButton2(PathTool::getBtnRes("btn1"), parent, 150, 56, 24, 304, label, x, y);
    btn->getRoot()->setName(name);
    return btn;
}

}  // namespace

DemonTowerView::DemonTowerView() {
    is_full_screen = true;
}

DemonTowerView::~DemonTowerView() = default;

// ---- building

void DemonTowerView::createRootWnd() {
    const engine::Size size = screenSize();
    auto root = engine::Layout::create();
    root->setName("DemonTowerView");
    root->setContentSize(size);
    root->setTouchEnabled(true);  // swallows, and no touch outside closes it
    root->setScale(windowScale());
    root_wnd = root;
    // The picture, the dimming layer and the content are added in this order so that each is drawn
    // over the one before. The picture's path is empty until changeView knows the tower.
    big_bg = common::createImage(root, "", size.width / 2, size.height / 2);
    big_bg->setName("big_bg");
    big_bg->setScale(1.12);
    auto dim = common::createLayout(root, 0, 0, size);
    common::showLayoutRect(dim, 100);
    content = common::createLayout(root, 0, 0, size);
    content->setName("content");
    title_label = common::createLabel2(24, 302, {}, 140, size.height - 45,
                                       std::string("镇妖塔-第一层"), content);
    title_label->setName("title_label");
    createTabBar();
    createTowerList();
    // Both line-ups are made before the first floor can be selected, since updateInfo uses
    // mon_form without a null check.
    team_form = DemonTowerTeamForm::New(content);
    team_form->setPosition(30, kPanelY);
    mon_form = DemonTowerMonForm::New(content);
    mon_form->setPosition(30 + DemonTowerTeamForm::WIDTH + 10, kPanelY);
    createReward();
    createBtn();
    // The anchor (1, 0) puts the line's position at its bottom right corner. updateLinePos relies
    // on this: the lower end stays fixed while the height and the vertical flip change.
    line = common::createImage(content, PathTool::getDemonTowerRes("line"),
                               size.width - kTowerListW - 10, kPanelY + 180, {1, 0});
    line->setName("line");
    line->setVisible(false);
}

void DemonTowerView::createTabBar() {
    std::vector<common::TabEntry> tabs;
    for (int64_t i = 1; i <= DemonTowerConst::kTowers; ++i) {
        common::TabEntry e;
        e.select_path = PathTool::getBtnRes("tab_select");
        e.unselect_path = PathTool::getBtnRes("tab_unselect");
        e.width = kTabW;
        e.height = kTabH;
        e.label = DemonTowerConst::Name[static_cast<size_t>(i - 1)];
        // The tab's name is its tower number counted from 1, which is what openTower looks up; the
        // Name array counts from 0.
        e.name = Value(i);
        tabs.push_back(std::move(e));
    }
    const engine::Size size = screenSize();
    tabBar = common::TabSelectBar::New(content, common::TabSelectBarDirection::horizontal, 5,
                                       std::move(tabs));
    tabBar->setTitleSize(21);
    tabBar->setPosition(360, size.height - 60);
    // Set after the build: the first tab is marked, no tower is shown yet.
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    tabBar->setChangeItemByIndex([weak](int i) {
        const auto self = weak.lock();
        if (!self) return;
        // The first choice of the marked tab reports the guide step as used and takes the mark
        // away. Clearing showCircle keeps later choices from reporting it again.
        if (i == DemonTowerConst::Tab::LingLong && self->showCircle) {
            FeatureLinks::call("GuiderCtrl.setStepUsed", {Value(kGuide)});
            if (self->tip_mark) self->tip_mark->removeFromParent();
            self->tip_mark.reset();
            self->showCircle = false;
        }
        self->changeTabBarIndex(i);
    });
    const int64_t lev = common::GameData::getInstance().getRoleVo()["lev"].toInt(1);
    // The level test comes first, so the guide controller is asked only for roles of level 55 to
    // 57.
    showCircle =
        lev >= 55 && lev <= 57 &&
        !FeatureLinks::call("GuiderCtrl.judgeIsUsed", {Value(kGuide), Value(true)}).truthy();
    if (const auto tab = tabBar->getBtnByIndex(DemonTowerConst::Tab::LingLong); tab && showCircle) {
        tip_mark =
            common::createImage(tab->getRoot(), PathTool::getCommonRes("tishi"), kTabW, kTabH);
        tip_mark->setName("tip_mark");
    }
    auto help = common::CustomButton::New(content, PathTool::getCommonRes("tanhao"));
    help->setPosition(320, size.height - 36);
    help->getRoot()->setName("help_btn");
    help->addTouchEventListener([](engine::Button* sender, common::CustomButton::TouchType t) {
        auto& tips = common::CommonTipsManager::getInstance();
        // The tips stay open while the finger is held down: a move changes nothing, and an end or
        // a cancel hides them.
        if (t == common::CustomButton::TouchType::BEGAN) {
            std::string text;
            for (const char* l : kHelp) {
                if (!text.empty()) text += "\n";
                text += l;
            }
            // At the touch point.
            const engine::Vec2 at = sender ? sender->getTouchBeganPosition() : engine::Vec2{};
            tips.showCommonTipsII(text, at, 20, 5);
        } else if (t != common::CustomButton::TouchType::MOVED) {
            tips.hideTips();
        }
    });
    auto back = common::CustomButton::New(content, PathTool::getBtnRes("close"));
    back->setPosition(size.width - 40, size.height - 40);
    back->getRoot()->setName("back_btn");
    // Over the floor list made after it, which reaches the window's top right corner.
    back->getRoot()->setLocalZOrder(1);
    back->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    });
}

void DemonTowerView::createTowerList() {
    const engine::Size size = screenSize();
    tower_list =
        common::createScrollView(kTowerListW, size.height, size.width - kTowerListW, 0, content);
    tower_list->setName("tower_list");
    tower_list->setBounceEnabled(false);
    const int64_t floors = config::towerFloorCount();
    // The floors overlap, each cell taller than the step: the content reaches the top floor's
    // own top, so a drag brings the whole of it into view.
    const double inner = kFloorStep * static_cast<double>(floors) + kTowerBase +
                         (floors > 0 ? std::max(0.0, DemonTowerLevel::HEIGHT - kFloorStep) : 0.0);
    // The inner height is never less than the list's own height, even when the floor table is
    // empty.
    tower_list->setInnerContainerSize({kTowerListW, std::max(inner, size.height)});
    const engine::NodePtr box = tower_list->getInnerContainer();
    auto tower = common::createImage(box, PathTool::getDemonTowerRes("bg_ta1"), kTowerListW / 2, 0,
                                     {0.5, 0});
    tower->setName("tower_bg");
    name_plate = common::createImage(box, "", kTowerListW / 2, 40);
    name_plate->setName("name_plate");
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    for (int64_t f = 1; f <= floors; ++f) {
        auto cell = DemonTowerLevel::New(box);
        cell->setAnchorPoint(0.5, 0);
        // Floors are stacked upwards with floor 1 lowest, so the list is moved to its bottom after
        // the loop.
        cell->setPosition(kTowerListW / 2, kTowerBase + kFloorStep * static_cast<double>(f - 1));
        cell->getRootWnd()->setName("floor_" + std::to_string(f));
        // The cell stores this callback, so a strong pointer to the cell inside it would form a
        // cycle and keep the cell alive. The view is held weakly for the same reason, as it owns
        // the cells through item_list.
        const std::weak_ptr<DemonTowerLevel> weakCell = cell;
        cell->addCallBack([weak, weakCell] {
            const auto self = weak.lock();
            const auto c = weakCell.lock();
            if (self && c) self->onFloorTapped(c);
        });
        cell->setChestCallBack([weak, weakCell] {
            const auto self = weak.lock();
            const auto c = weakCell.lock();
            if (self && c) self->openReward(c);
        });
        // Floor f ends up at index f - 1; selectFloor and updateTowerList depend on this order.
        item_list.push_back(cell);
    }
    tower_list->jumpToBottom();
    tower_list->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        const auto self = weak.lock();
        if (!self) return;
        self->updateLinePos();
        self->updateBigBgPos();
        // The positions are worked out at once and again a sixtieth of a second later, so the line
        // and the background also match where the list stands by then.
        common::delayRun(self->root_wnd, 1.0 / 60, [weak] {
            if (const auto s = weak.lock()) {
                s->updateLinePos();
                s->updateBigBgPos();
            }
        });
    });
}

void DemonTowerView::createReward() {
    header_label = common::createLabel2(22, 302, {}, 40, 160, std::string("霸主："), content);
    header_label->setName("header_label");
    rank_panel = common::createLayout(content, 40, 30, engine::Size{300, 120}, {}, {}, true);
    rank_panel->setName("rank_panel");
    // This panel and first_kill_panel take the same place, and updateRankList shows one or the
    // other. Until a ranking arrives the first-kill panel is the visible one.
    rank_panel->setVisible(false);
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    common::handleTouchEnded(rank_panel, [weak](engine::Widget*) {
        const auto self = weak.lock();
        // rank_list becomes a table when a ranking has been received; before that, and after
        // closing, a tap does nothing.
        if (!self || !self->rank_list.isTable()) return;
        auto ui = DemonTowerRankUI::New();
        ui->open();
        ui->setData(self->rank_list);
    });
    first_kill_panel = common::createLayout(content, 40, 30, engine::Size{300, 120});
    first_kill_panel->setName("first_kill_panel");
    common::createLabel2(22, 302, {}, 0, 80, std::string("虚位以待"), first_kill_panel);
    common::createLabel2(20, 302, {}, 0, 40, std::string("全服首杀奖励"), first_kill_panel);
    first_kill_item = common::GoodsItem::New(first_kill_panel);
    first_kill_item->setPosition(200, 50);
    first_kill_item->setScale(0.95);
    first_kill_item->getRootWnd()->setName("first_kill_item");

    common::createLabel2(20, 302, {}, 380, 160, std::string("掉落物品："), content);
    drop_scroll = common::createScrollView(330, 90, 380, 60, content,
                                           engine::ScrollView::Direction::HORIZONTAL);
    drop_scroll->setName("drop_scroll");
    common::createLabel2(20, 302, {}, 380, 30, std::string("今日剩余获得物品次数："), content);
    count_label = common::createLabel2(20, 161, {}, 600, 30, std::string("2"), content);
    count_label->setName("count_label");
}

void DemonTowerView::createBtn() {
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    // Wraps a member function as a button callback that reacts to the end of a touch alone and
    // does nothing once the view is gone.
    const auto on = [weak](void (DemonTowerView::*fn)()) {
        return [weak, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) ((*self).*fn)();
        };
    };
    vedio_btn = button(content, "通关录像", "vedio_btn", 740, 130);
    vedio_btn->addTouchEventListener(on(&DemonTowerView::onReplayTapped));
    match_btn = button(content, "自动匹配", "match_btn", 740, 70);
    match_btn->addTouchEventListener(on(&DemonTowerView::autoTeamBtnHandle));
    enter_btn = button(content, "进入副本", "enter_btn", 740, 10);
    enter_btn->addTouchEventListener(on(&DemonTowerView::onEnterTapped));
}

// ---- opening and closing

void DemonTowerView::openCallback() {
    pre_sel_item.reset();
    drop_list.clear();
    line_shown_ = false;
    FormCtrl& form = FormCtrl::getInstance();
    // The type is 2 in a team and 1 alone. It is set before the formation is requested, because
    // the line-up cells read it when they are filled to decide where names and partners come from.
    form.type = inTeam() ? 2 : 1;
    form.send_14000(1);
    bindEvents();
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(SideBarEvents::SELECT_TAB_BTN, {Value(2)});
    bus.Fire(DemonTowerEvent::OPEN_MAIN_VIEW, {Value(root_wnd ? root_wnd->getLocalZOrder() : 0)});
    is_open = true;
}

void DemonTowerView::closeCallback() {
    // Events are released first, so no answer can reach the line-ups and cells that are taken down
    // below.
    unbindEvents();
    if (team_form) team_form->DeleteMe();
    if (mon_form) mon_form->DeleteMe();
    team_form.reset();
    mon_form.reset();
    clearItemList();
    drop_list.clear();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    // Dropping the cached records makes the next opening ask the server for fresh ones.
    tower_data.clear();
    rank_list = Value();
    services::GlobalEvent::getInstance().Fire(DemonTowerEvent::CLOSE_MAIN_VIEW);
    is_open = false;
}

void DemonTowerView::clearItemList() {
    for (const auto& cell : item_list)
        cell->DeleteMe();
    item_list.clear();
    pre_sel_item.reset();
}

void DemonTowerView::close() {
    // Read before the base class closes the window, because closeCallback sets is_open to false.
    // Without the copy the test below could not tell a real close from a second call.
    const bool wasOpen = is_open;
    BaseView::close();
    // Outside a dungeon the server hears of every close (the team's windows follow their
    // leader's); a received close is not sent on.
    if (wasOpen && !ctrl().fromCommand() && !onFb())
        ctrl().send_13036(getCurDungBid(), DemonTowerConst::Command::Close, 0);
}

void DemonTowerView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    pass_event_ = bus.Bind(DemonTowerEvent::PASS_LIST_BACK, [weak](const auto& a) {
        const auto self = weak.lock();
        if (!self || a.empty()) return;
        // An index of 0 means that the dungeon belongs to none of the towers, and the answer is
        // dropped.
        const int64_t idx = DemonTowerConst::indexOf(a[0]["dung_bid"].toInt(0));
        if (idx == 0) return;
        // The record is kept even if another tab is open by now. An answer for tower 2 that
        // arrives while tower 3 is shown is stored without redrawing, and changeView uses it when
        // tower 2 is chosen.
        self->tower_data[idx] = a[0];
        if (idx == self->index) self->updateTowerList(a[0]);
    });
    rank_event_ = bus.Bind(DemonTowerEvent::RANK_THREE_BACK, [weak](const auto& a) {
        const auto self = weak.lock();
        if (self && !a.empty()) self->updateRankList(a[0]);
    });
}

void DemonTowerView::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Two of these handles are bound late, by the replay button and by team creation, and may
    // still be 0. exchange zeroes each handle as it is released, so a second call does nothing and
    // the buttons can bind again.
    for (auto* h : {&pass_event_, &rank_event_, &team_event_, &vedio_event_})
        if (*h) bus.UnBind(std::exchange(*h, 0));
    team_created_.clear();
}

// ---- towers

void DemonTowerView::openTower(int64_t tab) {
    // This is the entry for showing a tower from outside the tab bar. A tab without a button falls
    // back to the first-named tower, ZhenYao.
    if (!tabBar) return;
    const auto btn = tabBar->getBtnByName(Value(tab));
    if (!btn) {
        changeTabBarIndex(DemonTowerConst::Tab::ZhenYao);
        return;
    }
    // The tab bar marks its first tab when built, before any tower is filled. A tab that is
    // already marked is therefore handled directly, without relying on the bar to report a change.
    if (tabBar->getSelectIndex() == static_cast<int>(tab))
        changeTabBarIndex(tab);
    else
        tabBar->setSelectByIndex(static_cast<int>(tab));
}

void DemonTowerView::changeTabBarIndex(int64_t tab) {
    // The controller has to know the tab before changeView runs, because a cached record leads
    // straight to setSelected, which reads getSelectTabId to find the boss.
    ctrl().setSelectTabId(tab);
    changeView(tab);
    // A tab change that came from a received command stops here. Otherwise a leader would send it
    // back out and a member would be told about not being the leader.
    if (!inTeam() || ctrl().fromCommand()) return;
    if (leads())
        ctrl().send_13036(getCurDungBid(), DemonTowerConst::Command::Tower, tab);
    else
        common::message(std::string(kNotLeader));
}

void DemonTowerView::changeView(int64_t tab) {
    // The index is set first because getCurDungBid works from it, and the cells and the request
    // below need the new dungeon.
    index = tab;
    common::updateImage(big_bg, PathTool::getLoadingRes("bg_1_" + std::to_string(tab)));
    common::updateImage(name_plate, PathTool::getDemonTowerRes("bg_paibian" + std::to_string(tab)));
    const int64_t bid = getCurDungBid();
    for (size_t i = 0; i < item_list.size(); ++i) {
        const int64_t floor = static_cast<int64_t>(i) + 1;
        item_list[i]->setData(floor, config::towerFloor(bid, floor), bid);
    }
    // The same cells serve all towers, so the old selection must be dropped. If floor 3 stayed
    // selected, choosing floor 3 of the new tower would hit the early return in setSelected and
    // leave the old details standing.
    cancelSelect();
    const auto it = tower_data.find(tab);
    // A cached record is shown at once; otherwise the request goes out and the handler in
    // bindEvents fills the floors when the answer comes.
    if (it != tower_data.end())
        updateTowerList(it->second);
    else
        ctrl().send_13034(bid);
}

void DemonTowerView::updateTowerList(const Value& rec) {
    // Floors missing from the record must not keep marks from an earlier one, so all cells are
    // reset before the listed ones are filled.
    for (const auto& cell : item_list)
        cell->setPassed(0, false, false);
    int64_t proposeFloor = 9;
    int64_t proposeCount = 9;
    const Value list = rec["CengList"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value e = list[i];
        const int64_t floor = e["ceng"].toInt(0);
        const int64_t count = e["count"].toInt(0);
        if (floor >= 1 && floor <= static_cast<int64_t>(item_list.size()))
            item_list[static_cast<size_t>(floor - 1)]->setPassed(count, e["is_get"].toInt(0) == 1,
                                                                 e["can_get"].toInt(0) == 1);
        // The floor with the lowest count is proposed, and the lower floor wins a tie. Counts of
        // 2, 0 and 0 on floors 1 to 3 go from (9, 9) to count 2 on floor 1, then count 0 on floor
        // 2; floor 3 ties but is higher, so floor 2 stays. An empty list leaves 9, which
        // selectFloor ignores if there is no such floor.
        if (count < proposeCount || (count == proposeCount && floor < proposeFloor)) {
            proposeCount = count;
            proposeFloor = floor;
        }
    }
    // Inside a dungeon the floor in use is selected instead of the proposed one.
    selectFloor(onFb() ? ctrl().getUseFloor(getCurDungBid()) : proposeFloor);
}

void DemonTowerView::cancelSelect() {
    if (pre_sel_item) pre_sel_item->setSelected(false);
    pre_sel_item.reset();
}

// ---- floors

void DemonTowerView::selectFloor(int64_t floor) {
    // A floor outside the list is ignored and the current selection stays as it is.
    if (floor < 1 || floor > static_cast<int64_t>(item_list.size())) return;
    setSelected(item_list[static_cast<size_t>(floor - 1)]);
}

void DemonTowerView::onFloorTapped(const std::shared_ptr<DemonTowerLevel>& cell) {
    // A player without a team selects freely. A leader also selects, and tells the team unless a
    // dungeon is running. A member may look at other floors inside a dungeon, but outside it gets
    // a message and the selection stays.
    if (!inTeam()) {
        setSelected(cell);
        return;
    }
    if (leads()) {
        setSelected(cell);
        if (!onFb())
            ctrl().send_13036(getCurDungBid(), DemonTowerConst::Command::Floor, cell->level);
        return;
    }
    if (onFb()) {
        setSelected(cell);
        return;
    }
    common::message(std::string(kNotLeader));
}

void DemonTowerView::setSelected(const std::shared_ptr<DemonTowerLevel>& cell) {
    // Choosing the selected floor again sends no requests and redraws nothing.
    if (!cell || cell == pre_sel_item) return;
    if (pre_sel_item) pre_sel_item->setSelected(false);
    cell->setSelected(true);
    pre_sel_item = cell;
    // The floor is remembered per tower for onEnterTapped, which reads it back with the same
    // fallback of tower 1 for an index of 0.
    ctrl().setCacheFloor(index ? index : 1, cell->level);
    ctrl().send_13035(cell->dung_bid, cell->level);
    ctrl().send_13038(getCurDungBid(), cell->level);
    // updateInfo reads pre_sel_item, so it has to follow the assignment above.
    updateInfo();
    const Value record =
        config::towerFloor(DemonTowerConst::bidOf(ctrl().getSelectTabId()), cell->level);
    const Value mon = base::Config::get("Mon")[record["boss"][1].toInt(0)];
    // The heading keeps its former text when the boss has no row in the monster table.
    if (mon.isTable()) header_label->setString(mon["name"].toText("") + "的霸主");
}

void DemonTowerView::updateInfo() {
    const std::shared_ptr<DemonTowerLevel> cell = pre_sel_item;
    if (!cell) return;
    updateDropList();
    // first_kill is a pair counted from 1, the item and then its amount. Without a numeric item
    // the cell is left as it was.
    if (cell->first_kill.isTable() && cell->first_kill[1].isNumber()) {
        const int64_t bid = cell->first_kill[1].toInt();
        first_kill_item->setData(common::plainItem(bid, cell->first_kill[2].toInt(0)));
        // A touch opens the tips of the item shown (the cell was made untouchable).
        first_kill_item->setDefaultTip();
    }
    mon_form->updatePosItems(cell->mon_list);
    mon_form->updateFormName(cell->formation_type);
    // A count of 1 leaves 2 - 1 = 1 chance; a count of 3 would give -1 and is shown as 0. The
    // colour changes at the same limit, once the count reaches 2.
    count_label->setString(std::to_string(std::max<int64_t>(kDropChances - cell->count, 0)));
    common::setLabelColor(count_label,
                          config::ConfigColor::labelColor(cell->count < kDropChances ? 161 : 311));
    title_label->setString(config::towerSideTitle(getCurDungBid(), cell->level));
    updateLinePos();
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    // The line is created hidden and first appears half a second after a selection, placed from
    // the positions of that moment. The weak pointer covers a view destroyed during the wait.
    common::delayRun(root_wnd, 0.5, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->updateBigBgPos();
        self->updateLinePos();
        self->line->setVisible(true);
        self->line_shown_ = true;
    });
}

void DemonTowerView::updateDropList() {
    drop_scroll->removeAllChildren();
    drop_list.clear();
    // pre_sel_item is used without a test, so this may be called only while a floor is selected,
    // as updateInfo makes sure.
    const Value drops = pre_sel_item->drop_show;
    const engine::NodePtr box = drop_scroll->getInnerContainer();
    for (int64_t i = 1; i <= drops.size(); ++i) {
        const int64_t bid = drops[i].toInt(0);
        if (!config::ItemTable::hasRow(bid)) continue;  // a gap in the row
        auto item = common::GoodsItem::New(box);
        item->setAnchorPoint(0.5, 0.5);  // placed by its centre
        // The place depends on i and not on the number of items made, so a skipped entry leaves
        // its slot empty. The first three slots are centred at 40, 125 and 210.
        item->setPosition(kTowerDropStep * static_cast<double>(i - 1) + 40, 45);
        item->setData(common::plainItem(bid));
        item->setDefaultTip();
        item->getRootWnd()->setName("drop_" + std::to_string(i));
        drop_list.push_back(item);
    }
    // Three entries give 3 * 85 - 5 = 250. An empty row would give -5, which is raised to 0.
    drop_scroll->setInnerContainerSize(
        {std::max(kTowerDropStep * static_cast<double>(drops.size()) - 5, 0.0), 90});
}

void DemonTowerView::updateRankList(const Value& rec) {
    const Value teams = rec["team_list"];
    // An answer without a team list leaves the ranking on screen untouched.
    if (!teams.isTable()) return;
    // The whole list is kept for the ranking window, while at most three teams are written on the
    // panel.
    rank_list = teams;
    const bool any = teams.size() > 0;
    rank_panel->setVisible(any);
    first_kill_panel->setVisible(!any);
    rank_panel->removeAllChildren();
    for (int64_t i = 1; i <= std::min<int64_t>(teams.size(), 3); ++i) {
        // Rows run downwards: 84, 48 and 12 for ranks 1 to 3.
        const double y = 120 - 36 * static_cast<double>(i);
        common::createImage(rank_panel, PathTool::getCommonRes("rank_" + std::to_string(i)), 20,
                            y + 12);
        auto label = common::createLabel2(
            20, 302, {}, 50, y,
            config::fillDesignText("%s的队伍", {teams[i]["member_list"][1]["name"].toText("")}),
            rank_panel);
        label->setName("team_" + std::to_string(i));
    }
}

void DemonTowerView::openReward(const std::shared_ptr<DemonTowerLevel>& cell) {
    // The chest may be hidden for a floor, and a call for such a floor opens no window.
    if (!cell->chest->isVisible()) return;
    auto ui = DemonTowerRewardUI::New();
    ui->open();
    ui->setData(cell->level, cell->clear_item, cell->clear_asset, cell->can_get, cell->dung_bid);
}

void DemonTowerView::updateLinePos() {
    if (!line || !pre_sel_item) return;
    const double base = line->getPositionY();
    // The floor lies inside the scrolled container and the line in the content layer, so the
    // floor's middle goes through world coordinates to become comparable with the line's position.
    const double y =
        pre_sel_item->getRootWnd()->convertToWorldSpace({0, DemonTowerLevel::HEIGHT / 2}).y;
    // A floor scrolled past the screen's edge is reached at that edge: beyond it nothing shows.
    const double reach =
        std::clamp(content->convertToNodeSpace({0, y}).y, 0.0, screenSize().height);
    const double rise = reach - base;
    // With the line based at 380, a floor at 500 gives a rise of 120, drawn upwards 120 high. A
    // floor at 300 gives -80, drawn 80 high and flipped downwards around the bottom anchor. The
    // height is kept at 1 or more, so a level floor does not give an empty picture.
    line->setScaleY(rise >= 0 ? 1 : -1);
    common::sizeImage(*line, {line->getVirtualRendererSize().width, std::max(std::abs(rise), 1.0)},
                      common::SizedFill::Stretch);
}

void DemonTowerView::updateBigBgPos() {
    if (!big_bg || !tower_list) return;
    const double bgH = big_bg->getContentSize().height;
    const double listH = tower_list->getInnerContainerSize().height;
    // Equal heights would make the divisor below zero, so the picture is left where it is.
    if (listH - bgH == 0) return;
    const double towerY = tower_list->getInnerContainerPosition().y;
    // The background moves much more slowly than the list. With a picture 1000 high, an inner
    // height of 2000 and a container at -1000, the shift is -1000 * 100 / 1000 = -100; a container
    // at 0 leaves the picture centred.
    big_bg->setPositionY(screenSize().height / 2 + towerY * (0.1 * bgH) / (listH - bgH));
}

// ---- buttons

void DemonTowerView::onReplayTapped() {
    // The handle doubles as a flag that an answer is awaited, so tapping again before it arrives
    // does not bind a second handler and raise two alerts.
    if (!vedio_event_) {
        const std::weak_ptr<DemonTowerView> weak = weak_from_this();
        vedio_event_ = services::GlobalEvent::getInstance().Bind(
            DemonTowerEvent::VEDIO_SIZE_BACK, [weak](const services::EventArgs&) {
                if (const auto self = weak.lock()) self->onSizeBack();
            });
    }
    ctrl().send_20026(ctrl().vedio_id);
}

void DemonTowerView::onSizeBack() {
    // The binding serves one answer and is released here; the next tap makes a new one.
    services::GlobalEvent::getInstance().UnBind(std::exchange(vedio_event_, 0));
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    common::CommonAlert::show(
        "最低战力通关录像，是否确定播放", std::string("确定"),
        [weak](common::CommonAlert&) {
            // The window closes before the replay starts. If the view is already gone the replay
            // still plays, as it needs just the id from the controller.
            if (const auto self = weak.lock()) self->close();
            Battle::getInstance().watchReplay(ctrl().vedio_id);
        },
        std::string("取消"));
}

void DemonTowerView::onEnterTapped() {
    const auto enter = [] {
        // The view is fetched from the controller when the entry happens, so the lambda can
        // outlive this call inside the alert and uses the tower shown at that time.
        const DemonTowerView& view = ctrl().getView();
        const int64_t tower = view.index ? view.index : 1;
        ctrl().enterDemonTower(view.getCurDungBid(), DemonTowerConst::Command::Floor,
                               ctrl().getCacheFloor(tower));
    };
    if (inTeam()) {
        // The leader test comes before the dungeon test, so a member inside a dungeon gets the
        // message about not being the leader.
        if (!leads())
            common::message(std::string(kNotLeader));
        else if (onFb())
            common::message(std::string("在副本中不能进行该操作"));
        else
            enter();
        return;
    }
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    auto alert = common::CommonAlert::showLeftApply(
        "该副本难度较大，建议组队挑战", std::string("自动匹配"),
        [enter](common::CommonAlert&) { enter(); }, std::string("单人进入"),
        [weak](common::CommonAlert& d) {
            // Matching starts on an explicit cancel answer alone; an alert that ends in another
            // way does nothing here.
            if (d.answer() != common::CommonAlert::Answer::cancel) return;
            if (const auto self = weak.lock()) self->autoTeamBtnHandle();
        });
    (void)alert;
}

void DemonTowerView::autoTeamBtnHandle() {
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    // The range and the dungeon are taken at the tap and copied into both callbacks, so a later
    // tab change does not alter what is matched.
    const auto [low, high] = levelRange();
    const int64_t bid = getCurDungBid();
    // The copies low = low and high = high are needed because structured bindings cannot be
    // captured by plain name before C++20.
    const auto match = [low = low, high = high, bid] {
        // The player may have joined a team while the question was open, and then no match is
        // requested.
        if (inTeam()) return;
        const Value purposes = Value::table();
        const Value one = Value::table();
        one.set("purpose", Value(kPurpose));
        one.set("arg", Value(bid));
        purposes.append(one);
        TeamCtrl& team = TeamCtrl::getInstance();
        team.send_13224(purposes, low, high);
        const Value plist = Value::table();
        plist.append(purposes);
        team.p_list = plist;
        FeatureLinks::call("SideBarCtrl.arrowBtnHide", {Value(false)});
        common::message(std::string("正在为你匹配队伍，请稍后"));
    };
    const auto create = [weak, low = low, high = high, bid] {
        const auto self = weak.lock();
        if (!self) return;
        // One binding serves all creation requests of this opening; unbindEvents releases it.
        if (!self->team_event_) {
            self->team_event_ = services::GlobalEvent::getInstance().Bind(
                DemonTowerEvent::CREATE_TEAM_SUCCESSED, [weak](const services::EventArgs& a) {
                    const auto s = weak.lock();
                    // take receives the ticket number carried by the event, which ties the answer
                    // to the request that waits under it.
                    if (s && !a.empty()) s->team_created_.take(a[0].toInt());
                });
        }
        const auto ticket = TeamCtrl::getInstance().send_13201();
        if (!ticket) return;
        // Matching for members has to wait until the team exists, so it is stored under the ticket
        // instead of being sent now. Closing the window clears the stored steps.
        self->team_created_.add(*ticket, [low, high, bid] {
            TeamCtrl& team = TeamCtrl::getInstance();
            team.send_13223(kPurpose, bid, low, high);
            const Value one = Value::table();
            one.set("purpose", Value(kPurpose));
            one.set("arg", Value(bid));
            const Value plist = Value::table();
            plist.append(one);
            team.p_list = plist;
            FeatureLinks::call("SideBarCtrl.arrowBtnHide", {Value(false)});
            common::message(std::string("创建队伍成功，正在为你匹配队员，请稍后"));
        });
    };
    common::askTeamMatchWay(create, match);
}

int64_t DemonTowerView::getCurDungBid() const {
    // Before a tower has been shown no dungeon matches the index, and the first tower's dungeon is
    // used, so callers get a usable id even then.
    const int64_t bid = DemonTowerConst::bidOf(index);
    return bid ? bid : DemonTowerConst::Bid[0];
}

}  // namespace game
