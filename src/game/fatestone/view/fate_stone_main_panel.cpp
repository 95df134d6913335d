/*
 * Drives a framed window with a column of three tabs, whose pages are made when their tab is first
 * selected and afterwards hidden or shown. loadCallBack builds the tab bar; a tap on it and
 * openTabByName both lead to changeTabBarIndex, which hides the page named by pre_panel, makes or
 * updates the new one and records its name. A requested partner waits in hero_id until that step
 * uses it. closeCallBack and the destructor both release the pages through deletePages.
 */
#include "game/fatestone/view/fate_stone_main_panel.h"

#include <utility>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/view/fate_stone_main_view.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Panel = FateStoneConst::PanelConst;

namespace {

constexpr double kTitleSize = 20;
constexpr double kLabelWidth = 25;

struct Tab {
    const char* label;
    const char* name;
    // The links that show and remove an outside page.
    const char* show;
    const char* remove;
};
// The order fixes the 1-based tab indexes, so index 1 is the ZONGHE tab that openTabByName falls
// back to. An empty show or remove string means that no link drives the page: setPageVisible and
// deletePages reach those two through stones_ and cicada_.
constexpr Tab kTabs[] = {
    {"晶石", Panel::ZONGHE, "", ""},
    {"十二生肖", Panel::SWEEPMAP, "SweepMapEnterView.setVisible", "SweepMapEnterView.DeleteMe"},
    {"十世金蝉", Panel::GOLDENCICADA, "", ""}};

bool flag(const char* link) {
    return FeatureLinks::call(link).truthy();
}

// changeTabBarIndex sets the second flag when the tab is shown with a full state, so a tab bar
// built later does not raise the dot again while that flag stands.
bool sweepDot() {
    return flag("SweepMapCtrl.isFullSinew") && !flag("SweepMapCtrl.getShowRedPointTagForTabBar");
}

GoldenCicadaData& cicada() {
    return GoldenCicadeCtrl::getInstance().getData();
}

bool cicadaDot() {
    return cicada().isFreeTag() && !cicada().getShowRedPointTag();
}

// The value is static because page() returns a reference, which must stay valid after the call.
const Value& nil() {
    static const Value none;
    return none;
}

}  // namespace

std::shared_ptr<FateStoneMainPanel> FateStoneMainPanel::New(FateStoneCtrl& ctrl) {
    return std::make_shared<FateStoneMainPanel>(ctrl);
}

FateStoneMainPanel::FateStoneMainPanel(FateStoneCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("fatestone_title");
    panel_tag = "fateStone";
    is_full_screen = true;
}

FateStoneMainPanel::~FateStoneMainPanel() {
    deletePages();
}

// Looks only among the pages made through links. The stones page and the cicada page live in their
// own members, so their names give nil here even while they are shown.
const Value& FateStoneMainPanel::page(const std::string& name) const {
    const auto it = panel_lists.find(name);
    return it == panel_lists.end() ? nil() : it->second;
}

void FateStoneMainPanel::loadCallBack() {
    panelContainer = getPanelContainer();
    const auto body = getRootPanel();
    const engine::Size frame = body->getContentSize();
    std::vector<common::TabEntry> entries;
    for (const Tab& t : kTabs) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::imagePath("common", "tishi");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = t.label;
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        e.name = Value(t.name);
        entries.push_back(std::move(e));
    }
    auto holder = engine::Layout::create();
    // Three tabs and the two gaps between them: 3 * 126 + 2 * 10 = 398. The 3 and the 2 must
    // follow the length of kTabs.
    holder->setContentSize({kTabWidth, 3 * kTabHeight + 2 * kTabSpace});
    holder->setAnchorPoint({0, 1});
    holder->setPosition(frame.width - 4, frame.height - 80);
    holder->setName("tabs");
    // Behind the frame's background, so that the tabs stick out of its right edge.
    body->addChild(holder, -1);
    tabBar = common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, kTabSpace);
    tabBar->setTitleSize(kTitleSize);
    tabBar->setTabArray(std::move(entries));
    tabBar->setTextWidth(kLabelWidth);
    tabBar->setTitleOffset(-1, 0);
    // The dots are addressed by tab name, so they are set after setTabArray has handed over the
    // named entries.
    tabBar->setCircleByName(Value(Panel::SWEEPMAP), sweepDot());
    tabBar->setCircleByName(Value(Panel::GOLDENCICADA), cicadaDot());
    tabBar->setChangeItemByIndex(common::bindAlive(this, [](FateStoneMainPanel& self, int i) {
        common::runMethod({self.life(), {}}, "FateStoneMainPanel.changeTabBarIndex",
                          [&self, i] { self.changeTabBarIndex(i); });
    }));
}

void FateStoneMainPanel::viewAutoSize() {
    // The frame stands left of the centre so that the tab column fits at its right edge.
    if (const auto body = getRootPanel()) {
        const engine::Vec2 p = body->getPosition();
        body->setPosition(p.x + kOffsetX, p.y);
    }
}

void FateStoneMainPanel::openTabByName(const Value& name, std::optional<int64_t> partnerId) {
    // Stored before open(), so that a tab selected while the window opens already finds the
    // partner. If no tab bar stands afterwards, the id stays pending.
    hero_id = partnerId;
    if (!isOpen()) open();
    if (!tabBar) return;
    const auto& tabs = tabBar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!name.isText() || tabs[i]->getName().toText() != name.toText()) continue;
        const int index = static_cast<int>(i) + 1;
        // The tab bar reports a change only; a selected tab still takes the new partner.
        if (tabBar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tabBar->setSelectByIndex(index);
        return;
    }
    // Reached when the name is not text or matches no tab.
    changeTabBarIndex(1);
}

// Does nothing for a page that has not been made. The count check comes before panel_lists[name],
// because indexing a missing key would insert an empty entry.
void FateStoneMainPanel::setPageVisible(const std::string& name, bool on) {
    if (name == Panel::ZONGHE) {
        if (stones_) stones_->setVisible(on);
        return;
    }
    if (name == Panel::GOLDENCICADA) {
        if (cicada_) cicada_->setVisible(on);
        return;
    }
    for (const Tab& t : kTabs)
        if (name == t.name && *t.show && panel_lists.count(name))
            FeatureLinks::call(t.show, {panel_lists[name], Value(on)});
}

// Returns before changing anything if the window is not built or the index has no named tab.
// Selecting the current tab again is allowed: its page is hidden, updated and shown once more,
// which is how a new partner reaches an open stones page.
void FateStoneMainPanel::changeTabBarIndex(int index) {
    if (!tabBar || !panelContainer) return;
    const auto tab = tabBar->getBtnByIndex(index);
    if (!tab || !tab->getName().isText()) return;
    const std::string name = tab->getName().toText();
    if (!pre_panel.empty()) setPageVisible(pre_panel, false);
    if (name == Panel::ZONGHE) {
        if (!stones_) stones_ = FateStoneMainView::New(ctrl, panelContainer);
        stones_->updateDataVo(hero_id);
    } else if (name == Panel::GOLDENCICADA) {
        if (!cicada_) {
            cicada_ = GoldenCicadeCtrl::getInstance().newJoinUI();
            if (cicada_) panelContainer->addChild(cicada_);
        }
        // Marks the free state as seen, which makes cicadaDot() false the next time the tab bar is
        // built; the line below clears the dot on the present one.
        if (cicada().isFreeTag()) cicada().setShowRedPointTag(true);
        tabBar->setCircleByName(Value(name), false);
    } else if (name == Panel::SWEEPMAP) {
        if (!panel_lists.count(name))
            panel_lists[name] =
                FeatureLinks::call("SweepMapEnterView.new", {Value::object(panelContainer)});
        if (flag("SweepMapCtrl.isFullSinew"))
            FeatureLinks::call("SweepMapCtrl.setShowRedPointTagForTabBar", {Value(true)});
        tabBar->setCircleByName(Value(name), false);
    }
    setPageVisible(name, true);
    pre_panel = name;
    // The partner counts for one tab change only. It is dropped even if the tab was not the stones
    // page, so a later visit there does not jump to an old request.
    hero_id.reset();
}

// Gives an empty table when the stones page was never made, the role is selected or the record has
// no numeric id.
Value FateStoneMainPanel::getCustomData() const {
    Value data = Value::table();
    if (stones_ && !stones_->wearerIsRole() && stones_->selectHeroVo["id"].isNumber())
        data.set("hero_id", stones_->selectHeroVo["id"]);
    return data;
}

// Can run twice, from closeCallBack and then from the destructor: every handle is dropped after
// its release, so the second run finds nothing. The cicada page is handed to its controller before
// it leaves the parent and the pointer is cleared.
void FateStoneMainPanel::deletePages() {
    if (stones_) stones_->DeleteMe();
    stones_.reset();
    if (cicada_) {
        GoldenCicadeCtrl::getInstance().deleteJoinUI(cicada_);
        cicada_->removeFromParent();
        cicada_.reset();
    }
    for (const Tab& t : kTabs)
        if (const auto it = panel_lists.find(t.name); *t.remove && it != panel_lists.end())
            FeatureLinks::call(t.remove, {it->second});
    panel_lists.clear();
}

void FateStoneMainPanel::closeCallBack() {
    // Forgetting the last tab keeps the next opening from trying to hide a page that is gone. With
    // the container reset as well, changeTabBarIndex returns early while the rest is taken down.
    pre_panel.clear();
    panelContainer.reset();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    deletePages();
}

}  // namespace game
