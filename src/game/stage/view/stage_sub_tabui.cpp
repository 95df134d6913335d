/*
 * Builds the tabbed half of the window and switches between its four pages, making each one on its
 * first visit and keeping it in views for later ones. Selections reach changeTabBarIndex through
 * the bar's callback or from openTab; it hides the previous page, shows and refreshes the new one
 * and records the tab's name in the controller. The typed pointers stay null until their page has
 * been made, so code that refreshes pages tests them first. preV is the page now on view.
 */
#include "game/stage/view/stage_sub_tabui.h"

#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/stage/stage_ctrl.h"
#include "game/stage/view/stage_eat_view.h"
#include "game/stage/view/stage_fashion_view.h"
#include "game/stage/view/stage_info_view.h"
#include "game/stage/view/stage_state_view.h"
#include "services/global_event.h"

namespace game {

namespace {

using engine::Value;

constexpr double kTabGap = 5, kTabTitleSize = 22;
// The bar stands 2 above the panel's top edge, outside its content size.
constexpr double kTabBarX = 10, kTabBarY = StageSubTabUI::kHeight + 2;
constexpr double kPageW = 523, kPageH = 519;

struct Tab {
    const char* label;
    const char* name;
};
// Order matters: a tab's place here, counted from 1, is the bar index that makePage turns into a
// page. The name is what openTab looks for and what the controller gets as its view tag.
constexpr Tab kTabs[] = {{"信息", StageSubTab::info},
                         {"进阶", StageSubTab::state},
                         {"吞噬", StageSubTab::eat},
                         {"幻化", StageSubTab::fashion}};

}  // namespace

std::shared_ptr<StageSubTabUI> StageSubTabUI::create(StageCtrl& ctrl) {
    // Construction and build are separate because build needs shared_from_this, which requires an
    // owning shared_ptr.
    auto ui = make<StageSubTabUI>(ctrl);
    ui->build();
    return ui;
}

StageSubTabUI::StageSubTabUI(StageCtrl& ctrl) : ctrl_(ctrl) {}

std::shared_ptr<StageInfoView> StageSubTabUI::createInfoView() {
    return StageInfoView::create(ctrl_);
}
std::shared_ptr<StageStateView> StageSubTabUI::createStateView() {
    return StageStateView::create(ctrl_);
}
std::shared_ptr<StageEatView> StageSubTabUI::createEatView() {
    return StageEatView::create(ctrl_);
}
// Unlike the other three pages, this one is given its size from here.
std::shared_ptr<StageFashionView> StageSubTabUI::createFashionView() {
    return StageFashionView::create(ctrl_, {kPageW, kPageH});
}

void StageSubTabUI::build() {
    setContentSize({kWidth, kHeight});
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    // Added first so that it lies behind the corner pictures, the strip and the pages.
    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), kWidth / 2, kHeight / 2);
    back->setContentSize(kWidth, kHeight);
    addChild(back);
    common::createSprite(common::PathTool::getBgRes("bg_14"), 8, 8, self, engine::Vec2{0, 0});
    common::createSprite(common::PathTool::getBgRes("bg_15"), kWidth - 8, 8, self,
                         engine::Vec2{1, 0});
    auto strip = common::createScale9Sprite(common::PathTool::getBgRes("bg_gradient"), kWidth / 2,
                                            kHeight - 20);
    strip->setContentSize(kWidth - 8, 40);
    addChild(strip);

    std::vector<common::TabEntry> entries;
    const engine::Color4B colour = config::ConfigColor::labelColor(302);
    for (const Tab& tab : kTabs) {
        common::TabEntry entry;
        entry.select_path = common::PathTool::getBtnRes("btn2_select");
        entry.unselect_path = common::PathTool::getBtnRes("btn2_unselect");
        entry.label = tab.label;
        entry.select_color = colour;
        entry.unselect_color = colour;
        entry.name = Value(tab.name);
        entries.push_back(std::move(entry));
    }
    // Built with tab 1 highlighted before the callback is set: making the bar opens no page.
    tabBar_ = common::TabSelectBar::New(self, common::TabSelectBarDirection::horizontal, kTabGap,
                                        std::move(entries));
    tabBar_->setTitleSize(kTabTitleSize);
    tabBar_->setPosition(kTabBarX, kTabBarY);
    // The panel holds the bar and the bar holds this callback; a strong pointer here would keep
    // both alive for good.
    const std::weak_ptr<StageSubTabUI> weak =
        std::static_pointer_cast<StageSubTabUI>(shared_from_this());
    tabBar_->setChangeItemByIndex([weak](int index) {
        if (auto ui = weak.lock()) ui->changeTabBarIndex(index);
    });
}

// Each page is kept twice: by its own type for the refresh calls, and as the returned node, which
// changeTabBarIndex stores in views. An index without a page gives null.
engine::NodePtr StageSubTabUI::makePage(int index) {
    switch (index) {
        case kInfo:
            infoV_ = createInfoView();
            return infoV_;
        case kState:
            stateV_ = createStateView();
            return stateV_;
        case kEat:
            eatV_ = createEatView();
            return eatV_;
        case kFashion:
            fashionV_ = createFashionView();
            return fashionV_;
        default:
            return nullptr;
    }
}

void StageSubTabUI::changeTabBarIndex(int index) {
    // An index without a button leaves the present page and the view tag as they are.
    const common::TabSelectBtnPtr tab = tabBar_->getBtnByIndex(index);
    if (!tab) return;
    // Opening the current tab again also passes here: its page is hidden and then shown once more
    // below.
    if (const auto previous = preV.lock()) previous->setVisible(false);
    engine::NodePtr page;
    if (const auto it = views.find(index); it != views.end()) {
        page = it->second;
        page->setVisible(true);
    } else {
        page = makePage(index);
        if (!page) return;
        addChild(page);
        views[index] = page;
    }
    // For the info tab infoV_ is set by now, since makePage fills it before the page enters views.
    // The same holds for eatV_ and fashionV_ in the updates below.
    if (index == kInfo) infoV_->showAttrs();
    preV = page;
    // Both pages are told on each change whether they are the open one, so the one being left
    // hears of it too.
    if (eatV_) eatV_->show(index == kEat);
    if (fashionV_) fashionV_->show(index == kFashion);
    if (index == kEat) eatV_->update();
    if (index == kFashion) fashionV_->update();

    // The equipment slots compare this tag before accepting a touch. It is set before the event
    // below, so listeners already find the devour page's tag.
    ctrl_.setViewTag(tab->getName().toText());
    if (index != kEat) {
        // The target and the remembered cell stay for the next visit of the devour page.
        if (const auto cell = ctrl_.getViewCell(); cell && cell->getSelected())
            cell->setSelected(false);
        return;
    }
    services::GlobalEvent::getInstance().Fire(ctrl_.feature().events.UPDATE_TAB_VIEW);
}

void StageSubTabUI::openTab(const std::string& name) {
    const auto& tabs = tabBar_->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->getName().toText() != name) continue;
        // Buttons are stored from 0 while the bar counts from 1, so the third tab, at i = 2, has
        // index 3.
        const int index = static_cast<int>(i) + 1;
        // The bar calls back only when its selection changes.
        if (tabBar_->getSelectIndex() == index) {
            // The first opening depends on this. The bar starts with tab 1 highlighted and no page
            // made, so asking it to select tab 1 would not count as a change.
            changeTabBarIndex(index);
        } else {
            tabBar_->setSelectByIndex(index);
        }
        return;
    }
    // A name that matches no tab falls back to the info page.
    changeTabBarIndex(kInfo);
}

void StageSubTabUI::onDataUpdate() {
    if (infoV_) infoV_->showAttrs();
    // Info and state are refreshed even while hidden. The state page needs this, as
    // changeTabBarIndex does not refresh it on opening.
    if (stateV_) stateV_->onDataUpdate();
    // The devour and fashion pages can be skipped while hidden, because changeTabBarIndex calls
    // their update when they are opened.
    if (engine::isLive(eatV_) && eatV_->isVisible()) eatV_->update();
    if (engine::isLive(fashionV_) && fashionV_->isVisible()) fashionV_->autoUpdate();
}

}  // namespace game
