/*
 * Builds and refreshes one row of the boss window. The row is first laid out with placeholder
 * texts, then filled from a data table joined with the boss's config row, the player's level and
 * the world level. Those two levels decide which of the overlapping widgets are shown. A timer
 * callback counts the remaining time down and asks for fresh data at zero, while the teleport
 * button records a target, starts the walk and closes the window.
 */
#include "game/boss/boss_item.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/boss_head.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/boss_tables.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_model.h"
#include "game/login/denglu_mgr.h"
#include "game/role/role_ctrl.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"

namespace game {

using engine::Value;

namespace {

constexpr double kMidY = BossItem::kHeight / 2;
// The col argument indexes kColumns, so the header's column positions place the texts of the row;
// each is centred on its point.
base::SizedLabelPtr column(const engine::NodePtr& parent, int col, const char* name,
                           const char* placeholder) {
    auto label =
        common::createLabel(20, config::ConfigColor::labelColor(302), {}, BossItem::kColumns[col],
                            kMidY, placeholder, parent, 2, {0.5, 0.5});
    label->setName(name);
    return label;
}

}  // namespace

std::shared_ptr<BossItem> BossItem::create(const engine::NodePtr& parent, engine::Vec2 position,
                                           const Value& row) {
    auto item = engine::Node::make<BossItem>();
    // init calls shared_from_this, which works only once a shared pointer owns the item, so this
    // can't move into a constructor. It also has to come before setData, which writes to the
    // widgets made there.
    item->init();
    item->setPosition(position);
    if (parent) parent->addChild(item);
    item->setData(row);
    return item;
}

void BossItem::init() {
    setContentSize({kWidth, kHeight});
    const engine::NodePtr self = shared_from_this();
    select_bg = common::createImage(self, common::PathTool::getCommonRes("select_frame"),
                                    kWidth / 2, kMidY);
    select_bg->setName("select_bg");
    select_bg->setVisible(false);
    head = BossHead::create();
    head->setPosition({BossItem::kColumns[0], kMidY});
    addChild(head);
    name = column(self, 1, "name", "?\?\?\?\?\?\?\?");
    level = column(self, 2, "level", "?\?\?");
    count = column(self, 3, "count", "?\?/?\?");
    countdown = column(self, 4, "countdown", "?\?:?\?");
    place = column(self, 5, "place", "??");
    gate = common::createRichLabel(18, 302, {0.5, 0.5}, {BossItem::kColumns[6], kMidY});
    gate->setName("level_gate");
    gate->setVisible(false);
    addChild(gate);
    // Centred between columns 3 and 4, because it takes the place of both the count and the
    // countdown.
    world_gate = common::createRichLabel(
        18, 302, {0.5, 0.5}, {(BossItem::kColumns[3] + BossItem::kColumns[4]) / 2, kMidY});
    world_gate->setName("world_gate");
    world_gate->setVisible(false);
    addChild(world_gate);
    send_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), self, 100, 46, 20, 304,
                                     "传送", BossItem::kColumns[6] - 50, kMidY - 23);
    send_btn->getRoot()->setName("send_btn");
    send_btn->setVisible(false);
    // The button belongs to this item, so a strong pointer in its listener would form a cycle and
    // keep the row alive. The locked pointer also holds the item until onTeleport returns, even
    // though that closes the window.
    const std::weak_ptr<BossItem> weak = std::static_pointer_cast<BossItem>(self);
    send_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto me = weak.lock()) me->onTeleport();
    });
}

void BossItem::setCallback(std::function<void(BossItem&)> fn) {
    setTouchEnabled(true);
    const std::weak_ptr<BossItem> weak = std::static_pointer_cast<BossItem>(shared_from_this());
    addTouchEventListener([weak, fn](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto me = weak.lock(); me && fn) fn(*me);
    });
}

void BossItem::setData(const Value& row) {
    data = row;
    update();
}

void BossItem::setSelected(bool flag) {
    selected = flag;
    select_bg->setVisible(flag);
}

void BossItem::update() {
    if (!data.isTable()) return;
    const Value conf = config::bossRow(data["mon_bid"].toInt(0));
    // A boss without a config row leaves the texts and visibility from the last successful update
    // in place.
    if (!conf.isTable()) return;
    head->setVo(conf);
    name->setString(conf["boss_name"].toText());
    const int64_t need = conf["player_lev"].toInt(0);
    level->setString(std::to_string(need));
    place->setString(base::Config::get("Map")[data["map_bid"].toInt(0)]["name"].toText(""));
    const int64_t roleLev = RoleCtrl::getInstance().getSelfRoleVo()["lev"].toInt(0);
    // The gate text and the teleport button share column 6, and exactly one shows. With a required
    // level of 50, a role at 49 sees the gate and a role at 50 sees the button.
    const bool low = roleLev < need;
    gate->setVisible(low);
    if (low) gate->setString(config::bossLevelGateText(data["mon_bid"].toInt(0)));
    send_btn->setVisible(!low);
    const int64_t world = DengluMgr::getInstance().getWorldLev().toInt(0);
    const bool closed = world < conf["world_lev"].toInt(0);
    world_gate->setVisible(closed);
    count->setVisible(!closed);
    countdown->setVisible(!closed);
    if (closed) {
        world_gate->setString(config::bossWorldGateText(data["mon_bid"].toInt(0)));
        return;
    }
    lessTime = data["left_time"].toInt(0);
    // Kills above one count as one: kill 0 gives "1/1" in colour 310, while kill 1 or 5 gives
    // "0/1" in colour 311.
    const int64_t left = 1 - std::min<int64_t>(data["kill"].toInt(0), 1);
    count->setString(std::to_string(left) + "/1");
    count->setTextColor(config::ConfigColor::labelColor(left == 0 ? 311 : 310));
    countdown->setString(common::TimeTool::GetTimeFormat(lessTime));
}

void BossItem::timerCallBack() {
    if (requestTimes >= kMaxRequests) return;
    // The request goes out on the call that finds zero, not the one that reaches it: from 2, two
    // calls show 1 and then 0, and the third asks. Later calls ask again until new data brings a
    // time above zero or kMaxRequests is reached.
    if (lessTime == 0 && data["mon_bid"].isInt()) {
        BossModel::getInstance().request16202(data["mon_bid"].toInt());
        ++requestTimes;
    }
    lessTime = std::max<int64_t>(lessTime - 1, 0);
    countdown->setString(common::TimeTool::GetTimeFormat(lessTime));
}

void BossItem::onTeleport() {
    if (!data.isTable()) return;
    Value pos = Value::table();
    pos.set("x", data["x"].toInt(0));
    pos.set("y", data["y"].toInt(0));
    Value target = Value::table();
    target.set("type", FindType::MONSTER);
    target.set("sceneId", data["map_bid"].toInt(0));
    target.set("pos", pos);
    target.set("bid", data["mon_bid"].toInt(0));
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        role->setRoleAttribute("isAutoWalk", Value(true));
    // Stored before the scene is checked, so the target is recorded even when there is no scene
    // and gotoTarget is not called. The window closes in both cases.
    SceneModel::getInstance().findVoTarget = target;
    if (SceneModel::getInstance().getScene().truthy())
        base::FeatureLinks::call("SceneModel.gotoTarget", {target, Value(true)});
    BossCtrl::getInstance().closeView();
}

}  // namespace game
