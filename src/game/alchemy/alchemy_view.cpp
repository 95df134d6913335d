/*
 * Builds the furnace window's content under a given container and keeps it in step with the
 * controller's data. New constructs the object and only then builds it, because the event bindings
 * need an owning shared pointer that does not exist during construction. From then on control
 * comes in through the global event bus: a full data answer redraws both halves and restarts the
 * countdown, a slot change or a success touches only the affected parts, and bag changes are
 * gathered into one delayed refresh. Each binding's handle is kept so that the destructor can undo
 * it.
 */
#include "game/alchemy/alchemy_view.h"

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/alchemy/alchemy_const.h"
#include "game/alchemy/alchemy_crtl.h"
#include "game/alchemy/alchemy_data.h"
#include "game/alchemy/alchemy_item.h"
#include "game/alchemy/alchemy_left_view.h"
#include "game/alchemy/alchemy_right_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Tags let one action be stopped and replaced without disturbing others on the same node; the
// countdown runs on the label, the bag delay on the root.
constexpr int kCountTag = 14801;
constexpr int kBagTag = 14802;

}  // namespace

AlchemyView::AlchemyView(AlchemyCrtl& c) : ctrl(c) {}

std::shared_ptr<AlchemyView> AlchemyView::New(AlchemyCrtl& ctrl, const engine::NodePtr& container) {
    auto view = std::make_shared<AlchemyView>(ctrl);
    view->build(container);
    return view;
}

void AlchemyView::build(const engine::NodePtr& container) {
    root_ = engine::Node::create();
    root_->setName("AlchemyView");
    root_->setContentSize(kWidth, kHeight);
    if (container) container->addChild(root_);
    common::createLabel(20, {}, {}, 20, kHeight - 15, std::string("剩余炼丹时间"), root_, 2,
                        {0, 0.5});
    time_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, 150,
                                     kHeight - 15, std::string(), root_, 2, {0, 0.5});
    time_label->setName("time");
    auto leftPart = engine::Node::create();
    leftPart->setName("left");
    leftPart->setPosition(10, 20);
    root_->addChild(leftPart);
    left_view = AlchemyLeftView::New(ctrl, leftPart);
    auto rightPart = engine::Node::create();
    rightPart->setName("right");
    rightPart->setPosition(kWidth - AlchemyRightView::kWidth - 10, 0);
    root_->addChild(rightPart);
    right_view = std::make_unique<AlchemyRightView>(ctrl, rightPart);
    // The buff and the cave bonus are read once, while building; setDataVo does not look at them
    // again.
    if (base::FeatureLinks::call("BuffManager.isBuffExist", {Value("liandan")}).truthy())
        common::createImage(leftPart, PathTool::getCommonRes("buff_liandan"), 40, 40)
            ->setName("buff_icon");
    if (ctrl.getData().isSelf()) {
        const Value cave =
            base::FeatureLinks::call("GuildCaveCtrl.getBonusConfig", {Value("liandan")});
        if (cave.isTable() && cave["desc"].isText()) {
            // Formatted from the inside out: the value is wrapped in colour 310, put into the
            // configured description, and that result into the {0} of the label.
            const std::string tips = common::StringFormat(
                "洞天福地增幅：{0}",
                {Value(common::StringFormat(
                    cave["desc"].textRef(),
                    {Value(common::StringFormat(
                        "<div fontcolor={0}>{1}</div>",
                        {Value(config::ConfigColor::tranformC3bTostr(310)), cave["val"]}))}))});
            auto bonus = common::CustomButton::New(leftPart, PathTool::getCommonRes("guild_cave"));
            bonus->setPosition(AlchemyLeftView::kWidth - 40, 40);
            bonus->getRoot()->setName("cave_btn");
            // The text is captured by value because the listener outlives this scope; touch stages
            // other than ENDED are ignored.
            bonus->addTouchEventListener(
                [tips](engine::Button* b, common::CustomButton::TouchType t) {
                    if (t != common::CustomButton::TouchType::ENDED || !b) return;
                    common::CommonTipsManager::getInstance().showCommonTipsII(
                        tips, b->getTouchEndPosition());
                });
        }
    }
    left_view->addCallBack(common::bindAlive(this, [this](AlchemyItem&, const AlchemyVoPtr& slot) {
        right_view->setDataVo(slot);
        right_view->setDataState(ctrl.getData().isSelf());
    }));
    auto& bus = services::GlobalEvent::getInstance();
    handles.push_back(
        bus.Bind(AlchemyEvent::GET_ALCHEMY_DATA, common::bindAlive(this, &AlchemyView::setDataVo)));
    handles.push_back(bus.Bind(AlchemyEvent::CHANGE_ALCHEMY_ATTR,
                               common::bindAlive(this, [this](const services::EventArgs& a) {
                                   // Only the first two arguments, ord and field, are needed, so a
                                   // shorter list is dropped before it is indexed.
                                   if (a.size() >= 2 && a[1].isText())
                                       onAttr(a[0].toInt(), a[1].toText());
                               })));
    handles.push_back(
        bus.Bind(AlchemyEvent::ALCHEMY_SUCCESS, common::bindAlive(this, &AlchemyView::onSuccess)));
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        handles.push_back(bus.Bind(e, common::bindAlive(this, &AlchemyView::onBag)));
}

AlchemyView::~AlchemyView() {
    // Handlers are unbound before the halves they call into are released; the label's actions are
    // stopped separately, as it is a node of its own.
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles)
        bus.UnBind(h);
    right_view.reset();
    left_view.reset();
    if (root_) {
        root_->stopAllActions();
        if (time_label) time_label->stopAllActions();
        root_->removeFromParent();
    }
}

void AlchemyView::setDataVo() {
    const AlchemyData& d = ctrl.getData();
    left_view->setDataVo(d.getMatrialList(), d.isSelf());
    right_view->setDataState(d.isSelf());
    right_view->updateAwardList();
    setLessTime(d.getLeftTime());
}

void AlchemyView::setLessTime(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    // A new time replaces the running countdown; without this a second answer would leave two
    // actions counting on one label.
    time_label->stopActionByTag(kCountTag);
    time_label->setString(common::TimeTool::GetTimeFormat(seconds));
    if (seconds <= 0) return;
    auto left = std::make_shared<int64_t>(seconds);
    // The label owns the action, so the callback holds the label weakly; a strong pointer would
    // make a cycle.
    const std::weak_ptr<base::SizedLabel> weak = time_label;
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, left] {
             const auto label = weak.lock();
             if (!label) return;
             // The check comes before the decrement: from 3 the label shows 2, 1 and 0 on the
             // first three ticks, and the fourth stops the action.
             if (*left <= 0) return label->stopActionByTag(kCountTag);
             --*left;
             label->setString(common::TimeTool::GetTimeFormat(*left));
         })}));
    action->setTag(kCountTag);
    time_label->runAction(action);
}

void AlchemyView::onAttr(int64_t ord, const std::string& field) {
    const bool own = ctrl.getData().isSelf();
    // A finished slot changes the left ring for any furnace shown, but the button and the award
    // list only for the player's own; fields other than these two redraw nothing.
    if (field == "is_finish") {
        left_view->putOnGoods(ord);
        if (own) {
            right_view->checkAlchemyBtn();
            right_view->updateAwardList(ord);
        }
    } else if (field == "is_help") {
        left_view->HelpGoodsState(ord);
    }
}

void AlchemyView::onSuccess() {
    left_view->showEffect("E60506");
    if (!ctrl.getData().isSelf()) return;
    right_view->setDataState(true);
    right_view->updateAwardList(0);
}

void AlchemyView::onBag(const services::EventArgs& args) {
    if (args.size() < 2 || args[0].toInt(-1) != BackPackConst::Bag_Code::BACKPACK) return;
    // Each change restarts the wait, so events at 0, 0.3 and 0.6 seconds end in a single refresh
    // at 1.1 seconds.
    root_->stopActionByTag(kBagTag);
    auto action = engine::Sequence::create(
        {engine::DelayTime::create(kBagRefreshDelay),
         engine::CallFunc::create(common::bindAlive(this, [this] { left_view->refreshAll(); }))});
    action->setTag(kBagTag);
    root_->runAction(action);
}

}  // namespace game
