/*
 * Maps a name to a callable in one static table, and funHandler looks the name up and runs what it
 * finds. Most entries are made by small factories: calls forwards to a feature by its text name,
 * action to the timed-event controller, and the rest are lambdas with conditions of their own.
 * Entries receive the ActivityCtrl as an argument, so the shared table holds no controller.
 * exitScene, itself reachable through the table, chooses the way out from the current scene.
 */
#include <functional>
#include <string>
#include <unordered_map>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "engine/platform/device_services.h"
#include "game/activity/activity_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_ctrl_helpers.h"
#include "game/activity/activity_tools.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/rechargedaily/rechargedaily.h"
#include "game/scene/scene.h"
#include "game/vip/vip_ctrl.h"

// Where each activity icon leads: one entry per icon name.
namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

using Entry = std::function<void(ActivityCtrl&, const engine::Vec2&)>;

Value link(const char* name, std::vector<Value> args = {}) {
    return FeatureLinks::call(name, args);
}

// The arguments are fixed when the table is built, on its first use, and repeated at every call. A
// value that can change, or that another feature must supply, has to be read inside a lambda
// instead. Only the pointer to name is kept, so pass a string literal.
Entry calls(const char* name, std::vector<Value> args = {}) {
    return [name, args](ActivityCtrl&, const engine::Vec2&) { link(name, args); };
}

using activity_ctrl_helpers::events;

// An entry calling the timed-event controller.
Entry action(void (*fn)(ActivityTimedEvents&)) {
    // Takes a plain function pointer, so only lambdas without captures fit. The controller is
    // fetched at the time of the click, not when the table is built.
    return [fn](ActivityCtrl&, const engine::Vec2&) { fn(events()); };
}

bool holidayOpen(int64_t bid) {
    return events().isActOpenStatus(bid);
}

void openMainPanel(int64_t group, std::optional<int64_t> pageType = std::nullopt,
                   std::optional<int64_t> bid = std::nullopt) {
    events().openMainPanel(group, pageType, bid);
}

// An exchange shop whose bid the activity state has not given yet does not open.
void openExShop(std::optional<int64_t> bid) {
    // The bid is empty until the activity state supplies one; then only the log line is written
    // and no window opens.
    if (bid) return events().openActionExShop(*bid);
    engine::logError("activity: no exchange event is open, the shop stays shut");
}

void removeDot(ActivityCtrl& c, const std::string& name) {
    // Does nothing when the icon is not present, so entries may call it without checking.
    if (const ActivityItemPtr item = c.getActivityItem(name)) item->removeParticle();
}

// A constant the guild feature names (the server's values); none until it does.
std::optional<int64_t> guildFuBen(const char* which) {
    const Value v = link(which);
    // A result that is not an integer means the constant is not known yet. Callers must then send
    // nothing, because no default would be a valid type for the server.
    if (!v.isInt()) {
        engine::logError("activity: %s is not known, nothing sent", which);
        return std::nullopt;
    }
    return v.toInt();
}

void enterGuildScene() {
    // The same message serves for entering and leaving; only the constant differs, as exitScene
    // shows.
    if (const auto type = guildFuBen("GuildFuBen.enter"))
        GuildCtrl::getInstance().sender13536(*type);
}

bool inGuild() {
    return common::GameData::getInstance().isHasGuild();
}

void toast(const char* text) {
    common::message(text);
}

const std::unordered_map<std::string, Entry>& entries() {
    // The lambda runs once, at the first call, and the finished map stays for the life of the
    // program. Later calls only read it.
    static const std::unordered_map<std::string, Entry> table = [] {
        using ActivityContants::HeFu;
        using ActivityContants::KaiFu;
        using ActivityContants::Recruit;
        using ActivityContants::YunYing;
        std::unordered_map<std::string, Entry> t;
        // Captures g by value, since the entry runs long after this builder has returned.
        const auto group = [](int64_t g) {
            return [g](ActivityCtrl&, const engine::Vec2&) { openMainPanel(g); };
        };
        // ---- the timed-event windows
        t["6"] = group(YunYing);
        t["11"] = group(KaiFu);
        t["hefu"] = group(HeFu);
        t["recruit"] = group(Recruit);
        // Each name is paired with the event that moves its page to the KaiFu group: "33" opens
        // under KaiFu while 95026 is open and under YunYing otherwise. The 0 for "73" stands for
        // no event, so that name always uses YunYing.
        for (const auto& [name, bid] : std::vector<std::pair<const char*, int64_t>>{{"33", 95026},
                                                                                    {"34", 95029},
                                                                                    {"35", 95030},
                                                                                    {"36", 95031},
                                                                                    {"46", 95043},
                                                                                    {"73", 0}}) {
            // bid is copied into the entry because the list it comes from is gone once the loop
            // ends.
            t[name] = [bid = bid](ActivityCtrl&, const engine::Vec2&) {
                const int64_t g = bid != 0 && holidayOpen(bid) ? KaiFu : YunYing;
                events().openLuckDayPage(g);
            };
        }
        t["hfsc"] = [](ActivityCtrl&, const engine::Vec2&) {
            // The first open event wins, so 91018 goes before 1018 when both are open. With
            // neither open, the click has no effect.
            for (const int64_t bid : {91018, 1018})
                if (holidayOpen(bid)) return openMainPanel(HeFu, std::nullopt, bid);
        };
        t["actionrank"] = action([](ActivityTimedEvents& a) { a.openActionRankPanel(KaiFu); });
        // The bid is asked for at each click, so the entry follows the activity state as it
        // changes; openExShop deals with an empty one.
        t["duihuan"] = action([](ActivityTimedEvents& a) { openExShop(a.getCurExChangeBid()); });
        t["yunyingduihuan"] =
            action([](ActivityTimedEvents& a) { openExShop(a.getCurExChangeBid2()); });
        t["luckbox"] = action([](ActivityTimedEvents& a) { a.openLuckBoxPanel(); });
        t["zhufuqiang"] = action([](ActivityTimedEvents& a) { a.openActionWallPanel(); });
        t["xingyunfanpai"] = action([](ActivityTimedEvents& a) { a.openTurnTablePanel(); });
        t["miling"] = action([](ActivityTimedEvents& a) { a.openSecretPanel(); });
        t["yiyuanduobao"] = action([](ActivityTimedEvents& a) { a.openTreasureFirstPage(); });
        t["action_lottery"] = action([](ActivityTimedEvents& a) { a.openLotteryPanel(true); });
        t["action_rotate"] = action([](ActivityTimedEvents& a) { a.openRotatePanel(); });
        t["halloween"] = action([](ActivityTimedEvents& a) { a.moveToHalloweenScene(); });
        t["action_discount"] = action([](ActivityTimedEvents& a) { a.openDiscountPanel(); });
        t["golden_tower"] = action([](ActivityTimedEvents& a) { a.openFirecrackerPanel(true); });
        t["skytreasure"] = [](ActivityCtrl&, const engine::Vec2&) {
            events().openSkyTreasurePanel();
            events().setShowSkyTreasureRedPoint(true);
        };
        t["luckycat"] = action([](ActivityTimedEvents& a) { a.openCatRotatePanel(); });
        t["breakeggs"] = action([](ActivityTimedEvents& a) { a.openBreakEggsPanel(true); });
        t["doublemoney"] = [](ActivityCtrl& c, const engine::Vec2&) {
            events().openDoubleMoneyPanel(true);
            removeDot(c, "doublemoney");
        };
        t["godsend"] = action([](ActivityTimedEvents& a) { a.openGodSendPanel(true); });
        t["czphb"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Tries 97043 before 7043 and opens the recharge ranking for the first that is open.
            // Unlike "xfphb" below, it tells the player when neither is.
            for (const int64_t bid : {97043, 7043})
                if (holidayOpen(bid)) return events().openRankActionRecharge(true, bid);
            toast("活动未开启~");
        };
        t["xfphb"] = [](ActivityCtrl&, const engine::Vec2&) {
            for (const int64_t bid : {97044, 7044})
                if (holidayOpen(bid)) return events().openRankActionConsume(true, bid);
        };
        t["first_charge"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Only 1020 is tested. When it is closed, the panel opens with 91020 without a check
            // of that event.
            events().openFirstChargePanel(holidayOpen(1020) ? 1020 : 91020);
        };
        t["travel_shop"] = action([](ActivityTimedEvents& a) { a.openTravelShop(); });
        t["partner_coming"] = [](ActivityCtrl&, const engine::Vec2&) {
            // The inner call runs first, and its result becomes the panel's argument. It has to
            // stay in a lambda, or the type would be frozen when the table is built.
            link("ActionCtrl.openPartnerComingPanel", {link("ActionData.getPartnerComingType")});
        };

        // ---- features of other subsystems
        t["ph"] = calls("AchieveCtrl.openView", {Value(1), Value(1)});
        t["czbd"] = calls("AdvanceCtrl.openView");
        // Two names for one action, each with its own copy of the callable. The chained assignment
        // is sound because references to elements of an unordered_map survive the rehash that
        // inserting the other key may cause.
        t["dati"] = t["answer"] = calls("AnswerCtrl.openMainPanel");
        t["guess"] = calls("AnswerCtrl.openGuessPanel");
        t["lucky_answer"] = calls("AnswerCtrl.openChatGuessPanel", {Value(true)});
        t["action_balloon"] = calls("ActionAnswerCtrl.sender19904");
        t["automate"] = calls("AutomateCtrl.openAutomatePanel");
        t["build"] = calls("BuildCtrl.openBuildPanel");
        t["13"] = calls("CashCtrl.openShopPanelByName");
        t["103"] = calls("ChongzhiCtrl.openChongzhiPanel", {Value("recharge")});
        t["chief"] = calls("ChiefCtrl.enterXiuLuoScene");
        t["5"] = [](ActivityCtrl&, const engine::Vec2&) { ConVoyCtrl::getInstance().findToNpc(); };
        t["crossserver"] = calls("CrossCtrl.openProgPanel", {Value(true)});
        t["richang"] = calls("DailyCtrl.openView");
        t["richang_limit"] = calls("DailyCtrl.openView", {Value(2)});
        t["daydoing"] = calls("DayDoingCtrl.openMainPanel", {Value(true)});
        t["reward"] = calls("DailySignCtrl.openView");
        t["rotatetable"] = calls("DailySignCtrl.openViewByName", {Value("rotatetable")});
        t["online_gift"] = calls("DailySignCtrl.openViewByName", {Value("online_gift")});
        t["resload"] = calls("DailySignCtrl.openViewByName", {Value("load_assets")});
        t["levLimitGift"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Must come first: the level it returns is the second argument that the gift page is
            // opened with.
            const Value level = link("DailySignCtrl.updateLevFastBuyStatus");
            link("DailySignCtrl.openViewByName", {Value("lev_gift"), level});
        };
        t["zhaomu"] = [](ActivityCtrl&, const engine::Vec2&) {
            // The mirror image of "huigui": this page opens only while isBackOpen is false, that
            // one only while it is true. The cast to void gives the lambda a void return type;
            // without it the type would be Value, and the path through toast would end without
            // returning one.
            if (!link("FriendBackModel.isBackOpen").truthy())
                return (void)link("DailySignCtrl.openViewByName", {Value("friendCall")});
            toast("招募资格已过期");
        };
        t["huigui"] = [](ActivityCtrl&, const engine::Vec2&) {
            if (link("FriendBackModel.isBackOpen").truthy())
                return (void)link("DailySignCtrl.openViewByName", {Value("friendBack")});
            toast("回归资格已过期");
        };
        t["7day"] = calls("DayLoginModel.open");
        t["dailygoal"] = calls("GoalCtrl.openGoalPanel", {Value(true)});
        t["qitianmubiao"] = calls("GoalCtrl.openGoalPanel", {Value(true), Value(1), Value(7)});
        t["shisitianmubiao"] = calls("GoalCtrl.openGoalPanel", {Value(true), Value(2), Value(14)});
        t["mrcz"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Day 14 still opens the goal panel and day 15 the daily recharge view. An unknown
            // date counts as 0 and so goes to the goal panel.
            if (RechargeDailyModel::getInstance().getCurDate().value_or(0) >= 15)
                return (void)link("RechargeDailyCtrl.openView");
            link("GoalCtrl.openGoalPanel", {Value(true)});
        };
        t["deviltrain1"] = calls("DevilTrainCtrl.openPanelByNameII", {Value(1)});
        t["deviltrain2"] = calls("DevilTrainCtrl.openPanelByNameII", {Value(2)});
        t["guild_dungeon"] = calls("GangDungCtrl.joinDung");
        t["outofsky"] = calls("EscortCtrl.enterScene");
        t["arena"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Level 29 gets the message and level 30 opens the view; the number in the message
            // must be changed together with this one.
            if (common::GameData::getInstance().getRoleLev() < 30)
                return toast("竞技场30级开放，赶紧努力升级啦！");
            link("TrophyArenaCtrl.openView");
        };
        t["integralrotate"] = calls("IntegralRotateCtrl.openIntegralRotatePanel");
        t["yearrotate"] = t["yearrotate2"] = calls("YearRotateCtrl.openRotatePanel");
        t["skypresent"] = calls("SkyPresentCtrl.openPanel");

        // ---- services outside the hub's system
        t["shilian"] = calls("TrialCtrl.openSelectPanel");
        t["xg"] = t["mall"] = calls("ShopCtrl.openView", {Value("WEEKDAY")});
        // Besides "delay_gift", the only entry that uses the click position. It is passed on as a
        // table with x and y, because link takes only Value arguments.
        t["tisheng"] = [](ActivityCtrl&, const engine::Vec2& p) {
            Value point = Value::table();
            point.set("x", Value(p.x));
            point.set("y", Value(p.y));
            link("GuiderUpModel.openView", {point});
        };
        t["facebook"] = [](ActivityCtrl&, const engine::Vec2&) {
            engine::DeviceServices::get().openSocialPage();
        };
        t["xuan"] = t["xuanshang"] = calls("XuanCtrl.openView");
        t["qiangdao"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Without a guild the player gets a message here, while "hotspring" stays silent. That
            // entry also does nothing when the player is already in the guild scene, so it sends
            // no second request to enter.
            if (!inGuild()) return toast("您还没有帮派");
            enterGuildScene();
        };
        t["hotspring"] = [](ActivityCtrl&, const engine::Vec2&) {
            if (inGuild() && !SceneModel::getInstance().getIsInGuildScene()) enterGuildScene();
        };
        t["activity"] = calls("SetCtrl.openView");
        t["xianmo"] = t["kuafu_xianmo"] = calls("XianMoCtrl.cs11400");
        t["recharge"] = calls("InvestCtrl.openInvestPanel", {Value(true)});
        t["invest_sec"] = calls("InvestCtrl.openInvestSecPanel");
        t["fc"] = calls("FengceCtrl.openView");
        t["menpai"] = calls("MissionCtrl.gotoMenPai");
        // Both calls are made at every click: first the move to the ready scene, then the panel.
        t["race"] = t["crossrace"] = [](ActivityCtrl&, const engine::Vec2&) {
            link("RaceCtrl.gotoReadyScene", {Value(1)});
            link("RaceCtrl.openMainPanel", {Value(true)});
        };
        t["101"] = calls("RechargeCtrl.openWeaponPanel");
        t["rot"] = calls("RotModel.openView");
        t["jbp"] = calls("JubaopenModel.openView");
        t["market"] = calls("MarketCtrl.openView");
        t["auction"] = calls("MarketCtrl.openView", {Value("AUCTION")});
        t["gangwars"] = calls("GangWarsCtrl.openGangWarsPanel");
        t["guildwars"] = t["kuafu_guildwars"] = [](ActivityCtrl&, const engine::Vec2&) {
            // The constant is looked up at the click. Passed through calls, it would be read once
            // while the table is built and then kept, even if the feature had not supplied it by
            // then.
            link("GuildWarsCtrl.sender17501", {link("GuildWarsSceneConst.Enter")});
        };
        t["king_guildwars"] = [](ActivityCtrl&, const engine::Vec2&) {
            // Uses the same Enter constant as the entry above, but sends it through the cross
            // controller with another message.
            link("GuildWarsCrossCtrl.sender17531", {link("GuildWarsSceneConst.Enter")});
        };
        t["moneytree"] = calls("MoneyTreeCtrl.openMoneyTreePanel");
        t["jingjie"] = calls("JingjieModel.openView");
        t["wedding"] = calls("WeddingCtrl.requestInParty");
        t["weddinglead"] = calls("WeddingCtrl.send12467");
        t["flower"] = calls("RankCtrl.openMainView", {Value("LocalRank"), Value(403)});
        t["super_vip"] = [](ActivityCtrl&, const engine::Vec2&) {
            VipCtrl::getInstance().openSuperVipPanel();
        };
        t["huaguoshan"] = calls("MountCtrl.joinActivity");
        t["peakwar"] = calls("PeakWarCtrl.gotoScene", {Value(true)});
        t["peakgangwar"] = calls("PGangWarCtrl.openVotePanel", {Value(true)});
        t["richman"] = calls("RichManCtrl.openView", {Value(true)});
        t["wulin"] = t["wulin_cross"] = calls("WulinCtrl.openMainPanel", {Value(true)});
        t["jieyi"] = calls("SwornCtrl.sender19530");
        t["luxiang"] = calls("VideoCtrl.openView");
        t["endless"] = calls("MissionUtil.moveToNpc", {Value(10041)});
        t["dung_rune"] = calls("MissionUtil.moveToNpc", {Value(10087)});
        t["peach"] = calls("MissionUtil.gotoSkyScene", {Value(10201)});
        t["scratcher"] = calls("ScratcherCtrl.openView");
        t["delay_gift"] = [](ActivityCtrl&, const engine::Vec2& p) {
            Value point = Value::table();
            point.set("x", Value(p.x));
            point.set("y", Value(p.y));
            link("MissionCtrl.clickDelayGift", {point});
        };
        t["godwar"] = [](ActivityCtrl& c, const engine::Vec2&) {
            // Opens the panel and then clears the icon's particle, as "gradebreak" and
            // "doublemoney" do.
            link("GodWarCtrl.openPanelByName");
            removeDot(c, "godwar");
        };
        t["godwarscene"] = calls("GodWarCtrl.gotoScene", {Value(true)});
        t["huoli_exchange"] = calls("HuolishengchanView.open");
        t["gradebreak"] = [](ActivityCtrl& c, const engine::Vec2&) {
            link("GradeBreakCtrl.openSealPanel");
            removeDot(c, "gradebreak");
        };
        t["gameforum"] = [](ActivityCtrl&, const engine::Vec2&) {
            auto& device = engine::DeviceServices::get();
            // The device is asked first whether it offers the generic call; where it does not, the
            // click has no effect.
            if (device.offers(engine::DeviceServices::Service::GenericCall))
                device.genericCall("gameforum", "", 0, 0);
        };
        t["guild_partner"] = calls("LgfCtrl.openView");
        t["guild_cave"] = calls("GuildCaveCtrl.openMainPanel");
        t["gold_race"] = t["gold_race3"] =
            calls("GoldRaceCtrl.openGoldRaceDescPanel", {Value(true)});
        t["gold_race2"] = calls("GoldRaceCtrl.send21702");
        t["flyUp_gift"] = calls("FlyUpCtrl.openGiftPanel");
        t["fatestone_gift"] = calls("FlyUpCtrl.openNewGiftPanel", {Value("FateStone")});
        t["cjg"] = calls("SutraDepositoryCtrl.openSutraDepositoryPanel", {Value(true)});
        t["pourexp"] = calls("PourExpCtrl.openExpPanel");
        t["jewelvip"] = calls("JewelVipCtrl.openJewelVipPanel");
        t["killinggame"] = calls("KillingGameCtrl.openMainUI", {Value(true)});

        // ---- the hub's own
        t["announce"] = [](ActivityCtrl& c, const engine::Vec2&) { c.openAnnounceTarget(); };
        t["userExit"] = [](ActivityCtrl& c, const engine::Vec2&) { c.handleUserExit(); };
        t["exit"] = [](ActivityCtrl& c, const engine::Vec2&) { c.exitScene(); };
        return t;
    }();
    return table;
}

}  // namespace

// Counts names, not distinct actions: "xg" and "mall" count as two although they do the same.
size_t ActivityCtrl::dispatchCount() {
    return entries().size();
}

bool ActivityCtrl::dispatchHas(const std::string& name) {
    return entries().contains(name);
}

// An unknown name is ignored without a log line, so a misspelt one shows up only as a click that
// does nothing; dispatchHas can tell beforehand. The point reaches every entry, though few read
// it.
void ActivityCtrl::funHandler(const std::string& name, const engine::Vec2& point) {
    const auto it = entries().find(name);
    if (it != entries().end()) it->second(*this, point);
}

void ActivityCtrl::exitScene() {
    // Scene id 0 means there is no scene to leave.
    if (cur_scene_bid == 0) return;
    // An unknown map type becomes -1, which matches neither 3 nor 12. Such a scene can still be
    // recognised as a guild war by its id, and otherwise ends in handleUserExit.
    const int64_t type = activity_tools::sceneMapType(cur_scene_bid).value_or(-1);
    // Guild scenes are left by a message to the server. If the exit constant is not known, nothing
    // is sent, and the return still keeps the general exit below from running.
    if (type == 3) {
        if (const auto exit = guildFuBen("GuildFuBen.exit"))
            GuildCtrl::getInstance().sender13536(*exit);
        return;
    }
    // Tested by scene id, not by map type, and before type 12, so a guild war scene goes to
    // exitActivityAlert whatever its type, unless that type is 3.
    if (activity_tools::guildWarSceneOf(cur_scene_bid) != activity_tools::GuildWarScene::None)
        return exitActivityAlert();
    if (type == 12) return (void)link("ChiefCtrl.exitXiuLuoScene");
    handleUserExit();
}

}  // namespace game
