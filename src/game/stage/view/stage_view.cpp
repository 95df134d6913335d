/*
 * Assembles a fixed frame with the show panel and an empty holder, and puts the tab panel into
 * that holder only when a page is first asked for. Control then comes from global events: each
 * listener holds the window weakly, finds the child concerned and forwards the call, checking
 * first for parts that may not exist yet. The handles double as the record of what is bound, so
 * binding and unbinding can both be repeated. The lead panel is built apart from all this and
 * reaches only the controller.
 */
#include "game/stage/view/stage_view.h"

#include <utility>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/backpack/back_pack_events.h"
#include "game/stage/stage_ctrl.h"
#include "game/stage/view/stage_eat_view.h"
#include "game/stage/view/stage_state_view.h"
#include "game/stage/view/stage_sub_show.h"
#include "game/stage/view/stage_sub_tabui.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// The lead view (520 x 556, origin bottom left).
constexpr double kLeadW = 520, kLeadH = 556, kLeadCentreX = kLeadW / 2;
constexpr double kLeadItemY = 400, kLeadNameY = 340;
// Heights count up from the bottom, so the text runs down from 280: the heading at 280, the first
// condition one step lower at 240, the second two and a half steps lower at 280 - 100 = 180.
constexpr double kLeadHeadingX = 80, kLeadHeadingY = 280, kLeadLineStep = 40;
constexpr double kLeadButtonY = 80;

}  // namespace

// Building is a second step because build() binds events through shared_from_this(), which needs a
// shared_ptr to own the object already; inside the constructor it would throw. It also lets
// overrides of the two virtual factories take effect.
std::shared_ptr<StageView> StageView::create(StageCtrl& ctrl) {
    auto view = make<StageView>(ctrl);
    view->build();
    return view;
}

StageView::StageView(StageCtrl& ctrl)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()) {}

// Only the unbinding branch may run here: it never calls shared_from_this(), which no longer works
// during destruction. After DeleteMe the handles are zero and this does nothing.
StageView::~StageView() {
    registerEvents(false);
}

std::shared_ptr<StageSubShow> StageView::createShowView() {
    return StageSubShow::create(ctrl_, true);
}

std::shared_ptr<StageSubTabUI> StageView::createTabUI() {
    return StageSubTabUI::create(ctrl_);
}

void StageView::build() {
    setContentSize({kWidth, kHeight});
    auto frame =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_1"), kWidth / 2, kHeight / 2);
    frame->setContentSize(kWidth, kHeight);
    addChild(frame);
    // The show panel must exist before registerEvents(true) below, since onHaloUpdate uses showV_
    // without a null check.
    showV_ = createShowView();
    showV_->setName("show_panel");
    addChild(showV_);
    viewN = engine::Node::create();
    viewN->setName("tab_holder");
    viewN->setPosition(kTabX, 0);
    addChild(viewN);
    registerEvents(true);
}

// Each bind is skipped while its handle is nonzero, so a second call with true adds no duplicate
// listeners, though it does ask for the record again if the feature wants it.
void StageView::registerEvents(bool on) {
    auto& events = services::GlobalEvent::getInstance();
    if (!on) {
        for (auto* handle : {&update_evt, &select_evt, &auto_select_evt}) {
            if (*handle != 0) events.UnBind(*handle);
            *handle = 0;
        }
        // exchange hands the old handle to UnBind and leaves zero behind, which marks the slot
        // free for a later bind.
        for (auto& handle : bag_evts)
            if (handle != 0) events.UnBind(std::exchange(handle, 0));
        return;
    }
    // The closures keep a weak pointer, so the event service does not hold the window alive; an
    // event that arrives after its end finds lock() empty.
    const std::weak_ptr<StageView> weak = std::static_pointer_cast<StageView>(shared_from_this());
    const char* const bagEvents[] = {BackPackEvent::ADD_GOODS, BackPackEvent::MODIFY_GOODS_NUM,
                                     BackPackEvent::DELETE_GOODS};
    for (size_t i = 0; i < bag_evts.size(); ++i) {
        if (bag_evts[i] != 0) continue;
        bag_evts[i] = events.Bind(bagEvents[i], [weak](const auto&) {
            const auto view = weak.lock();
            // Bag changes can come before the tab panel or the advance page is made, or when the
            // panel is no longer live; the count is then left alone.
            if (view && engine::isLive(view->tabV_) && view->tabV_->stateV())
                view->tabV_->stateV()->updateCostCount();
        });
    }
    if (update_evt == 0) {
        update_evt = events.Bind(feature_.events.HALO_UPDATE, [weak](const auto&) {
            if (auto view = weak.lock()) view->onHaloUpdate();
        });
    }
    if (select_evt == 0) {
        select_evt = events.Bind(feature_.events.SELECTE_EAT_EQUIP, [weak](const auto&) {
            const auto view = weak.lock();
            // The devour page is refreshed only while the controller's view tag names it.
            if (!view || !view->ctrl_.isViewTag(std::string(StageSubTab::eat))) return;
            if (view->tabV_ && view->tabV_->eatV()) view->tabV_->eatV()->update();
        });
    }
    if (auto_select_evt == 0) {
        auto_select_evt = events.Bind(feature_.events.UPDATE_TAB_VIEW, [weak](const auto&) {
            if (auto view = weak.lock(); view && view->showV_) view->showV_->cellAutoSelect();
        });
    }
    // Asked last, so that the HALO_UPDATE listener is already in place when the answer comes.
    if (feature_.window.asksInfo) ctrl_.getHaloInfo();
}

void StageView::onHaloUpdate() {
    // The first data opens the default page when the host opened none.
    if (!tabV_) openSubTab(subName_);
    // Runs after the default page is opened, so a first record passes through page creation, the
    // show panel and then the pages' own refresh.
    showV_->checkStage();
    if (tabV_) tabV_->onDataUpdate();
}

void StageView::openSubTab(std::optional<std::string> name) {
    // With no name given, an own state of 0 leads to the info page and 1 or more to the advance
    // page. The resolved name is what subName_ keeps, not the empty request.
    if (!name) name = model_.getOwnState() > 0 ? StageSubTab::state : StageSubTab::info;
    subName_ = name;
    if (!tabV_) {
        tabV_ = createTabUI();
        tabV_->setName("tab_ui");
        viewN->addChild(tabV_);
    }
    tabV_->openTab(*subName_);
}

// May be called at any time: without a live tab panel or an advance page there is nothing to stop.
void StageView::stopAutoUpStateAction() {
    if (engine::isLive(tabV_) && tabV_->stateV()) tabV_->stateV()->stopAutoUpState();
}

// Listeners go first, so nothing fired while the controller's state and view tag are being reset
// comes back into this window.
void StageView::DeleteMe() {
    registerEvents(false);
    ctrl_.cleanState();
    ctrl_.setViewTag(std::nullopt);
}

engine::LayoutPtr StageView::createLeadV() {
    auto panel = engine::Layout::create();
    panel->setName("lead_view");
    panel->setContentSize({kLeadW, kLeadH});
    // The same panel as a plain node pointer, the parent type handed to the factories below.
    const engine::NodePtr root = panel;
    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), kLeadW / 2, kLeadH / 2);
    back->setContentSize(kLeadW, kLeadH);
    panel->addChild(back);
    common::createSprite(common::PathTool::getBgRes("bg_14"), 8, 8, root, engine::Vec2{0, 0});
    common::createSprite(common::PathTool::getBgRes("bg_15"), kLeadW - 8, 8, root,
                         engine::Vec2{1, 0});
    common::createSprite(common::PathTool::getBgRes("bg_ornament"), kLeadCentreX, kLeadH - 40,
                         root);

    const int64_t bid = StageModel::getOpenItem();
    auto cell = common::GoodsItem::New(root);
    cell->getRootWnd()->setName("open_item");
    // Half the item's size is taken off both coordinates so that its middle, not its corner, falls
    // on (260, 400).
    cell->getRootWnd()->setPosition(kLeadCentreX - common::GoodsItem::GOODS_WIDTH / 2,
                                    kLeadItemY - common::GoodsItem::GOODS_HEIGHT / 2);
    cell->setData(common::plainItem(bid));
    cell->setDefaultTip();
    // An item without a table row still shows its icon cell; only the name label is left out.
    if (const Value row = config::ItemTable::get(bid); !row.isNil()) {
        auto name = common::createLabel(
            22, config::ConfigColor::quality4BColor(row["quality"].toInt(0)), {}, kLeadCentreX,
            kLeadNameY, row["name"].toText(), root, 2, {0.5, 0.5});
        name->setName("open_item_name");
    }

    common::createLabel2(24, 301, {}, kLeadHeadingX, kLeadHeadingY, "开启条件:", root);
    common::createLabel2(22, 302, {}, kLeadHeadingX, kLeadHeadingY - kLeadLineStep,
                         common::StringUtil::fillMarks("1、角色等级达到%s级;",
                                                       {std::to_string(model_.getOpenLev())}),
                         root)
        ->setName("condition_1");
    common::createLabel2(22, 302, {}, kLeadHeadingX, kLeadHeadingY - 2.5 * kLeadLineStep,
                         feature_.window.leadCondition, root)
        ->setName("condition_2");

    auto button = common::createButton(root, "前往领取任务", kLeadCentreX, kLeadButtonY,
                                       engine::Size{162, 50},
                                       common::PathTool::getBtnRes("btn30_unselect"), 22);
    button->getRoot()->setName("lead_btn");
    // The listener captures the controller rather than this window, because the panel is handed
    // out without a parent and may outlast the window. The controller has to outlive the panel.
    StageCtrl* ctrl = &ctrl_;
    button->addTouchEventListener([ctrl](engine::Button*, TouchType type) {
        // Other touch phases are ignored, so one tap acts once, on release.
        if (type != TouchType::ENDED) return;
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
        ctrl->autoGetHalo();
    });
    return panel;
}

}  // namespace game
