/*
 * Applies the rule that belongs to an activity record's id. applyRule looks the id up in a table
 * built on first use and runs the entry with the role's present level. Many rules test a gate
 * first and hand the record to hub.pushUnopenList when it fails; otherwise they add or remove an
 * icon through hub.iconHandler and pass the status on to models and controllers. ActivityRuleRun
 * carries the hub, the record and the level through one run and provides the shared steps. A held
 * record can come back after a level-up, so a rule must bear being run again with the same record.
 */
#include <functional>
#include <string>
#include <unordered_map>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_background.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "config/answer_tables.h"
#include "config/auction_tables.h"
#include "config/beast_fight_tables.h"
#include "config/big_rich_tables.h"
#include "config/devil_train_tables.h"
#include "config/dongtian_tables.h"
#include "config/gold_war_tables.h"
#include "config/golden_tower_tables.h"
#include "config/guild_dungeon_tables.h"
#include "config/holiday_tables.h"
#include "config/huaguo_mountain_tables.h"
#include "config/turntable_tables.h"
#include "engine/core/log.h"
#include "game/activity/activity_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_ctrl_helpers.h"
#include "game/activity/activity_events.h"
#include "game/activity/activity_tools.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/login/denglu_mgr.h"
#include "game/vip/vip_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"

// The state rule of every activity: whether its record is held back for a higher level, which
// icon it shows or removes, and which feature it tells.
namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Group numbers sent with request 16602 by the rules whose icon opens a group of timed events.
constexpr int64_t kYunYing = ActivityContants::YunYing;
constexpr int64_t kKaiFu = ActivityContants::KaiFu;
constexpr int64_t kHeFu = ActivityContants::HeFu;
constexpr int64_t kRecruit = ActivityContants::Recruit;
constexpr const char* kActivityName = "活动";
constexpr const char* kHefuName = "合服";

// Names the statuses in which an icon is shown. Status 0 removes it under every choice; a status
// outside the choice leaves the icon as it is. Under Two, for instance, status 1 neither adds nor
// removes anything.
enum class Shown { Any, One, OneTwo, Two };

bool shows(Shown s, int64_t status) {
    switch (s) {
        case Shown::Any:
            return status > 0;
        case Shown::One:
            return status == 1;
        case Shown::OneTwo:
            return status == 1 || status == 2;
        case Shown::Two:
            return status == 2;
    }
    return false;
}

Value call(const char* link, std::vector<Value> args = {}) {
    return FeatureLinks::call(link, args);
}

using activity_ctrl_helpers::events;

using activity_tools::designLevel;

// Below the level, or the level unknown: held back.
bool below(int64_t level, std::optional<int64_t> need) {
    // The opposite of a permissive default: a gate whose configuration cannot be read keeps the
    // activity closed instead of opening it to all levels.
    return !need || level < *need;
}

// A global that is absent or false counts as not set.
bool globalSet(const char* name) {
    return base::LazyLoader::getInstance().peekGlobal(name).truthy();
}

}  // namespace

// One record passing its rule.
struct ActivityRuleRun {
    // Hub and record are held by reference, so a run is valid only during the call that made it
    // and must not be kept by a callback that fires later.
    ActivityCtrl& hub;
    const ActivityState& r;
    int64_t level;

    int64_t status() const { return r.status; }
    // Held back for a higher level; the rule stops.
    void hold() const { hub.pushUnopenList(r); }

    // Builds the record that iconHandler takes. Without a label the field is left out, not set to
    // an empty text.
    Value record(const std::string& name, const char* label) const {
        Value rec = Value::table();
        rec.set("name", Value(name));
        if (label) rec.set("label", Value(label));
        return rec;
    }
    // Argument n for a field of a shown icon; none (logged) when the record lacks it.
    std::optional<int64_t> need(size_t n) const {
        const auto v = r.arg(n);
        if (!v)
            engine::logError("activity %lld: argument %zu missing, icon left as it was",
                             static_cast<long long>(r.id), n);
        return v;
    }
    // Status 0 removes the icon; a showing status adds it with the fields `fill` sets (which
    // may refuse the icon by giving false). Gives whether the icon was shown.
    bool icon(const std::string& name, const char* label, Shown shown,
              const std::function<bool(Value&)>& fill = {}) const {
        // Removal comes before the status test and before `fill`, so a closing record needs no
        // arguments to take its icon away.
        if (r.status == 0) {
            hub.iconHandler(record(name, label), false);
            return false;
        }
        // False means that nothing was added, be it a removal, an unlisted status or a refusal by
        // `fill`. Rules use the result to send a request only after the icon was really shown.
        if (!shows(shown, r.status)) return false;
        Value rec = record(name, label);
        // A refusal leaves an icon from an earlier record in place, unchanged.
        if (fill && !fill(rec)) return false;
        hub.iconHandler(rec, true);
        return true;
    }
    // The common `timestamp` = argument 1.
    bool timed(const std::string& name, const char* label, Shown shown,
               const std::function<void(Value&)>& more = {}) const {
        // Without argument 1 the icon is neither added nor altered. `more` runs after the
        // timestamp is set, so it may add fields or replace that one.
        return icon(name, label, shown, [&](Value& rec) {
            const auto end = need(1);
            if (!end) return false;
            rec.set("timestamp", Value(*end));
            if (more) more(rec);
            return true;
        });
    }
    // Finds the icon by name, so it must run after the icon was added. When there is none, as
    // after a removal, nothing happens.
    void redDot(const std::string& name) const {
        if (const ActivityItemPtr item = hub.getActivityItem(name)) item->createParticle();
    }
    // Without an id the event is fired with an empty argument list, not with 0.
    void update(std::optional<int64_t> id) const {
        services::GlobalEvent::getInstance().Fire(
            ActivityContants::ACTIVITY_UPDATE,
            id ? std::vector<Value>{Value(*id)} : std::vector<Value>{});
    }
};

namespace {

using Run = const ActivityRuleRun&;
using RuleTable = std::unordered_map<int64_t, std::function<void(Run)>>;

void eventGroup(Run c, int64_t group, const std::string& name, const char* label,
                bool withRes = false) {
    // A closing record is held at a low level too, so status 0 reaches the icon only from
    // OpenActionIconLev on.
    if (c.level < ActivityContants::OpenActionIconLev) return c.hold();
    events().requireAllActionState();
    // The group's content is asked for only while the activity is open; a closing record just
    // removes the icon.
    if (c.status() == 1) events().sender16602(group);
    c.icon(name, label, Shown::One, [&](Value& rec) {
        // The picture comes from argument 2, or from the icon name when that is missing: record 30
        // with argument 2 at 7 uses "7", without it "30".
        if (withRes) {
            const auto res = c.r.arg(2);
            rec.set("icon_res", Value(res ? std::to_string(*res) : name));
        }
        return true;
    });
}

// The plain rows: a level gate, then the icon.
void gated(RuleTable& t, int64_t id, std::function<std::optional<int64_t>()> lev,
           std::function<void(Run)> body) {
    // The limit is a function called at each run, not a number taken when the table is built, so
    // the rule reads the configuration as it stands when a record arrives. An empty function means
    // no gate.
    t[id] = [lev = std::move(lev), body = std::move(body)](Run c) {
        if (lev && below(c.level, lev())) return c.hold();
        body(c);
    };
}

// Wraps a constant so that it fits the same gate as the limits read from configuration.
std::function<std::optional<int64_t>()> fixed(int64_t v) {
    return [v] { return std::optional(v); };
}

// The pointers are kept in the table for the life of the program, so both names must be string
// literals or live as long.
std::function<std::optional<int64_t>()> design(const char* table, const char* field) {
    return [table, field] { return designLevel(table, field); };
}

// A reader that gives 0 for a missing constant (nothing held).
std::function<std::optional<int64_t>()> reader(int64_t (*fn)()) {
    return [fn] { return std::optional(fn()); };
}

// Built on the first call and then shared by all runs, so the lambdas may capture names and ids
// but nothing that belongs to a hub or a record. Entries are assigned by id: giving an id twice
// would replace the first rule without a message.
const RuleTable& rules() {
    static const RuleTable table = [] {
        RuleTable t;
        const auto common = fixed(ActivityContants::OpenActionIconLev);
        // Shown in status 2 alone; a record with status 1 does not touch the icon.
        gated(t, 3, fixed(20), [](Run c) { c.timed("answer", "答题", Shown::Two); });
        t[5] = [](Run c) {
            if (below(c.level, activity_tools::outsideConst("ConvoyConstants", "Limit_lev")))
                return c.hold();
            c.timed("5", "紧急护送", Shown::One);
            ConvoyData& convoy = ConVoyCtrl::getInstance().getData();
            // The double-time stamp follows the icon's record: status 0 clears it, status 1 sets
            // it to argument 1, or to 0 when that is missing, and another status leaves it alone.
            if (c.status() == 0) convoy.setDoubleTimeStamp(0);
            if (c.status() == 1)
                convoy.setDoubleTimeStamp(static_cast<double>(c.r.arg(1).value_or(0)));
        };
        // Three activities of one group, with the id itself as icon name. They share the request
        // for the group but have separate icons and pictures.
        for (const int64_t id : {6, 30, 31})
            t[id] = [id](Run c) {
                eventGroup(c, kYunYing, std::to_string(id), kActivityName, true);
            };
        t[8] = [](Run c) {
            // An open record below level 30 removes the icon and is not held for later. A closing
            // one goes on at any level to the normal removal.
            if (c.status() == 1 && c.level < 30) {
                c.hub.iconHandler(c.record("rotatetable", "抽奖"), false);
                return;
            }
            c.timed("rotatetable", "抽奖", Shown::One);
        };
        t[9] = [](Run c) {
            c.icon("fc", "封测活动", Shown::One);
            // The feature's event handlers are switched with the activity: off at status 0, on at
            // status 1.
            if (c.status() == 0) call("FengceCtrl.registerEvts", {Value(false)});
            if (c.status() == 1) call("FengceCtrl.registerEvts", {Value(true)});
        };
        t[10] = [](Run c) {
            if (c.level < 32) return c.hold();
            c.timed("menpai", "门派", Shown::Any);
            // Set for any status other than 0, even if the icon was refused for lack of argument
            // 1. Below level 32 the rule has already stopped, so the flag keeps its earlier value.
            c.hub.setMengPai(c.status() != 0);
        };
        t[11] = [](Run c) {
            if (c.level < ActivityContants::OpenActionIconLev) return c.hold();
            events().requireAllActionState();
            c.icon("11", "开服", Shown::One);
            if (c.status() == 1) {
                // Comes after the icon is added, because the particle belongs to that icon.
                c.hub.showParticle("11", true);
                events().sender16602(kKaiFu);
            }
        };
        // Both contests run the same rule under their own icon names and share one model, so the
        // latest record of either sets the open flag.
        for (const int64_t id : {12, 22}) {
            t[id] = [id](Run c) {
                if (c.level < 35) return c.hold();
                const bool shown =
                    c.timed(id == 12 ? "race" : "crossrace", "比武大会", Shown::Any,
                            [&](Value& rec) { rec.set("status", Value(c.status())); });
                // The flag follows the status alone, while the role's own message is asked for
                // only when the icon was shown.
                call("RaceModel.setActivityOpen", {Value(c.status() > 0)});
                if (shown) call("RaceCtrl.GetOwnMsg");
            };
        }
        t[13] = [](Run c) {
            // Only an opening record is held; status 0 passes at any level, so the icon can still
            // be removed.
            if (c.status() > 0 && c.level < 10) return c.hold();
            c.icon("13", "现金券", Shown::One);
        };
        t[14] = [](Run c) {
            // The model is told before the guild and level tests, so it knows the state of the war
            // even when the role gets no icon.
            call("GangWarsModel.setGangWarsTime", {Value(c.status() > 0)});
            // A role without a guild drops the record: it is neither shown nor held, whatever the
            // level.
            if (!common::GameData::getInstance().isHasGuild()) return;
            if (c.level < 40) return c.hold();
            c.timed("gangwars", "攻城战", Shown::OneTwo);
        };
        t[15] = [](Run c) {
            // As with the siege in rule 14, the model learns the state first and the guild test
            // follows, but no level is required here.
            call("GuildWarsModel.setDuringWars", {Value(c.status() > 0)});
            if (!common::GameData::getInstance().isHasGuild()) return;
            c.timed("guildwars", "帮会战", Shown::OneTwo);
        };
        gated(t, 16, common, [](Run c) {
            c.icon("actionrank", "开服", Shown::One);
            if (c.status() == 1) events().sender16602(kKaiFu);
        });
        t[17] = [](Run c) {
            // Passes the status number itself, not just open or closed, and does so before the
            // icon is handled.
            call("WeddingModel.setOnPartyStatus", {Value(c.status())});
            c.timed("wedding", "婚宴", Shown::Any);
        };
        gated(t, 18, fixed(32), [](Run c) { c.timed("kuafu_xianmo", "跨服仙魔", Shown::Any); });
        t[19] = [](Run c) { eventGroup(c, kHeFu, "hefu", kHefuName); };
        // Two exchange activities that differ in icon name and in the setter for their id, which
        // is chosen through a member pointer. Keeping two setters stops one activity from
        // overwriting the id of the other.
        for (const auto& [id, name, set] :
             {std::tuple{20, "duihuan", &ActivityTimedEvents::setCurExChangeBid},
              std::tuple{21, "yunyingduihuan", &ActivityTimedEvents::setCurExChangeBid2}}) {
            // The name is copied into the lambda as a string and the setter by value, since the
            // rule outlives this loop.
            gated(t, id, common, [name = std::string(name), set = set](Run c) {
                const bool shown =
                    c.icon(name, "兑换", Shown::Any, [&](Value&) { return c.need(1).has_value(); });
                // The fill above refuses the icon when argument 1 is missing, so the argument is
                // present whenever the icon was shown.
                if (shown) (events().*set)(*c.r.arg(1));
            });
        }
        gated(t, 23, common, [](Run c) {
            // Closing needs no end time, so it is settled before argument 1 is asked for.
            if (c.status() == 0) return (void)c.icon("flower", "鲜花榜", Shown::Any);
            const auto end = c.need(1);
            if (!end) return;
            // Argument 1 is a moment on the server clock and is turned into the time left, never
            // below 0: an end of 5000 gives 600 at 4400 and 0 at 5200.
            const int64_t left = std::max<int64_t>(
                0, *end - static_cast<int64_t>(services::GameNet::getInstance().getTime()));
            call("RankModel.setFlowerLeftTime", {Value(left)});
            // An open record whose end has already passed removes the icon instead of showing it
            // with nothing left.
            c.hub.iconHandler(c.record("flower", "鲜花榜"), left > 0);
        });
        t[24] = [](Run c) {
            call("GuildWarsModel.setDuringWars", {Value(c.status() > 0)});
            if (!common::GameData::getInstance().isHasGuild()) return;
            c.timed("kuafu_guildwars", "跨服帮战", Shown::OneTwo);
        };
        gated(t, 25, reader(config::lanternOpenLevel),
              [](Run c) { c.timed("guess", "元宵猜灯谜", Shown::Two); });
        gated(t, 26, reader(config::huaguoOpenLevel), [](Run c) {
            c.timed("huaguoshan", "花果山", Shown::Any);
            // Fired for closing records as well, so listeners hear of both the start and the end.
            c.update(std::nullopt);
        });
        gated(t, 27, common, [](Run c) { c.icon("luckbox", "幸运宝箱", Shown::Any); });
        gated(t, 28, design("PeakWarStatic", "lev_limit"), [](Run c) {
            // The role's own data is asked for only when the icon was shown; the update event
            // below follows in either case.
            if (c.timed("peakwar", "决战巅峰", Shown::Any,
                        [&](Value& rec) { rec.set("status", Value(c.status())); }))
                call("PeakWarCtrl.reqMyInfo");
            c.update(std::nullopt);
        });
        gated(t, 29, common, [](Run c) {
            c.icon("zhufuqiang", "许愿墙", Shown::Any);
            // Follows any positive status, the same test that shows the icon, so wall and icon
            // open together.
            events().setWishWallOpen(c.status() > 0);
        });
        gated(t, 32, common, [](Run c) { c.icon("xingyunfanpai", "幸运翻牌", Shown::Any); });
        // These six share rule and label and use their id as icon name. Only 46 and 73 name a
        // picture of their own; the others go without an icon_res field.
        for (const int64_t id : {33, 34, 35, 36, 46, 73}) {
            gated(t, id, common, [id](Run c) {
                c.icon(std::to_string(id), "吉日", Shown::Any, [&](Value& rec) {
                    if (id == 46) rec.set("icon_res", Value("shenqijiri"));
                    if (id == 73) rec.set("icon_res", Value("jinglianjiri"));
                    return true;
                });
            });
        }
        gated(t, 37, fixed(35), [](Run c) { c.icon("miling", "密令", Shown::Any); });
        gated(t, 38, fixed(45), [](Run c) {
            // The request goes out only for an icon just shown, so a closing record sends nothing.
            if (c.icon("peakgangwar", "巅峰帮会", Shown::Any)) call("PGangWarCtrl.sender17556");
        });
        t[39] = [](Run c) {
            call("KingGuildWarsModel.setDuringWars", {Value(c.status() > 0)});
            if (!common::GameData::getInstance().isHasGuild()) return;
            c.timed("king_guildwars", "王者帮战", Shown::OneTwo);
        };
        gated(t, 40, common, [](Run c) { c.icon("yiyuanduobao", "一元夺宝", Shown::Any); });
        // One gate shared by rules 41, 42 and 45, so a change to this design value moves all
        // three.
        const auto xiuLuo = design("XiuLuoStatic", "lev_limit");
        gated(t, 41, xiuLuo, [](Run c) { c.timed("chief", "首席弟子", Shown::Any); });
        gated(t, 42, xiuLuo, [](Run c) {
            c.timed("wulin", "武林盟主", Shown::Any);
            c.update(42);
        });
        t[43] = [](Run c) {
            // Tests the level before the guild, the other way round from rule 14: a role too low
            // keeps the record for later even without a guild, while one high enough but without a
            // guild drops it.
            if (!config::auctionIconShown(c.level, true)) return c.hold();
            if (!common::GameData::getInstance().isHasGuild()) return;
            c.timed("auction", "拍卖行", Shown::Any);
        };
        t[44] = [](Run c) {
            if (common::GameData::getInstance().isHasGuild()) {
                c.timed("hotspring", "帮会温泉", Shown::Any);
                call("GuildSwimCtrl.checkOpen");
            } else {
                // Without a guild the whole record goes to the model instead of to an icon, so the
                // state is not lost. The update event is fired on both paths.
                call("GuildSwimModel.setActiData", {c.r.toValue()});
            }
            c.update(44);
        };
        gated(t, 45, xiuLuo, [](Run c) {
            c.timed("wulin_cross", "武林盟主", Shown::Any);
            c.update(45);
        });
        gated(t, 47, reader(config::luckyWheelOpenLevel), [](Run c) {
            c.icon("action_rotate", nullptr, Shown::Any, [](Value& rec) {
                // No label is given, so the picture is named in the record itself.
                rec.set("icon_res", Value("action_rotate"));
                return true;
            });
        });
        gated(t, 48, reader(config::balloonOpenLevel), [](Run c) {
            c.timed("action_balloon", nullptr, Shown::Any,
                    [](Value& rec) { rec.set("icon_res", Value("action_balloon")); });
        });
        t[49] = [](Run c) {
            if (c.level < config::halloweenLevel()) return c.hold();
            c.icon("halloween", nullptr, Shown::Any);
        };
        t[ActivityContants::ActivityID::PEACH] = [](Run c) {
            // An unreadable level limit holds the record as well.
            if (below(c.level, designLevel("PeachBanquetStatic", "role_lev"))) return c.hold();
            c.timed("peach", nullptr, Shown::Any);
            c.update(ActivityContants::ActivityID::PEACH);
        };
        t[51] = [](Run c) { c.icon("scratcher", "刮刮乐", Shown::One); };
        for (const auto& [id, name, label] : {std::tuple{52, "godwar", "众神联赛"},
                                              std::tuple{114, "godwarscene", "众神联赛场景"}}) {
            t[id] = [name = std::string(name), label = label](Run c) {
                // The gate weighs the world level together with the role's. A world level that
                // cannot be read counts as 0.
                const int64_t world = DengluMgr::getInstance().getWorldLev().toInt(0);
                if (!config::godLeagueIconsAllowed(world, c.level)) return c.hold();
                c.timed(name, label, Shown::Any);
            };
        }
        // The two turntables share one level gate but have separate icons, so both can be on
        // screen at once.
        const auto year = design("YearTurntableStatic", "role_lev");
        gated(t, 53, year, [](Run c) { c.icon("yearrotate", "周年转盘", Shown::One); });
        gated(t, 54, year, [](Run c) { c.icon("yearrotate2", "周年转盘米博", Shown::One); });
        gated(t, 55, reader(config::answerSayOpenLevel), [](Run c) {
            c.timed("lucky_answer", "幸运抢题", Shown::One,
                    [](Value& rec) { rec.set("particle", Value(true)); });
            // Passes true when the activity ends and false while its status is anything else; sent
            // whether or not the icon was shown.
            call("AnswerCtrl.handleLuckAnswerData", {Value(c.status() == 0)});
        });
        t[56] = [](Run c) {
            // Tested before the level, so where the platform condition is closed the record is
            // dropped and not kept for a later level.
            if (!common::isPlatformLimitConditionOpen()) return;
            if (!config::goldenTowerOpen(c.level)) return c.hold();
            c.timed("golden_tower", "金银塔", Shown::One,
                    [](Value& rec) { rec.set("effect", Value(true)); });
            // True for any positive status, which is wider than the icon: that needs status 1 and
            // argument 1.
            events().setGoldenTower(c.status() > 0);
        };
        t[57] = [](Run c) {
            if (!config::diceHuntOpen(c.level)) return c.hold();
            c.icon("skytreasure", "天宫寻宝", Shown::Any, [](Value& rec) {
                if (!events().isShowSkyTreasureRedPoint()) rec.set("effect", Value(true));
                return true;
            });
        };
        gated(t, 58, reader(config::starWheelOpenLevel), [](Run c) {
            c.icon("integralrotate", "积分转盘", Shown::Any, [](Value& rec) {
                rec.set("effect", Value(true));
                return true;
            });
        });
        t[59] = [](Run c) {
            // The platform condition also stops a closing record, so nothing is changed while it
            // is not met.
            if (!common::isPlatformLimitConditionOpen()) return;
            c.icon("luckycat", "招财猫", Shown::Any);
        };
        gated(t, 60, reader(config::goldenEggOpenLevel), [](Run c) {
            // The particle is added to the icon found by name, hence only after the icon was
            // shown.
            if (c.icon("breakeggs", "砸金蛋", Shown::Any)) c.redDot("breakeggs");
        });
        t[61] = [](Run c) {
            if (!config::dongtianOpen(c.level)) return c.hold();
            c.timed("guild_cave", "洞天福地", Shown::OneTwo, [&](Value& rec) {
                // Status 2 shows the same icon as status 1, with a mark for the special text.
                if (c.status() == 2) rec.set("isSpecialTxt", Value(true));
            });
            // The model gets the whole record, arguments included, for closing as well as opening,
            // but not while the level gate holds it back.
            call("GuildCaveModel.setGuildCaveStateData", {c.r.toValue()});
        };
        t[62] = [](Run c) {
            // The request carries a fixed number and is sent only when the icon was shown; rule 63
            // works the same way with its own number.
            if (c.icon("doublemoney", "充值翻倍", Shown::Any)) events().sender16603(1017);
        };
        t[63] = [](Run c) {
            if (c.icon("godsend", "天赐良缘", Shown::Any)) events().sender16603(5076);
        };
        // Rules 64 to 66 show icons of the same label under three names and hand their full record
        // to the same model, so the latest of them decides what it holds.
        t[64] = [](Run c) {
            c.timed("gold_race", "元宝争霸", Shown::Any);
            call("GoldRaceModel.setGoldRaceStateData", {c.r.toValue()});
        };
        t[65] = [](Run c) {
            c.icon("gold_race2", "元宝争霸", Shown::Any, [&](Value& rec) {
                // All three arguments are read before the test, so each missing one is logged in
                // the same run. A record with only argument 1 gives two messages and leaves the
                // icon as it was.
                const auto end = c.need(1);
                const auto round = c.need(2);
                const auto state = c.need(3);
                if (!end || !round || !state) return false;
                rec.set("icon_res", Value("gold_race"));
                rec.set("timestamp", Value(*end));
                rec.set("round", Value(*round));
                rec.set("roundState", Value(*state));
                return true;
            });
            // Runs for every status and after the icon is handled, so the view is refreshed on
            // closing too.
            c.hub.updateGoldRaceMsgView();
            call("GoldRaceModel.setGoldRaceStateData", {c.r.toValue()});
        };
        t[66] = [](Run c) {
            c.timed("gold_race3", "元宝争霸", Shown::Any,
                    [](Value& rec) { rec.set("icon_res", Value("gold_race")); });
            call("GoldRaceModel.setGoldRaceStateData", {c.r.toValue()});
        };
        t[67] = [](Run c) {
            c.icon("hfsc", "合服首充", Shown::Any, [](Value& rec) {
                rec.set("icon_res", Value("hfsc"));
                return true;
            });
            // Called without regard to the result: after a removal no such icon is found and the
            // call does nothing.
            c.redDot("hfsc");
        };
        t[68] = [](Run c) {
            if (!config::cangjinggeIconShown(c.level)) return c.hold();
            c.icon("cjg", "藏经阁", Shown::Any, [](Value& rec) {
                rec.set("icon_res", Value("cjg"));
                return true;
            });
            c.redDot("cjg");
        };
        // Both rankings use the icon name as picture name as well, so one string serves for the
        // two fields.
        for (const auto& [id, name, label] :
             {std::tuple{69, "czphb", "新充值排行榜"}, std::tuple{70, "xfphb", "新消耗排行榜"}}) {
            t[id] = [name = std::string(name), label = label](Run c) {
                c.icon(name, label, Shown::Any, [&](Value& rec) {
                    rec.set("icon_res", Value(name));
                    return true;
                });
            };
        }
        for (const auto& [id, name, label] : {std::tuple{71, "deviltrain1", "天魔试炼资格赛"},
                                              std::tuple{72, "deviltrain2", "天魔试炼挑战赛"}}) {
            t[id] = [name = std::string(name), label = label](Run c) {
                // The two stages share this gate and one picture but keep separate icon names, so
                // one can close while the other stays.
                if (!config::devilTrainOpenFor(c.level)) return c.hold();
                c.timed(name, label, Shown::Any,
                        [](Value& rec) { rec.set("icon_res", Value("deviltrain")); });
            };
        }
        t[74] = [](Run c) {
            // The switch is read at each run, not when the table is built. A refusal holds the
            // record, be it for the switch or for the level.
            const bool on = common::GlobalConstants::getInstance().IS_OPEN_KILLINGGAME;
            if (!config::beastFightIconAllowed(on, c.level)) return c.hold();
            c.timed("killinggame", "困兽斗", Shown::Any,
                    [](Value& rec) { rec.set("icon_res", Value("killinggame")); });
        };
        t[101] = [](Run c) {
            if (c.level < 19) return c.hold();
            c.timed("101", "送神器", Shown::One);
            // The state is passed on for every status, while the time is set only at status 1,
            // with 0 when argument 1 is missing.
            call("ChongzhiModel.setWeaponState", {Value(c.status())});
            if (c.status() == 1)
                call("ChongzhiModel.setWeaponTime", {Value(c.r.arg(1).value_or(0))});
        };
        t[103] = [](Run c) {
            // The same gate as rule 13: opening waits for level 10, closing is let through at any
            // level.
            if (c.status() > 0 && c.level < 10) return c.hold();
            c.icon("103", "累充", Shown::One, [](Value& rec) {
                rec.set("effect", Value(true));
                return true;
            });
        };
        t[106] = [](Run c) {
            c.icon("invest_sec", "投资", Shown::One);
            if (c.status() == 1) call("InvestCtrl.sender16500");
        };
        // A known id without any effect. It counts in ruleCount, but running it changes nothing.
        t[107] = [](Run) {};
        t[108] = [](Run c) {
            // With this global set the rule stops before everything else, so both the VIP state
            // and the icon stay as they were, on closing too.
            if (globalSet("IS_DISABLE_SUPERVIP")) return;
            VipCtrl::getInstance().setSuperVip(c.status() > 0);
            c.icon("super_vip", "超级VIP", Shown::Any);
        };
        t[109] = [](Run c) { c.icon("action_lottery", nullptr, Shown::Any); };
        t[110] = [](Run c) {
            c.icon("jieyi", "结义", Shown::Any, [](Value& rec) {
                rec.set("text", Value("结拜中"));
                return true;
            });
        };
        // Two goal activities with the same gate and look; they differ in icon name and in the
        // model function that is told the state.
        for (const auto& [id, name, link] :
             {std::tuple{111, "shisitianmubiao", "GoalModel.isOpenShisitian"},
              std::tuple{112, "qitianmubiao", "GoalModel.isOpenQitian"}}) {
            gated(t, id, fixed(32), [name = std::string(name), link = link](Run c) {
                c.icon(name, nullptr, Shown::Any, [&](Value& rec) {
                    rec.set("icon_res", Value(name));
                    rec.set("effect", Value(true));
                    return true;
                });
                // Called for closing records too, so the model is told of the end as well as of
                // the start.
                call(link, {Value(c.status() != 0)});
            });
        }
        t[113] = [](Run c) { eventGroup(c, kRecruit, "recruit", "老玩家回归"); };
        t[115] = [](Run c) {
            // On closing, the panel is shut first, and the icon is removed right after by the step
            // below.
            if (c.status() == 0) events().closeDiscountPanel();
            const bool shown = c.timed("action_discount", "限时返利", Shown::Any,
                                       [](Value& rec) { rec.set("particle", Value(true)); });
            if (!shown) return;
            auto& stack = common::CommonBackground::view_tag_list();
            // The tag list must hold this entry once. The activity can be shown again by a later
            // record, so the list is searched before the push.
            const bool held = std::any_of(stack.begin(), stack.end(), [](const auto& e) {
                return e.tag_id == "action_discount";
            });
            if (!held) stack.push_back({"action_discount", {}, {}, {}, {}, {}});
        };
        t[116] = [](Run c) {
            c.icon("gradebreak", "等级突破", Shown::One);
            // Only at status 1, when the icon has just been handled, so that the particle finds
            // its item.
            if (c.status() == 1) c.redDot("gradebreak");
        };
        t[117] = [](Run c) {
            c.icon("skypresent", "天降豪礼", Shown::One);
            if (c.status() == 1) events().sender16603(1015);
        };
        t[118] = [](Run c) {
            // Held when the role is too low or the limit is unknown; the join dialog below is then
            // not told of the status either.
            if (below(c.level, config::guildDungeonLevelLimit())) return c.hold();
            c.timed("guild_dungeon", "帮会副本", Shown::Any);
            call("GangDungCtrl.showJoinDialog", {Value(c.status())});
        };
        t[119] = [](Run c) {
            // Works the other way round from rule 108: here the global must be set for the rule to
            // do anything, removal included.
            if (!globalSet("GAMEFORUM")) return;
            c.icon("gameforum", "游戏社区", Shown::Any);
        };
        t[120] = [](Run c) {
            const bool shown = c.icon("weddinglead", nullptr, Shown::Any, [](Value& rec) {
                rec.set("particle", Value(true));
                const Value res = call("WeddingCtrl.getWeddingIconRes");
                // The feature may name its own picture. A result that is no text, or an empty one,
                // leaves the field out.
                if (res.isText() && !res.textRef().empty()) rec.set("icon_res", res);
                return true;
            });
            if (shown) call("WeddingCtrl.initMarryLead");
        };
        t[121] = [](Run c) { c.timed("flyUp_gift", "飞升返利礼包", Shown::Any); };
        t[123] = [](Run c) {
            c.icon("first_charge", "首充壕礼", Shown::Any, [](Value& rec) {
                rec.set("effect", Value(true));
                return true;
            });
        };
        t[124] = [](Run c) {
            if (below(c.level, designLevel("MysteryShopConst", "open_lev"))) return c.hold();
            c.timed("travel_shop", "三界游商", Shown::Any, [&](Value& rec) {
                // The effect marks status 1 alone, while ext_val hands every showing status on to
                // the icon.
                if (c.status() == 1) rec.set("effect", Value(true));
                rec.set("ext_val", Value(c.status()));
            });
            // Depends on the status and not on the icon, so the request goes out even when
            // argument 1 is missing and the icon was refused.
            if (c.status() == 1) events().sender12857();
        };
        t[125] = [](Run c) { c.timed("fatestone_gift", "限时豪礼", Shown::Any); };
        t[126] = [](Run c) {
            c.timed("partner_coming", "诗仙降临", Shown::Any);
            call("ActionData.setPartnerComingType", {Value(1)});
        };
        return t;
    }();
    return table;
}

}  // namespace

// The number of distinct ids in the table. The first call of this or of applyRule builds it.
size_t ActivityCtrl::ruleCount() {
    return rules().size();
}

void ActivityCtrl::applyRule(const ActivityState& record) {
    const auto it = rules().find(record.id);
    // An id without a rule is ignored and logs nothing.
    if (it == rules().end()) return;
    // Read afresh for each record, so a held one that is run again meets the new level. A missing
    // level reads as 0, which leaves the record held by rules with a positive level limit.
    const int64_t level = common::GameData::getInstance().getRoleVo()["lev"].toInt(0);
    // The run object is a temporary that ends with this call; a rule must copy out whatever it
    // needs afterwards.
    it->second(ActivityRuleRun{*this, record, level});
}

}  // namespace game
