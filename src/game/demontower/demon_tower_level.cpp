/*
 * Builds one row of the floor list and keeps the floor's configuration and progress next to its
 * widgets. New creates the row, setData fills in the floor and its boss, and setPassed applies the
 * player's progress to the badge, the chest and the glow. Selection and touch callbacks are set
 * separately. The glow is a sibling of the chest under root, so it has to be added and removed on
 * its own.
 */
#include "game/demontower/demon_tower_level.h"

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "game/demontower/demon_tower_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kHeadX = 120;
constexpr double kChestX = 300;

}  // namespace

// build runs after the shared_ptr exists because it calls shared_from_this.
std::shared_ptr<DemonTowerLevel> DemonTowerLevel::New(const engine::NodePtr& parent) {
    std::shared_ptr<DemonTowerLevel> cell(new DemonTowerLevel());
    cell->build();
    if (parent) cell->setParent(parent);
    return cell;
}

DemonTowerLevel::~DemonTowerLevel() = default;

void DemonTowerLevel::build() {
    root = engine::Layout::create();
    root->setName("DemonTowerLevel");
    root->setContentSize({WIDTH, HEIGHT});
    common::keepAliveWith(root, shared_from_this());
    common::createImage(root, PathTool::getDemonTowerRes("floor_bg"), WIDTH / 2, HEIGHT / 2);
    select_frame = common::createImage(root, PathTool::getDemonTowerRes("floor_select"), WIDTH / 2,
                                       HEIGHT / 2);
    select_frame->setName("select_frame");
    select_frame->setVisible(false);
    floor_label = common::createLabel2(22, 302, {}, 20, HEIGHT / 2 - 11, std::string(), root);
    floor_label->setName("floor_label");
    head = common::createImage(root, "", kHeadX, HEIGHT / 2);
    head->setName("boss_head");
    head->setScale(0.6);
    pass_badge = common::createLayout(root, kHeadX, HEIGHT / 2, engine::Size{80, 80}, 0.5, 0.5);
    pass_badge->setName("pass_badge");
    common::showLayoutRect(pass_badge, 128);
    pass_label = common::createLabel2(20, 161, {}, 20, 30, std::string(), pass_badge);
    pass_label->setName("pass_label");
    pass_badge->setVisible(false);
    chest = common::createImage(root, PathTool::getDemonTowerRes("box"), kChestX, HEIGHT / 2);
    chest->setName("chest");
    chest->setTouchEnabled(true);
}

// boss[1] is the monster id that selects the Mon row, and the enemy line-up and formation type are
// taken from that row. Progress is untouched here; a row reused for another floor needs setPassed
// as well.
void DemonTowerLevel::setData(int64_t floor, const Value& record, int64_t bid) {
    level = floor;
    dung_bid = bid;
    map_bid = record["map_bid"].toInt(0);
    drop_show = record["drop_show"];
    first_kill = record["first_kill"];
    clear_item = record["clear_item"];
    clear_asset = record["clear_asset"];
    boss = record["boss"];
    floor_label->setString("第" + std::to_string(floor) + "层");
    const Value mon = base::Config::get("Mon")[boss[1].toInt(0)];
    mon_list = mon["mon_list"];
    formation_type = mon["formation_type"].toInt(0);
    // Without a Mon row the former head picture stays.
    if (mon.isTable())
        common::updateImage(
            head, PathTool::getHeadRes(DemonTowerCtrl::comfuseRes(mon["res_id"].toText(""))));
}

// With passes 1, got false and claimable true, the badge reads 1/2, the chest shows and the glow
// plays. With passes 0 the badge is hidden and no glow plays, even if claimable is true. An unset
// claimable counts as false.
void DemonTowerLevel::setPassed(int64_t passes, bool got, std::optional<bool> claimable) {
    count = passes;
    is_pass = passes > 0;
    is_get = got;
    can_get = claimable;
    pass_badge->setVisible(passes > 0);
    pass_label->setString(std::to_string(passes) + "/2");
    chest->setVisible(!got);
    if (!got && claimable.value_or(false) && passes > 0)
        playEffect();
    else
        removeEffect();
}

void DemonTowerLevel::setSelected(bool flag) {
    select_frame->setVisible(flag);
}

// The root is made touchable only here, whereas the chest is already touchable from build.
void DemonTowerLevel::addCallBack(std::function<void()> callback) {
    root->setTouchEnabled(true);
    common::handleTouchEnded(root, [callback](engine::Widget*) { callback(); });
}

void DemonTowerLevel::setChestCallBack(std::function<void()> callback) {
    common::handleTouchEnded(chest, [callback](engine::Widget*) { callback(); });
}

// Any former glow is removed first, so repeated setPassed calls never stack two. The chest's
// position can be used directly because both nodes are children of root.
void DemonTowerLevel::playEffect() {
    removeEffect();
    auto glow = common::createEffectSpine(kGlow, chest->getPosition());
    if (!glow) return;
    glow->setName("chest_glow");
    glow->setScale(1.2);
    root->addChild(glow);
    effect = glow;
}

// Hiding the chest would not hide the glow, so it is detached explicitly; with no glow this does
// nothing.
void DemonTowerLevel::removeEffect() {
    if (effect) effect->removeFromParent();
    effect.reset();
}

void DemonTowerLevel::setAnchorPoint(double x, double y) {
    root->setAnchorPoint({x, y});
}

void DemonTowerLevel::setPosition(double x, double y) {
    root->setPosition(x, y);
}

void DemonTowerLevel::setParent(const engine::NodePtr& node) {
    common::moveToParent(root, node);
}

void DemonTowerLevel::DeleteMe() {
    removeEffect();
    if (root) root->removeFromParent();
}

}  // namespace game
