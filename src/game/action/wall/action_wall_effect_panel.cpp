/*
 * Flies the wall's records as lanterns from the left side to the right, and adds the panel that
 * shows one blessing in full. updateWishWall stores the records in sourceList; a timer on the
 * lantern layer calls render(), which refills queueList from them and passes one record at a time
 * to showMoveFlower. A lantern's visibility is the pool's state: visible means flying, hidden
 * means free for reuse. The base class builds the wall before initView adds to it.
 */
#include "game/action/wall/action_wall_effect_panel.h"

#include <random>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/screen_root.h"
#include "config/global_wish_tables.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_ctrl.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"

namespace game {

using engine::Value;

namespace {

// Marks the flight action, so it can be stopped without touching other actions on the lantern.
constexpr int kFlightTag = 36144;
// Where the lantern wall hangs the banner, and how far the strip under it reaches past it.
constexpr double kBannerY = 344, kStripStretch = 1.007;
// The item counter's plate at the wall's bottom right.
constexpr engine::Size kCounterPlate{100, 31};
constexpr double kCounterX = ActionWallPanel::kWallW - 80, kCounterY = 80;

std::mt19937& rng() {
    static std::mt19937 r{std::random_device{}()};
    return r;
}
int between(int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(rng());
}

}  // namespace

ActionWallEffectPanel::ActionWallEffectPanel(ActionCtrl* ctrl) : ActionWallPanel(ctrl) {
    moveObjRes = common::PathTool::getActionRes("flower_lantern");
    propRes = common::PathTool::getCommonRes("flower_lantern");
    useItemBid = config::wishItemBid();
}

// The base destructor releases its own event handles; the bag bindings live in this class and are
// released here.
ActionWallEffectPanel::~ActionWallEffectPanel() {
    registerNotifer(false);
}

// Runs as the last step of the base's loadCallBack, so the wall and zhufu_caption already exist.
// The lanterns get a layer of their own, which confines their falling z-orders to that layer.
void ActionWallEffectPanel::initView() {
    effectNode = common::createLayout(wall, 0, 0, engine::Size{kWallW, kWallH});
    effectNode->setName("lantern_layer");
    if (zhufu_caption) zhufu_caption->setVisible(false);
    bottomStrip = common::createImage(wall, common::PathTool::getActionRes("zhufu_bottom"),
                                      kWallW / 2, kBannerY, {0.5, 1});
    bottomStrip->setName("zhufu_bottom");
    bottomStrip->setScaleX(kStripStretch);
    common::createImage(wall, common::PathTool::getActionRes("zhufu_own"), kWallW - 80, kWallH / 2);
    common::createSizedImage(wall, common::PathTool::getBgRes("bg_59"), kCounterPlate, kCounterX,
                             kCounterY)
        ->setName("counter_plate");
    auto icon = common::createImage(wall, propRes, kCounterX - 30, kCounterY);
    icon->setScale(0.46);
    // The caption ends where the plate begins.
    common::createLabel(18, engine::Color4B{255, 255, 255, 255}, {},
                        kCounterX - kCounterPlate.width / 2, kCounterY, "剩余：", wall, 2, {1, 0.5})
        ->setName("counter_caption");
    lblOwnNum = common::createLabel(19, engine::Color4B{255, 255, 255, 255}, {}, kCounterX - 5,
                                    kCounterY, "0", wall, 2, {0, 0.5});
    lblOwnNum->setName("own_num");
    moveObjList.clear();
    queueList.clear();
    sourceList = Value();
    timerId =
        effectNode->schedule(common::bindAlive(this, [this](double) { render(); }), create_rate);
    // Comes after lblOwnNum is made, since the handlers write to it; the call below fills in the
    // count held before any bag event arrives.
    registerNotifer(true);
    updateItemNum();
}

// Called first by the base's closeCallBack. The timer belongs to effectNode, so it can be
// unscheduled only while that node is live; the id is cleared either way.
void ActionWallEffectPanel::closeView() {
    if (timerId && engine::isLive(effectNode)) effectNode->unschedule(timerId);
    timerId = 0;
    registerNotifer(false);
    moveObjList.clear();
    queueList.clear();
    sourceList = Value();
}

// Drops the old bindings in both cases, so calling it twice with true still leaves one handler per
// event.
void ActionWallEffectPanel::registerNotifer(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bagEvts_)
        bus.UnBind(h);
    bagEvts_.clear();
    if (!on) return;
    // One handler serves all three events. Their first argument names the bag that changed, and
    // changes to other bags are ignored.
    const auto watch = common::bindAlive(this, [this](const services::EventArgs& a) {
        if (!a.empty() && a[0].toInt() == BackPackConst::Bag_Code::BACKPACK) updateItemNum();
    });
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        bagEvts_.push_back(bus.Bind(e, watch));
}

void ActionWallEffectPanel::updateItemNum() {
    if (engine::isLive(lblOwnNum))
        lblOwnNum->setString(std::to_string(
            BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(useItemBid)));
}

// The base keeps whatever height the banner has, so it is set here after the new image is in
// place. The strip is anchored by its top edge: a banner 100 high puts that edge at 344 - 50 =
// 294.
void ActionWallEffectPanel::updateWallView() {
    ActionWallPanel::updateWallView();
    if (!engine::isLive(banner)) return;
    banner->setPositionY(kBannerY);
    // The strip hangs from the banner's lower edge.
    if (engine::isLive(bottomStrip))
        bottomStrip->setPositionY(kBannerY - banner->getContentSize().height / 2);
}

size_t ActionWallEffectPanel::lanternsInAir() const {
    size_t n = 0;
    for (const auto& l : moveObjList)
        if (l->isVisible()) ++n;
    return n;
}

// Launches at most one lantern per tick and none while the limit is reached. The queue is refilled
// only when it is empty and nothing is in the air, so the records repeat in whole rounds. With
// three records and a limit of at least three, the last leaves 3.6 s after the first and lands at
// 28.6 s; the tick at 28.8 s starts the next round.
void ActionWallEffectPanel::render() {
    const size_t shown = lanternsInAir();
    if (static_cast<int64_t>(shown) >= config::wishRefreshLen()) return;
    if (shown == 0 && queueList.empty() && sourceList.isTable())
        for (const Value& r : sourceList.elements())
            queueList.push_back(r);
    if (queueList.empty()) return;
    const Value record = queueList.front();
    queueList.pop_front();
    showMoveFlower(record);
}

// Takes the first hidden lantern and creates a node only when all are flying, so the pool grows no
// larger than the most ever in the air at once. It doesn't check the limit itself; render() does
// that.
void ActionWallEffectPanel::showMoveFlower(const Value& record) {
    if (!engine::isLive(effectNode)) return;
    engine::LayoutPtr lantern;
    for (const auto& l : moveObjList)
        if (!l->isVisible()) {
            lantern = l;
            break;
        }
    if (!lantern) {
        lantern = common::createLayout(effectNode, 0, 0, engine::Size{kLanternW, kLanternH}, {}, {},
                                       true);
        lantern->setName("lantern");
        common::createImage(lantern, moveObjRes, 0, 0, {0, 0});
        moveObjList.push_back(lantern);
    }
    // A leftover flight would end by hiding the node in the middle of the new one.
    lantern->stopAllActionsByTag(kFlightTag);
    lantern->setVisible(true);
    lantern->setPosition(
        {static_cast<double>(between(80, 310)), static_cast<double>(between(330, 350))});
    // Starts small and grows to between 0.92 and 1.00 during the flight, so the lantern seems to
    // come nearer.
    lantern->setScale(between(53, 59) / 100.0);
    // The order counts down (-1, -2, -3), so each launch is drawn behind the earlier ones, also
    // when a node is reused.
    lantern->setLocalZOrder(getAutoOrder());
    const engine::Vec2 end{static_cast<double>(between(400, 980)),
                           static_cast<double>(between(130, 140))};
    // The tap reads the blessing this flight carries, not the one of an earlier flight.
    const std::string name = record["name"].toText(), msg = record["msg"].toText();
    ActionCtrl* const c = ctrl;
    common::handleTouchEnded(
        lantern, [c, name, msg](engine::Widget*) { c->openPaperContentPanel(true, name, msg); });
    // A plain pointer, because the lantern owns the running action; a shared one inside it would
    // make the two keep each other alive.
    engine::Node* const raw = lantern.get();
    auto flight = engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(kTravelSeconds, end),
                                engine::ScaleTo::create(kTravelSeconds, between(92, 100) / 100.0)}),
         engine::CallFunc::create([raw] { raw->setVisible(false); })});
    flight->setTag(kFlightTag);
    lantern->runAction(flight);
}

// After a post, the first record is launched at once, outside the timer and its limit, and the
// lanterns in flight carry on. A plain refresh stops and hides them all, which also frees them for
// the next ticks. Either way sourceList is replaced, so the next refill uses the new records. The
// empty note needs a real but empty list; before any data has come it stays hidden.
void ActionWallEffectPanel::updateWishWall(bool posted) {
    const Value& records = ctrl->getData().getLuckWallData()["record_list"];
    if (empty_label) empty_label->setVisible(records.isTable() && records.size() == 0);
    sourceList = records;
    if (posted) {
        if (records.isTable() && records.size() > 0) showMoveFlower(records[1]);
        return;
    }
    for (const auto& l : moveObjList) {
        l->stopAllActionsByTag(kFlightTag);
        l->setVisible(false);
    }
}

// ---- the reader

ActionWallContentPanel::ActionWallContentPanel() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

void ActionWallContentPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto layer = common::ScreenRoot::create(128);
    layer->setName("action_wall_content");
    // The layer keeps this handler and the panel keeps the layer, so the handler must not own the
    // panel.
    const std::weak_ptr<ActionWallContentPanel> weak = weak_from_this();
    common::handleTouchEnded(layer, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->close();
    });
    root_wnd = layer;
    auto paper = common::createLayout(layer, g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0 + 10,
                                      engine::Size{kPaperW, kPaperH}, 0.5, 0.5, true);
    paper->setName("paper");
    auto bg = common::createImage(paper, common::PathTool::getActionRes("paper_bg"), kPaperW / 2,
                                  kPaperH / 2);
    common::sizeImage(*bg, {kPaperW, kPaperH});
    const auto closeBtn = common::createButton(paper, "", kPaperW - 10, kPaperH - 10, {},
                                               common::PathTool::getCommonRes("close1"));
    closeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    });
    nameLabel = common::createRichLabel(22, 302, {0, 1}, {30, kPaperH - 40}, 0, 0, kPaperW);
    nameLabel->setName("name");
    paper->addChild(nameLabel);
    textLabel = common::createRichLabel(20, 302, {0, 1}, {40, kPaperH - 80}, 0, 0, 248);
    textLabel->setName("text");
    paper->addChild(textLabel);
    // Opens with a short pop, from 0.7 to full size in a tenth of a second.
    paper->setScale(0.7);
    paper->runAction(engine::ScaleTo::create(0.1, 1));
}

// Has an effect only once createRootWnd has made the labels, so the panel must be opened before it
// is filled.
void ActionWallContentPanel::setData(const std::string& name, const std::string& text) {
    if (!engine::isLive(nameLabel)) return;
    // Both came from other players: shown as text, never read as markup.
    nameLabel->setString("<div fontcolor=#7d4304>" + common::escapeRichText(name) + "：</div>");
    textLabel->setString(common::escapeRichText(text));
}

}  // namespace game
