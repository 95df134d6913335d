/*
 * Builds the page frame, with the partner list on the left and a right area that shows either the
 * formation or the assist page. Both right-hand pages are created on first use and afterwards just
 * shown or hidden. Opening one also sets the controller's index, 1 for formation and 2 for assist,
 * when its type is 1; the partner list reads that index to decide what a click requests. Tab
 * choices, by name or by tapping the bar, end in changeTab, which shows the formation and asks for
 * its line-up again. DeleteMe takes the children down before the root.
 */
#include "game/endless/partner/endless_form_panel.h"

#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_form_help_panel.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kRightX = 225;
// Together with kRightX this fills the page width: 225 + 821 = 1046.
constexpr double kRightWidth = 821;
constexpr double kTabHeight = 46;
constexpr int64_t kHelpLevel = 40;

}  // namespace

std::shared_ptr<EndlessFormPanel> EndlessFormPanel::New(const engine::NodePtr& parent) {
    auto panel = std::make_shared<EndlessFormPanel>();
    panel->build();
    if (engine::isLive(parent)) parent->addChild(panel->root);
    return panel;
}

EndlessFormPanel::~EndlessFormPanel() = default;

void EndlessFormPanel::build() {
    root = engine::Layout::create();
    root->setName("endless_form_panel");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    partner_list = EndlessFormPartnerList::New(root);
    partner_list->setPosition(4, 0);
    // The list binds its event handlers inside its own New, so they are in place before this
    // request goes out.
    EndlessFormCtrl::getInstance().send_18714();

    right_area = engine::Layout::create();
    right_area->setName("right_area");
    right_area->setContentSize({kRightWidth, kHeight - kTabHeight});
    right_area->setPosition({kRightX, 0});
    root->addChild(right_area);

    tab_bar = common::TabSelectBar::New(root, common::TabSelectBarDirection::horizontal, 10);
    std::vector<common::TabEntry> tabs(1);
    tabs[0].label = "阵 型";
    // openTabByName compares this value, as text, with the name it is given.
    tabs[0].name = Value(HERO_EQUIP_OPEN_TYPE::FORM);
    tabs[0].select_path = common::PathTool::getCommonRes("common_2027");
    tabs[0].unselect_path = common::PathTool::getCommonRes("common_2028");
    tab_bar->setTabArray(std::move(tabs));
    tab_bar->setPosition(kRightX, kHeight - kTabHeight);
    // Set after the tabs: building the bar opens nothing.
    const std::weak_ptr<EndlessFormPanel> weak = weak_from_this();
    tab_bar->setChangeItemByIndex([weak](int index) {
        if (const auto self = weak.lock()) self->changeTab(index);
    });
}

// An empty name is stored but opens no tab, so the formation area is not created by this call.
void EndlessFormPanel::setDataVo(const std::string& tabName) {
    second_name = tabName;
    if (!tabName.empty()) openTabByName(tabName);
}

void EndlessFormPanel::openTabByName(const std::string& tabName) {
    for (const auto& btn : tab_bar->getBtnTabel()) {
        if (btn->getName().toText() != tabName) continue;
        // Pointer distance gives the zero-based place and the bar counts from 1, so the first
        // button yields 0 + 1 = 1. This works only while btn refers to the element inside the
        // bar's own array, not to a copy.
        const int index = static_cast<int>(&btn - &tab_bar->getBtnTabel()[0]) + 1;
        // When the tab is already selected, changeTab is called directly, so the fresh line-up
        // request does not depend on the bar reporting a change.
        if (tab_bar->getSelectIndex() == index) {
            changeTab(index);
        } else {
            tab_bar->setSelectByIndex(index);
        }
        return;
    }
    // A name that matches no button falls back to the first tab's content, without going through
    // the bar's selection.
    changeTab(1);
}

void EndlessFormPanel::changeTab(int index) {
    const auto btn = tab_bar->getBtnByIndex(index);
    // An index without a button changes nothing: no page switch, no request and no event.
    if (!btn) return;
    auto& ctrl = EndlessFormCtrl::getInstance();
    if (ctrl.type == 1) {
        ctrl.type = 1;
        ctrl.index = 1;
    }
    // Shown before the request goes out, so the grid and type column already exist when an answer
    // arrives.
    openEndlessFormPanel();
    ctrl.send_18700(3);
    services::GlobalEvent::getInstance().Fire(EndLessConst::CHANGE_FORM_TABBAR, {btn->getName()});
}

void EndlessFormPanel::openHelpPage() {
    // At level 39 the player gets the message and the page stays as it is; 40 passes. The message
    // spells out the level itself, so it must change along with kHelpLevel.
    if (common::GameData::getInstance().getRoleLev() < kHelpLevel) {
        common::message2(std::string("助阵功能40级开启"));
        return;
    }
    // The formation area is null until a tab has been opened, and the assist page may be asked for
    // before that.
    if (form_area) form_area->setVisible(false);
    auto& ctrl = EndlessFormCtrl::getInstance();
    if (ctrl.type == 1) {
        ctrl.type = 1;
        ctrl.index = 2;
    }
    // Created once and kept; New already fills it from the help info at hand, and later openings
    // rely on the request below to refresh it.
    if (!help_panel) help_panel = EndlessFormHelpPanel::New(right_area);
    help_panel->getRootWnd()->setVisible(true);
    help_panel->getRootWnd()->setLocalZOrder(3);
    const int64_t flag = ctrl.getData().flag;
    // A flag of 0 is sent as 1; other values go out unchanged.
    ctrl.send_14009(flag == 0 ? 1 : flag);
    services::GlobalEvent::getInstance().Fire(EndLessConst::CHANGE_FORM_TABBAR,
                                              {Value(HERO_EQUIP_OPEN_TYPE::HELP)});
}

void EndlessFormPanel::openEndlessFormPanel() {
    if (help_panel) help_panel->getRootWnd()->setVisible(false);
    // The children are built on the first opening only, so later tab changes keep the same grid
    // and type column.
    if (!form_area) {
        form_area = engine::Layout::create();
        form_area->setName("form_area");
        form_area->setContentSize(right_area->getContentSize());
        right_area->addChild(form_area);
        auto bg = common::createImage(form_area, common::PathTool::getBgRes("bg_form"),
                                      kRightWidth / 2, (kHeight - kTabHeight) / 2);
        bg->setName("form_bg");
        pos_attr = EndlessFormPosAttr::New(form_area);
        type_list = EndlessFormTypeList::New(form_area);
        type_list->setPosition(kRightWidth - EndlessFormTypeList::kWidth, 10);
    }
    form_area->setVisible(true);
}

// Uses partner_list unchecked, as requirePartnerForm does, so neither may be called after DeleteMe
// has reset it.
std::shared_ptr<EndlessHeroPhotoItem> EndlessFormPanel::getItemByBid(int64_t bid) const {
    return partner_list->getPartnerItemByBid(bid);
}

void EndlessFormPanel::requirePartnerForm(EndlessHeroPhotoItem& cell) {
    partner_list->partnerForm(cell);
}

void EndlessFormPanel::setVisible(bool shown) {
    root->setVisible(shown);
}

void EndlessFormPanel::DeleteMe() {
    // A type previewed is this page's: the next page starts from the server's.
    auto& ctrl = EndlessFormCtrl::getInstance();
    ctrl.getData().endPreview();
    ctrl.is_un_learn = false;
    // Each child ends itself before its pointer is dropped, and the null checks cover children
    // that were not created. The right and formation areas sit under the root and leave with it.
    if (partner_list) partner_list->DeleteMe();
    if (pos_attr) pos_attr->DeleteMe();
    if (type_list) type_list->DeleteMe();
    if (help_panel) help_panel->DeleteMe();
    help_panel.reset();
    if (tab_bar) tab_bar->DeleteMe();
    partner_list.reset();
    pos_attr.reset();
    type_list.reset();
    tab_bar.reset();
    common::doRemoveFromParent(root);
}

}  // namespace game
