// The bag controller's gain notices: item reveals, reward popups, level gifts and the
// limited-time gift offer.
#include <cmath>
#include <cstdlib>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/arena_display_reward.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/resource_names.h"
#include "common/screen_root.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using common::GoodsVo;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

// The fade-in runs to its end before startEffect picks the effect, so each reveal that finds its
// layer shows the dimmed screen and the icon for half a second first. The fade-out starts only
// once the effect has reported its end.
constexpr uint8_t kOverlayOpacity = 190;
constexpr double kFadeIn = 0.5;
constexpr double kFadeOut = 1;
constexpr double kParticleSeconds = 3;
constexpr double kIconScale = 0.8;
constexpr int kIconZ = 100;
// Role level from which autoUseLimitGiftGoods offers anything: level 17 returns early, level 18
// goes on to scan the bag.
constexpr int64_t kLimitGiftLevel = 18;

// Particle effects are numbered like the server's 32-bit fields; a larger number names none
// (and would not survive the conversion to an id).
constexpr double kMaxEffectNumber = 4294967295.0;

// The effect a reveal's val names: a number above 0 is a particle effect.
std::optional<double> effectNumber(const Value& val) {
    // Three outcomes matter to the caller. "12" or 12 gives 12, a particle effect. "0" or a
    // negative number is returned as it is, and startEffect's own test for above 0 turns it down.
    // "fire", "12a", an empty text or a value of another kind gives nothing. In the last two cases
    // the reveal goes on to the item's effect list or to an animation name.
    double n = 0;
    if (val.isNumber()) {
        n = val.toNumber();
    } else {
        if (!val.isText() || val.textRef().empty()) return std::nullopt;
        const std::string& text = val.textRef();
        char* end = nullptr;
        n = std::strtod(text.c_str(), &end);
        // The whole text has to be consumed, so a name that merely begins with digits, such as
        // "3stars", stays a name and is not played as effect 3.
        if (end != text.c_str() + text.size()) return std::nullopt;
    }
    // strtod also accepts "inf" and "nan". Those are turned away here because the caller converts
    // the result to int64_t, which is undefined for such values.
    if (!std::isfinite(n) || n > kMaxEffectNumber) return std::nullopt;
    return n;
}

// A quality without a configured colour gives an empty text, so the callers' tags then carry an
// empty fontcolor value.
std::string Q(int64_t quality) {
    const auto c = config::ConfigColor::qualityColor(quality);
    return c ? config::ConfigColor::colorText(*c) : "";
}

// Placeholders are numbered from 0 by position in `args` and may appear out of order or
// repeatedly. The type 5 title uses {1} before {0} and uses the colour twice.
std::string format(const char* fmt, const std::vector<Value>& args) {
    return common::StringFormat(fmt, args);
}

std::string tagged(int64_t quality, const std::string& text) {
    return format("<div fontcolor={0}>{1}</div>", {Value(Q(quality)), Value(text)});
}

// The title of a reward popup by the reward's source.
std::string rewardTitle(const Value& msg) {
    // The meaning of `bid` and `id` depends on the type: `bid` may be an item, a table key, a
    // round, a count or an outcome, and `id` a count or a win flag. Check the branch before
    // reusing either. An empty result is a valid title, and the popup is still opened with it.
    const int64_t type = msg["type"].toInt();
    const int64_t bid = msg["item_bid"].toInt();
    const int64_t id = msg["item_id"].toInt();
    const auto named = [&](const Value& row) { return row["name"].toText(); };
    switch (type) {
        case 1: {
            const Value row = config::ItemTable::get(bid);
            // Building this title has a side effect: the event is fired before the row is checked,
            // so listeners hear of the opened gift even when the item table does not know it. It
            // also fires before the popup opens, since hander_10582 builds the title as an
            // argument of that call.
            services::GlobalEvent::getInstance().Fire(BackPackEvent::GET_GIFT_ITEMS_EVT,
                                                      {Value(bid)});
            if (!row.isTable()) return "";
            return tagged(row["quality"].toInt(1), named(row)) + " 奖励";
        }
        case 2: {
            const Value row = base::Config::get("Mission")[bid];
            return row.isTable() ? tagged(4, named(row)) + " 奖励" : "";
        }
        case 3: {
            std::string name;
            // The table is searched by its `lev` field, not by its key. Returning true moves on to
            // the next row and false stops at the match. A row without `lev` reads as -1, so it
            // cannot be taken for a `bid` of 0.
            base::Config::get("PeakWarScoreLev").forEach([&](const engine::Key&, const Value& r) {
                if (r["lev"].toInt(-1) != bid) return true;
                name = named(r);
                return false;
            });
            return name.empty() ? "" : tagged(4, name) + " 奖励";
        }
        case 4: {
            const Value wheel = FeatureLinks::call("ActionData.getRotateTableData");
            if (!wheel.isTable()) return "";
            return tagged(4, wheel["holiday_name"].toText()) + " 10连抽奖励";
        }
        case 5: {
            const Value name = base::Config::get("BalloonConst")[13]["val"];
            const Value colour(config::ConfigColor::tranformC3bTostr(310));
            // `id` tells how the round ended: 0 names the round reached, taken from `bid`, and 1
            // is the win text, which needs no round. Other values give no title.
            if (id == 0)
                return format(
                    "你在本轮<div fontcolor={1}>{0}</div>坚持至第 <div "
                    "fontcolor={1}>{2}</div> 轮，总共获得以下奖励：",
                    {name, colour, Value(bid)});
            if (id == 1)
                return format(
                    "恭喜您在本次<div fontcolor={1}>{0}</div>中获胜了，以下是您这次活动中"
                    "获得奖励：",
                    {name, colour});
            return "";
        }
        case 6:
            return "神秘箱子获得";
        case 7:
            return "以下是您今日在蟠桃盛会获得的所有奖励：";
        case 8: {
            // The holiday may be held under either of two ids, and the second is asked only when
            // the first gives no table. If neither does, the reward name comes out empty and the
            // generic word for a gift pack stands in.
            Value record = FeatureLinks::call("ActionData.getSingleHolidayByBid", {Value(5055)});
            if (!record.isTable())
                record = FeatureLinks::call("ActionData.getSingleHolidayByBid", {Value(95055)});
            const std::string reward = record["client_reward"].toText();
            return tagged(4, reward.empty() ? "礼包" : reward) + " 获得";
        }
        case 9:
            return tagged(4, "神将转盘奖励");
        case 10: {
            // Here `bid` is the outcome of the answer: 0 is wrong, 1 is right, and anything else
            // is right with the grand prize.
            const char* text = bid == 0 ? "很遗憾，您在幸运答题中答错了，获得以下奖励"
                               : bid == 1
                                   ? "恭喜您在幸运答题中回答正确，获得以下奖励"
                                   : "恭喜您在幸运答题中回答正确并获得幸运大奖，以下是您的奖励";
            return tagged(4, text);
        }
        case 12:
            return tagged(4, "好礼福袋奖励");
        case 13:
            return tagged(4, "龙宫寻宝-挑战奖励");
        case 14:
            return tagged(4, "天宫寻宝奖励");
        case 15:
            // This title tells what was spent rather than what was won: `bid` is the item used up
            // and `id` how many of it.
            return engine::formatText("消耗<div fontcolor=%s>%s</div>*%lld",
                                      BackPackTool::getItemColor(bid, true).toText().c_str(),
                                      BackPackTool::getItemName(bid).c_str(),
                                      static_cast<long long>(id));
        case 16:
            return tagged(5, "恭喜领取每日必做额外奖励");
        case 17:
            return format("<div fontcolor={0}>恭喜获得{1}元宝奖励</div>",
                          {Value(Q(5)), Value(bid)});
        case 18:
            return tagged(5, "全部砸开获得奖励");
        case 19:
            return format("<div fontcolor={0}>{1}星奖励</div>", {Value(Q(4)), Value(id)});
        case 20:
            return tagged(4, "定情信物");
        case 21:
            return format("<div fontcolor={0}>钻石{1}每日礼包</div>",
                          {Value(Q(4)), Value(common::GlobalConstants::getInstance().GVIP2)});
        case 22:
            return tagged(4, "每周完成橙色降妖任务额外奖励");
        case 23:
            return bid == 1020 || bid == 91020 ? tagged(4, "首充壕礼奖励") : "";
        case 24:
            return tagged(4, "累充钻石返利");
        case 25:
            return tagged(4, "连充彩钻返利");
        case 26:
            return bid == 1   ? tagged(4, "天魔试炼资格赛奖励")
                   : bid == 2 ? tagged(4, "天魔试炼挑战赛奖励")
                              : "";
        case 27:
            return tagged(4, "三界灵脉掠夺奖励");
        case 28:
            return format("<div fontcolor={0}>扫荡{1}次奖励</div>", {Value(Q(4)), Value(bid)});
        case 30:
            return tagged(5, "龙王的宝藏奖励");
        case 31:
            return format("<div fontcolor={0}>三界游商{1}积分奖励</div>",
                          {Value(Q(4)), Value(bid)});
        case 32:
            return tagged(4, "诗仙降临奖励");
        case 33: {
            // Entries are looked up one below `bid`, while `bid` itself serves as the quality that
            // colours the name. A `bid` of 3 reads the entry at 2 and colours its name with
            // quality 3; the words after it keep quality 4.
            const Value egg = base::Config::get("GuildEggData")[bid - 1];
            if (!egg.isTable()) return "";
            return format("<div fontcolor={0}>{1}</div><div fontcolor={2}>孵化奖励</div>",
                          {Value(Q(bid)), egg["name"], Value(Q(4))});
        }
        // Types without a branch, such as 11 and 29, open their popup with an empty title.
        default:
            return "";
    }
}

// The popup's exit hook of a type 9 reward: the anniversary wheel's items fly to the bag.
void flyWheelItemsIfOpen() {
    // The panel is looked up when the popup exits, not when the hook is set, because the player
    // may have closed the wheel in the meantime. Without an open panel nothing flies.
    const Value panel = FeatureLinks::call("YearRotateCtrl.getRotatePanel");
    if (panel.isNil()) return;
    if (FeatureLinks::call("YearRotatePanel.isOpen", {panel}).truthy())
        FeatureLinks::call("YearRotatePanel.flyToBackPack", {panel});
}

}  // namespace

// ---------------------------------------------------------------- reveals

void BackPackCtrl::hander_10542(const Value& record) {
    if (!record.isTable()) {
        engine::logWarning("10542: a reveal without a record is dropped");
        return;
    }
    // One reveal plays at a time. Later records wait in arrival order, and once the queue holds
    // MAX_EFFECT_QUEUE of them the newest is dropped, message included, while those already
    // waiting keep their places.
    if (in_play_) {
        if (effect_play_list.size() < BackPackConst::MAX_EFFECT_QUEUE) {
            effect_play_list.push_back(record);
        } else {
            engine::logInfo("reveal of %lld dropped: the queue is full",
                            static_cast<long long>(record["item_bid"].toInt()));
        }
        return;
    }
    startReveal(record);
}

void BackPackCtrl::hander_10548(const Value& msg) {
    hander_10542(msg);
}

void BackPackCtrl::startReveal(const Value& record) {
    // in_play_ is set before anything else, so a record that arrives while this one is being set
    // up is queued. Every path below has to end in `finish`: it leads to finishReveal, which
    // clears the flag, shows messages again and starts the next record. A path that returned
    // without it would leave the queue stuck.
    in_play_ = true;
    is_play_effect_ = true;
    common::GlobalMessageMgr::getInstance().setHideMessage(true);
    FeatureLinks::call("StoryCtrl.shakeScreen", {Value(50), Value(5)});

    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    const double cx = k.SCREEN_WIDTH / 2.0;
    const double cy = k.SCREEN_HEIGHT / 2.0;
    auto overlay = common::ScreenRoot::create(kOverlayOpacity);
    overlay->setName("item_reveal");
    overlay->setSwallowTouches(true);
    services::ViewManager::getInstance().addToLayerByTag(overlay, services::ViewMgrTag::TOP_TAG);

    const Value row = config::ItemTable::get(record["item_bid"].toInt());
    engine::NodePtr icon;
    // An item missing from the table gets no icon, but its reveal still plays and ends as usual.
    if (row.isTable()) {
        icon = common::createSprite(common::PathTool::getItemResByBid(record["item_bid"].toInt()),
                                    cx, cy, overlay, engine::Vec2{0.5, 0.5}, std::nullopt, kIconZ);
        if (icon) {
            icon->setName("icon");
            icon->setScale(kIconScale);
        }
    }
    // Cascading lets the icon fade together with the overlay, and the opacity starts at 0 because
    // the fade-in raises it from there.
    overlay->setCascadeOpacityEnabled(true);
    overlay->setOpacity(0);

    // The finish runs once, whichever way the effect ends.
    auto finished = std::make_shared<bool>(false);
    // The callbacks hold the overlay weakly. It owns the action that owns them, so a strong
    // reference would form a cycle and keep it alive.
    const std::weak_ptr<engine::Layout> weakOverlay = overlay;
    // `finish` is copied into several callbacks. The flag is shared through its pointer, so
    // whichever copy runs first wins and the others do nothing. Without that, a second call would
    // pull another record from the queue.
    auto finish = [this, finished, weakOverlay, record] {
        if (*finished) return;
        *finished = true;
        finishReveal(weakOverlay.lock(), record);
    };
    const Value val = record["val"];
    // The effect is chosen in a fixed order: a number above 0 in `val` plays a particle effect,
    // otherwise the item's own effect list plays, otherwise `val` is taken as an animation name.
    // With a `val` of 7 the item's list is never looked at.
    auto startEffect = [finish, weakOverlay, row, val, icon, cx, cy] {
        auto layer = weakOverlay.lock();
        if (!engine::isLive(layer)) return finish();
        const std::optional<double> number = effectNumber(val);
        if (number && *number > 0) {
            FeatureLinks::call("RoleCtrl.closeHeroPanel");
            common::playParticleEffectOnce(Value(static_cast<int64_t>(*number)), cx, cy,
                                           kParticleSeconds, finish, layer);
            return;
        }
        const Value muti = row["cli_ext"]["muti_effect"];
        // The animation features take their end callback as a shared object wrapped in a Value,
        // hence the function on the heap.
        auto done = std::make_shared<std::function<void()>>(finish);
        if (muti.isTable() && !muti.empty()) {
            // A list without a whole triple (a name, x and y) plays nothing, so nothing would
            // end the reveal.
            if (muti.size() < 3) {
                engine::logError("reveal: an effect list of %lld values plays nothing",
                                 static_cast<long long>(muti.size()));
                return finish();
            }
            layer->setTouchEnabled(false);
            if (icon) icon->setVisible(false);
            FeatureLinks::call("AchieveCtrl.startMutiAnimate",
                               {muti, Value::object(done), Value::object(engine::NodePtr(layer))});
            // Without the animation player nothing would end the reveal.
            if (!FeatureLinks::has("AchieveCtrl.startMutiAnimate")) finish();
            return;
        }
        FeatureLinks::call("RoleCtrl.closeHeroPanel");
        const std::string name = val.toText();
        if (!common::isPlainResourceName(name)) {
            engine::logError("reveal: \"%s\" is not a plain animation name", name.c_str());
            return finish();
        }
        const Value node = FeatureLinks::call(
            "AchieveCtrl.startAnimate",
            {Value(name), Value::object(done), Value(cx), Value(cy), Value(true)});
        if (auto made = node.toObject<engine::Node>(); engine::isLive(made)) {
            // The node may already have been given a parent by the animation feature; it is added
            // here only when it has none. From then on the reveal waits for `done`.
            if (!made->getParent()) layer->addChild(made);
            return;
        }
        // No animation came back to wait for: the reveal ends now, so the queue moves on.
        finish();
    };
    if (!overlay->isRunning()) {
        // Without the top layer nothing would play or end the reveal.
        engine::logError("reveal: no top layer to show it on");
        return finish();
    }
    overlay->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kFadeIn), engine::CallFunc::create(startEffect)}));
}

void BackPackCtrl::finishReveal(const engine::NodePtr& overlay, const Value& record) {
    // in_play_ is cleared before the queue is read, and startReveal sets it again if a record was
    // waiting. With an empty queue it stays clear, so a new record starts at once even while this
    // overlay is still fading.
    in_play_ = false;
    const auto faded = [this, overlay, record] {
        is_play_effect_ = false;
        common::GlobalMessageMgr::getInstance().setHideMessage(false);
        services::GlobalEvent::getInstance().Fire(BackPackEvent::PLAY_EFFECT_OVER);
        if (record["msg"].isText()) common::message(record["msg"].toText());
        common::doRemoveFromParent(overlay);
    };
    // The overlay can be null or off the scene here, where no action would run. The closing steps
    // then happen directly, so messages are shown again and PLAY_EFFECT_OVER fires in that case
    // too.
    if (engine::isLive(overlay) && overlay->isRunning()) {
        overlay->stopAllActions();
        overlay->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kFadeOut), engine::CallFunc::create(faded)}));
    } else {
        faded();
    }
    if (effect_play_list.empty()) return;
    // The record is copied and removed before it starts. A reveal that cannot be shown finishes
    // inside startReveal and comes back here, and it must then find the following record at the
    // front, not itself.
    const Value next = effect_play_list.front();
    effect_play_list.pop_front();
    startReveal(next);
}

// ---------------------------------------------------------------- reward popups

void BackPackCtrl::hander_10582(const Value& msg) {
    // Both lists are joined into one for the popup, main items first, with the message's `cnt`
    // handed over as `num`. Only the extra items carry `flag`.
    Value list = Value::table();
    for (const Value& e : takeList(10582, msg["item_list"], "item_list")) {
        Value entry = Value::table();
        entry.set("bid", e["bid"]);
        entry.set("num", e["cnt"]);
        list.append(entry);
    }
    for (const Value& e : takeList(10582, msg["extra_items"], "extra_items")) {
        Value entry = Value::table();
        entry.set("bid", e["bid"]);
        entry.set("num", e["cnt"]);
        entry.set("flag", e["flag"]);
        list.append(entry);
    }
    const int64_t type = msg["type"].toInt();
    FeatureLinks::call("TrophyArenaCtrl.openDisplayReward",
                       {Value(rewardTitle(msg)), list, Value(type)});
    // The hook is set after the popup has been opened, because the panel is asked for by lookup.
    // anniversaryHook_ changes only when a panel was found, so a failed lookup leaves the next
    // type 9 reward to try again.
    if (type != 9 || anniversaryHook_) return;
    const Value panel = FeatureLinks::call("TrophyArenaCtrl.getDisplayRewardPanel");
    if (auto popup = panel.toObject<common::ArenaDisplayReward>()) {
        anniversaryHook_ = true;
        popup->onExitHook = flyWheelItemsIfOpen;
    }
}

void BackPackCtrl::hander_10599(const Value& msg) {
    // Two kinds of entries share this list and `isItem` tells them apart: plain {bid, quantity}
    // tables for the rewards, wrapped GoodsVo objects for the items.
    Value list = Value::table();
    for (const Value& e : takeList(10599, msg["rewards"], "rewards")) {
        Value entry = Value::table();
        entry.set("isItem", Value(false));
        entry.set("bid", e["bid"]);
        entry.set("quantity", e["cnt"]);
        list.append(entry);
    }
    for (const Value& item : takeList(10599, msg["items"], "items")) {
        auto vo = GoodsVo::New();
        vo->initAttrData(item);
        // Every item gets the same id, so these entries cannot be told apart by id.
        vo->id = 1000;
        vo->setGoodsAttr("isItem", Value(true));
        list.append(GoodsVo::wrap(vo));
    }
    const int64_t type = msg["type"].toInt();
    std::string title;
    if (type == 2) title = tagged(4, "限时豪礼奖励");
    if (type == 3)
        title = format("<div fontcolor={0}>{1}星奖励</div>", {Value(Q(4)), msg["item_bid"]});
    // This message only updates a reward popup that already exists. Without one the list built
    // above is discarded and nothing is shown. Types other than 2 and 3 pass an empty title.
    const Value panel = FeatureLinks::call("TrophyArenaCtrl.getDisplayRewardPanel");
    if (auto popup = panel.toObject<common::ArenaDisplayReward>())
        popup->updateDataTwice(title, list, type);
}

// ---------------------------------------------------------------- level gifts

void BackPackCtrl::sender_10527() {
    sendRequest(10527);
}

void BackPackCtrl::hander_10527(const Value& msg) {
    // The answer is ignored while there is no bag store to keep the states in.
    if (data) data->setGiftStatus(msg["state_list"]);
}

void BackPackCtrl::sender_10528(int64_t lev, int64_t type) {
    // Type 0 takes the level gift free, at once for every level; a purchase goes out only
    // inside its paying tap.
    if (type == 0) {
        // The lambda reports success only when sendRequest returned exactly true. It captures
        // `lev` and `type` by reference, so it must run before this method returns.
        PaidRequests::getInstance().runUnpaid(10528, [&] {
            return sendRequest(10528, {{"lev", Value(lev)}, {"type", Value(type)}}) == true;
        });
        return;
    }
    sendRequest(10528, {{"lev", Value(lev)}, {"type", Value(type)}});
}

void BackPackCtrl::hander_10528(const Value& msg) {
    // Only code 1 changes the gift states and announces the level. The server's text is shown for
    // success and refusal alike.
    if (msg["code"].toInt() == 1 && data) {
        data->setGiftStatus(msg["state_list"]);
        services::GlobalEvent::getInstance().Fire(BackPackEvent::OPEN_GIFT_LEV, {msg["lev"]});
    }
    common::message2(msg["msg"].toText());
}

void BackPackCtrl::autoUseLimitGiftGoods() {
    if (!data) return;
    // Nothing is consumed in this method: it offers one due item in the quick-use popup, and the
    // first match in bag order ends the scan. Further due items need another call.
    if (common::GameData::getInstance().getRoleLev() < kLimitGiftLevel) return;
    const auto now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    for (const auto& vo : data->getAllBackPackArray(Bag_Code::BACKPACK)) {
        const Value wait = config::ItemTable::get(vo->bid)["cli_ext"]["limit_use_sec"];
        if (!wait.isTable() || wait.size() == 0) continue;
        // The item is due once its creation time plus the configured wait has been reached. With a
        // ctime of 1000 and a wait of 600 it is passed over at 1599 and offered at 1600.
        if (vo->ctime + wait[1].toInt() > now) continue;
        Value offer = Value::table();
        offer.set("id", Value(vo->id));
        offer.set("bid", Value(vo->bid));
        ShortcutAlert::getInstance().show(offer);
        return;
    }
}

}  // namespace game
