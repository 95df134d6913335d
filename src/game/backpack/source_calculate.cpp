/*
 * Takes a touch on one of an item's ways to obtain it to its goal: a window, a walk, an event, a
 * request or just a toast. clickLinkToFunc reads the way's SourceData row, packs its arguments and
 * the caller's values into a Way, applies the battle and dungeon checks, closes windows, and runs
 * the function that handlers() holds for the row's kind. Those functions reach other features
 * mostly by name through link(), and a few controllers directly. Nothing is remembered between
 * touches except the handler table, which is built once.
 */
#include "game/backpack/source_calculate.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_background.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_vo.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/equip_open_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"

namespace game {

namespace {

using engine::Value;
using Args = std::vector<Value>;
namespace K = SourceConstants;

constexpr const char* kFightToast = "战斗中不能脱身，请离开战斗后再前往";
constexpr const char* kDungeonToast = "副本中不能脱身，请离开副本后再前往";
constexpr const char* kNotOpenToast = "活动尚未开启！";
constexpr const char* kEventNotOpenToast = "活动尚未开启，敬请期待！";
constexpr const char* kUnhandledToast = "物品来源没处理------SourceCalculate";
// Slot 0 takes the colour text and slot 1 the level; levelToast fills them in that order.
constexpr const char* kLevelToast = "功能 <div fontcolor={0}>{1}级</div> 开启，请努力升级吧！";
constexpr int64_t kLevelToastColour = 310;
// The row whose arguments every team way opens the team window with.
constexpr int64_t kTeamSourceRow = 233;
// The garden of the daily activities (its dispatch has no entry 12).
constexpr int64_t kGardenActivity = 212;

// What one touch on a way carries.
struct Way {
    Value row;
    // The row's own arguments, counted from 1. Many kinds change their behaviour by whether the
    // first one is there.
    Value args;
    // Read by the PARTNER_GAIN kind alone, which acts on the value 1.
    Value gainFlag;
    // The item whose ways are being shown; shops and markets get it as the item to open at.
    Value itemBid;
    // Handed on untouched to the stall and auction tabs of the market.
    Value marketArg;
    // Argument i (from 1); texts of digits read as numbers.
    Value arg(int64_t i) const {
        const Value& v = args[i];
        if (v.isText()) {
            const int64_t n = v.toInt(-1);
            // The number must print back to exactly the same text. "12" becomes 12, while "012"
            // stays a text because 12 prints as "12", and "-3" stays one because it is negative.
            if (n >= 0 && std::to_string(n) == v.textRef()) return Value(n);
        }
        return v;
    }
    // Looks at the raw value, so an empty text still counts as given; nil alone counts as absent.
    bool has(int64_t i) const { return !args[i].isNil(); }
    // An empty argument list counts the same as none, which also decides whether clickLinkToFunc
    // runs its battle and dungeon checks.
    bool hasArgs() const { return args.isTable() && args.size() > 0; }
};

using Handler = void (*)(const Way&);

// The target is found by its text name at the time of the call, so a misspelt name is not caught
// when this code is built.
Value link(const char* name, Args args = {}) {
    return base::FeatureLinks::call(name, std::move(args));
}

void toast(const std::string& text) {
    common::message(text);
}

void notOpen() {
    toast(kNotOpenToast);
}

bool inFight() {
    return SceneModel::getInstance().getIsOnFight();
}

// Shows the toast itself, so a handler only has to return when this gives true.
bool refuseInFight() {
    if (!inFight()) return false;
    toast(kFightToast);
    return true;
}

void levelToast(const Value& lev) {
    toast(common::StringFormat(
        kLevelToast, {Value(config::ConfigColor::tranformC3bTostr(kLevelToastColour)), lev}));
}

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

// Whether the own role reaches a feature's opening level (a field of its constant table); below
// it the level toast says which level. Without the constant the feature counts as closed.
bool reachesLevel(const char* table, const char* field) {
    const Value need = base::Config::get(table)[field];
    if (!need.isNumber()) {
        engine::logError("SourceCalculate: %s has no %s", table, field);
        return false;
    }
    // The opening level itself is enough: with a need of 40, a role at 40 passes, while one at 39
    // gets the toast naming 40.
    if (roleLev() >= need.toInt(0)) return true;
    levelToast(need);
    return false;
}
bool inGuild() {
    return common::GameData::getInstance().isHasGuild();
}
// Asks for an activity by its text name, whereas eventOpen asks by an event's id. A nil answer
// counts as closed in both.
bool activityOpen(const char* name) {
    return link("ActivityCtrl.getActivityItem", {Value(name)}).truthy();
}
bool eventOpen(const Value& id) {
    return link("ActionCtrl.isActOpenStatus", {id}).truthy();
}
// The flag is the link's name itself, called without arguments, for events whose state is not
// asked by id.
bool eventFlag(const char* flag) {
    return link(flag).truthy();
}

void walkTo(const Value& npc, const Value& panel = {}) {
    K::findToTargetNpc(npc, panel);
}
// Without a first argument the touch ends silently. It has the handler signature, so the table
// below can name it directly.
void walkToIfGiven(const Way& w) {
    if (w.has(1)) walkTo(w.arg(1));
}

// ---- windows of other features, by the member names of their constant tables
void shop(const Value& type, const Value& value, const Value& item) {
    link("ShopCtrl.openView", {type, value, item});
}
void market(const Value& tab, const Value& sub, const Value& item, const Value& marketArg = {}) {
    link("MarketCtrl.openView", {tab, sub, item, marketArg});
}
void roleWindow(const char* tab, const Value& sub = {}) {
    link("RoleCtrl.openRoleHeroPanel", {Value(tab), sub});
}
void partnerWindow(const char* tab, const char* sub) {
    link("HeroEquipCtrl.openMainPanel", {Value(tab), Value(sub)});
}
void forge(const char* tab) {
    link("EquipForgeCtrl.openPanelByName", {Value(tab)});
}
void skill(const char* page) {
    link("SkillCtrl.openPanelByName", {Value(page)});
}
void daily(const Value& tab, const Value& activity) {
    link("DailyCtrl.openView", {tab, activity});
}
void eventWindow(const char* group, const Value& event = {}) {
    // The nil in the middle keeps the event in third place; leaving it out would shift the event
    // into the second.
    link("ActionCtrl.openMainPanel", {Value(group), Value(), event});
}
void guildList() {
    link("GuildCtrl.openListsPanel");
}
void recharge(const Value& kind) {
    // Recharge goes out as a global event carrying an asset code, not as a named link like the
    // windows above.
    services::GlobalEvent::getInstance().Fire(common::kChongzhiOpenView, {kind});
}
void redeem(const char* type, const Value& arg) {
    link("GodRedeemCtrl.openGodRedeemPanel", {Value(type), arg});
}
void soulStar(const char* panel) {
    link("SoulStarCtrl.openMainPanel", {Value(panel)});
}
void preselectAndWalk(const Way& w, const Value& npc) {
    // The selection is stored before the walk starts, so it is already in place when the shop is
    // reached.
    link("ShopModel.setGoodsDefaultSeleted", {w.itemBid});
    walkTo(npc);
}
// The daily kinds of ChongZhiConst: the asset codes the recharge window takes.
constexpr int64_t kChongZhiYinBi = 3;
constexpr int64_t kChongZhiTong = 2;
// This and the next value are tabs, passed to daily() as its first argument; they are not recharge
// kinds.
constexpr int64_t kDailyRCHD = 1;
constexpr int64_t kDailyXSHD = 2;

// A first argument sends the role walking and the tab goes unused. Without one the tower window
// opens at the tab, 3 or 2 depending on the kind.
void tower(const Way& w, int64_t tab) {
    if (w.has(1)) {
        // The floor's panel name goes on as a number; without one the tower opens no panel.
        walkTo(w.arg(1), w.has(2) ? Value(w.arg(2).toInt(0)) : Value());
        return;
    }
    link("DemonTowerCtrl.openView", {Value(tab)});
}

// Starts automatic hunting on the map named by the first argument, either on the spot or after a
// change of scene.
void guaji(const Way& w) {
    auto& team = TeamCtrl::getInstance();
    // Ordinary team members are refused; a leader or a role without a team goes on.
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        toast("当前为组队队员状态，不可挂机");
        return;
    }
    const Value map = w.arg(1);
    // The integer check comes first, so a missing or textual map is not compared with the scene id
    // by its converted value.
    if (map.isInt() && map.toInt() == SceneModel::getInstance().getSceneId()) {
        // Already there: hunting on, never the switch back off.
        link("AutomateCtrl.sender10296", {Value(1)});
        return;
    }
    // The hunting state is set before the travel starts, so it is already there when the new scene
    // comes up.
    link("AutomateModel.setGuaJi", {Value(true)});
    link("SceneController.gotoScene", {map});
}

// If the main bag holds the item, opens the role's bag page and the tips of the first matching
// record; otherwise walks to the character in the first argument.
void shanshui(const Way& w) {
    constexpr int64_t kShanshuiItem = 25301;
    auto& bag = BackPackCtrl::getInstance();
    // hasData is asked before getData, so the bag is not read before it has data. Without data, or
    // with a count of 0, the list stays empty and the walk follows.
    const BackPackData::ItemArray held =
        bag.hasData() && bag.getData().getBackPackItemNumByBid(kShanshuiItem) > 0
            ? bag.getData().getBackPackItemByBid(BackPackConst::Bag_Code::BACKPACK, kShanshuiItem)
            : BackPackData::ItemArray{};
    if (!held.empty()) {
        roleWindow("backpack");
        const auto& vo = held.front();
        GoodsTips::openWithButtons(common::GoodsVo::wrap(vo), true, true,
                                   RoleCtrl::getInstance().getSelfRoleVo());
        return;
    }
    walkTo(w.arg(1));
}

void rune(const Way& w) {
    // A missing argument reads as 0 and falls to the default, so the touch then does nothing.
    switch (w.arg(1).toInt(0)) {
        case 1:
            link("SoulStarCtrl.openArtificePanel", {Value(true)});
            break;
        case 2:
            soulStar("EXCHANGE");
            break;
        case 3:
            soulStar("XINGCHENDIAN");
            break;
        default:
            break;
    }
}

// Without arguments the whole group window opens, provided activity "6" is open. With an id, that
// single event must be open, and some ids lead to a window of their own.
void yunying(const Way& w) {
    if (!w.hasArgs()) {
        if (activityOpen("6"))
            eventWindow("YunYing");
        else
            toast(kEventNotOpenToast);
        return;
    }
    const Value id = w.arg(1);
    const int64_t n = id.toInt(0);
    // The ids 1010 and 4005 have a flag of their own, and either the flag or the general status
    // opens them. For 1010 with its flag set, the status is not asked; for other ids the status
    // alone decides.
    const bool open = (n == 1010 && eventFlag("ActionCtrl.lianxuchongzhi")) ||
                      (n == 4005 && eventFlag("ActionCtrl.denglujiangli")) || eventOpen(id);
    if (!open) {
        toast(kEventNotOpenToast);
        return;
    }
    switch (n) {
        case 5056:
            link("YearRotateCtrl.openRotatePanel");
            break;
        case 5067:
            link("ActionCtrl.openSkyTreasurePanel");
            break;
        case 1016:
            link("IntegralRotateCtrl.openIntegralRotatePanel");
            break;
        case 5070:
            link("ActionCtrl.openBreakEggsPanel", {Value(true)});
            break;
        case 5058:
            link("ActionCtrl.openFirecrackerPanel", {Value(true)});
            break;
        default:
            // Ids without a window of their own, 1010 and 4005 among them, open the group window
            // at that event.
            eventWindow("YunYing", id);
    }
}

// A row without arguments does nothing here, unlike in yunying, which then opens the whole group.
void groupEvent(const Way& w, const char* group) {
    if (!w.hasArgs()) return;
    if (eventOpen(w.arg(1)))
        eventWindow(group, w.arg(1));
    else
        notOpen();
}

void team(const Way&) {
    // Every team way opens the team window as the shared team row says, whichever row was
    // touched.
    Way shared;
    // The arguments are put into a Way of their own so that arg() turns digit texts into numbers
    // here as well.
    shared.args = base::Config::get("SourceData")[kTeamSourceRow]["args"];
    link("TeamCtrl.openView", {shared.arg(1), shared.arg(2)});
}

// Built on the first call and then reused. The keys are views, so the texts they point to must
// outlive the table, and the functions capture nothing, which lets them convert to plain pointers.
// Two entries for one kind would leave a single one of them, without an error.
const std::unordered_map<std::string_view, Handler>& handlers() {
    static const std::unordered_map<std::string_view, Handler> table = {
        // ---- shops, stalls and the market
        {K::NPC_SHOP, [](const Way& w) { shop(Value("NPC"), {}, w.itemBid); }},
        {K::ZHENBAOSHOP, [](const Way& w) { shop(Value("ZHENBAO"), {}, w.itemBid); }},
        {K::YINBISC, [](const Way& w) { shop(Value("YINBI"), {}, w.itemBid); }},
        {K::EXCHANGE, [](const Way& w) { shop(w.arg(1), w.arg(2), w.itemBid); }},
        {K::YUANBAO_SHOP, [](const Way& w) { shop(Value("NORMAL"), w.arg(1), w.itemBid); }},
        {K::SHILIAN, [](const Way& w) { shop(Value("EXCHANGE"), w.arg(1), w.itemBid); }},
        {K::SHENGWANG, [](const Way& w) { shop(Value("HONOR"), w.arg(1), w.itemBid); }},
        {K::XIANSHI, [](const Way& w) { shop(Value("WEEKDAY"), w.arg(1), w.itemBid); }},
        {K::MALL, [](const Way& w) { preselectAndWalk(w, w.arg(2)); }},
        {K::HUOBAN_SHOP,
         [](const Way& w) {
             // With a character given, the item is preselected and the role walks there; otherwise
             // the partner shop is opened through an event whose table carries the item under
             // "bid".
             if (w.has(1)) return preselectAndWalk(w, w.arg(1));
             Value payload = Value::table();
             payload.set("bid", w.itemBid);
             services::GlobalEvent::getInstance().Fire("ShopEvent.OPEN_PARTNER_VIEW", {payload});
         }},
        {K::MARKET, [](const Way& w) { market(Value("NORMAL"), Value("YINBI"), w.itemBid); }},
        {K::YINBING_SHOP,
         [](const Way& w) {
             // An argument in the row takes precedence over the touched item, so such a row opens
             // the market at a fixed item.
             market(Value("NORMAL"), Value("YINBI"), w.has(1) ? w.arg(1) : w.itemBid);
         }},
        {K::BAITANG_SHOP,
         [](const Way& w) {
             // A row that names a character leads there on foot, and the stall tab opens just for
             // rows without one.
             if (w.has(1)) return walkTo(w.arg(1));
             market(Value("BAITANG"), Value("TANGWEI"), w.itemBid, w.marketArg);
         }},
        {K::GOLDMARKET,
         [](const Way& w) {
             if (w.has(1)) return walkTo(w.arg(1));
             market(Value("BAITANG"), Value("TANGWEI"), w.itemBid, w.marketArg);
         }},
        {K::YINBI_SHOP_TUZHI, [](const Way&) { market(Value("NORMAL"), Value("YINBI"), {}); }},
        {K::YINBI_SHOP_BAOSHI,
         [](const Way&) { market(Value("NORMAL"), Value("YINBI"), Value(37521)); }},
        {K::COIN_SHOP_XINGSHI,
         [](const Way&) { market(Value("BAITANG"), Value("TANGWEI"), Value(35055)); }},
        {K::COIN_SHOP_WUHANG,
         [](const Way&) { market(Value("BAITANG"), Value("TANGWEI"), Value(36730)); }},
        {K::COIN_SHOP_LIANDAN,
         [](const Way&) { market(Value("NORMAL"), Value("TANGWEI"), Value(25920)); }},
        {K::BANGPAIPAIMAI,
         [](const Way& w) {
             // The auction tab needs a guild; a role without one is shown the guild list instead
             // of a toast.
             if (inGuild()) market(Value("AUCTION"), {}, w.itemBid, w.marketArg);
             else guildList();
         }},
        {K::ARTIFACT_MALL,
         [](const Way&) { link("HeroEquipCtrl.openArtifactPanel", {Value("EXCHANGE")}); }},
        {K::DIAMONDSHOP,
         [](const Way&) {
             // A diamond level above 0 leads to the shop; a missing or zero level leads to the
             // membership panel.
             if (RoleCtrl::getInstance().getSelfRoleVo()["vip_diamond"].toInt(0) > 0)
                 link("JewelVipCtrl.openJewelVipShopPanel", {Value(1)});
             else link("JewelVipCtrl.openJewelVipPanel");
         }},
        {K::DONGTIANSHOP,
         [](const Way&) {
             // There is no else branch because reachesLevel has already told the player the level
             // needed.
             if (reachesLevel("DongtianStatic", "role_lev"))
                 link("GuildCaveCtrl.openMainPanel", {Value("ScoreShop")});
         }},
        {K::ZHIZUO,
         [](const Way& w) {
             link("WeaponCtrl.openMainPanel", {Value("COMPOSITE"), w.itemBid, Value(true)});
         }},
        // ---- walking, travelling and scenes
        {K::DUNG_LEV, [](const Way& w) { walkTo(w.arg(1)); }},
        {K::BAOTU, [](const Way& w) { walkTo(w.arg(1)); }},
        {K::FENGMO, [](const Way& w) { walkTo(w.arg(1)); }},
        {K::ESCORT, [](const Way& w) { walkTo(w.arg(1)); }},
        {K::FINDTARGETNPC, walkToIfGiven},
        {K::FUQI, walkToIfGiven},
        {K::HUNYAN, walkToIfGiven},
        {K::BASHIYI, walkToIfGiven},
        {K::XIXIONGZHILU, walkToIfGiven},
        {K::ZHENYAOTA, [](const Way& w) { walkTo(w.arg(1), Value(K::ZHENYAOTA)); }},
        {K::TONGTIANTA, [](const Way& w) { tower(w, 3); }},
        {K::LINGLONGTA, [](const Way& w) { tower(w, 2); }},
        {K::WUJIN,
         [](const Way& w) {
             // The window is the fallback for a row that names no character.
             if (w.has(1)) return walkTo(w.arg(1));
             link("DungeonCtrl.openFireFb", {Value(true)});
         }},
        {K::DUNG_LONGGONG,
         [](const Way& w) {
             if (refuseInFight()) return;
             walkToIfGiven(w);
         }},
        {K::NIANHUO,
         [](const Way& w) {
             // A non-empty list is enough here; single arguments are not checked before they are
             // passed on.
             if (w.hasArgs()) K::findToTargetXy(w.arg(1), w.arg(2), w.arg(3));
         }},
        {K::NIANSHOU,
         [](const Way& w) {
             // All three arguments must be there, otherwise the touch does nothing.
             if (w.has(1) && w.has(2) && w.has(3)) K::findToTargetXy(w.arg(1), w.arg(2), w.arg(3));
         }},
        {K::NIANHUOSHOP,
         [](const Way& w) {
             // The first two arguments swap places: the call takes the row's second one first,
             // then the first, third and fourth.
             if (w.hasArgs())
                 link("MissionUtil.gotoSceneNpc", {w.arg(2), w.arg(1), w.arg(3), w.arg(4)});
         }},
        {K::GUILDMISSION, [](const Way&) { link("MissionUtil.gotoGuildNpc"); }},
        {K::PEAKWAR, [](const Way&) { link("MissionUtil.moveToNpc", {Value(10107)}); }},
        {K::MISSION_LOOP, [](const Way&) { link("MissionCtrl.gotoHongChen"); }},
        {K::SHISHIJINCHAN,
         [](const Way&) {
             if (activityOpen("outofsky")) link("MissionUtil.gotoSkyScene");
             else notOpen();
         }},
        {K::GUAJI, guaji},
        {K::SHANSHUI, shanshui},
        {K::JIEYI,
         [](const Way& w) {
             // A role that already has sworn friends gets a hint and the panel, and the walk is
             // left to those who have none yet.
             if (link("SwornCtrl.isHasJieYi").truthy()) {
                 toast("与结拜好友组队战斗可获得结拜值");
                 link("SwornCtrl.openPanelByName");
                 return;
             }
             walkToIfGiven(w);
         }},
        // ---- dungeons, towers, arenas and bosses
        {K::DUNG_EASY, [](const Way&) { link("DungeonCtrl.openGLZFb", {Value(true)}); }},
        {K::DUNG_HARD, [](const Way&) { link("DungeonCtrl.openGLZFb", {Value(true)}); }},
        {K::XIXING,
         [](const Way& w) {
             if (w.hasArgs())
                 link("DungeonCtrl.openVipDungeon", {Value(true), Value(w.arg(1).toInt(0))});
         }},
        {K::FLY_DUNGEON,
         [](const Way& w) { link("FlyUpCtrl.openMainPanel", {Value("FuBen"), w.arg(1)}); }},
        {K::NANTIANMEN,
         [](const Way&) {
             // The check is needed here as well, because clickLinkToFunc lets a row without
             // arguments through during a battle.
             if (refuseInFight()) return;
             link("TowerCtrl.openView");
         }},
        {K::JINGJICHANG, [](const Way&) { link("TrophyArenaCtrl.openView"); }},
        {K::DUANWEI, [](const Way&) { link("RaceCtrl.openMainPanel", {Value(true)}); }},
        {K::DUANWEISAI,
         [](const Way&) { link("RaceCtrl.openMainPanel", {Value(true), Value(2)}); }},
        {K::BOSS, [](const Way&) { link("BossCtrl.openView"); }},
        {K::SHENSHOU, [](const Way&) { link("GuildCtrl.openBoss"); }},
        {K::QIANGDAO,
         [](const Way&) {
             if (!inGuild()) return toast("尚未加入帮派！");
             // The entry type is the server's value, named by the guild feature.
             const Value enter = link("GuildFuBen.enter");
             // An answer that is no integer is logged and nothing is sent, so the server does not
             // get a made-up entry type.
             if (!enter.isInt()) {
                 engine::logError("SourceCalculate: the guild instance entry type is not known");
                 return;
             }
             GuildCtrl::getInstance().sender13536(enter.toInt());
         }},
        {K::XIULUOCHANG,
         [](const Way&) {
             if (activityOpen("chief")) link("ChiefCtrl.enterXiuLuoScene");
             else notOpen();
         }},
        {K::DEMON, [](const Way&) { link("DevilTrainCtrl.openPanelByNameII"); }},
        {K::DONGTIAN,
         [](const Way&) {
             // While the activity is closed, the daily window opens at entry 122 in place of a
             // toast.
             if (activityOpen("guild_cave")) link("GuildCaveCtrl.openMainPanel", {Value("OverView")});
             else daily(Value(kDailyXSHD), Value(122));
         }},
        // ---- role, partner, equipment and skill windows
        {K::ROLE, [](const Way&) { roleWindow("backpack"); }},
        {K::EQM_ANCIENT, [](const Way&) { roleWindow("backpack", Value("artifact")); }},
        {K::ROLEWEAPON, [](const Way&) { roleWindow("weapon"); }},
        {K::WINGREFINE, [](const Way&) { roleWindow("chibang", Value("HH")); }},
        {K::HOUSEEQUIP, [](const Way& w) { roleWindow("ride", w.arg(1)); }},
        {K::HALO, [](const Way& w) { roleWindow("shinering", w.arg(1)); }},
        {K::BEAST, [](const Way&) { roleWindow("beast"); }},
        {K::SHENGQI, [](const Way&) { roleWindow("artifact"); }},
        {K::CHAIR, [](const Way&) { roleWindow("chair"); }},
        {K::PARTNER, [](const Way&) { partnerWindow("MESSAGE", "zizhi"); }},
        {K::FORMTYPE, [](const Way&) { partnerWindow("FORM", "FORM"); }},
        {K::YUANZHU,
         [](const Way&) {
             if (reachesLevel("FetterConst", "open_lev")) link("HeroEquipCtrl.openFetterLevPanel");
         }},
        {K::INTENSIFY, [](const Way&) { forge(EQUIP_OPEN_TYPE::STRENGTHEN); }},
        {K::EQMGRADESUIT, [](const Way&) { forge(EQUIP_OPEN_TYPE::QUALITY); }},
        {K::UPDATE_STAR, [](const Way&) { forge(EQUIP_OPEN_TYPE::UPDATE_STAR); }},
        {K::XILIAN, [](const Way&) { forge(EQUIP_OPEN_TYPE::XI_LIAN); }},
        {K::EQUIPLEV, [](const Way&) { forge(EQUIP_OPEN_TYPE::UPDATE_LEV); }},
        {K::EQUIPINLAY, [](const Way&) {
             link("EquipCtrl.openPanelByName", {Value(EQUIP_OPEN_TYPE::INLAY)});
         }},
        {K::XIULIANSKILL, [](const Way&) { skill("SKILL_XIU"); }},
        {K::CAREERSKILL, [](const Way&) { skill("SKILL_XIU"); }},
        {K::SKILL_PROMOTE, [](const Way&) { skill("SKILL"); }},
        {K::LIVE_COOK, [](const Way&) { skill("PengRen"); }},
        {K::LIVE_MAKE, [](const Way&) { skill("DaZao"); }},
        {K::LIVE_TAILOR, [](const Way&) { skill("CaiFeng"); }},
        {K::LIVE_ENCHANT, [](const Way&) { skill("FuZhou"); }},
        {K::MINGGE, [](const Way&) { link("YuanShenCtrl.openSoulView"); }},
        {K::MINGGE_PAGE,
         [](const Way&) { link("YuanShenCtrl.openPanelByName", {Value("MingPan")}); }},
        {K::SOULSTAR_RUNE, rune},
        {K::RUNE_TREASURE, [](const Way&) { soulStar("GUANXINGTAI"); }},
        {K::FATESTONE,
         [](const Way& w) {
             if (reachesLevel("DestinyStatic", "role_lev"))
                 link("FateStoneCtrl.openMainPanel", {w.arg(1)});
         }},
        {K::BIANSHEN,
         [](const Way& w) { link("TFCardCtrl.openMainPanel", {Value(true), w.arg(1)}); }},
        {K::BIANSHENJIFEN,
         [](const Way&) {
             // The shop page opens first and stays open, whatever the number of exchanges left
             // turns out to be.
             link("TFCardCtrl.openMainPanel", {Value(true), Value("Shop")});
             const Value count = link("TFCardModel.getExchangeCount");
             // The answer may be a table, whose first element is then the count, or the plain
             // count itself.
             const Value first = count.isTable() ? count[1] : count;
             // A missing count reads as 0 and is reported as used up.
             if (first.toInt(0) > 0) link("TFCardCtrl.openExchangePanel", {Value(true)});
             else toast("今日兑换次数已用尽");
         }},
        {K::JUBAOPEN,
         [](const Way& w) {
             // Without an argument the id is 1. Id 4 belongs to a different window, and the other
             // ids go to the regular view.
             const Value id = w.has(1) ? w.arg(1) : Value(1);
             if (id.toInt(0) == 4) link("FlyUpCtrl.openMainPanel", {Value("JuBao")});
             else link("JubaopenModel.openView", {id});
         }},
        {K::SHENJIANG, [](const Way& w) { redeem("GodPartner", w.arg(1)); }},
        {K::SHENJIANGSHOU, [](const Way& w) { redeem("SpeicalGod", w.arg(1)); }},
        {K::LINGJIANG, [](const Way& w) { redeem("LingJiang", w.arg(1)); }},
        {K::PROMOTE, [](const Way&) { link("AdvanceCtrl.openAdvancePanel", {Value(true)}); }},
        {K::PROMOTE_1, [](const Way&) { link("AdvanceCtrl.openView"); }},
        {K::GUAJI_PROMOTE, [](const Way&) { link("AutomateCtrl.openAutomatePanel"); }},
        {K::EXPPOOL, [](const Way&) { link("PourExpCtrl.openExpPanel"); }},
        {K::XIULIAN, [](const Way&) { link("AlchemyCrtl.openAlchemyAction"); }},
        {K::XUANSHANG, [](const Way&) { link("XuanCtrl.openView"); }},
        {K::YAOQIANSHU, [](const Way&) { link("MoneyTreeCtrl.openMoneyTreePanel"); }},
        // ---- guild and team
        {K::QIFU,
         [](const Way&) {
             if (inGuild()) link("QifuCtrl.openView");
             else guildList();
         }},
        {K::GUILDTASK, [](const Way&) { link("GuildCtrl.openGuildUnionPanel", {Value("TARGET")}); }},
        {K::GUILDMISSIONVIEW,
         [](const Way&) {
             if (inGuild()) link("GuildCtrl.openGuildUnionPanel", {Value("MISSION")});
             else guildList();
         }},
        {K::TEAM, team},
        // ---- daily activities and welfare
        {K::GUHUNYEGUI, [](const Way&) { daily(Value(kDailyXSHD), Value(102)); }},
        {K::DAILY_XIANMO, [](const Way&) { daily(Value(kDailyXSHD), Value(101)); }},
        {K::XIANGYAOLING, [](const Way&) { daily(Value(kDailyRCHD), Value(227)); }},
        {K::DAILY_HUA, [](const Way&) { daily(Value(kDailyRCHD), Value(221)); }},
        {K::EXCHANGE_ENDLESS, [](const Way&) { daily(Value(kDailyRCHD), Value(17)); }},
        {K::RICHANG, [](const Way& w) { daily(w.arg(1), w.arg(2)); }},
        {K::FENGYAO,
         [](const Way&) {
             // The daily feature takes an activity as a table, so one holding just the id is made
             // for the call.
             Value act = Value::table();
             act.set("id", 106);
             link("DailyCtrl.dailyFun", {act});
         }},
        {K::BAICAOYUAN,
         [](const Way&) {
             Value act = Value::table();
             act.set("id", kGardenActivity);
             link("DailyCtrl.dailyFun", {act});
         }},
        {K::SIGN, [](const Way&) { link("DailySignCtrl.openViewByName", {Value("dailysign")}); }},
        {K::SEVENDAY, [](const Way&) { link("DayLoginModel.open"); }},
        // ---- recharge and exchange
        {K::CHONGZHI, [](const Way&) { recharge(Value(common::kChongZhiYuanBao)); }},
        {K::EXCHANGE_COUPON, [](const Way&) { recharge(Value(kChongZhiYinBi)); }},
        {K::EXCHANGE_COIN, [](const Way&) { recharge(Value(kChongZhiTong)); }},
        {K::DUIHUAN, [](const Way& w) { recharge(w.arg(1)); }},
        {K::VIP,
         [](const Way& w) {
             // The row's argument goes third, behind the fixed page name; in the next kind it goes
             // second.
             link("ChongzhiCtrl.openChongzhiPanel", {Value("chongzhi"), Value("VIP"), w.arg(1)});
         }},
        {K::LEICHONG,
         [](const Way& w) {
             link("ChongzhiCtrl.openChongzhiPanel", {Value("recharge"), w.arg(1)});
         }},
        {K::SHOUCHONG, [](const Way&) { link("InvestCtrl.openInvestPanel", {Value(true)}); }},
        {K::JINRISHOUCHONG, [](const Way&) { link("RechargeDailyCtrl.openView"); }},
        // ---- timed events
        {K::YUNYING, yunying},
        {K::KAIFU, [](const Way& w) { groupEvent(w, "KaiFu"); }},
        {K::HEFU, [](const Way& w) { groupEvent(w, "HeFu"); }},
        {K::HUODNGDUIHUAN,
         [](const Way& w) {
             if (!w.hasArgs()) return;
             // Each of the two ids is tied to its own flag. Id 95010 stays closed when just the
             // flag of 5010 is set, and any other id gets the toast whatever the flags say.
             const int64_t id = w.arg(1).toInt(0);
             if ((id == 5010 && eventFlag("ActionCtrl.is_exChange")) ||
                 (id == 95010 && eventFlag("ActionCtrl.is_exChange2")))
                 link("ActionCtrl.openActionExShop", {Value(id)});
             else notOpen();
         }},
        {K::QIANGGOULIBAO,
         [](const Way& w) {
             if (!w.hasArgs()) return;
             const int64_t id = w.arg(1).toInt(0);
             // Both ids share one flag, so they open and close together; they differ in the group
             // window, where 5004 goes to "YunYing" and 95004 to "HeFu".
             if ((id != 5004 && id != 95004) || !eventFlag("ActionCtrl.is_gold_buy"))
                 return notOpen();
             eventWindow(id == 5004 ? "YunYing" : "HeFu", Value(id));
         }},
        {K::ACTION_ROTATE,
         [](const Way&) {
             if (activityOpen("action_rotate")) link("ActionCtrl.openRotatePanel");
             else notOpen();
         }},
        {K::XYBAOXIANG,
         [](const Way&) {
             if (activityOpen("luckbox")) link("ActionCtrl.openLuckBoxPanel");
             else notOpen();
         }},
        {K::YIYUANGOU,
         [](const Way&) {
             if (activityOpen("yiyuanduobao"))
                 link("ActionCtrl.openTreasurePanel", {Value("FirstPage")});
             else notOpen();
         }},
        {K::PARTNER_GAIN,
         [](const Way& w) {
             // Any flag other than 1 ends the touch without a request or a toast.
             if (w.gainFlag.toInt(0) == 1) link("ActionCtrl.sender22003", {w.itemBid});
         }},
        {K::PARTNER_GAIN2,
         [](const Way&) {
             // The inner call runs first, and its answer is passed on unchanged as the panel's
             // argument.
             link("ActionCtrl.openPartnerComingPanel", {link("ActionCtrl.getPartnerComingType")});
         }},
        // ---- toasts only
        {K::SUIPIAN, [](const Way&) { toast("分解法宝碎片可获得阴阳石"); }},
        {K::JINGHUA, [](const Way&) { toast("分解法宝精华可获得混沌灵气"); }},
        {K::VIPREDBAG, [](const Way&) {}},
    };
    return table;
}

// Kinds that run where they stand, without closing windows or the battle and dungeon checks.
bool runsInPlace(const std::string& kind) {
    // Asked just for rows with arguments, so these kinds keep their exemption only while the row
    // has some.
    return kind == K::DUIHUAN || kind == K::LEICHONG || kind == K::EXCHANGE || kind == K::BIANSHEN;
}

// Chooses between two close events: the one for other views when closeAll is set, and the common
// background's one for other panels when it is not.
void fireClose(bool closeAll) {
    services::GlobalEvent::getInstance().Fire(
        closeAll ? base::BaseView::CLOSE_OTHER_VIEW : common::CommonBackground::CloseOtherPanel,
        {});
}

}  // namespace

// A nil id or an id without a row ends silently. The refusals come before the windows are closed,
// so a touch refused here leaves the screen as it was.
void SourceCalculate::clickLinkToFunc(const Value& sourceId, const Value& gainFlag,
                                      const Value& itemBid, const Value& marketArg, bool closeAll) {
    if (sourceId.isNil()) return;
    const Value row = base::Config::get("SourceData")[sourceId];
    if (!row.isTable()) return;
    // The values are matched to the fields by position, so their order must follow the declaration
    // of Way.
    Way way{row, row["args"], gainFlag, itemBid, marketArg};
    const std::string kind = row["source"].toText();
    if (way.hasArgs()) {
        if (!runsInPlace(kind)) {
            if (inFight()) return toast(kFightToast);
            if (SceneModel::getInstance().getIsOnFB()) return toast(kDungeonToast);
            fireClose(closeAll);
        }
    } else {
        // Without arguments the windows close whatever the kind is, and neither battle nor dungeon
        // is checked here. An EXCHANGE row, for instance, closes them when it has no arguments and
        // leaves them open when it has some.
        fireClose(closeAll);
    }
    const auto& table = handlers();
    // The lookup follows the closing, so for an unknown kind the windows may be gone before the
    // toast appears.
    const auto it = table.find(kind);
    if (it == table.end()) {
        engine::logWarning("SourceCalculate: way %s has the unknown kind \"%s\"",
                           sourceId.toText().c_str(), kind.c_str());
        return toast(kUnhandledToast);
    }
    it->second(way);
}

// A way is hidden when its id is in the limit list and the platform condition is not open. While
// that condition is open nothing is hidden, and an id that is no integer counts as visible.
bool SourceCalculate::isRegionHidden(const Value& sourceId) {
    if (!sourceId.isInt() || common::isPlatformLimitConditionOpen()) return false;
    return common::GlobalConstants::getInstance().OPEN_LIMITFUNC_SOURCELIST.contains(
        static_cast<int>(sourceId.toInt()));
}

}  // namespace game
