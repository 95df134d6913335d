/*
 * Builds the in-floor side bar once and then redraws parts of it as data and events arrive. create
 * makes the node and opens it: initView lays out the widgets and puts the bar on the UI layer,
 * then initCtrl binds the patrol button and the global events. updateData copies the controller's
 * sider_data into the labels and passes the floor's config on to updateDropList, while updateTeam
 * rebuilds the team rows from TeamCtrl. Patrol state is kept in is_auto and shown by setAuto, with
 * AutoFight started or cancelled separately by the callers. close must run to release the bindings
 * and the team buttons.
 */
#include "game/demontower/demon_tower_side_ui.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_bar_button.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/dungeon_tower_tables.h"
#include "config/item_table.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/demontower/demon_tower_const.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/demontower/demon_tower_events.h"
#include "game/dungeon/auto_fight.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kBarY = 192;
constexpr double kDropStep = 78;
constexpr double kRowGap = 5;
constexpr double kStripHeight = 36;
// Under the title, between the description and the rewards, above the patrol button.
constexpr double kLineYs[] = {DemonTowerSideUI::kHeight - 110, 195, 78};

// Where the fold arrow's middle stands beside the container at `containerX`: just off its right
// edge.
double arrowX(const engine::Node& arrow, double containerX) {
    // With the container at 0 the arrow's middle is at 272 plus half its width. With the container
    // folded to -272 only the half width remains, so the arrow sits flush against the left edge.
    return containerX + DemonTowerSideUI::kWidth + arrow.getContentSize().width / 2;
}

// True only for a player who is on a team and leads it. A player without a team gets false, which
// matters in onSceneSuccess.
bool leadsATeam() {
    const TeamCtrl& team = TeamCtrl::getInstance();
    return team.isMyselfOnTeam() && team.isLeader();
}

}  // namespace

std::shared_ptr<DemonTowerSideUI> DemonTowerSideUI::create(DemonTowerCtrl& owner) {
    // Opening is a separate step after construction because initView and initCtrl need
    // shared_from_this and weak_from_this, which work only once a shared_ptr owns the node.
    auto bar = engine::Node::make<DemonTowerSideUI>(owner);
    bar->open();
    return bar;
}

DemonTowerSideUI::~DemonTowerSideUI() = default;

void DemonTowerSideUI::open() {
    initView();
    initCtrl();
}

// Creates the widgets in dependency order: the container first, then the two tab pages inside it,
// then the arrow beside it. The arrow is a child of the bar itself, not of the container, so it
// stays reachable when the container slides off screen.
void DemonTowerSideUI::initView() {
    setName("DemonTowerSideUI");
    setContentSize({kWidth, kHeight});
    container = common::createLayout(shared_from_this(), 0, 0, engine::Size{kWidth, kHeight});
    container->setName("container");
    const common::TabBarList tabs = [] {
        auto list = std::make_shared<std::vector<common::TabBarEntry>>();
        for (const char* label : {"副本", "组队"}) {
            common::TabBarEntry e;
            e.select_path = PathTool::getBtnRes("tab_select");
            e.unselect_path = PathTool::getBtnRes("tab_unselect");
            e.width = 110;
            e.height = 48;
            e.label = std::string(label);
            list->push_back(std::move(e));
        }
        return common::TabBarList(std::move(list));
    }();
    (void)tabs;
    // Both pages end at y = 380, just under the tab bar at 382: this one is 380 high from 0, the
    // member list 320 high from 60.
    info_panel = common::createLayout(container, 0, 0, engine::Size{kWidth, kHeight - 50});
    info_panel->setName("info_panel");
    auto bg = common::createImage(info_panel, PathTool::getBgRes("trial_bg"), kWidth / 2,
                                  (kHeight - 50) / 2);
    common::sizeImage(*bg, {kWidth, kHeight - 50});
    auto strip = common::createImage(info_panel, PathTool::getBgRes("trial_name_bg"), kWidth / 2,
                                     kHeight - 90);
    strip->setName("title_strip");
    common::sizeImage(*strip, {kWidth - 20, kStripHeight});
    title_label = common::createLabel2(22, 302, {}, 20, kHeight - 90, std::string(), info_panel);
    title_label->setName("title_label");
    // The separators between the floor's sections.
    for (size_t i = 0; i < std::size(kLineYs); ++i) {
        auto line = common::createImage(info_panel, PathTool::getCommonRes("line1"), kWidth / 2,
                                        kLineYs[i]);
        line->setName("line_" + std::to_string(i + 1));
        common::sizeImage(*line, {kWidth - 20, 2});
    }
    common::createLabel2(20, 302, {}, 10, kHeight - 125, std::string("通关条件："), info_panel);
    boss_label = common::createLabel2(20, 311, {}, 110, kHeight - 125, std::string(), info_panel);
    boss_label->setName("boss_label");
    // The link is green in the Color3 palette.
    form_link_box =
        common::createLayout(info_panel, 200, kHeight - 125, engine::Size{80, 24}, {}, {}, true);
    form_link_box->setName("form_link");
    form_link = common::createLabel2(20, {}, {}, 0, 0, std::string("查看布阵"), form_link_box);
    if (const auto c3 = config::ConfigColor::color3(161))
        common::setLabelColor(form_link, engine::Color4B{*c3, 255});
    const std::weak_ptr<Node> weak = weak_from_this();
    // Shared by the listeners below: each call locks the weak pointer afresh, so a tap arriving
    // after the bar is gone finds null and does nothing.
    const auto self = [weak] { return std::static_pointer_cast<DemonTowerSideUI>(weak.lock()); };
    common::handleTouchEnded(form_link_box, [self](engine::Widget*) {
        if (const auto s = self()) s->onFormLinkTapped();
    });
    common::createLabel2(20, 302, {}, 10, kHeight - 160, std::string("描述："), info_panel);
    desc_label = common::createRichLabel(18, 302, {0, 1}, {70, kHeight - 140}, 0, 0, 200);
    desc_label->setName("desc_label");
    info_panel->addChild(desc_label);
    common::createLabel2(20, 302, {}, 10, 175, std::string("本层奖励："), info_panel);
    drop_scroll = common::createScrollView(kWidth - 20, 80, 10, 85, info_panel,
                                           engine::ScrollView::Direction::HORIZONTAL);
    drop_scroll->setName("drop_scroll");
    auto_btn = common::CustomButton::New(info_panel, PathTool::getBtnRes("btn1"));
    auto_btn->setLabelSize(26);
    auto_btn->setBtnLabel("自动巡逻");
    if (const auto c = config::ConfigColor::color4(79)) auto_btn->setBtnLableColor(*c);
    auto_btn->setPosition(kWidth / 2, 40);
    auto_btn->getRoot()->setName("auto_btn");

    member_list = common::createLayout(container, 0, 60, engine::Size{kWidth, kHeight - 110});
    member_list->setName("member_list");
    // Hidden to match cur_index, which starts at 1. selectTab does not touch visibility when the
    // index is unchanged, so this starting state has to agree with it.
    member_list->setVisible(false);
    // The buttons come through FeatureLinks as a generic value, and the conversion may leave no
    // node. That is why later uses check team_btns_ first.
    team_btns_ = FeatureLinks::call("TeamSideBarBtns.New", {Value::object(container), Value(1)})
                     .toObject<engine::Node>();
    if (team_btns_) team_btns_->setVisible(false);

    tab_bar = common::TabBarButton::New(container, common::TabBarButtonDirection::horizontal, 3,
                                        tabs, [self](int index) {
                                            if (const auto s = self()) s->selectTab(index);
                                        });
    tab_bar->setTitleSize(21);
    tab_bar->setPosition(0, kHeight - 48);

    // Hung from its middle, so the arrow mirrored while folded stays where it stood.
    arrow = common::createImage(shared_from_this(), PathTool::getBtnRes("btn3"), kWidth,
                                kHeight - 30, {0.5, 0.5}, false, 10);
    arrow->setPositionX(arrowX(*arrow, 0));
    arrow->setName("arrow");
    common::createImage(arrow, PathTool::getCommonRes("btn_jiantou"), 20, 30);
    // The image is held as a plain node, so it is cast to Widget to switch on touch and take the
    // tap handler.
    const auto touchArrow = std::dynamic_pointer_cast<engine::Widget>(arrow);
    touchArrow->setTouchEnabled(true);
    common::handleTouchEnded(touchArrow, [self](engine::Widget*) {
        if (const auto s = self()) s->onArrowTouched();
    });

    TeamCtrl::getInstance().send_13200();
    const auto& g = common::GlobalConstants::getInstance();
    // At the screen's rate the bar would reach past the top of a wide screen: it grows only as
    // far as its top stays on it.
    const double scale = std::min(g.SCALE_RATE, g.SCREEN_HEIGHT / (kBarY + kHeight));
    setScale(scale);
    // With the anchor at the lower left corner, the scale grows the bar up and to the right from
    // its position. The y offset is scaled too, which is what the limit above assumes.
    setAnchorPoint({0, 0});
    setPosition(g.SCREEN_X, kBarY * scale);
    if (auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
        layer->addChild(shared_from_this());
}

// A non-empty bindings_ means the bar is already wired, so a repeated call returns before adding a
// second set of handlers.
void DemonTowerSideUI::initCtrl() {
    if (!bindings_.empty()) return;
    const std::weak_ptr<Node> weak = weak_from_this();
    const auto self = [weak] { return std::static_pointer_cast<DemonTowerSideUI>(weak.lock()); };
    auto_btn->addTouchEventListener([self](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = self()) s->onAutoTapped();
    });
    auto& bus = services::GlobalEvent::getInstance();
    // Strict reading of the first argument: only a real boolean true counts. A missing argument or
    // another type gives false, unlike the truthy() tests used for SHOW_UI and EXIT_FIGHT.
    const auto flagOf = [](const services::EventArgs& a) {
        return !a.empty() && a[0].isBool() && a[0].toBool();
    };
    // Only label and flag follow the status event. AutoFight is not called back from here, so a
    // status report can't trigger another start or cancel.
    bindings_.push_back(bus.Bind(AutoFight::Event::Status, [self, flagOf](const auto& a) {
        if (const auto s = self()) s->setAuto(flagOf(a));
    }));
    bindings_.push_back(bus.Bind(MainContants::SHOW_UI, [self](const auto& a) {
        if (const auto s = self(); s && !a.empty()) s->setVisible(a[0].truthy());
    }));
    bindings_.push_back(bus.Bind(SceneEvent::EXIT_FIGHT, [self](const auto& a) {
        if (const auto s = self()) s->onBattleExit(!a.empty() && a[0].truthy());
    }));
    bindings_.push_back(bus.Bind(SceneEvent::SCENE_SUCCESS, [self](const auto&) {
        if (const auto s = self()) s->onSceneSuccess();
    }));
    bindings_.push_back(bus.Bind(SideBarEvents::UPDATE_TEAM, [self](const auto&) {
        if (const auto s = self()) s->updateTeam();
    }));
    // The flag says that the monster list is empty. True ends the patrol; false, or no flag at
    // all, turns it on and starts AutoFight.
    bindings_.push_back(bus.Bind(DemonTowerEvent::CHECK_MONLIST_NIL, [self, flagOf](const auto& a) {
        const auto s = self();
        if (!s) return;
        const bool empty = flagOf(a);
        s->setAuto(!empty);
        if (empty)
            AutoFight::getInstance().cancel();
        else
            AutoFight::getInstance().start();
    }));
}

// Clearing the handles and the button pointer makes a second close do nothing. The team buttons
// were made through FeatureLinks and are deleted the same way, before the reference is dropped.
void DemonTowerSideUI::close() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bindings_)
        bus.UnBind(h);
    bindings_.clear();
    if (team_btns_) FeatureLinks::call("TeamSideBarBtns.DeleteMe", {Value::object(team_btns_)});
    team_btns_.reset();
}

// ---- drawing

void DemonTowerSideUI::updateData() {
    // Nothing is drawn until the controller holds a record. The labels keep their previous text in
    // that case.
    if (!ctrl.sider_data) return;
    const TowerSideRecord& rec = *ctrl.sider_data;
    ctrl.setUseFloor(rec.dung_bid, rec.floor);
    dungIndex = DemonTowerConst::indexOf(rec.dung_bid);
    // Set before the drop list is drawn, since updateDropList takes its drops from this member and
    // not from its floor argument.
    config = DemonTowerCtrl::getTowerConfig(rec.dung_bid, rec.floor);
    title_label->setString(config::towerSideTitle(rec.dung_bid, rec.floor));
    // Only the first boss is shown. With an empty list the boss text, link position and
    // description all stay as they were, while title and drops are still updated.
    if (!rec.BossList.empty()) {
        const TowerBossState& boss = rec.BossList.front();
        const Value mon = base::Config::get("Mon")[boss.boss_bid];
        // A monster without a text name in the table is shown by its id, so the line is never
        // blank.
        const std::string name =
            mon["name"].isText() ? mon["name"].toText() : std::to_string(boss.boss_bid);
        boss_label->setString(config::fillDesignText(
            "%s（击杀%s/%s）",
            {name, std::to_string(boss.kill_num), std::to_string(boss.max_num)}));
        common::setLabelColor(
            boss_label, config::ConfigColor::labelColor(boss.kill_num >= boss.max_num ? 310 : 311));
        // Must follow setString, because the link is placed by the width of the text just set. A
        // longer boss name pushes it further right.
        form_link_box->setPositionX(boss_label->getPositionX() +
                                    base::shownSize(*boss_label).width);
        if (config.isTable()) desc_label->setString(config["boss_desc"].toText(""));
    }
    updateDropList(rec.floor);
}

// Rebuilds the reward cells only when the ids differ from those shown. An empty drop_list never
// takes the early return, so a list without drawable cells is gone through again on every call.
void DemonTowerSideUI::updateDropList(int64_t) {
    const Value drops = config.isTable() ? config["drop_show"] : Value();
    std::vector<int64_t> bids;
    for (int64_t i = 1; i <= drops.size(); ++i)
        bids.push_back(drops[i].toInt(0));
    // The same drops again (a push of the floor the bar shows): the cells stay, with their scroll
    // and a finger's press.
    if (!drop_list.empty() && bids == drop_bids) return;
    // Stored before the cells are made, so drop_bids also holds ids that get no cell. The
    // comparison is then between two complete lists.
    drop_bids = std::move(bids);
    drop_scroll->removeAllChildren();
    drop_list.clear();
    // Without a config row the old cells are already gone and none replace them.
    if (!config.isTable()) return;
    const engine::NodePtr box = drop_scroll->getInnerContainer();
    for (int64_t i = 1; i <= drops.size(); ++i) {
        const int64_t bid = drops[i].toInt(0);
        // An id missing from the item table gets no cell, but its slot stays blank because x comes
        // from i. With the second of three unknown, the cells stand at 37 and 193.
        if (!config::ItemTable::hasRow(bid)) continue;
        auto item = common::GoodsItem::New(box);
        item->setAnchorPoint(0.5, 0.5);  // placed by its centre
        item->setPosition(kDropStep * static_cast<double>(i - 1) + 37, 40);
        item->setData(common::plainItem(bid));
        item->setDefaultTip();
        item->getRootWnd()->setName("drop_" + std::to_string(i));
        drop_list.push_back(item);
    }
    // The last gap is trimmed by 3 and the result is kept from going negative. Three drops need
    // 231 and fit the 252 wide view; four need 309 and scroll. The width counts skipped ids too,
    // matching their blank slots.
    drop_scroll->setInnerContainerSize(
        {std::max(kDropStep * static_cast<double>(drops.size()) - 3, 0.0), 80});
}

// ---- reactions

void DemonTowerSideUI::onFormLinkTapped() {
    // dungIndex is 0 until a record has been drawn, and the view then opens on the first tower.
    ctrl.openView(dungIndex ? dungIndex : 1);
}

// Changes flag and label only. Callers that mean to change the patrol itself must also call
// AutoFight.
void DemonTowerSideUI::setAuto(bool on) {
    is_auto = on;
    auto_btn->setBtnLabel(on ? "取消巡逻" : "自动巡逻");
}

// Stopping is open to everyone, so the team check comes after it. Starting is refused for a team
// member who isn't the leader; a player without a team passes.
void DemonTowerSideUI::onAutoTapped() {
    if (is_auto) {
        setAuto(false);
        AutoFight::getInstance().cancel();
        return;
    }
    const TeamCtrl& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        common::message(std::string("组队副本，只有队长才能挂机"));
        return;
    }
    setAuto(true);
    AutoFight::getInstance().start();
}

// Restarts the patrol after a scene change, with cancel first so that start begins from a stopped
// state. This applies only to a team leader with patrol on; for others nothing happens here.
void DemonTowerSideUI::onSceneSuccess() {
    if (!is_auto || !leadsATeam()) return;
    auto_btn->setBtnLabel("取消巡逻");
    AutoFight::getInstance().cancel();
    AutoFight::getInstance().start();
}

void DemonTowerSideUI::onBattleExit(bool won) {
    // A lost battle leaves the bar as it is. After a win the record the controller already holds
    // is drawn again; no request is sent from here.
    if (won && ctrl.sider_data) updateData();
}

// Tab 1 is the floor page, tab 2 the team page. Tapping the open team tab again opens the full
// team view, while tapping the open floor tab does nothing.
void DemonTowerSideUI::selectTab(int index) {
    if (index == cur_index) {
        if (index == 2) FeatureLinks::call("TeamCtrl.openTeamView");
        return;
    }
    cur_index = index;
    info_panel->setVisible(index == 1);
    member_list->setVisible(index == 2);
    if (team_btns_) team_btns_->setVisible(index == 2);
    // Rows are rebuilt on entering the page, so it shows the current members even if no
    // UPDATE_TEAM event came while it was hidden.
    if (index == 2) updateTeam();
}

// moving blocks further taps for the half second of the slide. Without it a second tap would read
// the old is_normal and start another slide towards the same side.
void DemonTowerSideUI::onArrowTouched() {
    if (moving) return;
    moving = true;
    // The bar stands at the screen's left edge: its own width takes it off, and the arrow
    // comes to that edge.
    const double out = -kWidth;
    const double x = is_normal ? out : 0;
    container->runAction(engine::MoveTo::create(kSlide, {x, 0}));
    const std::weak_ptr<Node> weak = weak_from_this();
    // Container and arrow need separate moves over the same time because they are siblings. State
    // flips only in the closing callback, so is_normal describes the finished position, and the
    // arrow is mirrored once it has arrived.
    arrow->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlide, {arrowX(*arrow, x), arrow->getPositionY()}),
         engine::CallFunc::create([weak] {
             const auto s = std::static_pointer_cast<DemonTowerSideUI>(weak.lock());
             if (!s) return;
             s->moving = false;
             s->is_normal = !s->is_normal;
             s->arrow->setScaleX(s->is_normal ? 1 : -1);
         })}));
}

// Rows hang from their top left corner and are stacked downwards from the list's height of 320.
// Rows 60 high would be placed at 320, 255 and 190, with the gap of 5 between them.
void DemonTowerSideUI::updateTeam() {
    member_list->removeAllChildren();
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    double y = member_list->getContentSize().height;
    for (int64_t i = 1; i <= members.size(); ++i) {
        const engine::NodePtr row = TeamCtrl::newSideBarRow();
        // A row that couldn't be made ends the loop, leaving the rows already added in place.
        if (!engine::isLive(row)) break;
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        member_list->addChild(row);
        TeamCtrl::setSideBarRow(row, members[i]);
        y -= row->getContentSize().height + kRowGap;
    }
}

}  // namespace game
