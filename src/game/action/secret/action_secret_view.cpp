/*
 * Draws the order groups as a scrolling column of rows, each with letters to take and a reward box
 * to claim. A state enters at the view, which hands each group to its row, and the row hands each
 * entry to a letter; rows and letters are reused by position, so an update has to undo what the
 * previous one left. Taps go the other way, to the controller or the event bus, and the screen
 * changes when the next state arrives. A tapped letter also leaves its bid with the row, so that
 * the next state can open its popup.
 */
#include "game/action/secret/action_secret_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/file_aids.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_festival_tools.h"
#include "game/goods_flight.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Marks the floating action, so that updateLetterInfo can stop it without touching other actions
// on the picture.
constexpr int kFloatTag = 36131;
constexpr double kRowPitch = 141, kLetterStrip = 536, kBoxW = 400, kBoxH = 134, kBandH = 90;
constexpr const char* kLang = common::PathTool::kLang;

// Flags 1 and 2 are treated alike: the letter floats and a tap opens its popup.
bool taken(int64_t flag) {
    return flag == 1 || flag == 2;
}

}  // namespace

// ---- the letter

ActionSecretLetter::ActionSecretLetter(ActionCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, {}, {}, true);
    root->setName("secret_letter");
    common::createImage(root, common::PathTool::getActionRes("action_secret_circle"), WIDTH / 2,
                        20);
    image = common::createImage(root, "", WIDTH / 2, HEIGHT / 2 + 5);
    image->setName("image");
    stateIcon = common::createImage(root, "", WIDTH / 2, HEIGHT / 2);
    stateIcon->setName("state");
    stateIcon->setVisible(false);
}

ActionSecretLetter::~ActionSecretLetter() {
    // The parent may have been torn down first, so the root is removed only while it is still
    // live.
    if (engine::isLive(root)) root->removeFromParent();
}

std::shared_ptr<ActionSecretLetter> ActionSecretLetter::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent) {
    auto self = std::make_shared<ActionSecretLetter>(ctrl, parent);
    // Bound here and not in the constructor, because enable_shared_from_this has no owner to refer
    // to until make_shared has returned.
    self->bindTouch();
    return self;
}

void ActionSecretLetter::bindTouch() {
    common::handleTouchEnded(root, common::bindAlive(this, [this](engine::Widget*) { onTap(); }));
}

void ActionSecretLetter::updateLetterInfo(const Value& entry, int64_t groupStatus,
                                          int64_t missionType) {
    data = entry;
    status = groupStatus;
    mission_type = missionType;
    // The float may be stopped halfway, for instance 6 above its rest point. Without the reset of
    // y below, the next float would start from there and the letter would creep out of place.
    image->stopAllActionsByTag(kFloatTag);
    image->setPositionY(HEIGHT / 2 + 5);
    const int64_t flag = entry["flag"].toInt(0);
    const std::string t = std::to_string(missionType);
    // Flag 0 shows the closed picture of the group's type and other flags the open one: type 2
    // with flag 0 gives action_secret_close2.
    common::updateImage(image,
                        common::PathTool::getActionRes(flag == 0 ? "action_secret_close" + t
                                                                 : "action_secret_open" + t),
                        WIDTH / 2, HEIGHT / 2 + 5);
    // Status 0 is a locked group. It returns before the flag is looked at for an icon or a float,
    // so the lock is shown whatever the entry's flag says.
    if (groupStatus == 0) {
        image->setColor(config::ConfigColor::color3(195).value_or(engine::Color3B{128, 128, 128}));
        common::updateImage(stateIcon, common::PathTool::getCommonRes("arena_lock"), WIDTH / 2,
                            HEIGHT / 2);
        stateIcon->setScale(0.6);
        stateIcon->setVisible(true);
        return;
    }
    // A reused letter may still carry the grey tint, the 0.6 scale and the lock from an earlier
    // locked state.
    image->setColor(config::ConfigColor::color3(302).value_or(engine::Color3B{255, 255, 255}));
    stateIcon->setScale(1);
    stateIcon->setVisible(false);
    if (taken(flag)) {
        // The two moves cancel out, so the picture is back at its rest height every two seconds
        // however long it runs.
        auto bob = engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(1, {0, 10}), engine::MoveBy::create(1, {0, -10})}));
        bob->setTag(kFloatTag);
        image->runAction(bob);
    } else if (flag == 4 || flag == 3) {
        common::updateImage(
            stateIcon, common::PathTool::getTxtRes(flag == 4 ? "sidebar_finish" : "secret_fail"),
            WIDTH / 2, HEIGHT / 2);
        stateIcon->setVisible(true);
    }
}

void ActionSecretLetter::onTap() {
    if (!data.isTable()) return;
    const int64_t flag = data["flag"].toInt(0);
    const int64_t bid = data["mission_bid"].toInt(0);
    // A locked letter tells which group has to be finished first, the one with the next lower
    // type. Type 1 has no such group, so its tap does nothing. For type 3 the message takes the
    // total and the name from type 2.
    if (status == 0) {
        if (mission_type <= 1) return;
        const Value prev = ctrl->getData().getMissionDataByType(mission_type - 1);
        if (!prev.isTable()) return;
        common::message2(common::StringFormat(
            "完成<div fontcolor={2}>{0}个</div> <div fontcolor={3}>{1}</div> 任务后解锁",
            {prev["tot_progress"], prev["type_name"], Value(festival::colourText(310)),
             Value(config::ConfigColor::qualityColorStr(mission_type + 1))}));
        return;
    }
    if (flag == 4) {
        common::message2(std::string("你已完成该密令任务!"));
    } else if (flag == 3) {
        common::message2(std::string("你已放弃该密令任务!"));
    } else if (taken(flag)) {
        // The popup needs the full mission, which the entry does not hold. When the lookup finds
        // none, this tap opens nothing: the bid goes to MissionCtrl.receive and the miss is
        // reported.
        const Value mission = FeatureLinks::call("MissionCtrl.getMissionByBid", {Value(bid)});
        if (mission.isTable()) {
            ctrl->openSecretLetter(mission);
            return;
        }
        FeatureLinks::call("MissionCtrl.receive", {Value(bid)});
        common::sendReport("取不到密令任务 bid=" + std::to_string(bid) + " 的数据！");
        common::debugMessage("取不到任务 bid=" + std::to_string(bid) + " 的数据！");
    } else if (flag == 0) {
        // One secret mission at a time: while the controller's data reports one as taken, a closed
        // letter is refused and no request is fired.
        if (ctrl->getData().isSecretMissionGet()) {
            common::message2(std::string("你尚有未完成的密令任务！"));
            return;
        }
        // The row must know the bid before the event goes out, so that it is already waiting when
        // the state that shows the letter as taken reaches updateSecretInfo.
        if (callback) callback(bid);
        services::GlobalEvent::getInstance().Fire(MissionContants::RECEIVE_MISSION, {Value(bid)});
    }
}

void ActionSecretLetter::playEffect() {
    const auto effect =
        common::playEffectOnce2("E60510", image->getPositionX(), image->getPositionY(), root);
    if (!effect) return;
    // The state icon goes when the effect has played out.
    const std::weak_ptr<engine::ImageView> icon = stateIcon;
    // The listener is stored in the effect itself, so a strong pointer here would make the effect
    // keep itself alive.
    const std::weak_ptr<engine::SkeletonAnimation> weak = effect;
    effect->setCompleteListener([icon, weak](int, const std::string&, int) {
        if (const auto i = icon.lock(); engine::isLive(i)) i->setVisible(false);
        if (const auto self = weak.lock()) self->removeFromParent(true);
    });
}

// ---- the group row

ActionSecretItem::ActionSecretItem(ActionCtrl* ctrl, const engine::NodePtr& parent) : ctrl(ctrl) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("secret_item");
    title = common::createImage(root, "", 70, HEIGHT / 2);
    box = common::createLayout(root, WIDTH - kBoxW - 10, 4, engine::Size{kBoxW, kBoxH});
    box->setName("reward_box");
    band.create(box, 0, 0, engine::Size{kBoxW, kBandH});
    // A tap on a cell still reaches the box, which claims.
    band.view()->setSwallowTouches(false);
    auto boxBg =
        common::createImage(box, common::PathTool::getCommonRes("bg_64"), kBoxW / 2, kBoxH / 2);
    boxBg->setName("reward_box_bg");
    common::sizeImage(*boxBg, {kBoxW, kBoxH});
    goalLabel = common::createRichLabel(18, 302, {0, 0.5}, {15, kBoxH - 20}, 0, 0, 370);
    goalLabel->setName("goal");
    box->addChild(goalLabel);
    progressLabel = common::createRichLabel(18, 302, {1, 0.5}, {kBoxW - 15, kBoxH - 20}, 0, 0, 200);
    progressLabel->setName("progress");
    box->addChild(progressLabel);
}

std::shared_ptr<ActionSecretItem> ActionSecretItem::New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent) {
    auto self = std::make_shared<ActionSecretItem>(ctrl, parent);
    self->bindTouch();
    return self;
}

void ActionSecretItem::bindTouch() {
    // The claim is checked again at the moment of the tap, against the group last stored, and is
    // sent with that group's mission type.
    common::handleTouchEnded(box, common::bindAlive(this, [this](engine::Widget*) {
                                 if (claimable())
                                     this->ctrl->sender16627(group_["mission_type"].toInt());
                             }));
}

ActionSecretItem::~ActionSecretItem() {
    // The cells are shut down while the root they sit in still exists; the root leaves the screen
    // after them.
    for (const auto& c : cells)
        c->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

// Full progress alone is not enough, since status 2 means already claimed: 3 of 3 with status 1
// can be claimed, 3 of 3 with status 2 cannot.
bool ActionSecretItem::claimable() const {
    return group_.isTable() && group_["cur_progress"].toInt() >= group_["tot_progress"].toInt() &&
           group_["status"].toInt() == 1;
}

void ActionSecretItem::updateSecretInfo(const Value& group, const SecretEffects& effects) {
    // Compares the stored group with the new one, so it has to run before group_ is overwritten.
    // The first fill has no stored group and plays no unlock effect, and the type check keeps a
    // row that now shows another group from playing it by mistake.
    const bool unlocked = group_.isTable() &&
                          group_["mission_type"].toInt() == group["mission_type"].toInt() &&
                          group_["status"].toInt() == 0 && group["status"].toInt() == 1;
    group_ = group;
    const int64_t type = group["mission_type"].toInt(0);
    common::updateImage(title, common::PathTool::getTxtRes("action_secret" + std::to_string(type)),
                        70, HEIGHT / 2);
    const Value& list = group["mission_list"];
    const int64_t n = list.isTable() ? list.size() : 0;
    // Neighbouring letters overlap by 5, so each adds 103 and the last one 5 more. Five letters
    // take 5 * 103 + 5 = 520 of the 536 strip, which puts the first at 140 + 16 / 2 = 148.
    const double w = static_cast<double>(n) * (ActionSecretLetter::WIDTH - 5) + 5;
    const double x0 = 140 + (kLetterStrip - w) / 2;
    for (int64_t i = 1; i <= n; ++i) {
        // The mission list counts from 1 and the vector from 0. Letters are added when the list
        // outgrows them; spare ones are hidden further down, not destroyed.
        if (static_cast<size_t>(i) > letters.size()) {
            letters.push_back(ActionSecretLetter::New(ctrl, root));
            letters.back()->addCallBack(
                common::bindAlive(this, [this](int64_t bid) { takenBid = bid; }));
        }
        auto& letter = *letters[static_cast<size_t>(i - 1)];
        letter.getRoot()->setVisible(true);
        letter.getRoot()->setPosition(
            {x0 + static_cast<double>(i - 1) * (ActionSecretLetter::WIDTH - 5), 13});
        letter.updateLetterInfo(list[i], group["status"].toInt(0), type);
        if (unlocked) letter.playEffect();
        const int64_t bid = list[i]["mission_bid"].toInt(0);
        // Both conditions matter: this must be the letter the player tapped, and the state must
        // now show it as taken. Letters that were taken earlier do not open a popup on an ordinary
        // refresh.
        if (takenBid && *takenBid == bid && taken(list[i]["flag"].toInt(0))) {
            takenBid.reset();
            ActionCtrl* const c = ctrl;
            // The mission is looked up after the half second, not now, and the popup is skipped if
            // it is still not there.
            common::delayRun(root, 0.5, common::bindAlive(this, [c, bid] {
                                 const Value mission = FeatureLinks::call(
                                     "MissionCtrl.getMissionByBid", {Value(bid)});
                                 if (mission.isTable()) c->openSecretLetter(mission);
                             }));
        }
    }
    // Only the state right after the tap may open the popup: one that still shows the letter
    // untaken ends the wait.
    takenBid.reset();
    for (size_t i = static_cast<size_t>(n); i < letters.size(); ++i)
        letters[i]->getRoot()->setVisible(false);
    // The goal line is the server's own text.
    goalLabel->setString(group["aim_str"].toText());
    const std::string colour = festival::colourText(310);
    // The claimed text needs full progress and status 2 together; any other mix shows the plain
    // count.
    if (group["cur_progress"].toInt() >= group["tot_progress"].toInt() &&
        group["status"].toInt() == 2)
        progressLabel->setString("<div fontcolor=" + colour + ">奖励已领取</div>");
    else
        progressLabel->setString(
            common::StringFormat("进度：<div fontcolor={0}>{1}/{2}</div>",
                                 {Value(colour), group["cur_progress"], group["tot_progress"]}));
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    std::vector<Value> items;
    // Items that cannot be shown are dropped before the width is worked out, so they leave no gap
    // and do not shift the centring.
    for (const Value& e : group["item_list"].elements())
        if (common::AwardItem::canShow(e["item_bid"].toInt(0), "secret order rewards"))
            items.push_back(e);
    // Cells stand 84 apart with no gap of 10 after the last. Three cells are 242 wide and start at
    // (400 - 242) / 2 = 79; when lay returns true they start at 0 instead.
    const double m = static_cast<double>(items.size());
    const double cx = band.lay(84.0 * m - 10) ? 0 : (kBoxW - 84.0 * m + 10) / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        auto cell = common::AwardItem::New(band.view());
        const int64_t bid = items[i]["item_bid"].toInt(0);
        cell->setData(bid, items[i]["cnt"].toInt(1));
        cell->addDefaultTip(true);
        cell->setSwallowTouches(false);
        cell->setPosition(cx + 84.0 * static_cast<double>(i), 10);
        // effect_1 is a switch for the cell's effect, while effect_2 is also the number in the
        // tag's picture name: 3 gives a name ending in _tag_3.
        if (const auto e = effects.find(bid); e != effects.end()) {
            if (e->second.effect_1 > 0) cell->addItemEffect("E60542", true);
            if (e->second.effect_2 > 0)
                cell->addItemTag(common::PathTool::getActionRes(
                    std::string("txt_") + kLang + "_tag_" + std::to_string(e->second.effect_2)));
        }
        cells.push_back(cell);
    }
    // The box takes touches only while there is something to claim. The old glow goes first,
    // otherwise each new state would add another pair of particles on top.
    box->setTouchEnabled(claimable());
    clearGoodsContainerEffect();
    if (claimable()) {
        const auto [a, b] = common::playParticleRectEffect(box, 7, 7, 402, 136);
        glow = {a, b};
    }
}

void ActionSecretItem::clearGoodsContainerEffect() {
    // The particles may already have left the scene, so each is checked before it is removed.
    for (const auto& g : glow)
        if (engine::isLive(g)) g->removeFromParent();
    glow.clear();
}

// Each flight starts from where the icon is on screen, so this has to run while the cells still
// exist; cells without a live root, an item or an icon are passed over.
void ActionSecretItem::flyToBackPack() {
    for (const auto& c : cells)
        if (engine::isLive(c->getRoot()) && c->bid > 0 && c->icon)
            fireShowGoods(c->bid, c->icon->convertToWorldSpaceAR({0, 0}));
}

// ---- the content

ActionSecretView::ActionSecretView(ActionCtrl* ctrl, const engine::NodePtr& parent) : ctrl(ctrl) {
    scroll = common::createScrollView(WIDTH, HEIGHT, 0, 0, parent);
    scroll->setName("secret_scroll");
    scroll->setBounceEnabled(false);
    help = common::createButton(parent, "", WIDTH - 30, HEIGHT - 20, {},
                                common::PathTool::getCommonRes("tanhao2"));
    help->setScale(0.8);
    help->getRoot()->setName("secret_help");
    help->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            base::Config::get("ActionMissionTips").toText(), b->convertToWorldSpaceAR({0, 0}));
    });
}

ActionSecretView::~ActionSecretView() {
    DeleteMe();
}

void ActionSecretView::updateSecretData(const Value& state) {
    // The effect table is read from the first state and kept for later ones, until DeleteMe drops
    // it.
    if (!effects) {
        effects.emplace();
        for (const Value& e : state["item_effect_list"].elements())
            (*effects)[e["bid"].toInt()] = {e["bid"].toInt(), e["effect_1"].toInt(0),
                                            e["effect_2"].toInt(0)};
    }
    const Value& list = state["list"];
    const int64_t n = list.isTable() ? list.size() : 0;
    // The inner area is never shorter than the window, and y counts from its bottom. Four rows
    // need 564, so it stays 575: the first row lands at 575 - 6 - 141 = 428 and the fourth at 5.
    const double inner = std::max(HEIGHT, kRowPitch * static_cast<double>(n));
    scroll->setInnerContainerSize({WIDTH, inner});
    for (int64_t k = 1; k <= n; ++k) {
        if (static_cast<size_t>(k) > rows.size())
            rows.push_back(ActionSecretItem::New(ctrl, scroll->getInnerContainer()));
        auto& row = *rows[static_cast<size_t>(k - 1)];
        row.getRoot()->setPosition({WIDTH / 2, inner - 6 - kRowPitch * static_cast<double>(k)});
        row.updateSecretInfo(list[k], *effects);
    }
    // A group the state no longer holds drops its row, which takes its root along.
    if (rows.size() > static_cast<size_t>(n)) rows.resize(static_cast<size_t>(n));
}

void ActionSecretView::getMissionReward(int64_t missionType) {
    // The first row with this type gets the flight and loses its glow. Its text and its cells
    // change when the next state comes; an unknown type does nothing.
    for (const auto& r : rows)
        if (r->getSecretData()["mission_type"].toInt() == missionType) {
            r->flyToBackPack();
            r->clearGoodsContainerEffect();
            return;
        }
}

// Can run twice, as it does when it is called before the destructor: by then the rows are empty
// and help is null.
void ActionSecretView::DeleteMe() {
    rows.clear();
    effects.reset();
    if (help) help->DeleteMe();
    help.reset();
}

}  // namespace game
