/*
 * Lays out the content of the hunting window: the map pages above, and below them the patrol
 * button, the plan selector and the double point rows. build creates everything once and binds to
 * the event bus; setDataVo then fills in the counts and the pages at each opening. While the view
 * lives, bus events keep the counts and the patrol label current. Touches on the buttons become
 * requests on the controller, and the answers are not awaited here.
 */
#include "game/automate/view/automate_view.h"

#include <string>

#include "common/automate_num_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/automate_events.h"
#include "game/automate/view/automate_page_view.h"
#include "game/automate/view/automate_project_list.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kRowY = 50;

std::string colour(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

// The tips text shown while a touch begins on an icon, beside its upper right corner.
void tipsOnBegan(const std::shared_ptr<engine::ImageView>& icon, std::string text, double font,
                 double delay) {
    // The icon stores this listener, so holding the icon strongly in it would be a cycle that
    // never frees it.
    const std::weak_ptr<engine::ImageView> weak = icon;
    icon->setTouchEnabled(true);
    icon->addTouchEventListener(
        [weak, text, font, delay](engine::Widget*, engine::Widget::TouchEventType t) {
            auto me = weak.lock();
            if (!me || t != engine::Widget::TouchEventType::BEGAN) return;
            const engine::Size s = me->getContentSize();
            common::CommonTipsManager::getInstance().showCommonTipsII(
                text, me->convertToWorldSpace({s.width, s.height}), font, delay);
        });
}

}  // namespace

std::shared_ptr<AutomateView> AutomateView::New(AutomateCtrl& ctrl, const engine::NodePtr& parent) {
    auto view = std::make_shared<AutomateView>(ctrl);
    // Runs after make_shared because build calls shared_from_this for its handlers.
    view->build(parent);
    return view;
}

AutomateView::AutomateView(AutomateCtrl& owner) : ctrl(owner) {}

AutomateView::~AutomateView() {
    DeleteMe();
}

// Can run more than once: the panel calls it and the destructor calls it again. Clearing the
// handles makes the second pass find nothing to unbind.
void AutomateView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : bindings)
        bus.UnBind(h);
    bindings.clear();
    if (project_list) project_list->DeleteMe();
}

void AutomateView::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root->setName("automate_view");
    // Centres a sized background in its holder; both start from the same corner, so half the size
    // is the middle.
    const auto framed = [](const engine::NodePtr& holder, const char* image, engine::Size size) {
        return common::createSizedImage(holder, common::PathTool::getBgRes(image), size,
                                        size.width / 2, size.height / 2);
    };
    framed(root, "bg_1", {kWidth, kHeight});
    auto upper = common::createLayout(root, 8, 97, engine::Size{1030, 470});
    upper->setName("upper");
    framed(upper, "bg_19", {1030, 470});
    auto strip = framed(upper, "bg_jianbian10", {1030, 16});
    strip->setPosition({515, 8});
    // Mirrors the strip top to bottom at the lower edge of the upper area; 8 is half its height of
    // 16.
    strip->setScaleY(-1);
    page_view = AutomatePageView::New(upper, engine::Size{1030, 470});
    const std::weak_ptr<AutomateView> weak = shared_from_this();

    patrol_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), root, 144, 56, 24, 304,
                                       "", 20, kRowY - 28);
    patrol_btn->getRoot()->setName("patrol_btn");
    patrol_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        // The locked pointer keeps the view alive until onPatrol returns, although onPatrol closes
        // the panel, which may let go of its own pointer meanwhile.
        if (auto self = weak.lock()) self->onPatrol();
    });
    relabelPatrol();

    auto offline = common::createButton2(common::PathTool::getBtnRes("btn1"), root, 144, 56, 24,
                                         304, "离线挂机", 180, kRowY - 28);
    offline->setVisible(false);
    offline->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->ctrl.openOfflineView();
    });
    auto offlineTips =
        common::createImage(root, common::PathTool::getCommonRes("tanhao2"), 330, kRowY);
    offlineTips->setVisible(false);
    tipsOnBegan(
        offlineTips,
        common::tipsFormat(
            "<div fontcolor=%s>离线挂机规则：</div>\n1.每天最多可领取720分钟的离线挂机奖励；"
            "\n2.开启离线挂机要下线才能生效；\n3.离线也可获得<img src='%s' scale=0.3 />、"
            "暗雷怪掉落物品；",
            {Value(colour(212)), Value(common::PathTool::getCommonRes("exp"))}),
        20, 3);

    const int64_t lev = RoleCtrl::getInstance().getSelfRoleVo()["lev"].toInt(0);
    // Checked only while building. Below this level project_list stays null, which DeleteMe allows
    // for, and a role that reaches the level later gets the selector when the view is next built.
    if (lev >= AutomateEvent::OpenAutoAttackLev) {
        project_list = AutomateProjectList::New(root, "top", 15);
        project_list->setPosition(280, kRowY);
        // Loads the plans before the selector can be touched, since its list is built from them at
        // the first unfolding.
        project_list->updateProjectInfo();
    }

    drawn_row = AutomateNumItem::create();
    drawn_row->setItemLabel("已领取", "冻结");
    drawn_row->addCallBack([weak] {
        if (auto self = weak.lock()) self->ctrl.sender10931();
    });
    drawn_row->setPosition(480, kRowY + AutomateNumItem::kHeight / 2);
    root->addChild(drawn_row->getRoot());
    drawn_row->getRoot()->setName("drawn_row");
    // Hidden until setCurDouble receives a count above 0.
    drawn_row->getRoot()->setVisible(false);

    double_row = AutomateNumItem::create();
    double_row->setItemLabel("双倍点数", "领取");
    double_row->addCallBack([weak] {
        if (auto self = weak.lock()) self->ctrl.sender10930();
    });
    double_row->setPosition(750, kRowY + AutomateNumItem::kHeight / 2);
    root->addChild(double_row->getRoot());
    double_row->getRoot()->setName("double_row");
    common::createLabel(18, config::ConfigColor::labelColor(309), {}, 760, kRowY + 40,
                        common::StringFormat("提高{0}等级可增加双倍点数",
                                             {Value(common::GlobalConstants::getInstance().GVIP2)}),
                        root);
    auto rules = common::createImage(root, common::PathTool::getCommonRes("tanhao2"), 1020, kRowY);
    rules->setScale(0.8);
    rules->setName("double_rules");
    // The three %s take the heading colour, the text colour and the GVIP2 name, in that order. The
    // text goes through a format, so the percent sign after 50 is doubled, with its halves in two
    // adjoining literals.
    tipsOnBegan(rules,
                common::tipsFormat("<div fontcolor=%s fontsize=24>双倍点数说明：</div>\n<div "
                                   "fontcolor=%s>1.升级%s可增加每周双倍点数</div>\n"
                                   "2.挂机战斗与捉妖任务可以使用双倍点数；\n3.挂机场景每场战斗有50%"
                                   "%的几率消耗1点双倍点数；\n"
                                   "4.挂机场景使用双倍，可以遇到野生伙伴并获得双倍经验；\n5."
                                   "捉妖任务使用双倍，可以获得道具并获得双倍的经验和铜钱奖励；\n"
                                   "6.每次最多可领取50点双倍点数，每周最多280点双倍点数；\n7."
                                   "已领取的双倍点数可以冻结，不扣除任何点数。",
                                   {Value(colour(212)), Value(colour(310)),
                                    Value(common::GlobalConstants::getInstance().GVIP2)}),
                20, 8);

    // Bound last, as the handlers use the rows and the button made above. Each handle is kept so
    // that DeleteMe can unbind it.
    auto& bus = services::GlobalEvent::getInstance();
    bindings.push_back(
        bus.Bind(AutomateEvent::CHANGE_DOUBLE_NUM, [weak](const services::EventArgs& a) {
            // An event without arguments is ignored, so the row keeps its last count.
            if (auto self = weak.lock(); self && !a.empty()) self->setCurDouble(a[0].toInt(0));
        }));
    bindings.push_back(
        bus.Bind(AutomateEvent::CHANGE_CAN_DOUBLE_NUM, [weak](const services::EventArgs& a) {
            if (auto self = weak.lock(); self && !a.empty())
                self->double_row->setNumLabel(a[0].toText());
        }));
    bindings.push_back(
        bus.Bind(AutomateEvent::CHANGE_AUTOMATE_STATE, [weak](const services::EventArgs&) {
            if (auto self = weak.lock()) self->relabelPatrol();
        }));
}

// The label follows the controller's state, not the touch, so it changes when
// CHANGE_AUTOMATE_STATE arrives.
void AutomateView::relabelPatrol() {
    patrol_btn->setBtnLabel(ctrl.getData().isAutomate() ? "取消巡逻" : "自动巡逻");
}

void AutomateView::setDataVo() {
    // A count the controller does not have yet leaves its row as it was; the matching bus event
    // fills it in later.
    if (const auto n = ctrl.getData().getCurDoubleNum()) setCurDouble(*n);
    if (const auto n = ctrl.getData().getCanDoubleNum())
        double_row->setNumLabel(std::to_string(*n));
    page_view->setDataVo();
}

void AutomateView::setCurDouble(int64_t n) {
    // A count of 0 hides the whole row, and the old number stays in it unseen until a positive
    // count replaces it.
    drawn_row->getRoot()->setVisible(n > 0);
    if (n > 0) drawn_row->setNumLabel(std::to_string(n));
}

void AutomateView::onPatrol() {
    if (!ctrl.isAutomateScene()) {
        common::message("非挂机场景！");
        return;
    }
    // The same request goes out whether the button reads start or cancel; no state is passed or
    // changed here.
    ctrl.sender10296();
    ctrl.closeAutomatePanel();
}

}  // namespace game
