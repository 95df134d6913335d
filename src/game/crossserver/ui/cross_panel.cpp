/*
 * Builds the cross-server window and keeps it current while it is open. loadCallBack creates the
 * tab bar, the progress page and the value field; openCallBack binds them to the role and to
 * STEP_UPDATE; closeCallBack undoes both. Server news travels from CrossCtrl through that event to
 * onDataUpdate, which passes it to the page. The rank and exchange tabs lead out of the window:
 * each opens another screen and then closes this one through CrossCtrl.
 */
#include "game/crossserver/ui/cross_panel.h"

#include "base/feature_links.h"
#include "common/automate_num_item.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"
#include "game/crossserver/cross_ctrl.h"
#include "game/crossserver/ui/cross_prog_ui.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr int64_t kRankId = 601;
// The tab bar behind the frame at its right edge; the page 10 in from the content's lower left;
// the number field at the upper right.
constexpr double kTabSpace = 5;
constexpr double kTabTitleSize = 21;
constexpr double kTabTextWidth = 25;
constexpr double kTabWidth = 62;
constexpr double kTabHeight = 126;
constexpr double kTabInset = 5;
constexpr double kTabTopOffset = 80;
constexpr int kBehindFrame = -1;
constexpr double kPageInset = 10;
constexpr double kNumFromRight = 260;
constexpr double kNumFromTop = 50;

void openRank() {
    FeatureLinks::call("RankCtrl.openMainView", {Value("LocalRank"), Value(kRankId)});
}

}  // namespace

std::shared_ptr<CrossPanel> CrossPanel::New() {
    return std::make_shared<CrossPanel>();
}

CrossPanel::CrossPanel() {
    title_assets = common::PathTool::getTxtRes("kfsk");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

CrossPanel::~CrossPanel() = default;

// Reached from the exchange tab and from the number field's callback. The window is closed through
// CrossCtrl, which holds it, and not directly.
void CrossPanel::openShop() {
    FeatureLinks::call("ShopCtrl.openView", {Value("COURSE")});
    CrossCtrl::getInstance().openProgPanel(false);
}

void CrossPanel::loadCallBack() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    std::vector<common::TabEntry> tabs;
    for (const auto& [label, name] :
         {std::pair{"跨服", "cross"}, std::pair{"排行", "rank"}, std::pair{"兑换", "exchange"}}) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.label = label;
        // changeTabBarIndex compares this name, so a change here needs the same change there; the
        // label is display text.
        e.name = Value(name);
        e.width = kTabWidth;
        e.height = kTabHeight;
        tabs.push_back(std::move(e));
    }
    tabBar = common::TabSelectBar::New(getRootPanel(), common::TabSelectBarDirection::vertical,
                                       kTabSpace);
    tabBar->setTitleSize(kTabTitleSize);
    tabBar->setTextWidth(kTabTextWidth);
    // The column hangs down from near the frame's top.
    tabBar->setAnchorPoint(0, 1);
    tabBar->setPosition(getRootPanel()->getContentSize().width - kTabInset,
                        getRootPanel()->getContentSize().height - kTabTopOffset);
    tabBar->setLocalZOrder(kBehindFrame);
    tabBar->setTabArray(std::move(tabs));
    // The weak pointer keeps the tab bar, which the window holds, from owning the window in
    // return. While a handler runs, self keeps the window alive even if the chosen tab closes it.
    const std::weak_ptr<CrossPanel> weak = weak_from_this();
    tabBar->setChangeItemByIndex([weak](int index) {
        if (auto self = weak.lock()) self->changeTabBarIndex(index);
    });

    // Building the page already sends 18402; the answer reaches its onStepUpdate through the
    // binding made in openCallBack.
    page = CrossProgUI::New();
    container->addChild(page->getRoot());
    page->getRoot()->setPosition({kPageInset, kPageInset});

    num_item = AutomateNumItem::create();
    num_item->setItemLabel("进程值", "兑换");
    container->addChild(num_item->getRoot());
    num_item->setPosition(size.width - kNumFromRight, size.height - kNumFromTop);
    updateCrossValue();
}

// The cross tab has no branch, as its page is this window's own content.
void CrossPanel::changeTabBarIndex(int index) {
    if (!tabBar) return;
    const auto btn = tabBar->getBtnByIndex(index);
    const std::string name = btn ? btn->getName().toText() : "";
    if (name == "rank") {
        openRank();
        CrossCtrl::getInstance().openProgPanel(false);
    } else if (name == "exchange") {
        openShop();
    }
}

void CrossPanel::openCallBack() {
    const std::weak_ptr<CrossPanel> weak = weak_from_this();
    if (num_item)
        num_item->addCallBack([weak] {
            if (auto self = weak.lock()) self->openShop();
        });
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role_event =
            role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const std::vector<Value>& a) {
                auto self = weak.lock();
                // The first argument names the changed attribute; changes other than course leave
                // the field alone.
                if (self && !a.empty() && a[0].toText() == "course") self->updateCrossValue();
            });
    }
    step_event = services::GlobalEvent::getInstance().Bind(
        CrossServerEvent::STEP_UPDATE, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (!self || a.empty()) return;
            // 18401 gives the step as second argument, 18402 gives none. The step must stay empty
            // then, so that the page falls back on the current step; a 0 would become step 1 in
            // selectStep.
            std::optional<int64_t> step;
            if (a.size() > 1 && a[1].isNumber()) step = a[1].toInt();
            self->onDataUpdate(a[0].toText(), step);
        });
}

// For "step" the page also listens to the event itself and renews its numbers there, so this call
// is left with the server list.
void CrossPanel::onDataUpdate(const std::string& kind, std::optional<int64_t> step) {
    if (!page) return;
    if (kind == "prog")
        page->onProgUpdate();
    else if (kind == "step")
        page->onStepUpdate(step);
}

void CrossPanel::updateCrossValue() {
    if (!num_item) return;
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // A missing role and a missing course both show as 0.
    num_item->setNumLabel(role ? role->record()["course"].toText("0") : "0");
}

void CrossPanel::closeCallBack() {
    if (step_event) services::GlobalEvent::getInstance().UnBind(step_event);
    step_event = 0;
    // The binding lives on the role object and not on the global bus, so it is removed there if a
    // role exists; the handle is zeroed in either case.
    if (role_event) {
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(role_event);
    }
    role_event = 0;
    // DeleteMe ends the page's own event binding and its row timer before the reference held here
    // is dropped.
    if (page) page->DeleteMe();
    page.reset();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    num_item.reset();
}

}  // namespace game
