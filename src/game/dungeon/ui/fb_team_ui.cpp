/*
 * Shows a side bar whose tabs switch between a list of team members and, for type 2, the dungeon's
 * own page. init builds the widgets, then open places the bar, binds the events and requests the
 * team data. When data arrives, onTeamCame settles the pending ask, which may open the team
 * window, and updateTeam redraws the ribbon and rows. showContent decides what is visible from the
 * current tab and whether the bar is slid aside.
 */
#include "game/dungeon/ui/fb_team_ui.h"

#include <algorithm>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_bar_button.h"
#include "config/config_color.h"
#include "config/formation_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/dungeon/yingchoujian/ycj_side_ui.h"
#include "game/form/form_ctrl.h"
#include "game/form/form_events.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kListWidth = 300;
constexpr double kListHeight = 260;
constexpr double kMinContentHeight = 285;
constexpr double kRowGap = 5;
constexpr double kArrowY = 323;
constexpr double kSlideTime = 0.2;
constexpr double kPageDrop = 46;
constexpr double kPureSlide = 118;
constexpr double kArrowKeep = 58;  // what stays on screen of a wide bar
constexpr int64_t kTabColour = 302;

using base::event_bus::bus;

double scaleRate() {
    return common::GlobalConstants::getInstance().SCALE_RATE;
}

}  // namespace

// init runs after construction because it calls shared_from_this, which has no owner to refer to
// inside the constructor.
std::shared_ptr<FbTeamUI> FbTeamUI::create(int64_t type, bool pure, double width) {
    auto bar = engine::Node::make<FbTeamUI>(type, pure, width);
    bar->init();
    return bar;
}

FbTeamUI::FbTeamUI(int64_t type, bool pure, double width)
    : _type(type), _pure(pure), root_width(width) {}

FbTeamUI::~FbTeamUI() {
    // The unbinding branch returns before shared_from_this is reached; calling that in a
    // destructor would throw.
    registerEvent(false);
}

void FbTeamUI::init() {
    setContentSize(root_width, kHeight);
    setAnchorPoint(0, 1);
    setScale(scaleRate());
    setName("fb_team_ui");
    const engine::NodePtr self = shared_from_this();

    auto tabs = std::make_shared<std::vector<common::TabBarEntry>>();
    const auto tab = [](const char* label, const char* name) {
        common::TabBarEntry e;
        e.select_path = PathTool::getCommonRes("btn3_select");
        e.unselect_path = PathTool::getCommonRes("btn3_unselect");
        e.label = label;
        e.name = Value(name);
        e.select_color = config::ConfigColor::labelColor(kTabColour);
        e.unselect_color = config::ConfigColor::labelColor(kTabColour);
        // The team tab's corner ribbon names the team's formation.
        e.tips_res = PathTool::getCommonRes("bg_label");
        return e;
    };
    // A pure bar has the team tab alone, at index 1, and teamIndex() follows that. Adding or
    // reordering tabs here means changing teamIndex() too.
    if (!_pure) tabs->push_back(tab("副本", "fb"));
    tabs->push_back(tab("队伍", "team"));
    // Built (and tab 1 selected) before the handlers are attached: that selection does nothing.
    tab_bar = common::TabBarButton::New(self, common::TabBarButtonDirection::horizontal, 3,
                                        common::TabBarList(std::move(tabs)));
    tab_bar->setTitleSize(21);
    tab_bar->setPosition(0, kHeight - 40);
    tab_bar->getRoot()->setName("tab_bar");
    const std::weak_ptr<FbTeamUI> weak = std::static_pointer_cast<FbTeamUI>(self);
    tab_bar->setChangeItemByIndex([weak](int index) {
        if (auto bar = weak.lock()) bar->changeTab(index);
    });
    tab_bar->setCurItemByIndex([weak](int index) {
        if (auto bar = weak.lock()) bar->clickTab(index);
    });
    for (const char* name : {"fb", "team"})
        if (const auto t = tab_bar->getBtnByName(Value(name)))
            t->getRoot()->setName(std::string("tab_") + name);

    arrow_btn = engine::Button::create(PathTool::getSidebarRes("sidebar_arrow"));
    arrow_btn->setPosition(_pure ? 145 : 245, kArrowY);
    arrow_btn->setName("arrow");
    arrow_btn->addTouchEventListener([weak](engine::Widget*, TouchEventType t) {
        if (t != TouchEventType::ENDED) return;
        if (auto bar = weak.lock()) bar->moveView();
    });
    addChild(arrow_btn, 2);

    // The list's top edge touches the tab bar's base at 312, so its lower edge is at 352 - 40 -
    // 260 = 52.
    scroll = common::createScrollView(kListWidth, kListHeight, 0, kHeight - 40 - kListHeight, self);
    // Only the team's own updates move it.
    scroll->setTouchEnabled(false);
    scroll->setClippingEnabled(true);
    scroll->setName("member_list");

    // Other types leave _view null, so their first tab, if they have one, shows no content;
    // showContent checks for this.
    if (_type == 2) {
        _view = YcjSideUI::create();
        // The page hangs from its top left corner, 46 under the bar's top.
        _view->setPosition(0, kHeight - kPageDrop);
        addChild(_view, 1);
    }
    // Comes last because it needs both the list and the page. With cur_index at 1, a pure bar
    // starts on the member list, a full one on the first tab.
    showContent(true);
}

void FbTeamUI::open(const engine::NodePtr& parent, std::optional<double> x,
                    std::optional<double> y) {
    // An ask left from an earlier opening must not open the team window now.
    team_window.clear();
    const auto& g = common::GlobalConstants::getInstance();
    // The bar hangs from its top left corner at the screen's left edge, whatever its width.
    _x = x.value_or(g.SCREEN_X);
    // Both coordinates are kept, since moveView computes its targets from them.
    _y = y.value_or(g.SCREEN_HEIGHT - 112 * g.SCALE_RATE);
    setPosition(_x, _y);
    // Opening again while the bar has a parent only repositions it and requests fresh data; it is
    // not moved to the new parent.
    if (engine::isLive(parent) && getParent() == nullptr) parent->addChild(shared_from_this());
    registerEvent(true);
}

// A handle of 0 means unbound, so repeated calls neither bind twice nor unbind twice. Each call
// with true still sends the team request.
void FbTeamUI::registerEvent(bool on) {
    if (!on) {
        if (team_evt != 0) bus().UnBind(team_evt);
        if (form_evt != 0) bus().UnBind(form_evt);
        team_evt = form_evt = 0;
        return;
    }
    TeamCtrl::getInstance().send_13200();
    const std::weak_ptr<FbTeamUI> weak = std::static_pointer_cast<FbTeamUI>(shared_from_this());
    if (team_evt == 0)
        team_evt = bus().Bind(SideBarEvents::UPDATE_TEAM, [weak](const auto&) {
            if (auto bar = weak.lock()) bar->onTeamCame();
        });
    if (form_evt == 0)
        form_evt = bus().Bind(FormEvent::SELECTED_TYPE, [weak](const services::EventArgs& a) {
            // Changes to other formations are ignored. This goes straight to updateTeam, not
            // onTeamCame, so a formation change does not use up a pending ask.
            if (a.empty() || a[0].toInt(0) != FormConst::TeamForm) return;
            if (auto bar = weak.lock()) bar->updateTeam();
        });
}

// Detaches the rows and the page and forgets them, but leaves the bar itself on its parent.
void FbTeamUI::DeleteMe() {
    registerEvent(false);
    team_window.clear();
    for (const auto& row : _team_list)
        if (engine::isLive(row)) row->removeFromParent();
    _team_list.clear();
    if (engine::isLive(_view)) _view->removeFromParent();
    _view.reset();
}

// With show false both contents are hidden; with true only the one of the current tab appears.
void FbTeamUI::showContent(bool show) {
    const bool team = cur_index == teamIndex();
    if (engine::isLive(scroll)) scroll->setVisible(show && team);
    if (engine::isLive(_view)) _view->setVisible(show && !team);
}

void FbTeamUI::changeTab(int64_t index) {
    if (index == cur_index) return;
    cur_index = index;
    // While the bar is slid aside the new tab is just remembered; its content appears when the bar
    // has come back.
    showContent(!isLeft);
    if (index == teamIndex()) {
        // updateTeam skips the rows while the other tab is current, so the list may be out of date
        // until the answer to this ask redraws it.
        askTeam(Ask::Switch);
    }
}

void FbTeamUI::clickTab(int64_t index) {
    if (index != teamIndex()) return;
    askTeam(Ask::Touch);
}

void FbTeamUI::askTeam(Ask ask) {
    // Only the latest ask opens anything, and only once it went out.
    team_window.clear();
    if (!TeamCtrl::getInstance().send_13200()) return;
    team_window.add(ask, [ask](int64_t members) {
        if (ask == Ask::Touch || members == 0) FeatureLinks::call("TeamCtrl.openTeamView");
    });
}

void FbTeamUI::onTeamCame() {
    // The team data came: the latest ask ends with it, whatever else redraws the bar.
    if (const auto ask = team_window.oldestKey()) {
        // Anything but a table counts as 0 members, which is what makes a switch to the tab open
        // the team window.
        const Value members = TeamCtrl::getInstance().getAllMemberData();
        team_window.take(*ask, members.isTable() ? members.size() : 0);
    }
    updateTeam();
}

// The ribbon is refreshed on either tab; the rows are rebuilt only while the team tab is current.
void FbTeamUI::updateTeam() {
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    const int64_t n = members.isTable() ? members.size() : 0;
    if (const auto teamTab = tab_bar->getBtnByName(Value("team"))) {
        std::string formation;
        if (n > 0)
            formation = config::formationName(
                FormCtrl::getInstance().getSelectTypeList()[FormConst::TeamForm].toInt(0));
        teamTab->setTipsTitle(formation);
    }
    if (cur_index != teamIndex()) return;

    // Rows are kept for reuse. When a team shrinks from 5 to 3, all five are hidden here and three
    // shown again below; the other two wait in _team_list.
    for (const auto& row : _team_list)
        if (engine::isLive(row)) row->setVisible(false);
    double y = 0;
    std::vector<engine::NodePtr> shown;
    for (int64_t i = 1; i <= n; ++i) {
        // i grows by one per pass, so adding a single row is enough to make index i - 1 valid.
        if (static_cast<int64_t>(_team_list.size()) < i) {
            const engine::NodePtr row = TeamCtrl::newSideBarRow();
            row->setAnchorPoint(0, 1);
            scroll->addChild(row);
            _team_list.push_back(row);
        }
        const engine::NodePtr& row = _team_list[i - 1];
        TeamCtrl::setSideBarRow(row, members[i]);
        row->setVisible(true);
        shown.push_back(row);
        // The gap counts between rows only: three rows of 80 make 80 + 85 + 85 = 250, which is
        // below the minimum, so the content becomes 285 high.
        y += row->getContentSize().height + (i > 1 ? kRowGap : 0);
    }
    // Stacked from the top of a content at least kMinContentHeight high, shown from its top.
    const double height = std::max(kMinContentHeight, y);
    scroll->setInnerContainerSize(engine::Size{kListWidth, height});
    scroll->jumpToTop();
    double top = height;
    for (const auto& row : shown) {
        // The anchor is the row's top left corner and y grows upwards. In a content 285 high, rows
        // of 80 go to 285, 200 and 115.
        row->setPosition(0, top);
        top -= row->getContentSize().height + kRowGap;
    }
}

void FbTeamUI::moveView() {
    // Taps during a slide are dropped, so two moves never run at once and isLeft flips once per
    // slide.
    if (moving) return;
    moving = true;
    // The position is in the parent's units while the bar's own size is scaled, hence the factor.
    // A bar 280 wide moves by 222 times the rate, a pure one by 118 times.
    const double dx = (_pure ? kPureSlide : root_width - kArrowKeep) * scaleRate();
    // Both targets derive from the stored position, not the current one, so repeated slides do not
    // drift.
    const engine::Vec2 target = isLeft ? engine::Vec2{_x, _y} : engine::Vec2{_x - dx, _y};
    const std::weak_ptr<FbTeamUI> weak = std::static_pointer_cast<FbTeamUI>(shared_from_this());
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideTime, target), engine::CallFunc::create([weak] {
             auto bar = weak.lock();
             if (!bar) return;
             // The state flips when the move has ended: content stays visible while sliding out
             // and reappears only after sliding back.
             bar->isLeft = !bar->isLeft;
             bar->moving = false;
             bar->arrow_btn->setScaleX(bar->isLeft ? -1 : 1);
             bar->showContent(!bar->isLeft);
         })}));
}

}  // namespace game
