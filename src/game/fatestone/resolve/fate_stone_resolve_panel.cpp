/*
 * Runs the window in which stones are chosen and broken down into crystal. loadCallBack builds the
 * furnace side and the bag side and binds the events; openCallBack then gives the bag its data. A
 * tap on the button goes through clickResolveBtnFunc, with a question for valuable stones, to
 * sendChoice, which sends the ids. The success event starts the lights flying from the cells to
 * the furnace, and the first light's landing shows the gain and loads the bag again. Deferred
 * callbacks hold the panel weakly, and closeCallBack releases the bindings and the bag view.
 */
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"

#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;
namespace Use_Code = BackPackConst::Use_Code;

namespace {

constexpr double kWidth = 970;
constexpr int64_t kCrystalCode = 44;
constexpr double kCrystalCellScale = 0.55;
constexpr double kHeight = 652;
// The two halves fill this width exactly: the left is 440 wide, and the right starts at 460 and is
// 480 wide, which makes 940.
constexpr double kContentWidth = 940;
constexpr double kContentHeight = 580;

// Gives the balance for the first text of the count, with 0 when the field is missing. Later
// values arrive through the role's attribute event and the resolve result.
int64_t ownCrystal() {
    return common::GameData::getInstance().getRoleVo()["crystal"].toInt(0);
}

}  // namespace

// An empty result means that no question is needed, and clickResolveBtnFunc relies on that. Both
// flags together have a wording of their own, so that case is tested first. Each text has exactly
// one %s, filled with the highlight colour.
std::string FateStoneResolvePanel::confirmText(bool quality, bool star) {
    const char* fmt = nullptr;
    if (quality && star)
        fmt = "当前已选中<div fontcolor=%s>4星且紫色及以上</div>品质道具，是否继续炼化？";
    else if (quality)
        fmt = "当前已选中<div fontcolor=%s>紫色及以上</div>品质道具，是否继续炼化？";
    else if (star)
        fmt = "当前已选中<div fontcolor=%s>4星及以上</div>道具，是否继续炼化？";
    if (!fmt) return "";
    return engine::formatText(fmt, config::ConfigColor::tranformC3bTostr(318).c_str());
}

FateStoneResolvePanel::FateStoneResolvePanel(FateStoneCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("fatestone_fj");
    bgReSize = engine::Size{kWidth, kHeight};
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Covers a panel destroyed without closeCallBack, which sets both handles to 0. The role is
// fetched again because it may be gone, and then there is nothing to unbind from.
FateStoneResolvePanel::~FateStoneResolvePanel() {
    if (resolveSuccEvt) services::GlobalEvent::getInstance().UnBind(resolveSuccEvt);
    if (updateAssetsEvt)
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(updateAssetsEvt);
}

void FateStoneResolvePanel::loadCallBack() {
    // The views come before the events, since the handlers write to labels that are made here.
    createResolveView();
    registerEvents();
}

void FateStoneResolvePanel::createResolveView() {
    const auto panel = getPanelContainer();
    // Without a container nothing is built and the members stay null, which is why the later
    // methods test them before use.
    if (!panel) return;
    // Centred in the frame's content area (950 x 592 in this frame): the bag's suit tabs reach
    // 62 over its grid area, up to the content's top.
    const engine::Size content = panel->getContentSize();
    // Half of the spare space goes to each side: a content area of 950 x 592 puts the container at
    // 5, 6.
    container = common::createLayout(panel, (content.width - kContentWidth) / 2,
                                     (content.height - kContentHeight) / 2,
                                     engine::Size{kContentWidth, kContentHeight});
    createLeftView();
    createRightView();
}

void FateStoneResolvePanel::createLeftView() {
    leftCon = common::createLayout(container, 0, 0, engine::Size{440, 580});
    auto furnace =
        common::createSprite(common::PathTool::getBgRes("fatestone_furnace"), 220, 330, leftCon);
    fireEffect = common::playEffectOnce2("E60070", 220, 330, leftCon);
    (void)furnace;
    common::createSprite(common::PathTool::getCommonRes("fatestone_arrow"), 420, 330, leftCon);
    common::createLabel2(20, 308, {}, 110, 545, std::string("从右侧选择要分解的晶石"), leftCon);
    crystalCell = common::AwardItem::New(leftCon);
    // The cell serves as an icon for the currency, with a fixed amount of 1; the real balance is
    // the label next to it.
    crystalCell->setData(kCrystalCode, 1);
    crystalCell->setBgVisible(false);
    crystalCell->setScale(kCrystalCellScale);
    crystalCell->setPosition(150, 130);
    crystalCell->addDefaultTip();
    crystalCell->getRoot()->setName("crystal_cell");
    num_label = common::createLabel2(20, 302, {}, 180, 120, std::to_string(ownCrystal()), leftCon);
    // Created at x 0 as a placeholder; placeYield moves it beside the balance and needs both
    // labels to exist.
    addExpLabel = common::createLabel2(20, 310, {}, 0, 120, std::string(), leftCon);
    placeYield();
    add_label = common::createLabel2(24, 310, {}, 180, 140, std::string(), leftCon);
    // Starts transparent and stays so until showAddLabel fades it in.
    add_label->setOpacity(0);
    common::createLabel2(20, 310, {}, 100, 85,
                         config::EnumsTables::assetName(kCrystalCode) + "可用来升级晶石", leftCon)
        ->setName("crystal_use");
    // Between the crystal strip and the button.
    common::createSizedImage(leftCon, common::PathTool::getCommonRes("line1"), {400, 2}, 220, 76)
        ->setName("divider");
    resolveBtn = common::createButton2(common::PathTool::getBtnRes("btn_2"), leftCon, 144, 56, 24,
                                       304, "一键分解", 148, 10);
    const std::weak_ptr<FateStoneResolvePanel> weak = weak_from_this();
    // The listener is stored in a button that the panel owns, so it captures a weak pointer; a
    // strong one would keep the panel alive through its own button.
    resolveBtn->addTouchEventListener([weak](engine::Button*, auto phase) {
        if (phase != engine::Widget::TouchEventType::ENDED) return;
        const auto self = weak.lock();
        // Taps within kLockSeconds of an accepted one are dropped, so a double tap cannot start
        // two requests. The flag is set before the work starts, and openCallBack and closeCallBack
        // clear it as well.
        if (!self || self->isCdTimeing) return;
        self->isCdTimeing = true;
        common::delayRun(self->container, kLockSeconds, [weak] {
            if (const auto s = weak.lock()) s->isCdTimeing = false;
        });
        self->clickResolveBtnFunc();
    });
}

void FateStoneResolvePanel::createRightView() {
    rightCon = common::createLayout(container, 460, 0, engine::Size{480, 580});
    packPanel = common::createLayout(rightCon, 56, 30, engine::Size{424, 490});
    const int64_t def = base::Config::get("StorageConstant")["stone_bag_vol_def"]["val"].toInt(0);
    // The grid has 5 rows of 4 columns, 20 cells to a page, and opens in the refining mode, where
    // taps select stones. The number of open cells comes from the configuration, or is 0 when the
    // entry is missing.
    backPackView =
        FateStonePackView::New(packPanel, true, {424, 490}, 5, 4, Bag_Code::FATESTONE_PACK,
                               Use_Code::IN_FATESTONE_REFINING, def, 1, 50);
    // Swiped only: the page buttons are off here.
    backPackView->showLRButton(false);
    const std::weak_ptr<FateStoneResolvePanel> weak = weak_from_this();
    // Receives the yield of the whole selection, not of the last stone tapped, so the text is
    // replaced each time. A sum of 120 shows "+120", and 0 clears the label.
    backPackView->addSelectCallBack([weak](int64_t sum) {
        const auto self = weak.lock();
        if (!self || !self->addExpLabel) return;
        self->addExpLabel->setString(sum > 0 ? std::string("+").append(std::to_string(sum))
                                             : std::string());
    });
}

// Puts the expected yield 10 to the right of the balance: a balance at x 180 and 60 wide gives
// 250. It has to run after every change of the balance text, because the width changes with the
// number of digits.
void FateStoneResolvePanel::placeYield() {
    if (!num_label || !addExpLabel) return;
    addExpLabel->setPosition({num_label->getPosition().x + num_label->getContentSize().width + 10,
                              num_label->getPosition().y});
}

void FateStoneResolvePanel::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Unbinds an earlier handler first, so registering again does not make one result play twice.
    if (resolveSuccEvt) bus.UnBind(resolveSuccEvt);
    const std::weak_ptr<FateStoneResolvePanel> weak = weak_from_this();
    resolveSuccEvt = bus.Bind(FateStoneConst::RESOLVE_FATESTONE_SUCC, [weak](const auto& a) {
        if (const auto self = weak.lock(); self && a.size() >= 2)
            self->onResolved(a[0].toInt(0), a[1].toInt(0));
    });
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        if (updateAssetsEvt) role->UnBind(updateAssetsEvt);
        updateAssetsEvt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            const auto self = weak.lock();
            // The event reports any attribute of the role as a name and a value; all but the
            // crystal balance are ignored.
            if (!self || a.size() < 2 || !a[0].isText() || a[0].toText() != "crystal") return;
            if (!self->num_label) return;
            self->num_label->setString(std::to_string(a[1].toInt(0)));
            self->placeYield();
        });
    }
}

// Runs when the window opens and again after each resolve, when it clears the expected yield and
// hands the bag the current role data.
void FateStoneResolvePanel::openCallBack() {
    isCdTimeing = false;
    if (addExpLabel) addExpLabel->setString("");
    if (backPackView)
        backPackView->setDataVo(true, common::GameData::getInstance().getRoleVo(),
                                Use_Code::IN_FATESTONE_REFINING);
}

void FateStoneResolvePanel::clickResolveBtnFunc() {
    if (!backPackView) return;
    bool quality = false;
    bool star = false;
    // One valuable stone is enough to raise a flag, and the two flags may come from different
    // stones. The same threshold, kValuable, applies to quality and to stars.
    for (const auto& [id, s] : backPackView->getSelectFateStoneList()) {
        quality = quality || s.quality >= kValuable;
        star = star || s.starNum >= kValuable;
    }
    // An empty selection leaves both flags false and would look like a harmless choice, so it is
    // caught before the text is asked for.
    if (backPackView->getSelectFateStoneList().empty()) {
        common::message2(std::string("请选择分解的晶石！"));
        return;
    }
    const std::string text = confirmText(quality, star);
    if (text.empty()) {
        sendChoice();
        return;
    }
    const std::weak_ptr<FateStoneResolvePanel> weak = weak_from_this();
    // The question may be answered after the window has gone; the weak pointer then makes the
    // answer do nothing.
    const auto send = [weak](common::CommonAlert&) {
        if (const auto self = weak.lock()) self->sendChoice();
    };
    // The alert runs the send itself, at once, when the box was ticked today.
    if (!common::CommonAlert::showUnpaidCheckApply(
            text, "取消", {}, "确定", send, common::CommonAlert::type::rich, {}, kAlertKey) &&
        common::CommonAlert::unpaidTickIsToday(kAlertKey))
        sendChoice();
}

void FateStoneResolvePanel::sendChoice() {
    if (!backPackView || !ctrl) return;
    // The choice as it is now: a stone may have left the bag while the question was open.
    Value list = Value::table();
    // The request is a list of tables that hold an id each. The selection is read again here and
    // not passed in, so a selection emptied in the meantime ends in the message below.
    for (const auto& [id, s] : backPackView->getSelectFateStoneList()) {
        Value e = Value::table();
        e.set("id", Value(id));
        list.append(e);
    }
    if (list.size() == 0) {
        common::message2(std::string("请选择分解的晶石！"));
        return;
    }
    // Called before the request goes out: flyToTargetPos reads the targets when the answer
    // arrives, and by then the stones may have left their cells.
    backPackView->getFlyItemToTargetPos();
    ctrl->sender21433(list);
}

void FateStoneResolvePanel::onResolved(int64_t gained, int64_t total) {
    if (addExpLabel) addExpLabel->setString("");
    const std::weak_ptr<FateStoneResolvePanel> weak = weak_from_this();
    // The gain and the reload wait for the flight, and follow at once when there is nothing to
    // fly.
    flyToTargetPos([weak, gained, total] {
        const auto self = weak.lock();
        if (!self) return;
        // The order of the arguments is total, then gained, the reverse of this method's own. Both
        // are int64_t, so the compiler would not notice a swap.
        self->showAddLabel(total, gained);
        self->openCallBack();
    });
}

void FateStoneResolvePanel::flyToTargetPos(std::function<void()> followUp) {
    if (!backPackView || !leftCon) {
        if (followUp) followUp();
        return;
    }
    // The point lies 40 below the furnace's centre. It is taken in world space, like the cells'
    // positions, since the two belong to different parents; floatPowerPartical converts both into
    // the container's space.
    const engine::Vec2 target = leftCon->convertToWorldSpace({220, 290});
    const auto targets = backPackView->getFlyItemTargetList();
    if (targets.empty()) {
        if (followUp) followUp();
        return;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& t = targets[i];
        if (t.cell) t.cell->addItemEffect("E60510");
        // Only the first light carries the follow-up, so it runs once however many stones fly. It
        // does not wait for the other lights, whose delays are random.
        floatPowerPartical(t.pos.x, t.pos.y, target, i == 0 ? followUp : nullptr);
    }
}

void FateStoneResolvePanel::floatPowerPartical(double x, double y, engine::Vec2 target,
                                               std::function<void()> followUp) {
    if (!container) return;
    // One draw sets both the delay and the spread, so lights that start later can swing wider.
    // With 1 the delay is 0.1 s and the offset 10 to 35; with 6 they are 0.6 s and 10 to 110.
    const int r = std::uniform_int_distribution<int>(1, 6)(rng_);
    const engine::Vec2 start = container->convertToNodeSpace({x, y});
    const engine::Vec2 end = container->convertToNodeSpace(target);
    auto light =
        common::createSprite(common::PathTool::getCommonRes("light2"), start.x, start.y, container);
    light->setLocalZOrder(100);
    // Each call gives a new distance with a random sign. It is never below 10, so both control
    // points are off the midpoint and the paths differ from light to light.
    const auto jitter = [&] {
        const int d = std::uniform_int_distribution<int>(10, 20 + 15 * r)(rng_);
        return std::uniform_int_distribution<int>(0, 1)(rng_) ? d : -d;
    };
    const engine::Vec2 mid{(start.x + end.x) / 2, (start.y + end.y) / 2};
    engine::BezierConfig curve;
    curve.control1 = {mid.x + jitter(), mid.y + jitter()};
    curve.control2 = {mid.x + jitter(), mid.y + jitter()};
    curve.end = end;
    const engine::NodeWeak weakLight = light;
    // The light owns this action, so the closure holds it weakly. The follow-up runs before the
    // light is removed, because the removal can release the action and the closure with it.
    light->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1 * r), engine::BezierTo::create(1, curve),
         engine::CallFunc::create([weakLight, followUp = std::move(followUp)] {
             if (followUp) followUp();
             if (const auto l = weakLight.lock()) l->removeFromParent();
         })}));
}

void FateStoneResolvePanel::showAddLabel(int64_t total, int64_t gained) {
    if (!add_label || !leftCon) return;
    // Ends a run still in progress, so that two sequences do not drive the same label.
    add_label->stopAllActions();
    const engine::Vec2 home = add_label->getPosition();
    const std::weak_ptr<FateStoneResolvePanel> weak = weak_from_this();
    // The effect plays after 0.6 s and the numbers change at 1.7 s. The label then fades in for
    // 0.1 s, rises 20 in 0.7 s and fades out in 0.5 s, 3 s in all. It is moved back down only once
    // it is invisible.
    add_label->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.6), engine::CallFunc::create([weak] {
             const auto self = weak.lock();
             if (self && self->leftCon) common::playEffectOnce2("E60071", 220, 330, self->leftCon);
         }),
         engine::DelayTime::create(1.1), engine::CallFunc::create([weak, total, gained] {
             const auto self = weak.lock();
             if (!self || !self->num_label || !self->add_label) return;
             // Writes the total that came with the result, then places the yield label again
             // because the new number may be wider.
             self->num_label->setString(std::to_string(total));
             self->placeYield();
             self->add_label->setString(std::string("+").append(std::to_string(gained)));
         }),
         engine::FadeIn::create(0.1), engine::MoveBy::create(0.7, {0, 20}),
         engine::FadeOut::create(0.5), engine::CallFunc::create([weak, home] {
             if (const auto self = weak.lock(); self && self->add_label)
                 self->add_label->setPosition(home);
         })}));
}

void FateStoneResolvePanel::closeCallBack() {
    auto& bus = services::GlobalEvent::getInstance();
    if (resolveSuccEvt) bus.UnBind(resolveSuccEvt);
    // Zeroed so that the destructor does not unbind the same handle again; the role's handle is
    // treated the same way.
    resolveSuccEvt = 0;
    if (updateAssetsEvt)
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(updateAssetsEvt);
    updateAssetsEvt = 0;
    // DeleteMe is called explicitly because dropping this pointer would not end the view if
    // something else still held it.
    if (backPackView) backPackView->DeleteMe();
    backPackView.reset();
    // Callbacks that are still waiting test this label and return when it is null, so a late
    // result does not write to a closed window.
    num_label.reset();
    isCdTimeing = false;
}

}  // namespace game
