// The guild defence's screens: the overlay set that follows the role into and out of the
// guild-defence scene, the lobby windows through the window seam, and the side tab bar.
#include <algorithm>

#include "base/feature_links.h"
#include "common/common_tips_manager.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_scene.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_banner_ui.h"
#include "game/dungeon/gang/view/gang_dung_side_ui.h"
#include "game/dungeon/gang/view/gang_dung_skill_bar_ui.h"
#include "game/dungeon/gang/view/gang_dung_small_map_ui.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;
using Kind = GangDungWindow::Kind;
using GangDungConst::PanelTab;

namespace {

constexpr double kSideRight = 10;  // from the right edge
constexpr double kSideTop = 150;   // from the top
constexpr double kBannerTop = 10;
// The small map's background reaches 20 below the map it frames: its foot stands 10 up.
constexpr double kMapBottom = 30;
// Gap between the bar's right edge and the usable screen edge. The position set in showSkillUI is
// the bar's middle, so half its scaled width is added there.
constexpr double kSkillRight = 20;
// The cells hang from the bar's middle with their name and cost below them: the cost's foot
// lies some 89 below the bar's origin, so the bar stands high enough to keep it on screen.
constexpr double kSkillBottom = 100;
// The top row starts one step left of the corner the dungeon's leave button takes; its steps
// scale with its buttons, so the row keeps clear of the banner on a narrow screen.
constexpr double kButtonsTop = 60;
constexpr double kButtonsRight = 60;
// At scale 1 the four buttons stand 150, 240, 330 and 420 left of SCREEN_RIGHT_X; at 0.8 the first
// stands 60 + 72 = 132 left.
constexpr double kButtonStep = 90;
constexpr double kTabGap = 5;
constexpr double kTabTitleSize = 21;
constexpr double kTabTextWidth = 25;
constexpr double kTabWidth = 60;
constexpr double kTabHeight = 120;
// An index for ConfigColor::color4, not a packed colour.
constexpr int64_t kTabTitleColor = 302;

// Can give null, so callers test the layer before adding to it.
engine::NodePtr layer(services::ViewMgrTag tag) {
    return services::ViewManager::getInstance().getLayerByTag(tag);
}

const common::GlobalConstants& screen() {
    return common::GlobalConstants::getInstance();
}

using gang_dung::inGangScene;

void navStyle(int64_t style) {
    services::GlobalEvent::getInstance().Fire(NavContants::NAV_STYLE, {Value(style)});
}

// Takes the slot by reference and empties it even when the node is no longer live, so the `if
// (slot)` guards of the openers see the screen as closed. An empty slot is a no-op, which makes
// repeated closing harmless.
template <class T>
void removeNode(std::shared_ptr<T>& node) {
    if (!node) return;
    if (engine::isLive(node)) node->removeFromParent();
    node.reset();
}

}  // namespace

// ---- the window seam

namespace {

// A function-local static is built on the first call, so a maker can be registered without regard
// to the order in which source files initialise.
std::map<Kind, GangDungWindowMaker>& makers() {
    static std::map<Kind, GangDungWindowMaker> table;
    return table;
}

// Serves the log line alone. Without a default label a compiler can warn when a new Kind has no
// name here.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Setting:
            return "GangSettingView";
        case Kind::Select:
            return "GangDungSelectPanel";
        case Kind::Award:
            return "GangDungAwardPreviewPanel";
        case Kind::ScoreShop:
            return "GangDungScoreShopPanel";
        case Kind::Rank:
            return "GangDungRankPanel";
        case Kind::WeekTarget:
            return "GangDungWeekTargetUI";
    }
    return "?";
}

}  // namespace

// Replacing a maker leaves a lobby window that is already held as it is: lobbyWindow asks for a
// new one just when its slot is empty.
void addGangDungWindow(Kind kind, GangDungWindowMaker maker) {
    makers()[kind] = std::move(maker);
}

// A missing entry, an empty function and a maker that returns null all end the same way: a warning
// and a null result. Testing `it->second` first matters, since calling an empty std::function
// throws.
GangDungWindowPtr makeGangDungWindow(Kind kind) {
    const auto it = makers().find(kind);
    GangDungWindowPtr window = it != makers().end() && it->second ? it->second() : nullptr;
    if (!window) engine::logWarning("GangDungCtrl: the window %s is not there", kindName(kind));
    return window;
}

// Returns the slot itself, so the window made here stays for later openings. A failed make leaves
// the slot null and the next opening tries again. Pass lobby kinds only: the last branch takes
// whatever is not listed, so WeekTarget would land in shopUi.
GangDungWindowPtr& GangDungCtrl::lobbyWindow(Kind kind) {
    GangDungWindowPtr& slot = kind == Kind::Setting  ? settingView
                              : kind == Kind::Select ? selectPanel
                              : kind == Kind::Award  ? awardPanel
                              : kind == Kind::Rank   ? rankPanel
                                                     : shopUi;
    if (!slot) slot = makeGangDungWindow(kind);
    return slot;
}

std::vector<PanelTab> GangDungCtrl::awardGroup() {
    return {GangDungConst::PanelGroup::Award.begin(), GangDungConst::PanelGroup::Award.end()};
}

std::vector<PanelTab> GangDungCtrl::setGroup() {
    return {GangDungConst::PanelGroup::Set.begin(), GangDungConst::PanelGroup::Set.end()};
}

// ---- the overlay set

void GangDungCtrl::checkUIEnable() {
    // Can be called at any time, since openSideUI returns at once when the overlays already match
    // the scene.
    openSideUI(inGangScene());
}

// sideUi doubles as the flag for the whole overlay set: banner, skill bar and buttons are opened
// along with it. The small map and the relive countdown are opened elsewhere but closed here, so
// leaving the scene takes them down too.
void GangDungCtrl::openSideUI(bool show) {
    const auto& g = screen();
    if (show) {
        if (sideUi) return;
        sideUi = GangDungSideUI::create();
        sideUi->setScale(g.SCALE_RATE);
        sideUi->onDataUpdate();
        sideUi->setAnchorPoint({1, 1});
        // With the anchor at the top right, this point is the panel's top right corner; on a
        // screen 720 high its top lies at 570.
        sideUi->setPosition(g.SCREEN_WIDTH - g.SCREEN_X - kSideRight, g.SCREEN_HEIGHT - kSideTop);
        if (auto ui = layer(services::ViewMgrTag::UI_TAG)) ui->addChild(sideUi);
        openBannerUI(true);
        showSkillUI(true);
        showButtons(true);
        navStyle(2);
        return;
    }
    // Guards the model as well: removeData below runs when a shown set is taken down, not on each
    // check made outside the scene.
    if (!sideUi) return;
    navStyle(1);
    removeNode(sideUi);
    openBannerUI(false);
    openSmalMapUI(false);
    showReliveTime(false);
    showSkillUI(false);
    showButtons(false);
    getModel().removeData();
    // A second reference to a button that showButtons has just removed; dropping it lets the
    // button go and makes a late week-box callback skip it.
    weekBtn.reset();
}

void GangDungCtrl::openBannerUI(bool show) {
    if (!show) {
        removeNode(bannerUi);
        return;
    }
    if (bannerUi) return;
    const auto& g = screen();
    bannerUi = GangDungBannerUI::create();
    bannerUi->setScale(g.SCALE_RATE);
    bannerUi->onDataUpdate();
    bannerUi->setAnchorPoint({0.5, 1});
    bannerUi->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT - kBannerTop);
    if (auto ui = layer(services::ViewMgrTag::UI_TAG)) ui->addChild(bannerUi);
}

void GangDungCtrl::openSmalMapUI(bool show, bool toggle) {
    // Turns a second tap on the map button into a close. Without `toggle`, showing an open map
    // changes nothing.
    if (show && toggle && mapUi) show = false;
    if (!show) {
        removeNode(mapUi);
        return;
    }
    if (mapUi) return;
    const auto& g = screen();
    mapUi = GangDungSmallMapUI::create();
    mapUi->setScale(g.SCALE_RATE);
    mapUi->setAnchorPoint({0.5, 0});
    mapUi->setPosition(g.SCREEN_WIDTH / 2.0, kMapBottom * g.SCALE_RATE);
    if (auto ui = layer(services::ViewMgrTag::UI_TAG)) ui->addChild(mapUi);
}

void GangDungCtrl::showSkillUI(bool show) {
    // A request to show the bar outside the guild-defence scene counts as a request to hide it.
    if (!show || !inGangScene()) {
        removeNode(skillUI);
        return;
    }
    if (skillUI) return;
    const auto& g = screen();
    skillUI = GangDungSkillBarUI::create();
    skillUI->setScale(g.SCALE_RATE);
    const engine::Size size = skillUI->getVSize();
    // Half the scaled width puts the bar's right edge at the margin: a bar 400 wide at scale 0.5
    // has its middle 20 + 100 = 120 from the usable edge.
    skillUI->setPosition(g.SCREEN_WIDTH - g.SCREEN_X - kSkillRight - size.width * g.SCALE_RATE / 2,
                         kSkillBottom * g.SCALE_RATE);
    // Order -1 draws the bar beneath siblings that use the default order 0.
    if (auto ui = layer(services::ViewMgrTag::UI_TAG)) ui->addChild(skillUI, -1);
    skillUI->onDataUpdate();
    // Sent once for each new bar, after its first draw; the answer is announced through the SKILL
    // event.
    send21110();
}

// An otherwise empty node acts as both timer and flag: while reliveCt is held a countdown is
// running, and a further call to show it is ignored together with its `seconds`.
void GangDungCtrl::showReliveTime(bool show, int64_t seconds) {
    if (!show || !inGangScene()) {
        if (reliveCt) {
            base::FeatureLinks::call("PeachReliveUI.DeleteMe");
            removeNode(reliveCt);
        }
        return;
    }
    if (reliveCt) return;
    // The holder carries the countdown's end; the countdown itself is the relive screen's.
    reliveCt = engine::Node::create();
    reliveCt->setName("gang_relive");
    if (auto top = services::ViewManager::getInstance().getLayerByName("top"))
        top->addChild(reliveCt);
    // Used for comparison alone, not dereferenced. It ties the timer to its own holder, so it does
    // not close a countdown that has since taken the slot.
    const engine::Node* holder = reliveCt.get();
    // The delay is clamped at zero, so -3 seconds gives a delay of 0.
    reliveCt->scheduleOnce(
        [holder](double) {
            GangDungCtrl& ctrl = self();
            if (ctrl.reliveCt.get() == holder) ctrl.showReliveTime(false);
        },
        static_cast<double>(std::max<int64_t>(seconds, 0)));
    base::FeatureLinks::call("PeachReliveUI.new", {Value(seconds)});
}

void GangDungCtrl::showButtons(bool show) {
    if (!show) {
        for (auto& b : buttons)
            removeNode(b);
        buttons.clear();
        return;
    }
    // A filled list means the row is up. When the layer is missing the list stays empty, so a
    // later call can still build the row.
    if (!buttons.empty()) return;
    auto ui = layer(services::ViewMgrTag::UI_TAG);
    if (!ui) return;
    const auto& g = screen();
    // The order is tied to the switch below and to the `i == 2` test for weekBtn; moving an image
    // means changing both.
    static constexpr const char* kImages[] = {"open_map", "open_rank", "week_goal", "open_award"};
    for (size_t i = 0; i < std::size(kImages); ++i) {
        auto btn = common::createImage(ui, common::PathTool::getTxtRes(kImages[i]),
                                       g.SCREEN_RIGHT_X - kButtonsRight -
                                           kButtonStep * g.SCALE_RATE * static_cast<double>(i + 1),
                                       g.SCREEN_HEIGHT - kButtonsTop);
        btn->setName(std::string("gang_btn_") + kImages[i]);
        btn->setScale(g.SCALE_RATE);
        btn->setTouchEnabled(true);
        // A plain pointer, because the button owns this listener and a shared pointer inside it
        // would keep the button alive through itself.
        engine::Widget* raw = btn.get();
        btn->addTouchEventListener([i, raw](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            GangDungCtrl& ctrl = self();
            switch (i) {
                case 0:
                    ctrl.openSmalMapUI(true, true);
                    break;
                case 1:
                    ctrl.GangDungRankPanel(true);
                    break;
                case 2:
                    ctrl.showWeekTips(raw->getTouchEndPosition());
                    break;
                default:
                    ctrl.openAwardPanel(true, awardGroup());
                    break;
            }
        });
        if (i == 2) weekBtn = btn;
        buttons.push_back(btn);
    }
}

// Builds a new box for each opening. The callback is set before open so that it also hears the
// opening, which disables the button until the box closes.
void GangDungCtrl::showWeekTips(engine::Vec2 point) {
    GangDungWindowPtr box = makeGangDungWindow(Kind::WeekTarget);
    if (!box) return;
    weekUi = box;
    // The box owns the callback, so a strong pointer captured in it would form a cycle and the box
    // would not be freed.
    const std::weak_ptr<GangDungWindow> weak = box;
    box->open_callback = [weak](bool opened) {
        GangDungCtrl& ctrl = self();
        if (auto btn = std::dynamic_pointer_cast<engine::Widget>(ctrl.weekBtn))
            if (engine::isLive(btn)) btn->setTouchEnabled(!opened);
        // Clears the slot just when it still holds this box; a newer box that has taken its place
        // is kept.
        if (!opened && ctrl.weekUi == weak.lock()) ctrl.weekUi.reset();
    };
    box->open({});
    if (auto node = box->container()) {
        node->setAnchorPoint({0, 1});
        engine::Size size = node->getContentSize();
        // Changes a local copy, not the node: a box 300 wide is placed as if it were 310.
        size.width += 10;
        node->setPosition(common::CommonTipsManager::tipsPosition(point, size));
    }
}

void GangDungCtrl::showNavView(bool show) {
    if (!show) {
        removeNode(navN);
        return;
    }
    if (navN) return;
    const auto& g = screen();
    navN = FbUINode::create();
    navN->setName("gang_nav");
    navN->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT);
    if (auto ui = layer(services::ViewMgrTag::UI_TAG)) ui->addChild(navN);
    // The navigation bar is the navigation feature's: it is asked in style 2.
    base::FeatureLinks::call("NavCtrl.showNavView", {Value(2)});
}

// ---- lobby windows

void GangDungCtrl::openSelectPanel(bool show) {
    if (!show) {
        if (selectPanel && selectPanel->isOpen()) selectPanel->close();
        return;
    }
    // Closing leaves the window in its slot, so later openings reuse the same object.
    if (auto& w = lobbyWindow(Kind::Select)) w->open({});
}

void GangDungCtrl::GangDungRankPanel(bool show, const Value& tab) {
    if (!show) {
        // Tests the slot directly instead of calling lobbyWindow, so closing does not build a
        // window.
        if (rankPanel) rankPanel->close();
        return;
    }
    if (auto& w = lobbyWindow(Kind::Rank)) w->open(tab);
}

void GangDungCtrl::openAwardPanel(bool show, const std::vector<PanelTab>& group) {
    if (!show) {
        if (awardPanel) awardPanel->close();
        return;
    }
    auto& w = lobbyWindow(Kind::Award);
    if (!w) return;
    // Must come before addTabBar: tabBarParent is null until the window is built, and the bar
    // would then be skipped.
    w->open({});
    if (!group.empty())
        addTabBar(w, group, GangDungConst::PanelType::Award, [] { self().openAwardPanel(false); });
}

void GangDungCtrl::openScoreShopPanel(bool show, const std::vector<PanelTab>& group) {
    if (!show) {
        if (shopUi) shopUi->close();
        return;
    }
    auto& w = lobbyWindow(Kind::ScoreShop);
    if (!w) return;
    w->open({});
    if (!group.empty())
        addTabBar(w, group, GangDungConst::PanelType::Shop,
                  [] { self().openScoreShopPanel(false); });
}

void GangDungCtrl::openGangSettingView(const std::vector<PanelTab>& group) {
    // Same order as the other tabbed windows, open first and tab bar second; closeGangSettingView
    // is the matching close that the bar runs after a switch.
    auto& w = lobbyWindow(Kind::Setting);
    if (!w) return;
    w->open({});
    if (!group.empty())
        addTabBar(w, group, GangDungConst::PanelType::Set, [] { self().closeGangSettingView(); });
}

void GangDungCtrl::closeGangSettingView() {
    if (settingView) settingView->close();
}

void GangDungCtrl::addTabBar(const GangDungWindowPtr& window, const std::vector<PanelTab>& group,
                             int64_t ownCode, std::function<void()> onSwitched) {
    const engine::Vec2 at = window->tabBarPosition();
    createTabBar(window->tabBarParent(), at.x, at.y, group, ownCode, std::move(onSwitched));
}

std::shared_ptr<common::TabSelectBar> GangDungCtrl::createTabBar(const engine::NodePtr& parent,
                                                                 double x, double y,
                                                                 const std::vector<PanelTab>& group,
                                                                 int64_t ownCode,
                                                                 std::function<void()> onSwitched) {
    // Also covers a window that keeps the default tabBarParent, which returns null.
    if (!parent || !engine::isLive(parent)) return nullptr;
    const auto color = config::ConfigColor::color4(kTabTitleColor);
    std::vector<common::TabEntry> tabs;
    for (const PanelTab& t : group) {
        common::TabEntry e;
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::getCommonRes("tishi");
        e.label = t.name;
        e.name = Value(t.code);
        e.select_color = color;
        e.unselect_color = color;
        tabs.push_back(std::move(e));
    }
    const auto bar =
        common::TabSelectBar::New(parent, common::TabSelectBarDirection::vertical, kTabGap);
    bar->setTitleSize(kTabTitleSize);
    bar->setTextWidth(kTabTextWidth);
    bar->setTitleOffset(-1, 0);
    bar->setAnchorPoint(0, 1);
    bar->setPosition(x, y);
    bar->setLocalZOrder(-1);
    // The callback outlives this call, so it needs its own copy of the group; it also hands that
    // copy to the next window, which builds the same bar.
    const std::vector<PanelTab> codes = group;
    const auto switchTo = [codes, ownCode, onSwitched](int index) {
        // Tab indexes start at 1 while `codes` starts at 0.
        if (index < 1 || index > static_cast<int>(codes.size())) return;
        const PanelTab& tab = codes[static_cast<size_t>(index - 1)];
        // Choosing the window's own tab does nothing. This also lets setSelectByIndex below mark
        // that tab without reopening the window.
        if (tab.code == ownCode) return;
        GangDungCtrl& ctrl = self();
        if (tab.code == GangDungConst::PanelType::Shop)
            ctrl.openScoreShopPanel(true, codes);
        else if (tab.code == GangDungConst::PanelType::Award)
            ctrl.openAwardPanel(true, codes);
        else if (tab.code == GangDungConst::PanelType::Set)
            ctrl.openGangSettingView(codes);
        // Runs after the chosen window has been opened, and closes the one this bar belongs to.
        if (onSwitched) onSwitched();
    };
    // The first selection runs the rule once: tab 1 is selected by the build.
    bar->setTabArray(std::move(tabs));
    bar->setChangeItemByIndex(switchTo);
    // The 1-based place of ownCode, with 0 for absent. If it is second of two, own is 2 and the
    // bar is moved to it. If it is first, the build has already selected it. If it is absent,
    // switchTo(1) goes to the first tab's window; for an empty group that call returns at its
    // range check.
    int own = 0;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i].code == ownCode) own = static_cast<int>(i) + 1;
    if (own == 0)
        switchTo(1);
    else if (own != 1)
        bar->setSelectByIndex(own);
    return bar;
}

}  // namespace game
