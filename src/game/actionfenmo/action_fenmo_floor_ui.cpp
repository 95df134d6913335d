/*
 * Builds and runs the sliding bar at the screen edge, whose two tabs share one rectangle. ctor()
 * creates the widgets, binds the team event and draws or requests the member list; afterwards tab
 * taps switch the containers, UPDATE_TEAM rebuilds the rows, and checkViewStyle() refreshes the
 * kill target and floor title from the controller's data. cur_index decides which container shows
 * and, with the member count, whether the background does. rows runs parallel to the team's member
 * list, which is how a tap finds the player's own row.
 */
#include "game/actionfenmo/action_fenmo_floor_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "common/tab_bar_button.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/actionfenmo/action_fengmo_mon_ui.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"
#include "game/actionfenmo/action_fenmo_data.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kListWidth = 245;
constexpr double kListHeight = 285;
constexpr double kListDrop = 22;  // the list reaches this far below the bar
constexpr double kRowGap = 5;
constexpr double kTabWidth = 110;
constexpr double kTabHeight = 48;
constexpr double kTabGap = 3;
constexpr double kTabFont = 23;
constexpr double kSlideOut = 20;
constexpr int64_t kFloorTabColour = 121;
constexpr int64_t kTeamTabColour = 302;

common::TabBarEntry tabEntry(int64_t colour) {
    common::TabBarEntry e;
    e.select_path = PathTool::getCommonRes("btn3_select");
    e.unselect_path = PathTool::getCommonRes("btn3_unselect");
    e.width = kTabWidth;
    e.height = kTabHeight;
    e.label = std::string();
    e.select_color = config::ConfigColor::labelColor(colour);
    e.unselect_color = config::ConfigColor::labelColor(colour);
    return e;
}

}  // namespace

ActionFenMoFloorUi::~ActionFenMoFloorUi() {
    // The unbinding branch returns before shared_from_this, which can no longer be used inside a
    // destructor.
    registerEvents(false);
}

common::TabBarEntry ActionFenMoFloorUi::floorTabEntry() const {
    return tabEntry(kFloorTabColour);
}

void ActionFenMoFloorUi::ctor() {
    setName("fenmo_floor_ui");
    // Placed by its lower-left corner against the screen's right edge.
    setAnchorPoint({0, 0});
    setContentSize({kWidth, kHeight});
    const engine::NodePtr self = shared_from_this();
    actionNode = common::createLayout(self, 0, 0, engine::Size{kWidth, kHeight});
    actionNode->setName("holder");
    bg = common::createSizedImage(actionNode, PathTool::getBgRes("bg_67"), {kWidth, kHeight},
                                  kWidth / 2, kHeight / 2);
    bg->setName("bg");
    floorContainer = common::createLayout(actionNode, 0, 0, engine::Size{kWidth, kHeight});
    floorContainer->setName("floor");
    teamContainer = common::createLayout(actionNode, 0, 0, engine::Size{kWidth, kHeight});
    teamContainer->setName("team");
    list = common::createScrollView(kListWidth, kListHeight, (kWidth - kListWidth) / 2, -kListDrop,
                                    teamContainer);
    list->setName("member_list");
    // The handlers live in child widgets that the bar owns, so they hold it weakly; a strong
    // pointer would form a cycle and the bar would not be freed.
    const std::weak_ptr<ActionFenMoFloorUi> weak =
        std::static_pointer_cast<ActionFenMoFloorUi>(self);
    list->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto bar = weak.lock()) bar->onListTapped();
    });

    auto tabs = std::make_shared<std::vector<common::TabBarEntry>>();
    tabs->push_back(floorTabEntry());
    common::TabBarEntry team = tabEntry(kTeamTabColour);
    team.unselect_icon = PathTool::getCommonRes("mis_team");
    team.select_icon = PathTool::getCommonRes("mis_team_s");
    tabs->push_back(std::move(team));
    tab_bar =
        common::TabBarButton::New(actionNode, common::TabBarButtonDirection::horizontal, kTabGap);
    tab_bar->setTitleSize(kTabFont);
    tab_bar->setPosition(0, kHeight);
    tab_bar->getRoot()->setName("tab_bar");
    tab_bar->setChangeItemByIndex([weak](int index) {
        if (auto bar = weak.lock()) bar->changeIndexHander(index);
    });
    tab_bar->setCurItemByIndex([weak](int index) {
        if (auto bar = weak.lock()) bar->onRetap(index);
    });
    tab_bar->setTabArray(common::TabBarList(std::move(tabs)));
    for (int i = 1; i <= 2; ++i)
        if (const auto t = tab_bar->getBtnByIndex(i))
            t->getRoot()->setName("tab_" + std::to_string(i));

    arrow = engine::Button::create(PathTool::getSidebarRes("sidebar_arrow"));
    arrow->setName("arrow");
    arrow->setPosition(kWidth - 20, kHeight + kTabHeight / 2);
    arrow->setScaleX(-1);
    arrow->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto bar = weak.lock()) bar->moveUiAction();
    });
    // The arrow hangs on the bar and not on the holder, so it is not carried off when the holder
    // slides out and can still bring it back.
    addChild(arrow, 2);

    // The event is bound before the member list is requested, so an UPDATE_TEAM raised by the
    // answer finds its handler.
    registerEvents(true);
    onTeamInit();
    dispose_call_back = [weak] {
        if (auto bar = weak.lock()) bar->registerEvents(false);
    };
}

void ActionFenMoFloorUi::registerEvents(bool bind) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!bind) {
        // The handle is zeroed as it is handed over, so the dispose callback and the destructor
        // can both unbind without doing it twice.
        if (team_evt != 0) bus.UnBind(std::exchange(team_evt, 0));
        return;
    }
    if (team_evt != 0) return;
    const std::weak_ptr<ActionFenMoFloorUi> weak =
        std::static_pointer_cast<ActionFenMoFloorUi>(shared_from_this());
    team_evt = bus.Bind(SideBarEvents::UPDATE_TEAM, [weak](const services::EventArgs&) {
        if (auto bar = weak.lock()) bar->onTeamUpdate();
    });
}

void ActionFenMoFloorUi::onTeamInit() {
    if (TeamCtrl::getInstance().getAllMemberData().isTable())
        onTeamUpdate();
    else
        TeamCtrl::getInstance().send_13200();
}

void ActionFenMoFloorUi::changeIndexHander(int index) {
    // cur_index starts at 0, which is neither tab, so the first selection of tab 1 or 2 passes
    // this check and sets the visibility.
    if (index == cur_index) return;
    cur_index = index;
    const bool team = index == 2;
    list->setVisible(team);
    teamContainer->setVisible(team);
    floorContainer->setVisible(!team);
    checkBlackBg();
    restoreTitle();
}

void ActionFenMoFloorUi::onRetap(int index) {
    if (index == 2) FeatureLinks::call("TeamCtrl.openTeamView");
    restoreTitle();
}

void ActionFenMoFloorUi::restoreTitle() {
    if (titleStr) setTitleLabel(*titleStr);
}

void ActionFenMoFloorUi::setTitleLabel(const std::string& text) {
    titleStr = text;
    if (const auto t = tab_bar->getBtnByIndex(1)) t->setString(text);
}

void ActionFenMoFloorUi::checkBlackBg() {
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    const bool hasMembers = members.isTable() && members.size() > 0;
    // With the team tab open and at least one member the rows stand without the background; an
    // empty team or the floor tab brings it back.
    bg->setVisible(!(cur_index == 2 && hasMembers));
}

void ActionFenMoFloorUi::moveUiAction() {
    // The slide covers the background's width plus 20, which is 295 for a width of 275.
    fold.toggle(actionNode, arrow, bg->getContentSize().width + kSlideOut);
}

void ActionFenMoFloorUi::onTeamUpdate() {
    checkBlackBg();
    list->removeAllChildren();
    rows.clear();
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    if (!members.isTable() || members.size() == 0) return;
    std::vector<double> heights;
    for (int64_t i = 1; i <= members.size(); ++i) {
        const engine::NodePtr row = TeamCtrl::newSideBarRow();
        // Stopping here leaves rows and heights equally long, which the layout loops below rely
        // on.
        if (!engine::isLive(row)) break;
        // Anchored at the upper left, so the y given below is the row's top edge.
        row->setAnchorPoint({0, 1});
        list->addChild(row);
        TeamCtrl::setSideBarRow(row, members[i]);
        rows.push_back(row);
        heights.push_back(row->getContentSize().height);
    }
    double total = 0;
    for (size_t i = 0; i < heights.size(); ++i)
        total += heights[i] + (i > 0 ? kRowGap : 0);
    // Three rows of 100 need 100 + 105 + 105 = 310 and get their tops at 310, 205 and 100. A
    // single such row needs less than 285, so the inner height stays 285 and the row hangs from
    // the top, not the bottom.
    const double h = std::max(kListHeight, total);
    list->setInnerContainerSize({kListWidth, h});
    double top = h;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPosition(0, top);
        top -= heights[i] + kRowGap;
    }
}

void ActionFenMoFloorUi::onListTapped() {
    const Value role = common::GameData::getInstance().getRoleVo();
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value m = members[static_cast<int64_t>(i) + 1];
        if (!m.isTable()) continue;
        // The defaults -1 and -2 differ, so an id missing on both sides does not count as a match.
        // A tap on the list thus goes to the player's own row, wherever the finger landed.
        if (m["member_id"].toInt(-1) != role["rid"].toInt(-2) ||
            m["member_srv_id"].toText() != role["srv_id"].toText())
            continue;
        TeamCtrl::clickSideBarRow(rows[i]);
    }
}

void ActionFenMoFloorUi::checkViewStyle() {
    // The kill target is refreshed even without a report; the title waits for one. Index 3 puts
    // numToChinese(3) between the two characters.
    showMonUI(true);
    const Value info = ctrl ? ctrl->getData().getSceneInfo() : Value();
    if (info.isTable())
        setTitleLabel("第" + common::StringUtil::numToChinese(info["index"].toInt(0)) + "层");
}

void ActionFenMoFloorUi::showMonUI(bool show) {
    if (!show) {
        if (monUi) monUi->setVisible(false);
        return;
    }
    // The target view is made once and later hidden or shown. Each show also ends in
    // onDataUpdate(), so it catches up with reports stored while it was hidden.
    if (!monUi) {
        monUi = ActionFengMoMonUI::create(ctrl);
        floorContainer->addChild(monUi);
    } else {
        monUi->setVisible(true);
    }
    monUi->onDataUpdate();
}

}  // namespace game
