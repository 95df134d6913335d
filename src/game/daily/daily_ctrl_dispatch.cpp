/*
 * Sends the player from a daily entry to its activity and closes the daily window when the jump
 * asks for it. A single table maps each id to a closure, many of them made by the small factories
 * at the top; dailyJump finds and runs one, and dailyFun acts on the result. That result speaks
 * only of the window: an id without a row is told apart by an empty optional. Some features are
 * called by name through FeatureLinks, others directly through their controllers.
 */
#include <functional>
#include <unordered_map>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/alchemy/alchemy.h"
#include "game/arena/arena.h"
#include "game/auction/auction.h"
#include "game/automate/automate.h"
#include "game/battle/battle.h"
#include "game/boss/boss.h"
#include "game/convoy/convoy.h"
#include "game/daily/daily_ctrl.h"
#include "game/deviltrain/deviltrain.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr const char* kNotOpen = "活动尚未开启";

Value link(const char* name, const std::vector<Value>& args = {}) {
    return FeatureLinks::call(name, args);
}

// A jump: runs the activity's opener and gives whether the daily window closes after it.
using Jump = std::function<bool()>;

// Keeps only the pointer to name, so pass a string literal or something else that outlives the
// table; args are owned by the closure. The opener's own answer is ignored.
Jump always(const char* name, std::vector<Value> args = {}) {
    return [name, args = std::move(args)] {
        link(name, args);
        return true;
    };
}

// The same call as always, but the daily window stays open behind what was opened.
Jump stays(const char* name, std::vector<Value> args = {}) {
    return [name, args = std::move(args)] {
        link(name, args);
        return false;
    };
}

// Closes only when the opener gives a true value (it refused with its own toast otherwise).
Jump onTrue(const char* name) {
    return [name] { return link(name).truthy(); };
}

// Events that run at set times: the opener only while the event runs.
Jump whileOpen(const char* isOpen, const char* open, std::vector<Value> args = {}) {
    // The question is asked at each jump, not when the table is built. A closed event leaves the
    // window open under its toast.
    return [isOpen, open, args = std::move(args)] {
        if (!link(isOpen).truthy()) {
            common::message(kNotOpen);
            return false;
        }
        link(open, args);
        return true;
    };
}

// Passes only the NPC's id and leaves its place to moveToNpc, whereas routeTo looks the placement
// up first.
Jump walkTo(int64_t npc) {
    return always("MissionUtil.moveToNpc", {Value(npc)});
}

// The NPC's placement {scene, x, y} of Config.MapNpc, or nil.
Value npcPlace(int64_t npc) {
    const Value row = base::Config::get("MapNpc")[npc];
    // A row with any of the three numbers missing counts as no placement, so callers need only
    // test isTable.
    if (!row.isTable() || !row[1].isNumber() || !row[2].isNumber() || !row[3].isNumber()) return {};
    return row;
}

// Routes to the NPC by its placement; the window closes also when the placement is missing.
Jump routeTo(int64_t npc) {
    return [npc] {
        // The empty fifth argument holds its position, so that the NPC id arrives as the sixth.
        if (const Value place = npcPlace(npc); place.isTable())
            link("MissionUtil.gotoTarget",
                 {Value("NPC"), place[1], place[2], place[3], Value(), Value(npc)});
        return true;
    };
}

// Without a map number the automation panel opens instead. If the role is already on the right map
// there is nothing to start, and the window just closes.
bool fieldDemonSealing() {
    const Value band = DailyCtrl::getInstance().getData().getYeWaiFengmoInfo();
    const Value& map = band["map_bid"];
    if (!map.isNumber()) {
        AutomateCtrl::getInstance().openAutomatePanel();
    } else if (map.toInt() != SceneModel::getInstance().getSceneId()) {
        link("SceneController.gotoScene", {map});
    }
    return true;
}

// Closes the window on every path, also when the player has no guild and gets only the toast. The
// request goes out only if the linked constant is an integer.
bool guildInstance() {
    if (common::GameData::getInstance().isHasGuild()) {
        const Value enter = link("GuildFuBen.enter");
        if (enter.isInt())
            GuildCtrl::getInstance().sender13536(enter.toInt());
        else
            engine::logError("daily: GuildFuBen.enter is not known, nothing sent");
    } else {
        common::message("您还没有帮派");
    }
    return true;
}

bool southGate() {
    constexpr int64_t kNpc = 10087;
    const Value place = npcPlace(kNpc);
    // Unlike routeTo, a missing placement keeps the window open.
    if (!place.isTable()) return false;
    Value target = Value::table();
    target.set("type", Value(FindType::NPC));
    target.set("sceneId", place[1]);
    Value pos = Value::table();
    pos.set("x", place[2]);
    pos.set("y", place[3]);
    target.set("pos", pos);
    target.set("npcId", Value(kNpc));
    // The role's walk flag and the scene's findVoTarget are both set before gotoTarget runs with
    // the same target. Without a role only the flag is skipped.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        role->setRoleAttribute("isAutoWalk", Value(true));
    SceneModel::getInstance().findVoTarget = target;
    link("SceneModel.gotoTarget", {target, Value(true)});
    return true;
}

// The soul-star dungeon, only out of a fight and from an ordinary map; whether it opened.
bool openSoulStarDung() {
    if (Battle::getInstance().inFight()) {
        common::message("请在战斗结束后前往");
        return false;
    }
    const Value info = SceneModel::getInstance().getSceneInfo();
    if (info.isTable()) {
        // Types 0, 2 and 3 pass. A missing type reads as 0 and passes too, as does a scene without
        // an info table.
        const int64_t type = info["type"].toInt(0);
        if (type != 0 && type != 2 && type != 3) {
            common::message("请离开当前场景后前往");
            return false;
        }
    }
    link("SoulStarCtrl.openDungPanel", {Value(true)});
    return true;
}

// Built on first use and then shared. Building it only creates closures; no feature is called
// until a jump runs.
const std::unordered_map<int64_t, Jump>& jumps() {
    static const std::unordered_map<int64_t, Jump> table = [] {
        std::unordered_map<int64_t, Jump> t;
        t[101] = always("XianMoCtrl.cs11400");
        t[103] = [] {
            BossCtrl::getInstance().openView();
            return true;
        };
        t[104] = always("DailySignCtrl.openViewByName", {Value("rotatetable")});
        t[105] = always("AnswerCtrl.openMainPanel");
        t[106] = fieldDemonSealing;
        t[107] = always("MissionCtrl.gotoMenPai");
        t[108] = always("RaceCtrl.openMainPanel", {Value(true)});
        t[109] = always("GangWarsCtrl.openGangWarsPanel");
        t[110] = guildInstance;
        // Written out rather than made with always, which would look up the Enter value while the
        // table is being built; here it is read at the jump.
        t[111] = [] {
            link("GuildWarsCtrl.sender17501", {link("GuildWarsSceneConst.Enter")});
            return true;
        };
        t[112] = whileOpen("MountCtrl.isActivityOpen", "MountCtrl.enterWaitScene");
        t[113] =
            whileOpen("PeakWarCtrl.isActivityOpen", "PeakWarCtrl.openMainPanel", {Value(true)});
        t[116] = whileOpen("WulinCtrl.isActivityOpen", "WulinCtrl.openMainPanel", {Value(true)});
        // The controller's own result decides whether the window closes, as for 121.
        t[117] = [] { return AuctionCtrl::getInstance().openAuctionPanel(); };
        t[118] = onTrue("GuildSwimCtrl.enterGuildSwim");
        t[119] = always("MissionUtil.gotoSkyScene", {Value(10201)});
        t[120] = always("GodWarCtrl.openPanelByName", {Value("Message"), Value("WarPlan")});
        t[121] = [] { return GangDungCtrl::getInstance().joinActivity(); };
        // The guild cave gives nothing when it opened its window.
        t[122] = [] { return link("GuildCaveCtrl.openMainPanel").isNil(); };
        t[123] = always("GoldRaceCtrl.openGoldViewByState");
        t[124] = [] {
            DevilTrainCtrl::getInstance().openPanelByNameII();
            return true;
        };
        // One jump copied to three ids that lead to the same NPC.
        t[201] = t[218] = t[219] = routeTo(10041);
        // Has a row but opens nothing: the window closes, and dailyFun still reports the id as
        // known.
        t[202] = [] { return true; };
        t[203] = always("MissionCtrl.gotoXunBao");
        t[204] = always("XuanCtrl.openView");
        t[205] = always("MissionCtrl.gotoKillYao");
        t[206] = [] {
            AlchemyCrtl::getInstance().openAlchemyAction();
            return true;
        };
        t[207] = [] {
            TrophyArenaCtrl::getInstance().openView();
            return true;
        };
        t[208] = always("MissionCtrl.gotoHongChen");
        t[209] = routeTo(10048);
        t[210] = always("MissionCtrl.gotoBaotu");
        t[211] = always("GuildCtrl.openGuildUnionPanel", {Value("MISSION")});
        t[212] = stays("GardenCtrl.openMainPanel");
        t[213] = stays("XianzunCtrl.openView");
        t[215] = southGate;
        t[216] = [] {
            ConVoyCtrl::getInstance().findToNpc();
            return true;
        };
        t[217] = always("LgfCtrl.openView");
        t[220] = [] {
            AutomateCtrl::getInstance().openAutomatePanel();
            return true;
        };
        t[221] = t[223] = walkTo(50000);
        t[222] = walkTo(10104);
        t[224] = walkTo(10041);
        t[225] = [] {
            DungeonCtrl::getInstance().openVipDungeon(true);
            return true;
        };
        t[226] = walkTo(10108);
        t[227] = always("MissionCtrl.gotoKillDemon");
        // The same opener as 119, but without a scene id.
        t[228] = always("MissionUtil.gotoSkyScene");
        t[229] = always("MineCtrl.openPanelByName");
        // Shared with gotoSoulStarDung, so the fight and map checks hold for both ways in.
        t[230] = openSoulStarDung;
        t[231] = always("FlyUpCtrl.openMainPanel", {Value("FuBen")});
        t[232] = always("FateStoneCtrl.openMainPanel", {Value("GOLDENCICADA")});
        t[233] = always("FateStoneCtrl.openMainPanel", {Value("SWEEPMAP")});
        return t;
    }();
    return table;
}

}  // namespace

std::optional<bool> DailyCtrl::dailyJump(const Value& entry) {
    // Takes a record with an id field or the bare id itself.
    const Value& id = entry.isTable() ? entry["id"] : entry;
    if (!id.isNumber()) {
        engine::logError("DailyCtrl.dailyFun: an entry without an id");
        return std::nullopt;
    }
    const auto it = jumps().find(id.toInt());
    // An unknown id ends without a log entry, unlike a value that holds no number.
    if (it == jumps().end()) return std::nullopt;
    return it->second();
}

// Three outcomes: an unknown id gives false and leaves the window alone; a jump that returned true
// closes it; a refused one leaves it open and still gives true. So 112 outside its event gives
// true with the window still open.
bool DailyCtrl::dailyFun(const Value& entry) {
    const std::optional<bool> closes = dailyJump(entry);
    if (closes && *closes) closeView();
    return closes.has_value();
}

// Goes past the table and closes the window only if the dungeon panel was really called for.
void DailyCtrl::gotoSoulStarDung() {
    if (openSoulStarDung()) closeView();
}

// Counts ids, not distinct jumps: 201, 218 and 219 add three.
size_t DailyCtrl::dispatchCount() {
    return jumps().size();
}

}  // namespace game
