/*
 * Shows the running dungeon's state in a side bar: the unit's blood, the wave, a countdown to the
 * next wave, the rewards and a patrol button. The YCJ_SIDE_UD event names what changed, and the
 * bar then reads the matching half of the controller's side data: the first for time, the second
 * for the rest. The patrol button only starts or cancels AutoFight; its label and mark follow the
 * Status event. create must build the bar, since init needs shared ownership, and leaving the
 * scene stops the timer, the patrol and the bindings.
 */
#include "game/dungeon/yingchoujian/ycj_side_ui.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/yingchoujian/ycj_main_ui.h"
#include "game/team/team_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kSideItemPitch = 80;
constexpr double kItemScale = 0.8;
constexpr const char* kWaiting = "下一波妖魔即将出现";
constexpr const char* kNextSuffix = "后下一波妖魔出现";
constexpr const char* kAllIn = "所有妖魔已入场";
constexpr const char* kNotLeader = "组队副本，只有队长才能挂机";

DungeonCtrl& ctrl() {
    return DungeonCtrl::getInstance();
}

}  // namespace

std::shared_ptr<YcjSideUI> YcjSideUI::create() {
    auto bar = engine::Node::make<YcjSideUI>();
    bar->init();
    return bar;
}

YcjSideUI::YcjSideUI() = default;

YcjSideUI::~YcjSideUI() {
    auto& bus = services::GlobalEvent::getInstance();
    // onExitEx may have run before; exchange has then left 0 in the handles, so an old handle is
    // not passed to UnBind again.
    bus.UnBind(std::exchange(side_evt, 0));
    bus.UnBind(std::exchange(auto_evt, 0));
}

void YcjSideUI::init() {
    setContentSize(kWidth, kHeight);
    setAnchorPoint({0, 1});
    const engine::NodePtr self = shared_from_this();
    auto bg = common::createScale9Sprite(PathTool::getFbCommon("side_bg"), kWidth / 2, kHeight / 2);
    bg->setContentSize(kWidth, kHeight);
    // The order of -1 puts the background behind the labels and bars added with the default order.
    addChild(bg, -1);
    common::createLabel2(18, 302, {}, 10, kHeight - 30, "单位血量：", self);
    auto barBg =
        common::createSprite(PathTool::getFbCommon("blood_bg"), kWidth / 2, kHeight - 55, self);
    blood_bar = engine::LoadingBar::create(PathTool::getFbCommon("blood_bar"), 0);
    blood_bar->setDirection(engine::LoadingBar::Direction::LEFT);
    blood_bar->setPosition({kWidth / 2, kHeight - 55});
    blood_bar->setName("blood_bar");
    addChild(blood_bar);
    blood_label = common::createLabel2(16, 302, {}, kWidth / 2, kHeight - 55, "0/0", self);
    blood_label->setAnchorPoint({0.5, 0.5});
    blood_label->enableShadow();
    blood_label->setName("blood");
    common::createSprite(PathTool::getCommonRes("line3"), kWidth / 2, kHeight - 75, self);
    common::createLabel2(18, 302, {}, 10, kHeight - 100, "当前波数：", self);
    wave_label = common::createLabel(22, engine::Color4B{0, 255, 0, 255}, {}, 110, kHeight - 100,
                                     "1/10", self);
    wave_label->setName("wave");
    time_label = common::createLabel(18, engine::Color4B{255, 0, 0, 255}, {}, 10, kHeight - 130,
                                     kWaiting, self);
    time_label->setName("time");
    common::createSprite(PathTool::getCommonRes("line3"), kWidth / 2, kHeight - 145, self);
    common::createLabel2(18, 302, {}, 10, kHeight - 170, "本层奖励：", self);
    item_box = common::createLayout(self, 10, kHeight - 260);
    item_box->setName("items");
    common::createSprite(PathTool::getCommonRes("line3"), kWidth / 2, 70, self);
    (void)barBg;
    // Needs the bar to be shared already, because the button's parent and its listeners are taken
    // from shared_from_this.
    showAutoIcon(true);

    const std::weak_ptr<YcjSideUI> weak = std::static_pointer_cast<YcjSideUI>(self);
    side_evt = services::GlobalEvent::getInstance().Bind(DungeonConst::YCJ_SIDE_UD,
                                                         [weak](const services::EventArgs& a) {
                                                             const auto bar = weak.lock();
                                                             if (bar && !a.empty() && a[0].isText())
                                                                 bar->onUpdate(a[0].toText());
                                                         });
    // Cleans up when the bar leaves the scene and does not wait for the destructor, which may come
    // later if someone still holds the bar.
    setLifeHook([](engine::Node& node, engine::NodeEvent event) {
        if (event == engine::NodeEvent::Exit) static_cast<YcjSideUI&>(node).onExitEx();
    });
}

// Can be called again with the same value: showing returns early when the button exists, and
// hiding without a button cancels no patrol.
void YcjSideUI::showAutoIcon(bool show) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!show) {
        // Unbound before the patrol is cancelled below, so a status sent by that cancel does not
        // come back to a button already taken away.
        bus.UnBind(std::exchange(auto_evt, 0));
        if (auto_btn) {
            if (const auto root = auto_btn->getRoot()) root->removeFromParent();
            auto_btn.reset();
            // The button goes with its patrol.
            if (AutoFight::getInstance().isAuto()) AutoFight::getInstance().cancel();
        }
        // The mark is a child of the button's root and left the scene with it, so only the pointer
        // has to go.
        auto_mark.reset();
        return;
    }
    if (auto_btn) return;
    auto_btn = common::createButton2(PathTool::getBtnRes("btn1"), shared_from_this(), 150, 50, 22,
                                     304, "自动巡逻", (kWidth - 150) / 2, 12);
    auto_btn->getRoot()->setName("auto_btn");
    const std::weak_ptr<YcjSideUI> weak = std::static_pointer_cast<YcjSideUI>(shared_from_this());
    auto_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto bar = weak.lock()) bar->onAutoTapped();
    });
    auto_evt = bus.Bind(AutoFight::Event::Status, [weak](const services::EventArgs& a) {
        const auto bar = weak.lock();
        if (!bar || !bar->auto_btn) return;
        // A status event without arguments counts as off.
        const bool on = !a.empty() && a[0].truthy();
        bar->auto_btn->setBtnLabel(on ? "取消巡逻" : "自动巡逻");
        // A repeated "on" must not add a second mark, so one is made only while none is held.
        if (on && !bar->auto_mark) {
            bar->auto_mark =
                common::createSprite(PathTool::getFbCommon("auto_mark"), 0, 25,
                                     std::static_pointer_cast<engine::Node>(
                                         bar->auto_btn->getRoot()->shared_from_this()));
            bar->auto_mark->setName("auto_mark");
        } else if (!on && bar->auto_mark) {
            std::exchange(bar->auto_mark, nullptr)->removeFromParent();
        }
    });
}

// Cancelling comes before the team check, so a running patrol can be stopped even by a member who
// is not the leader. Starting is open to a player without a team or to the leader. The label is
// not changed here; the Status event does that.
void YcjSideUI::onAutoTapped() const {
    AutoFight& patrol = AutoFight::getInstance();
    if (patrol.isAuto()) {
        patrol.cancel();
        return;
    }
    const TeamCtrl& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        common::message(std::string(kNotLeader));
        return;
    }
    patrol.start();
}

// The "wave" kind of the same event belongs to YCJMainUI and is ignored here.
void YcjSideUI::onUpdate(const std::string& kind) {
    if (kind == "time")
        updateTime();
    else if (kind == "data")
        updateData();
}

void YcjSideUI::removeTime() {
    // 0 stands for no timer. The countdown also calls this from inside its own tick to end itself.
    if (timer != 0) unschedule(timer);
    timer = 0;
    time = 0;
}

void YcjSideUI::updateTime() {
    const Value record = ctrl().getYcjSideData().first;
    if (!record.isTable()) return;
    const int64_t t = record["time"].toInt(0);
    if (t == time) return;
    time = t;
    // The old countdown has to stop before a new one is scheduled, as two timers would both take
    // from count and it would fall by 2 a second.
    removeTime();
    // With this flag the line is blank and no countdown starts.
    if (record["flag"].toInt(0) == 1) {
        time_label->setString("");
        return;
    }
    if (t <= 0) return;
    count = t;
    const std::weak_ptr<YcjSideUI> weak = std::static_pointer_cast<YcjSideUI>(shared_from_this());
    // The first tick comes after one second and takes 1 off before it draws. A count of 3 shows 2,
    // 1 and 0; the fourth tick reaches -1 and stops the timer, leaving the text for 0 in place.
    timer = schedule(
        [weak](double) {
            const auto bar = weak.lock();
            if (!bar) return;
            --bar->count;
            if (bar->count < 0) {
                bar->removeTime();
                return;
            }
            bar->time_label->setString(common::TimeTool::GetMinSecTime(bar->count) + kNextSuffix);
        },
        1.0);
}

void YcjSideUI::updateData() {
    const Value record = ctrl().getYcjSideData().second;
    if (!record.isTable()) return;
    const int64_t maxWave = std::max<int64_t>(ycjOther("max_wave").toInt(0), 0);
    const int64_t npcHp = std::max<int64_t>(ycjOther("npc_hp").toInt(0), 0);
    // Held at the table's maximum, so round 12 of 10 shows as 10/10. The lower end is not limited.
    const int64_t wave = std::min(record["round_num"].toInt(0), maxWave);
    wave_label->setString(std::to_string(wave) + "/" + std::to_string(maxWave));
    // Blood is capped the same way, which keeps the bar at 100 percent or less: 1500 of 2000 gives
    // 75, and 2500 of 2000 gives 100.
    const int64_t hp = std::min(record["cur_hp"].toInt(0), npcHp);
    blood_label->setString(std::to_string(hp) + "/" + std::to_string(npcHp));
    // A unit without full blood in the table shows an empty bar.
    blood_bar->setPercent(npcHp > 0 ? static_cast<double>(hp) * 100.0 / static_cast<double>(npcHp)
                                    : 0.0);
    // The timer must stop first, or its next tick would write over the closing text.
    if (wave == maxWave) {
        removeTime();
        time_label->setString(kAllIn);
    }
    // Looked up by the capped wave. A wave without a row leaves the former rewards showing.
    const Value row = base::Config::get("YCJ")[wave];
    if (row.isTable()) showItems(row["item"]);
}

// Fills all cells at once, without the delays of the lobby, so no pending call can mix an old list
// with a new one.
void YcjSideUI::showItems(const Value& bids) {
    if (!engine::isLive(item_box) || !bids.isTable()) return;
    const auto n = static_cast<size_t>(bids.size());
    // Cells are only added and keep their place and name, so a later list reuses them. The third
    // one sits at 80 * 2 = 160.
    while (items.size() < n) {
        auto cell = common::GoodsItem::New(item_box);
        cell->setDefaultTip();
        cell->setScale(kItemScale);
        cell->setPosition(kSideItemPitch * static_cast<double>(items.size()), 0);
        if (const auto root = cell->getRootWnd())
            root->setName("item" + std::to_string(items.size() + 1));
        items.push_back(cell);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto root = items[i]->getRootWnd();
        // Cells beyond the new list are hidden and kept. After a list of four, a list of two fills
        // cells 0 and 1 and hides 2 and 3.
        if (i >= n) {
            if (root) root->setVisible(false);
            continue;
        }
        if (root) root->setVisible(true);
        Value vo = Value::table();
        // The table counts from 1, so cell 0 takes entry 1.
        vo.set("bid", bids[static_cast<int64_t>(i + 1)].toInt(0));
        vo.set("num", 1);
        items[i]->setData(vo);
    }
}

// Hiding the button also cancels a running patrol, so a patrol does not go on after its bar has
// left the scene.
void YcjSideUI::onExitEx() {
    showAutoIcon(false);
    removeTime();
    services::GlobalEvent::getInstance().UnBind(std::exchange(side_evt, 0));
}

}  // namespace game
