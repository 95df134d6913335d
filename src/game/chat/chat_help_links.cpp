// The chat link dispatcher: a touched link's payload ("code|field|field ...") to its action.
// Every field comes from a chat line, so numbers are read as plain decimals, and a field that
// is not one is absent to the row reading it.

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "game/alchemy/alchemy.h"
#include "game/auction/auction.h"
#include "game/backpack/source_constants.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_help.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/convoy/convoy.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/game_request.h"
#include "game/guild/guild_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Link = ChatConst::Link;

namespace {

// One touched link, split up for its row. The rows address fields by number counting from 1, so
// field 1 is the code and field 2 the first argument. A missing field gives a default, an empty
// optional or a nil Value rather than an out-of-range read, and each row decides whether that
// stops it.
struct Touch {
    std::vector<std::string> f;  // f[0] is the code
    engine::Widget* widget = nullptr;
    Value role;

    // Field 0 is refused here, which keeps the field - 1 in text() and num() from wrapping round.
    bool has(size_t field) const { return field >= 1 && field <= f.size(); }
    std::string text(size_t field, const std::string& def = "") const {
        return has(field) ? f[field - 1] : def;
    }
    // A plain decimal (an optional minus, then digits); absent otherwise.
    std::optional<int64_t> num(size_t field) const {
        if (!has(field)) return std::nullopt;
        const std::string& s = f[field - 1];
        // With a leading minus the digits start at 1, so the size test below turns away both an
        // empty field and a lone "-".
        const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
        // The limit of 18 counts the minus too. Eighteen nines are still below the int64_t maximum
        // of about 9.22e18, so std::stoll cannot throw for range, and the digit test means it
        // cannot throw for format. "-12" gives -12 and "007" gives 7, while "+5", "1.5" and "12a"
        // are absent.
        if (s.size() == start || s.size() > 18 ||
            !std::all_of(s.begin() + static_cast<long>(start), s.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoll(s);
    }
    // For rows that pass an optional number on: an absent or malformed field becomes nil and the
    // call still goes out. Rows that can't do without the number use num() and stop.
    Value numValue(size_t field) const {
        const auto n = num(field);
        return n ? Value(*n) : Value();
    }
    int64_t level() const { return common::GameData::getInstance().getRoleLev(); }
    // Guild membership as the role record taken at the touch has it, with a missing gid read as 0.
    // hasGuild() asks GameData instead, and each row picks one of the two.
    bool gid() const { return role["gid"].toInt(0) != 0; }
    bool hasGuild() const { return common::GameData::getInstance().isHasGuild(); }
};

using Action = std::function<void(const Touch&)>;
using Row = std::pair<int64_t, Action>;

// The other features' panels are reached by name through here. Arguments go by position, so a row
// that skips one must pass an empty Value() to hold its place, as in {Value("YunYing"), Value(),
// Value(1013)}.
Value call(const std::string& name, const std::vector<Value>& args = {}) {
    return FeatureLinks::call(name, args);
}

// Returns void, like toastM, so a row can write "return toast(...)" to refuse and leave in one
// statement.
void toast(const std::string& text) {
    common::message2(text);
}
void toastM(const std::string& text) {
    common::message(text);
}

// A gate text: {0} (or the first %s) the colour of palette 310, {1} (or the second) the level.
std::string gateText(const std::string& tpl, int64_t level) {
    // The colour is fetched as text because it lands inside the template's fontcolor attribute.
    const std::string colour = config::ConfigColor::tranformC3bTostr(310);
    // One brace mark is enough to choose StringFormat for the whole template, so a template must
    // not mix the two styles: a %s beside a {0} would not go through fillMarks.
    if (tpl.find("{0}") != std::string::npos || tpl.find("{1}") != std::string::npos)
        return common::StringFormat(tpl, {Value(colour), Value(level)});
    // The marks are filled in order, colour first. For "<div fontcolor=%s>%s级</div>" and level 30,
    // the second mark becomes "30".
    return common::StringUtil::fillMarks(tpl, {colour, std::to_string(level)});
}

// A design-table level: the record's field, or that field's "val" or "value".
int64_t tableLevel(const std::string& table, const Value& key) {
    const Value v = base::Config::get(table)[key.isText() ? Value(key) : key];
    // "val" wins when the record has both fields. A record with neither gives 0, a level that
    // every non-negative role level meets.
    if (v.isTable()) return v["val"].isNil() ? v["value"].toInt(0) : v["val"].toInt(0);
    return v.toInt(0);
}

// True lets the row go on, and a level equal to the need passes: with a need of 40, level 40
// passes and 39 is refused. On false the player has already been shown the text, so the caller
// only has to return.
bool levelGate(const Touch& t, int64_t need, const std::string& tpl) {
    if (t.level() >= need) return true;
    toast(gateText(tpl, need));
    return false;
}

// Without a sub tab, a nil second argument is still passed.
void roleTab(const char* tab, const Value& subTab = {}) {
    call("RoleCtrl.openRoleHeroPanel", {Value(tab), subTab});
}

// Whether an activity item exists under this name is the rows' test for a feature being on offer
// now. It is asked again at each touch, so an old chat line follows the present state.
bool iconPresent(const char* name) {
    return call("ActivityCtrl.getActivityItem", {Value(name)}).truthy();
}
bool holidayOpen(int64_t bid) {
    return call("ActionCtrl.isActOpenStatus", {Value(bid)}).truthy();
}

// A team application from a link, or the in-team refusal.
bool inTeamRefused() {
    // True means the refusal has been shown and the caller must stop. False lets the application
    // go on.
    if (!TeamCtrl::getInstance().isMyselfOnTeam()) return false;
    toastM("您已经组队中，不能加入队伍");
    return true;
}
void applyTeam(const Touch& t, int64_t purpose, int64_t arg, int64_t teamId = 0,
               const std::string& teamSrvId = "") {
    // The request takes a list of purposes, so the single purpose is wrapped in a table of its
    // own.
    Value purposes = Value::table();
    Value entry = Value::table();
    entry.set("purpose", Value(purpose));
    entry.set("arg", Value(arg));
    purposes.append(entry);
    const int64_t lev = t.level();
    // The level range asked for is ten either side of the player's own, with the lower end held at
    // 1: level 60 asks for 50 to 70, level 5 for 1 to 15. The explicit int64_t in std::max is
    // needed because the literal 1 is an int and the two types would not deduce to one.
    TeamCtrl::getInstance().send_13224(purposes, std::max<int64_t>(lev - 10, 1), lev + 10, teamId,
                                       teamSrvId);
}

// The caller supplies the result of its own guild test, since rows differ in which one they use. A
// null refusal makes the row end silently. fn runs before this returns, which is why the rows'
// lambdas may capture their Touch by reference.
void inGuildOr(bool inGuild, const std::function<void()>& fn, const char* refusal) {
    if (inGuild) {
        fn();
    } else if (refusal != nullptr) {
        toastM(refusal);
    }
}

// Into the guild scene; the entry type is the server's value, named by the guild feature.
void enterGuildScene() {
    const Value enter = call("GuildFuBen.enter");
    // Without a whole number from the guild feature there is nothing valid to send, so the failure
    // is logged and no request goes out.
    if (!enter.isInt()) {
        engine::logError("ChatHelp: the guild scene's entry type is not known");
        return;
    }
    GuildCtrl::getInstance().sender13536(enter.toInt());
}

// A random whole number within ten of v, both ends included: 100 gives 90 to 110, one of 21
// values. The killmonster row draws x and y separately, so players who touch the same link head
// for different spots in a square around the target.
int64_t near(int64_t v) {
    std::random_device device;
    std::uniform_int_distribution<int64_t> spread(v - 10, v + 10);
    return spread(device);
}

// Where the finger went down on the widget, or a default Vec2 when the link came without a widget.
engine::Vec2 touchBegan(const Touch& t) {
    return t.widget ? t.widget->getTouchBeganPosition() : engine::Vec2{};
}

// Packs a point as a table, the form needed to put it inside another Value, as the achieve row
// does.
Value vec(const engine::Vec2& p) {
    Value v = Value::table();
    v.set("x", Value(p.x));
    v.set("y", Value(p.y));
    return v;
}

// A named function because both tables list it; the unused parameter gives it the shape of an
// Action. The same goes for woyaojb below.
void firstRecharge(const Touch&) {
    call("InvestCtrl.openInvestPanel", {Value(true)});
}
void woyaojb(const Touch&) {
    call("JubaopenModel.openView");
}

// The actions for kind "href". The table is built on the first call and then shared by all later
// ones, so its lambdas capture nothing and get the touch only through their argument. The lookup
// takes the first row with a matching code, so a second row with the same code in this table would
// never run.
const std::vector<Row>& hrefRows() {
    static const std::vector<Row> rows = {
        {Link::Apply_guild,
         [](const Touch& t) {
             // The level is checked before membership, so a low-level player who is already in a
             // guild sees the level text. Level 20 itself passes.
             if (t.level() < 20) return toast("当前等级过低, 不能申请加入帮会");
             if (t.gid()) return toast("你已有帮派，不可申请加入其他帮派");
             // The guild id is field 3 and the text sent with it is field 2, so they are swapped
             // on the way out: "code|s1|77" sends (77, "s1"). Without a numeric id nothing is
             // sent.
             const auto gid = t.num(3);
             if (!gid) return;
             GuildCtrl::getInstance().sender13503(*gid, t.text(2));
         }},
        {Link::Horse, [](const Touch&) { roleTab("ride", Value("HorseView.Type.STATE")); }},
        {Link::wing, [](const Touch&) { roleTab("chibang"); }},
        {Link::vip,
         [](const Touch& t) {
             call("ChongzhiCtrl.openChongzhiPanel",
                  {Value("chongzhi"), Value("VIP"), t.numValue(2)});
         }},
        {Link::artifact, [](const Touch&) { roleTab("artifact"); }},
        {Link::beast, [](const Touch&) { roleTab("beast"); }},
        {Link::firstRecharge, firstRecharge},
        {Link::woyaojb, woyaojb},
        {Link::halo, [](const Touch&) { roleTab("shinering"); }},
        {Link::woyaojb2, [](const Touch&) { call("JubaopenModel.openView", {Value("ADVANCE")}); }},
        {Link::richman,
         [](const Touch&) {
             if (!common::GameData::getInstance().isEnoughLevel(25, "您当前等级不足25级")) return;
             call("RichManCtrl.openView", {Value(true)});
         }},
        {Link::auction, [](const Touch&) { AuctionCtrl::getInstance().openAuctionPanel(); }},
        {Link::GuildMine,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("MineGuildStatic", Value("level_limit")),
                            "等级不足<div fontcolor={0}>{1}</div>级，无法参与帮会灵脉争夺!"))
                 return;
             call("MineCtrl.openPanelByName", {Value("GuildType")});
         }},
        {Link::PartnerForum,
         [](const Touch& t) {
             const auto bid = t.num(2);
             if (!bid) return;
             // The id comes from a chat line and may match no partner, so the panel is opened only
             // when the lookup gives a record.
             const Value row = base::Config::get("PartnerBase")[*bid];
             if (row.isTable()) call("HeroEquipCtrl.openForumPanel", {row});
         }},
        {Link::SendCandyGift,
         [](const Touch& t) {
             // A missing or malformed id becomes 0 and falls through to the general gift panel at
             // the end, as do negative ids and the player's own.
             const int64_t rid = t.num(2).value_or(0);
             const std::string srvId = t.text(3);
             if (rid > 0 && !common::GameData::getInstance().isMyself(rid, srvId)) {
                 Value target = Value::table();
                 target.set("rid", Value(rid));
                 target.set("srv_id", Value(srvId));
                 // The link carries neither intimacy nor online state, so the target gets fixed
                 // values here; they say nothing about the real friend.
                 target.set("intimacy", Value(0));
                 target.set("is_online", Value(1));
                 call("FriendCtrl.openGivePanel", {Value(true), Value(), Value("Guild"),
                                                   Value("Gift"), Value("CHRIS_CANDY"), target});
                 return;
             }
             call("FriendCtrl.openGivePanel",
                  {Value(true), Value(), Value("Gift"), Value(), Value("CHRIS_CANDY")});
         }},
        {Link::chair, [](const Touch&) { roleTab("chair"); }},
        {Link::festivalblessing,
         [](const Touch&) {
             // Tested in order: if both events are open, 1013 wins. If neither is, the touch does
             // nothing and shows no text.
             if (holidayOpen(1013)) {
                 call("ActionCtrl.openMainPanel", {Value("YunYing"), Value(), Value(1013)});
             } else if (holidayOpen(91013)) {
                 call("ActionCtrl.openMainPanel", {Value("KaiFu"), Value(), Value(91013)});
             }
         }},
        {Link::golden_tower,
         [](const Touch&) { call("ActionCtrl.openFirecrackerPanel", {Value(true)}); }},
        {Link::killmonster,
         [](const Touch& t) {
             // Both refusals come before the fields are read, so a player who is fighting gets the
             // reason even for a malformed link.
             if (SceneModel::getInstance().getIsOnFight())
                 return toast("战斗中不能脱身，请离开战斗后再前往");
             if (call("SceneModel.getIsOnXM").truthy()) return toastM("仙魔战场中不能围观~");
             const auto scene = t.num(2);
             const auto x = t.num(3);
             const auto y = t.num(4);
             // The walk needs the scene and both coordinates. Fields 5 and 6 only go into the
             // watch record and may be absent.
             if (!scene || !x || !y) return;
             Value watch = Value::table();
             watch.set("is_watchbattle", Value(true));
             watch.set("srv_id", Value(t.text(5)));
             watch.set("rid", t.numValue(6));
             watch.set("sceneid", Value(*scene));
             watch.set("x", Value(*x));
             watch.set("y", Value(*y));
             // The record keeps the link's exact point, while the walk below goes to a spread one:
             // a link with x 200 stores 200 and walks to somewhere from 190 to 210.
             call("GradeBreakCtrl.setWatchBattle", {watch});
             SourceConstants::findToTargetXy(Value(*scene), Value(near(*x)), Value(near(*y)));
         }},
        {Link::GoToGuanXing,
         [](const Touch&) { call("SoulStarCtrl.openMainPanel", {Value("GUANXINGTAI")}); }},
        {Link::PartnerAtlas,
         [](const Touch& t) {
             call("HeroEquipCtrl.openMainPanel", {Value("ATLAS"), Value(), t.numValue(2)});
         }},
        {Link::AnimaEquipJie, [](const Touch&) { roleTab("AnimaEquip"); }},
        {Link::SignGoldRace,
         [](const Touch&) { call("GoldRaceCtrl.openGoldRaceDescPanel", {Value(true)}); }},
        {Link::BetGoldRace, [](const Touch&) { call("GoldRaceCtrl.openPanelByName"); }},
        {Link::XianQiXunBao,
         [](const Touch&) { call("FlyUpCtrl.openMainPanel", {Value("JuBao")}); }},
        {Link::FlyUpGift,
         [](const Touch& t) {
             // Level first, then the icon: a player below the level is told the level, and one who
             // has reached it but has no icon is told the offer is over.
             if (!levelGate(t, tableLevel("FlyUpConstant", Value("open_lev")),
                            "<div fontcolor={0}>{1}级</div>方可触发限时豪礼，请努力升级！"))
                 return;
             // The cast drops the Value that call returns. The lambda's other returns are void and
             // its return type is deduced, so a plain "return call(...)" would not compile.
             if (iconPresent("flyUp_gift")) return (void)call("FlyUpCtrl.openGiftPanel");
             toast("很遗憾，您已错过限时豪礼活动，下次莫要错过哟~");
         }},
        {Link::FlyUpUpdate,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("FlyUpConstant", Value("open_lev")),
                            "<div fontcolor={0}>{1}级</div>方可进行飞升，请努力升级！"))
                 return;
             call("FlyUpCtrl.openMainPanel", {Value("FlyUp"), Value("Refining")});
         }},
        {Link::GuildCave,
         [](const Touch& t) {
             // With the icon present the overview opens with field 3 passed ahead of field 2.
             // Otherwise the player is taken to entry 122 of the daily view, and the fields are
             // not used.
             if (iconPresent("guild_cave"))
                 return (void)call("GuildCaveCtrl.openMainPanel",
                                   {Value("OverView"), Value(t.text(3)), t.numValue(2)});
             call("DailyCtrl.openView", {Value("XSHD"), Value(122)});
         }},
        {Link::OpenGuildCave,
         [](const Touch&) {
             if (iconPresent("guild_cave"))
                 return (void)call("GuildCaveCtrl.openMainPanel", {Value("OverView")});
             call("DailyCtrl.openView", {Value("XSHD"), Value(122)});
         }},
        {Link::FightRing,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("BloodConst", Value("open_lev")),
                            "等级达到<div fontcolor={0}>{1}级</div>开启伙伴战阵！"))
                 return;
             call("HeroEquipCtrl.openMainPanel", {Value("FIGHT_RING"), Value("INFO")});
         }},
        {Link::GuildCaveShop,
         [](const Touch&) { call("GuildCaveCtrl.openMainPanel", {Value("ScoreShop")}); }},
        {Link::GodSoul,
         [](const Touch&) {
             // 91001 is preferred over 1001 when both are open. Both open under "YunYing", unlike
             // the festival row, whose second event uses "KaiFu".
             if (holidayOpen(91001)) {
                 call("ActionCtrl.openMainPanel", {Value("YunYing"), Value(), Value(91001)});
             } else if (holidayOpen(1001)) {
                 call("ActionCtrl.openMainPanel", {Value("YunYing"), Value(), Value(1001)});
             } else {
                 toastM("活动未开启~");
             }
         }},
        {Link::SutraDepository,
         [](const Touch&) { call("SutraDepositoryCtrl.openSutraDepositoryPanel", {Value(true)}); }},
        {Link::Bubble,
         [](const Touch&) {
             call("CircleCtrl.openShopPanel", {Value(true), Value("Bubble")});
         }},
        {Link::FatestoneGift,
         [](const Touch&) {
             // Without the icon the touch ends silently, where the FlyUpGift row shows a text.
             if (iconPresent("fatestone_gift"))
                 call("FlyUpCtrl.openNewGiftPanel", {Value("FateStone")});
         }},
        {Link::FateStoneResolve,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("DestinyStatic", Value("role_lev")),
                            "等级达到<div fontcolor={0}>{1}级</div>开启晶石功能!"))
                 return;
             call("FateStoneCtrl.openMainPanel", {Value("ZONGHE")});
         }},
        {Link::GuildEgg,
         [](const Touch& t) {
             // All four numbers must be present or nothing is sent. Fields 4 and 6 go along as
             // text and field 2 is not read: "code|x|7|s1|9|s2|1|3" sends 7, "s1", 9, "s2", 1, 3.
             const auto rid = t.num(3), gid = t.num(5), index = t.num(7), quality = t.num(8);
             if (!rid || !gid || !index || !quality) return;
             GuildCtrl::getInstance().sender13594(*rid, t.text(4), *gid, t.text(6), *index,
                                                  *quality);
         }},
        {Link::FootMark,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("FPConstant", Value("open_lev")),
                            "等级达到<div fontcolor={0}>{1}级</div>开启足迹功能!"))
                 return;
             roleTab("footprint", Value("FootMarkSubTabUi.TYPE.state"));
         }},
        {Link::FateWeapon,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("DestinyInstrumentCosntant", Value("lev_limit")),
                            "等级达到<div fontcolor={0}>{1}级</div>开启圣器功能!"))
                 return;
             call("FateWeaponCtrl.openMainPanel", {t.numValue(2)});
         }},
    };
    return rows;
}

// The actions for kind "click", built once like the href table. The tables are searched
// separately, so a code found only in the other one does nothing, and a link meant to work under
// both kinds needs a row in each.
const std::vector<Row>& clickRows() {
    static const std::vector<Row> rows = {
        {Link::Team,
         [](const Touch& t) {
             if (const auto id = t.num(2)) TeamCtrl::getInstance().send_13206(*id, t.text(3));
         }},
        {Link::Item_Show,
         [](const Touch& t) {
             if (const auto id = t.num(2)) RefCtrl::getInstance().getGoodsTips(*id);
         }},
        {Link::Item_Tips,
         [](const Touch& t) {
             if (const auto bid = t.num(2)) common::TipsHelp::showGoodsTips(*bid);
         }},
        {Link::Mission,
         [](const Touch& t) {
             // The tips box is placed by the widget's centre in world space. Without a widget
             // getWorldPos gives a default point and the box is still asked for.
             if (const auto id = t.num(2))
                 RefCtrl::getInstance().clickMission(*id, ChatHelp::getWorldPos(t.widget));
         }},
        {Link::Partner,
         [](const Touch& t) {
             if (const auto id = t.num(2))
                 RefCtrl::getInstance().clickPartner(*id, ChatHelp::getWorldPos(t.widget));
         }},
        {Link::Open_Menue,
         [](const Touch& t) {
             const auto rid = t.num(2);
             // The widget is dereferenced below, so a touch without one has to stop here.
             // shared_from_this also requires that a shared_ptr already owns the widget.
             if (!rid || t.widget == nullptr) return;
             // Field 4 is passed ahead of field 3, the reverse of their order in the payload.
             ChatMgr::getInstance().onTouchHead(t.widget->shared_from_this(), *rid, t.text(4),
                                                t.text(3));
         }},
        {Link::Gang_Trial,
         [](const Touch& t) {
             inGuildOr(
                 t.gid(),
                 [&t] {
                     // The chat is closed and the link's role handed over before the panel opens,
                     // so the role is already set when the panel comes up.
                     ChatCtrl::getInstance().closeChatUseAction();
                     call("GuildCtrl.setFirstRole", {t.numValue(2), Value(t.text(3))});
                     call("GuildCtrl.openTrialTaskPanel");
                 },
                 "你当前未加入帮会");
         }},
        {Link::Gang_Mis,
         [](const Touch& t) {
             inGuildOr(
                 t.gid(),
                 [] {
                     ChatCtrl::getInstance().closeChatUseAction();
                     call("GuildCtrl.openMisPanel");
                 },
                 "你当前未加入帮会");
         }},
        {Link::Gang_Speed,
         [](const Touch& t) {
             inGuildOr(
                 t.gid(),
                 [] {
                     ChatCtrl::getInstance().closeChatUseAction();
                     call("GuildCtrl.openBuildLev");
                 },
                 "你当前未加入帮会");
         }},
        {Link::Alchemy,
         [](const Touch& t) {
             // The null refusal below means a player without a guild gets no text here, unlike in
             // the guild rows above.
             inGuildOr(
                 t.gid(),
                 [&t] {
                     AlchemyCrtl::getInstance().openOtherRoleAlchemy(Value(t.text(3)),
                                                                     t.numValue(2));
                 },
                 nullptr);
         }},
        {Link::Apply_Team,
         [](const Touch& t) {
             // The team check comes before the fields, so a player in a team sees the refusal even
             // when the link is malformed.
             if (inTeamRefused()) return;
             // Purpose and argument are required, the team is optional: "code|3|20|555|s1" applies
             // with purpose 3 and argument 20 to team 555 on "s1", while "code|3|20" leaves the
             // team id at 0.
             const auto purpose = t.num(2), arg = t.num(3);
             if (!purpose || !arg) return;
             applyTeam(t, *purpose, *arg, t.num(4).value_or(0), t.text(5));
         }},
        {Link::GANG_XUAN,
         [](const Touch& t) {
             // Field 2 only has to be there; its content is not used. The application goes out
             // with the fixed purpose 6 and argument 0.
             if (inTeamRefused() || !t.has(2)) return;
             applyTeam(t, 6, 0);
         }},
        {Link::woyaoqiang,
         [](const Touch& t) {
             if (t.has(2)) call("QifuModel.openRedPaper", {Value(t.text(2))});
         }},
        {Link::Water_Help,
         [](const Touch& t) {
             const auto x = t.num(2), y = t.num(3);
             if (x && y) call("MissionUtil.gotoGuildNpc", {Value(*x), Value(*y)});
         }},
        {Link::Convoy, [](const Touch&) { ConVoyCtrl::getInstance().findToNpc(); }},
        {Link::goback_guild,
         [](const Touch& t) { inGuildOr(t.hasGuild(), enterGuildScene, "您还没有帮派"); }},
        {Link::convoy_team,
         [](const Touch& t) {
             // A fight ends the touch silently, and it is tested before the team check so that no
             // team text appears in the middle of one.
             if (SceneModel::getInstance().getIsOnFight()) return;
             if (inTeamRefused() || !t.has(2)) return;
             applyTeam(t, 10, 0);
         }},
        {Link::liangong_help,
         [](const Touch& t) {
             inGuildOr(
                 t.hasGuild(),
                 [&t] {
                     // The payload must be the code and exactly two fields; a shorter or longer
                     // one is ignored without a text. Membership is tested first, so a player
                     // without a guild gets the refusal either way.
                     if (t.f.size() == 3)
                         call("LgfModel.lookCallHelp", {t.numValue(2), Value(t.text(3))});
                 },
                 "您还没有帮派");
         }},
        {Link::Guild_boss, [](const Touch&) { call("GuildCtrl.openBoss"); }},
        {Link::leichong,
         [](const Touch& t) {
             call("ChongzhiCtrl.openChongzhiPanel", {Value("recharge"), t.numValue(2)});
         }},
        {Link::GangWars, [](const Touch&) { call("GangWarsCtrl.openGangWarsPanel"); }},
        {Link::jingjiPanel,
         [](const Touch&) { call("ActivityCtrl.funHandler", {Value("arena")}); }},
        {Link::RolePanel, [](const Touch&) { call("RoleCtrl.openRoleHeroPanel"); }},
        {Link::nanTianMen,
         [](const Touch&) {
             Value daily = Value::table();
             daily.set("id", Value(215));
             call("DailyCtrl.dailyFun", {daily});
         }},
        {Link::firstRecharge, firstRecharge},
        {Link::qianghua,
         [](const Touch&) {
             // The forge decides whether the tab is open. The table level read further down serves
             // only the refusal text.
             if (EquipForgeCalculate::isOpenTabByLev(EQUIP_OPEN_TYPE::STRENGTHEN))
                 return EquipForgeCtrl::getInstance().openPanelByName(
                     std::string(EQUIP_OPEN_TYPE::STRENGTHEN));
             toast(gateText("<div fontcolor=%s>%s级</div>功能开启，请努力升级",
                            tableLevel("EqmMiscConstant", Value(EQUIP_OPEN_TYPE::STRENGTHEN))));
         }},
        {Link::wingHH,
         [](const Touch& t) {
             const auto rid = t.num(2);
             if (t.f.size() != 3 || !rid) return;
             // The player's own wings are not opened as another role's. A missing own rid reads as
             // -1 rather than 0, so a link naming role 0 does not match it.
             if (t.role["srv_id"].toText() == t.text(3) && t.role["rid"].toInt(-1) == *rid) return;
             call("RoleCtrl.openOtherRole", {Value(t.text(3)), Value(*rid), Value("chibang")});
         }},
        {Link::woyaojb, woyaojb},
        {Link::guildWarLook,
         [](const Touch& t) {
             // Role and key must be numbers, while field 3 is sent as text whatever it holds. The
             // cross_guildWarLook row sends the same three values under request 17550.
             const auto rid = t.num(2), key = t.num(4);
             if (!rid || !key) return;
             sendRequest(17520,
                         {{"rid", Value(*rid)}, {"srv", Value(t.text(3))}, {"key", Value(*key)}});
         }},
        {Link::guildFortune, [](const Touch&) { call("GuildCtrl.openFortunePanel"); }},
        {Link::guildTarget,
         [](const Touch&) { call("GuildCtrl.openGuildUnionPanel", {Value("TARGET")}); }},
        {Link::guildSkill, [](const Touch&) { call("GuildCtrl.openSkillPanel"); }},
        {Link::corseExchange, [](const Touch&) { call("ShopCtrl.openView", {Value("COURSE")}); }},
        {Link::gangVote,
         [](const Touch& t) {
             Value guild = Value::table();
             // The guild id stays text and is not checked as a number, so the panel opens even
             // when the field is missing, with "0" in its place.
             guild.set("gid", Value(t.text(2, "0")));
             guild.set("srv_id", Value(t.text(3)));
             call("PGangWarCtrl.openVotePanel", {Value(true), Value(), guild});
         }},
        {Link::cross_guildWarLook,
         [](const Touch& t) {
             const auto rid = t.num(2), key = t.num(4);
             if (!rid || !key) return;
             sendRequest(17550,
                         {{"rid", Value(*rid)}, {"srv", Value(t.text(3))}, {"key", Value(*key)}});
         }},
        {Link::achieve,
         [](const Touch& t) {
             const auto id = t.num(2), bid = t.num(3), rid = t.num(5);
             // The record cannot be asked for without its id and bid. The role id is optional and
             // goes on as nil when absent.
             if (!id || !bid) return;
             Value info = Value::table();
             info.set("uniq_id", Value(*id));
             info.set("bid", Value(*bid));
             info.set("srv_id", Value(t.text(4)));
             info.set("rid", rid ? Value(*rid) : Value());
             // The touch point is taken now and travels inside info together with the link's
             // fields, so whatever handles info later does not need the widget.
             info.set("pos", vec(touchBegan(t)));
             RefCtrl::getInstance().sender16406(*id, info);
         }},
        {Link::circle,
         [](const Touch& t) {
             call("CircleCtrl.openCirclePanel", {Value(true), t.numValue(2), Value(t.text(3))});
         }},
        {Link::fightingVideo,
         [](const Touch& t) {
             if (t.level() < 40) return toastM("录像功能40级开放");
             Value record = Value::table();
             // The replay fields are passed on as text without a number check. Field 7 is not
             // read, and field 8 is used twice, in the record and as an argument of its own.
             record.set("atk_name", Value(t.text(2)));
             record.set("def_name", Value(t.text(3)));
             record.set("id", Value(t.text(4)));
             record.set("srv_id", Value(t.text(5)));
             record.set("replay_type", Value(t.text(6)));
             record.set("is_enshrine", Value(0));
             record.set("combat_type", Value(t.text(8)));
             call("VideoSelectView.open", {record, Value(0), Value(t.text(8)), Value(0)});
         }},
        {Link::WeaponUpdateLev,
         [](const Touch& t) {
             const int64_t need = tableLevel("FabaoConstant", Value(5));
             // This text wants the level at {0}, where gateText would put the colour, so the row
             // compares and formats for itself instead of using levelGate.
             if (t.level() < need)
                 return toast(common::StringFormat("功能{0}级开启，请努力升级吧！", {Value(need)}));
             roleTab("weapon");
         }},
        {Link::ActionSkyTreasure, [](const Touch&) { call("ActionCtrl.openSkyTreasurePanel"); }},
        {Link::IntegralRotate,
         [](const Touch&) { call("IntegralRotateCtrl.openIntegralRotatePanel"); }},
        {Link::LuckyCat, [](const Touch&) { call("ActionCtrl.openCatRotatePanel"); }},
        {Link::BreakEggs,
         [](const Touch&) { call("ActionCtrl.openBreakEggsPanel", {Value(true)}); }},
        {Link::VipDiamond, [](const Touch&) { call("JewelVipCtrl.openJewelVipPanel"); }},
        {Link::JewelVipShop,
         [](const Touch& t) {
             // A role without the vip_diamond field counts as 0 and gets the panel instead of the
             // shop.
             if (t.role["vip_diamond"].toInt(0) == 0)
                 return (void)call("JewelVipCtrl.openJewelVipPanel");
             call("JewelVipCtrl.openJewelVipShopPanel", {Value(true)});
         }},
        {Link::ShowItemBid,
         [](const Touch& t) {
             if (const auto bid = t.num(2)) common::TipsHelp::showGoodsTips(*bid);
         }},
        {Link::GodSoulStrength,
         [](const Touch& t) { call("GodSoulCalculate.isOpenEquipPanelByName", {t.numValue(2)}); }},
        {Link::DevilTrain, [](const Touch&) { call("DevilTrainCtrl.openPanelByNameII"); }},
        {Link::DevilTrainRank, [](const Touch&) { call("DevilTrainCtrl.gotoRankingList"); }},
        {Link::SweepMap,
         [](const Touch& t) {
             if (const auto v = t.num(2)) call("SweepMapCtrl.sender21318", {Value(*v)});
         }},
        {Link::FlyUpPourSoul,
         [](const Touch& t) {
             if (!levelGate(t, tableLevel("EqmAncientConstant", Value("zhuling_lev_limit")),
                            "等级达到<div fontcolor={0}>{1}级</div>开启仙器注灵"))
                 return;
             call("FlyUpCtrl.openMainPanel", {Value("PourSoul"), Value("PourSoul")});
         }},
        {Link::TravelShop,
         [](const Touch& t) {
             // Here the icon is tested before the level, the other way round from FlyUpGift: while
             // the shop is away, every player is told so whatever their level.
             if (!iconPresent("travel_shop")) return toast("活动尚未开启，敬请期待！");
             if (!levelGate(t, tableLevel("MysteryShopConst", Value("open_lev")),
                            "<div fontcolor={0}>{1}级</div>方可参与，请努力升级！"))
                 return;
             call("ActionCtrl.openTravelShop");
         }},
        {Link::PartnerGain, [](const Touch&) { call("ActionCtrl.openPartnerComingPanel"); }},
    };
    return rows;
}

}  // namespace

// Splits the payload, drops what must not run, then finds the row for the code in the table for
// the kind and runs it. A nil payload, another kind, a code that is no number and a code without a
// row all end silently, so a malformed chat line costs nothing but the touch.
void ChatHelp::OnChatTouched(const std::string& kind, const Value& payload,
                             engine::Widget* widget) {
    if (payload.isNil() || (kind != "href" && kind != "click")) return;
    Touch t;
    t.widget = widget;
    t.role = common::GameData::getInstance().getRoleVo();
    t.f = common::Split(payload.toText(), "|");
    if (t.f.empty() || t.f[0].empty()) return;
    // For a role with rid 42 on "s1", an href payload "s1|42|..." stops here. This must come
    // before the code is read: with a numeric server id such as "7", the payload "7|42" would
    // otherwise be taken for code 7. Click links are not compared.
    if (kind == "href" && t.role.isTable() && t.f.size() >= 2 &&
        t.role["srv_id"].toText() == t.f[0] && t.role["rid"].toText() == t.f[1])
        return;  // a link that begins with the own role's key
    const auto code = t.num(1);
    if (!code) return;
    // Both functions return a reference to a static table, so choosing between them copies
    // nothing.
    const auto& rows = kind == "href" ? hrefRows() : clickRows();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.first == *code; });
    // The action runs to its end inside this call, while t is still alive. A row that put work off
    // would have to copy what it needs from t.
    if (row != rows.end()) row->second(t);
}

// The widget's centre in world space, or a default point for a null widget.
engine::Vec2 ChatHelp::getWorldPos(const engine::Node* widget) {
    if (widget == nullptr) return {};
    const engine::Size size = widget->getContentSize();
    // Half the size is added to the position in the parent's coordinates: a 40 by 20 widget at
    // (100, 50) gives (120, 60).
    const engine::Vec2 p = widget->getPosition() + engine::Vec2{size.width / 2, size.height / 2};
    const engine::Node* parent = widget->getParent();
    // The point is in the parent's space, so the parent has to convert it, not the widget itself.
    // A widget without a parent has no outer space to convert from, and its point is returned as
    // it is.
    return parent ? parent->convertToWorldSpace(p) : p;
}

}  // namespace game
