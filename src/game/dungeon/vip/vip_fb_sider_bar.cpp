/*
 * Runs a bar at the left of the screen that names the current dungeon, shows its boss and rewards,
 * and switches the automatic patrol. ctor builds the widgets, hangs the bar on the UI layer,
 * starts the patrol and then binds the events; onDataUpdate refills the content from the config
 * row of the dungeon that DungeonCtrl holds. The button, the boss head and the bus events all go
 * through setAuto, which keeps is_auto and the button's label in step. onDataUpdate also leaves
 * the boss id in bossBid, against which onMonsterAdded checks each arriving monster.
 */
#include "game/dungeon/vip/vip_fb_sider_bar.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/richlabel/rich_label.h"
#include "config/dungeon_tables.h"
#include "config/vip_single_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/battle/battle.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"
#include "game/game_events.h"
#include "game/mission/mission.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr double kSiderPanelWidth = 160;
constexpr double kSiderPanelHeight = 300;
constexpr double kNameStripWidth = 153;
constexpr double kNameStripHeight = 63;
constexpr double kSiderCellX = 16;
constexpr double kSiderCellStep = 85;
// The reward row: one cell high, under the "本关奖励" title and above the patrol button.
constexpr double kRewardRowY = 63;
constexpr double kBarY = 308;
// Farther out than the panel's width of 160: the container then spans -228 to -68, wholly left of
// the bar's own edge.
constexpr double kOutX = -228;
constexpr const char* kNameText = "<div fontcolor=#00ff00 shadow=1,-1,20,#000000>%s</div>";
constexpr const char* kBossBanner = "烟雾散去，%s傲立其中，小心为上！";

}  // namespace

// Needs an object that a shared_ptr already owns, since shared_from_this is used here and in
// initView; that is why this work cannot sit in a constructor.
void VipFbSiderBar::ctor() {
    setName("vip_fb_sider_bar");
    initView();
    // The cap is the height left above kBarY divided by the bar's 400 units: with a SCREEN_HEIGHT
    // of 908 it is 600 / 400 = 1.5, and a larger SCALE_RATE is cut to that.
    const auto& g = common::GlobalConstants::getInstance();
    // At the screen's rate the arrow at the bar's top would stand past the top of a wide
    // screen: the bar grows only as far as its top stays on it.
    setScale(std::min(g.SCALE_RATE, (g.SCREEN_HEIGHT - kBarY) / (kSiderPanelHeight + 100)));
    // With the anchor at the bottom left, scaling grows the bar upwards from kBarY, which the cap
    // above counts on.
    setAnchorPoint({0, 0});
    setPosition(g.SCREEN_X, kBarY);
    if (auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
        layer->addChild(shared_from_this());
    // The patrol starts at once.
    clickAutoBtn();
    // Bound after the start, so a Status event raised during it does not reach this bar.
    registerEvents(true);
    dispose_call_back = [this] { registerEvents(false); };
}

void VipFbSiderBar::initView() {
    setContentSize({kSiderPanelWidth, kSiderPanelHeight + 100});
    // What slides away hangs in this container. The arrow is a child of the bar itself, so it
    // stays behind to bring the content back.
    container = common::createLayout(shared_from_this(), 0, 0,
                                     engine::Size{kSiderPanelWidth, kSiderPanelHeight + 100});
    container->setName("content");
    // Hung from its top middle, so the arrow mirrored while the bar is out stays where it stood.
    arrow = common::createImage(shared_from_this(), common::PathTool::getFbCommon("fb_arrow"), 0,
                                kSiderPanelHeight + 90, {0.5, 1});
    // Half the width brings the left edge to 0: an arrow 40 wide stands at 20 and covers 0 to 40,
    // mirrored or not.
    arrow->setPositionX(arrow->getContentSize().width / 2);
    arrow->setName("arrow");
    auto touchArrow = std::dynamic_pointer_cast<engine::Widget>(arrow);
    touchArrow->setTouchEnabled(true);
    touchArrow->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) onArrowTouched();
        }));
    auto strip = common::createSizedImage(container, common::PathTool::getBgRes("trial_name_bg"),
                                          {kNameStripWidth, kNameStripHeight}, 0,
                                          kSiderPanelHeight + 30, {0, 0});
    strip->setName("name_strip");
    // The strip covers y 330 to 393, so the label's centre at 361 is its middle to within half a
    // unit.
    nameLabel = common::createRichLabel(
        22, 302, {0.5, 0.5}, {kNameStripWidth / 2, kSiderPanelHeight + 61}, 0, 0, kNameStripWidth);
    nameLabel->setName("dungeon_name");
    container->addChild(nameLabel);
    auto panel = common::createSizedImage(container, common::PathTool::getBgRes("trial_bg"),
                                          {kSiderPanelWidth, kSiderPanelHeight}, 0, 0, {0, 0});
    panel->setName("panel");
    common::createLabel(20, {}, {}, kSiderPanelWidth / 2, kSiderPanelHeight - 20,
                        std::string("本关守卫"), container, 2, {0.5, 0.5});
    common::createLabel(20, {}, {}, kSiderPanelWidth / 2, kSiderPanelHeight - 150,
                        std::string("本关奖励"), container, 2, {0.5, 0.5});
    head = common::PlayerHead::create();
    head->engine::Node::setName("boss_head");  // PlayerHead::setName is its caption
    head->setScale(0.95);
    head->setPosition(kSiderPanelWidth / 2, kSiderPanelHeight - 85);
    head->setTouchEnabled(true);
    // The head can only start the patrol: while is_auto is set a tap does nothing, whereas the
    // button toggles.
    head->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED && !is_auto) clickAutoBtn();
        }));
    container->addChild(head);
    rewardRow =
        common::createScrollView(kSiderPanelWidth, common::AwardItem::kHeight, 0, kRewardRowY,
                                 container, engine::ScrollView::Direction::HORIZONTAL);
    rewardRow->setBounceEnabled(false);
    rewardRow->setName("reward_row");
    auto_btn = common::CustomButton::New(container, common::PathTool::getBtnRes("btn1"));
    auto_btn->setLabelSize(26);
    auto_btn->setBtnLabel("自动巡逻");
    auto_btn->setPosition(kSiderPanelWidth / 2, 35);
    auto_btn->getRoot()->setName("auto_btn");
    auto_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) clickAutoBtn();
        }));
}

// Safe to repeat either way: switching on returns early while handles are held, so no event is
// bound twice, and switching off with none held does nothing.
void VipFbSiderBar::registerEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        for (const auto handle : bindings_)
            bus.UnBind(handle);
        bindings_.clear();
        return;
    }
    if (!bindings_.empty()) return;
    bindings_.push_back(bus.Bind(AutoFight::Event::Status,
                                 common::bindAlive(this, [this](const services::EventArgs& a) {
                                     // AutoFight is reporting its own state here, so only the flag
                                     // and label follow; driving it would answer the report with
                                     // another start or cancel. A missing or non-boolean argument
                                     // counts as off.
                                     setAuto(!a.empty() && a[0].isBool() && a[0].toBool(), false);
                                 })));
    bindings_.push_back(bus.Bind(DemonTowerEvent::CHECK_MONLIST_NIL,
                                 common::bindAlive(this, [this](const services::EventArgs& a) {
                                     // The argument has the opposite sense to Status, and
                                     // AutoFight is driven: true cancels the patrol, anything else
                                     // starts it.
                                     const bool empty =
                                         !a.empty() && a[0].isBool() && a[0].toBool();
                                     setAuto(!empty, true);
                                 })));
    bindings_.push_back(bus.Bind(SceneEvent::SCENE_ADDMON,
                                 common::bindAlive(this, &VipFbSiderBar::onMonsterAdded)));
    bindings_.push_back(bus.Bind(MainContants::SHOW_UI,
                                 common::bindAlive(this, [this](const services::EventArgs& a) {
                                     if (!a.empty()) setVisible(a[0].truthy());
                                 })));
}

// The flag and label change before AutoFight is called, so a Status event raised inside start or
// cancel has the last word on both.
void VipFbSiderBar::setAuto(bool on, bool drive) {
    is_auto = on;
    auto_btn->setBtnLabel(on ? "取消巡逻" : "自动巡逻");
    if (!drive) return;
    if (on)
        AutoFight::getInstance().start();
    else
        AutoFight::getInstance().cancel();
}

// A plain toggle, so the call from ctor starts the patrol only because is_auto is still false
// then.
void VipFbSiderBar::clickAutoBtn() {
    setAuto(!is_auto, true);
}

void VipFbSiderBar::onSceneSuccess() {
    if (!is_auto) return;
    auto_btn->setBtnLabel("取消巡逻");
    // Cancelling first makes this a restart rather than a second start. is_auto was read before,
    // so a Status event raised by the cancel cannot stop the start that follows.
    AutoFight::getInstance().cancel();
    AutoFight::getInstance().start();
}

void VipFbSiderBar::onDataUpdate(int64_t kind) {
    if (!engine::isLive(this)) return;
    kind_ = kind;
    // Done before the id is looked up, so the bar hides in battle and returns after it even when
    // no dungeon is set.
    setVisible(!Battle::getInstance().inFight());
    const std::optional<int64_t> bid = DungeonCtrl::getInstance().dung_bid;
    if (!bid) return;
    const Value row = config::dungeonRow(*bid);
    if (row.isTable()) {
        nameLabel->setString(config::fillDesignText(kNameText, {row["name"].toText()}));
        std::vector<int64_t> drops;
        const Value list = row["show_drop"];
        // Config lists count from 1. Entries that are not numbers are skipped and the later ones
        // move up, leaving no gap in the row.
        for (int64_t i = 1; i <= list.size(); ++i)
            if (list[i].isNumber()) drops.push_back(list[i].toInt());
        showAwards(drops);
    }
    const int64_t boss = config::singleShowBoss(*bid, kind_ == 2);
    // Zero stands for no boss; the head and bossBid then keep their earlier values.
    if (boss == 0) return;
    bossBid = boss;
    const Value mon = base::Config::get("Mon")[boss];
    if (mon.isTable()) head->setHeadRes(common::PathTool::getHeadRes(mon["res_id"].toText()));
}

void VipFbSiderBar::showAwards(const std::vector<int64_t>& list) {
    // Cells are pooled: after a list of five, a list of two refills the first two and the other
    // three stay hidden.
    for (const auto& cell : items_)
        cell->setVisible(false);
    const std::optional<int64_t> bid = DungeonCtrl::getInstance().dung_bid;
    const std::vector<int64_t> flyItems =
        bid ? config::singleShowItems(*bid, true) : std::vector<int64_t>{};
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= items_.size()) {
            // In one row, the first 16 in and each next 85 on.
            auto cell = common::AwardItem::New(rewardRow);
            cell->addDefaultTip();
            cell->setAnchorPoint(0, 0);
            // The cells stand at x 16, 101, 186 and so on. A position depends on the index alone,
            // so a reused cell needs no moving.
            cell->setPosition(kSiderCellX + kSiderCellStep * static_cast<double>(i), 0);
            items_.push_back(cell);
        }
        // The second cell shows the fly-up show row's item where that row lists one.
        const int64_t item = i == 1 && !flyItems.empty() ? flyItems.front() : list[i];
        items_[i]->setData(item, 1);
        items_[i]->setVisible(true);
    }
    // A row longer than the panel scrolls sideways to its last cell, as far in as the first.
    const double last = list.empty()
                            ? 0
                            : kSiderCellX + kSiderCellStep * static_cast<double>(list.size() - 1) +
                                  common::AwardItem::kWidth + kSiderCellX;
    // Three rewards need 16 + 2 * 85 + kWidth + 16 units. An empty or short list falls back to the
    // panel's 160, which leaves nothing to scroll.
    rewardRow->setInnerContainerSize(
        {std::max(kSiderPanelWidth, last), common::AwardItem::kHeight});
}

void VipFbSiderBar::onArrowTouched() {
    // is_normal flips only when the slide ends, so a second touch before that would run the same
    // slide again and flip the state twice.
    if (moving) return;
    moving = true;
    // Off the left edge the bar stands at; a wide screen's band starting left of the design
    // frame takes nothing off the slide.
    const double margin = std::max(0.0, common::GlobalConstants::getInstance().SCREEN_X);
    // With SCREEN_X at 50 the content goes out to -278; with SCREEN_X at -30 the margin is 0 and
    // it stops at -228. The way back ends at 0.
    const double x = is_normal ? kOutX - margin : 0;
    const std::weak_ptr<Node> weak = weak_from_this();
    // The sequence runs the callback after the move, so the arrow turns round and takes touches
    // again only once the content has arrived.
    container->runAction(
        engine::Sequence::create({engine::MoveTo::create(kSlide, {x, 0}),
                                  engine::CallFunc::create(common::bindAlive(this, [weak, this] {
                                      if (!weak.lock()) return;
                                      moving = false;
                                      is_normal = !is_normal;
                                      arrow->setScaleX(is_normal ? 1 : -1);
                                  }))}));
}

void VipFbSiderBar::onMonsterAdded(const services::EventArgs& args) {
    if (args.empty()) return;
    // (id, bid) or one record {id, bid}.
    const Value id = args[0].isTable() ? args[0]["id"] : args[0];
    const Value mon = FeatureLinks::call("SceneModel.getMonById", {id});
    if (!mon.isTable()) return;
    // Every monster found gets this mark over it; only the banner below is kept for the boss.
    FeatureLinks::call("SceneModel.addMonTopObj",
                       {id, Value(common::PathTool::getTxtRes("mis_fight"))});
    // A monster without a bid reads as 0, which would equal a bossBid not yet set; the second test
    // keeps that pair from counting as a match.
    if (mon["bid"].toInt(0) != bossBid || bossBid == 0) return;
    const Value row = base::Config::get("Mon")[bossBid];
    if (row.isTable())
        MissionCtrl::getInstance().showOpacityText(
            config::fillDesignText(kBossBanner, {row["name"].toText()}));
}

}  // namespace game
