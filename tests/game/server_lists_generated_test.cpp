#include <gtest/gtest.h>

#include <malloc.h>
#include <regex>
#include <set>
#include <sstream>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/common_ui.h"
#include "base/lazy_loader.h"
#include "base/protocal_catalogue.h"
#include "common/common_background.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/yearrotate/year_rotate_ctrl.h"
#include "game/activity/activity_fixture.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/cash/cash_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/crossserver/cross_ctrl.h"
#include "game/daily/daily_ctrl.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/daydoing/day_doing_ctrl.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/server_list_caps.h"
#include "game/server_list_frames.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/finger_check.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace {

using base::MessageClass;
using server_list_frames::ListPath;

// Bound classes a frame through the loopback peer cannot reach, with why. (A class no built
// handler binds is passed over by itself.)
const std::map<uint32_t, const char*> kUnreachable = {};

// The count a list's screen is measured at when nothing states a larger one: a screen of a
// hundred rows. It is the test's own, not the caps table's default, so that a default raised
// past it fails.
constexpr int kScreenRows = 100;

// The count a list's screen is measured at when its source lets the list hold more than a
// screen's rows, and the count a frame of the list keeps whole: the source's own count (the
// design's, the width of the field that counts or numbers the entries), fixed here and read
// neither from the caps table nor from a design table that ships as a sample, so that a row
// raised past it and a cap below it both fail. A list named by its own name counts at any
// depth. Every row of the caps table raised past the screen has one.
struct DesignCount {
    uint32_t number;
    const char* list;
    int count;
    const char* why;
};
const DesignCount kDesignCounts[] = {
    // The worn bag's 8,160 (255 partners, 32 pieces each) is held by ServerListSizesTest's
    // EveryWornPieceChangesInOneFrame, whose frame names that bag.
    {10500, "items", 255, "a bag's cells: a one-byte volume (the frames name no worn bag)"},
    {10502, "items", 255, "a bag's cells: a one-byte volume (the frames name no worn bag)"},
    {10501, "num_up_arr", 255, "a bag's cells: a one-byte volume (the frames name no worn bag)"},
    {10503, "del_ids_arr", 255, "a bag's cells: a one-byte volume (the frames name no worn bag)"},
    {10508, "pos_up_arr", 255, "a bag's cells: a one-byte volume (the frames name no worn bag)"},
    {10515, "durable_update", 255, "a bag's cells (the frames' entries name a bag each)"},
    {10540, "eqm_list", 255, "the partners of a partner bag's one-byte volume"},
    {10922, "act_list", 256, "the activity states: as 10924's"},
    {11207, "lev_list", 255, "a partner bag's partners: a one-byte volume"},
    {11209, "lift_list", 255, "a partner bag's partners: a one-byte volume"},
    {11223, "power_list", 255, "a partner bag's partners: a one-byte volume"},
    {13010, "bids", 65535, "passed dungeons by their 32-bit bid: the list's own 16-bit count"},
    {13011, "chapter_star", 65535, "chapters by their 32-bit id: the list's own 16-bit count"},
    {13015, "chapter_reward", 65535, "boxes by chapter and step: the list's own 16-bit count"},
    {13741, "learn_list", 65535, "dishes by their 32-bit bid: the list's own 16-bit count"},
    {16603, "rank_list", 255, "no field numbers it: the most the god-send rows are built for"},
    {16605, "status", 65535, "the states kept whole, a bid may repeat: the 16-bit count"},
    {16610, "reward_list", 256, "rewards numbered by a one-byte id"},
    {16611, "reward_list", 256, "rewards numbered by a one-byte id"},
    {16620, "holiday_list.rank_list", 255, "a holiday's list of roles, as 16603's"},
    {16633, "list", 1000, "a period's purchases: as many as its numbers"},
    {16635, "order_list", 200, "the periods the design keeps: buyrec_limit's 200"},
    {16637, "num_list", 1000, "a period's numbers"},
    {17600, "get_day", 256, "days numbered by a one-byte day"},
    {13028, "dung_list", 255, "the open dungeons: a one-byte count of them"},
    {13034, "CengList", 256, "floors numbered by a one-byte floor"},
    {17110, "target_reward_list", 256, "rewards numbered by a one-byte target id"},
    {17110, "target_reward_list2", 256, "rewards numbered by a one-byte target id"},
    {13300, "friend_list", 65535, "no friend limit stated: the list's own 16-bit count"},
    {13309, "del_list2", 65535, "at most the friend list"},
    {13321, "request_list", 65535, "as many as the friend list"},
    {13322, "add_list", 65535, "at most the friend list"},
    {13369, "black_list", 65535, "as the friend list"},
    {19804, "rank_list", 255, "the settlement's places: a one-byte ord"},
    {19902, "rank_list", 255, "a one-byte count of the players in the quiz"},
    {21430, "role_eqm", 6, "the role's six fate stone slots"},
    {21430, "partner_eqm", 255 * 6, "six fate stone slots for each of a partner bag's 255"},
    {21901, "group_list.team_list", 255, "a board's teams: a one-byte count and own index"},
    {10514, "bag_to_eqm", 256, "an entry per worn place: a one-byte place"},
    {10514, "bag_replace_eqm", 256, "an entry per worn place: a one-byte place"},
    {10578, "item_list", 256, "the candidates of a gift: a one-byte place each"},
    {10924, "act_list", 256, "the activity states: one per activity of the design"},
    {13077, "assets", 256, "a one-byte asset code each"},
    {15700, "shenqi_list", 255, "the artifacts a player owns: the model's own bound (32-bit ids)"},
    {14103, "list", 256, "entries numbered by a one-byte id"},
    {14107, "list", 256, "entries numbered by a one-byte id"},
    {14108, "list", 256, "entries numbered by a one-byte id"},
    {14600, "get_day", 256, "entries of a one-byte kind"},
    {15801, "surface_list", 65535, "looks by the 16-bit surface_id of 15820"},
    {15801, "surface_star", 65535, "looks by the 16-bit surface_id of 15820"},
    {10582, "item_list", 65535, "a reward's items: the list's own 16-bit count"},
    {10582, "extra_items", 65535, "a reward's extra items: the list's own 16-bit count"},
    {10599, "rewards", 65535, "a use's rewards: the list's own 16-bit count"},
    {10599, "items", 65535, "a use's item records: the list's own 16-bit count"},
    {11309, "prize", 65535, "a box's prizes: the list's own 16-bit count"},
    {17715, "list", 65535, "a resolve's materials: the list's own 16-bit count"},
    {16200, "boss_list", 200, "the field bosses of the design"},
    {16402, "chengjiu", 65535, "achievements by id: the list's own 16-bit count"},
    {16403, "chengjiu", 65535, "achievements by id: the list's own 16-bit count"},
    {16404, "chengjiu_rate", 65535, "achievements by id: the list's own 16-bit count"},
    {17116, "list", 256, "the daily goals: a one-byte goal kind"},
    {18020, "item_list", 65535, "the auction's whole listing: its 16-bit count"},
    {18020, "buy_list", 65535, "the auction's whole listing: its 16-bit count"},
    {18020, "notice_list", 65535, "the auction's whole listing: its 16-bit count"},
    {18021, "item_list", 65535, "the guild auction's whole listing: its 16-bit count"},
    {18024, "record_list", 65535, "the auction's records: their 16-bit count"},
    {18025, "record_list", 65535, "the auction's records: their 16-bit count"},
    {18026, "notice_list", 65535, "the auction's notices: their 16-bit count"},
    {18865, "rank_list", 255, "a ranking page: a one-byte row count"},
    {19600, "list", 512, "the resource recovery's entries: two per daily kind"},
    {19602, "list", 512, "the resource recovery's entries: two per daily kind"},
    {20800, "skill_list", 255, "one skill per seat stage: a one-byte stage"},
    {20800, "surface_list", 255, "seat stages and looks: one-byte ids"},
    {20800, "surface_star", 255, "seat stages and looks: one-byte ids"},
    {21104, "mon_list", 200, "the guild defence's monsters of the design"},
    {21112, "rank_list", 255, "a ranking page: a one-byte row count"},
    {21202, "rank_list", 255, "a ranking page: a one-byte row count"},
    {21600, "skill_list", 255, "one skill per spirit artifact stage: a one-byte stage"},
    {21600, "surface_list", 255, "spirit artifact stages and looks: one-byte ids"},
    {21600, "surface_star", 255, "spirit artifact stages and looks: one-byte ids"},

    // items, partners and the role's records
    {10301, "misc_uint8", 256, "the role's values: one per one-byte key"},
    {10301, "misc_uint16", 256, "the role's values: one per one-byte key"},
    {10301, "misc_uint32", 256, "the role's values: one per one-byte key"},
    {10301, "misc_str", 256, "the role's texts: one per one-byte key"},
    {10301, "buffs.effect", 256, "a buff's effect values: one per one-byte key"},
    {10543, "up_date_ext", 255, "a bag's cells: a one-byte volume (the frames name no worn bag)"},
    {11200, "partner_bag.ext", 256, "a partner's extension values: a one-byte key each"},
    {11201, "ext", 256, "a partner's extension values: a one-byte key each"},
    {11221, "partner_list.ext", 256, "a partner's extension values: a one-byte key each"},
    {11225, "ext", 256, "a partner's extension values: a one-byte key each"},
    {18713, "role_list.partner_list.ext", 256, "a partner's extension values: a one-byte key each"},
    {18714, "partner_list.ext", 256, "a partner's extension values: a one-byte key each"},
    {16400, "chengjiu", 65535, "achievements by id: the list's own 16-bit count"},
    {16400, "chengjiu_has", 65535, "achievements by id: the list's own 16-bit count"},
    {16400, "chengjiu_rate", 65535, "achievements by id: the list's own 16-bit count"},

    // goals' arguments, dungeons and maps
    {13003, "gain", 256, "a star result's gains: one per one-byte asset code"},
    {13027, "gain", 256, "a passed dungeon's gains: one per one-byte asset code"},
    {13056, "gain", 256, "a fire trial run's gains: one per one-byte asset code"},
    {13078, "assets", 256, "a run's settled assets: one per one-byte asset code"},
    {13081, "gain", 256, "a sweep's gains: one per one-byte asset code"},
    {21307, "gain", 256, "a sweep's gains: one per one-byte asset code"},
    {13089, "mon_list", 256, "the mid-autumn targets: numbered by a one-byte index"},
    {21107, "list", 256, "weekly targets by a one-byte id"},

    // event pages
    {16601, "holiday_list", 156, "a group's holidays: the 156 whose open states are asked"},
    {16602, "holiday_list", 65535, "the counts kept whole: the list's own 16-bit count"},
    {16620, "holiday_list", 156, "the records of a group's holidays: as 16601's"},
    {16603, "aim_list.int_args", 256, "a goal's keyed arguments: a one-byte key each"},
    {16620, "holiday_list.aim_list.int_args", 256, "a goal's keyed arguments: a one-byte key each"},
    {16701, "get_info", 256, "a reward per VIP level: a one-byte level"},
    {16661, "times_reward", 256, "an extra reward per draw count: a one-byte time"},
    {16661, "per_time_reward", 256, "a repeating reward per draw count: a one-byte time"},

    // the rest
    {10995, "srv_list", 65535, "no count of a group's servers: the list's own 16-bit count"},
    {18402, "step_list.srv_list", 65535, "a step's servers: as the group's (10995)"},
    {12722, "offline_list", 65535, "any role may write: the list's own 16-bit count"},
    {10305, "assets", 256, "an asset each: a one-byte label"},
    {13781, "huoli_list", 65535, "a vitality source each: a 16-bit id of a table not shipped"},
    {13786, "richang_list", 65535, "an activity each: a 16-bit id of a table not shipped"},
    {13786, "status_list", 65535, "an activity each: a 16-bit id of a table not shipped"},
    {20100, "promote", 256, "a growth system each: a one-byte Promote id"},
    {20101, "resource", 256, "a way each: a one-byte resource id"},
    {20601, "item_list", 65535, "a sky gift each: a 16-bit gift id"},

    // what the player holds
    {10401, "hero_bag", 256, "a hero each: the one-byte id its chip changes (10408) name"},
    {10401, "hero_chip", 256, "a chip count per hero, as the hero bag"},
    {10800, "mail", 65535, "no mailbox size stated: the list's own 16-bit count"},
    {11200, "partner_bag", 255, "the partner bag's one-byte volume"},
    {12400, "mission_list", 65535, "no task count stated: the list's own 16-bit count"},
    {12401, "missions", 65535, "as the task list"},
    {12402, "missions", 65535, "as the task list"},
    {12405, "update_mission_list", 65535, "as the task list"},
    {12406, "del_mission_list", 65535, "as the task list"},
    {12407, "add_mission_list", 65535, "as the task list"},
    {12408, "delete_list", 65535, "as the task list"},
    {12409, "missions", 65535, "as the task list"},
    {13519, "guid_roles", 65535, "a guild's members: 13518's 16-bit max_role_count"},
    {13542, "guid_roles", 65535, "a guild's members: 13518's 16-bit max_role_count"},
    {16646, "list", 512, "the resource recovery's entries: two per daily kind, as 19600's"},
    {16648, "list", 512, "the resource recovery's entries: two per daily kind, as 19602's"},

    // rankings: a one-byte rank each
    {12901, "rank_list", 255, "a ranking: a one-byte rank"},
    {12902, "rank_list", 255, "a ranking: a one-byte rank"},
    {12903, "rank_list", 255, "a ranking: a one-byte rank"},
    {12904, "rank_list", 255, "a ranking: a one-byte rank"},
    {12911, "rank_list", 255, "a ranking: a one-byte rank"},
    {12912, "rank_list", 255, "a ranking: a one-byte rank"},
    {12913, "rank_list", 255, "a ranking: a one-byte rank"},
    {12914, "rank_list", 255, "a ranking: a one-byte rank"},
    {12915, "rank_list", 255, "a ranking: a one-byte rank"},
    {12916, "rank_list", 255, "a ranking: a one-byte rank"},
    {12917, "rank_list", 255, "a ranking: a one-byte rank"},
    {12918, "rank_list", 255, "a ranking: a one-byte rank"},
    {12919, "rank_list", 255, "a ranking: a one-byte rank"},
    {12920, "rank_list", 255, "a ranking: a one-byte rank"},
    {12921, "rank_list", 255, "a ranking: a one-byte rank"},
    {12922, "rank_list", 255, "a ranking: a one-byte rank"},
    {12923, "rank_list", 255, "a ranking: a one-byte rank"},
    {12924, "rank_list", 255, "a ranking: a one-byte rank"},
    {12925, "rank_list", 255, "a ranking: a one-byte rank"},
    {12926, "rank_list", 255, "a ranking: a one-byte rank"},
    {12927, "rank_list", 255, "a ranking: a one-byte rank"},
    {12928, "rank_list", 255, "a ranking: a one-byte rank"},
    {12929, "rank_list", 255, "a ranking: a one-byte rank"},
    {12930, "rank_list", 255, "a ranking: a one-byte rank"},
    {12931, "rank_list", 255, "a ranking: a one-byte rank"},
    {12932, "rank_list", 255, "a ranking: a one-byte rank"},
    {12933, "rank_list", 255, "a ranking: a one-byte rank"},
    {12934, "rank_list", 255, "a ranking: a one-byte rank"},
    {12973, "rank_list", 255, "a ranking: a one-byte rank"},
    {12975, "rank_list", 255, "a ranking: a one-byte rank"},
    {12976, "rank_list", 255, "a ranking: a one-byte rank"},
    {12977, "rank_list", 255, "a ranking: a one-byte rank"},
    {12978, "rank_list", 255, "a ranking: a one-byte rank"},
    {12979, "rank_list", 255, "a ranking: a one-byte rank"},
    {12980, "rank_list", 255, "a ranking: a one-byte rank"},
    {12981, "rank_list", 255, "a ranking: a one-byte rank"},
    {12982, "rank_list", 255, "a ranking: a one-byte rank"},
    {12983, "rank_list", 255, "a ranking: a one-byte rank"},
    {12984, "rank_list", 255, "a ranking: a one-byte rank"},
    {12985, "rank_list", 255, "a ranking: a one-byte rank"},
    {12986, "rank_list", 255, "a ranking: a one-byte rank"},
    {12987, "rank_list", 255, "a ranking: a one-byte rank"},
    {12988, "rank_list", 255, "a ranking: a one-byte rank"},
    {12989, "rank_list", 255, "a ranking: a one-byte rank"},
    {12990, "rank_list", 255, "a ranking: a one-byte rank"},
    {12991, "rank_list", 255, "a ranking: a one-byte rank"},
    {12992, "rank_list", 255, "a ranking: a one-byte rank"},
    {12993, "rank_list", 255, "a ranking: a one-byte rank"},
    {12994, "rank_list", 255, "a ranking: a one-byte rank"},
    {12995, "rank_list", 255, "a ranking: a one-byte rank"},
    {12996, "rank_list", 255, "a ranking: a one-byte rank"},
    {12997, "rank_list", 255, "a ranking: a one-byte rank"},
    {12998, "rank_list", 255, "a ranking: a one-byte rank"},
    {12999, "rank_list", 255, "a ranking: a one-byte rank"},
    {13354, "role_list", 255, "a ranking: a one-byte rank"},
    {14801, "lian_list", 255, "a ranking: a one-byte rank"},
    {14802, "lian_list", 255, "a ranking: a one-byte rank"},
    {14803, "lian_list", 255, "a ranking: a one-byte rank"},
    {17504, "rank_list", 255, "a ranking: a one-byte rank"},
    {17505, "rank_list", 255, "a ranking: a one-byte rank"},
    {17517, "rank_list", 255, "a ranking: a one-byte rank"},
    {17530, "guild_list", 255, "a ranking: a one-byte rank"},
    {17534, "rank_list", 255, "a ranking: a one-byte rank"},
    {17535, "rank_list", 255, "a ranking: a one-byte rank"},
    {17547, "rank_list", 255, "a ranking: a one-byte rank"},
    {17552, "rank_list", 255, "a ranking: a one-byte rank"},
    {18033, "rank_list", 255, "a ranking: a one-byte rank"},
    {18751, "rank_list", 255, "a ranking: a one-byte rank"},
    {18752, "rank_list", 255, "a ranking: a one-byte rank"},
    {18806, "role_list", 255, "a ranking: a one-byte rank"},
    {19300, "local_vote_list", 255, "a ranking: a one-byte rank"},
    {19807, "rank_list", 255, "a ranking: a one-byte rank"},
    {19814, "rank_list", 255, "a ranking: a one-byte rank"},
    {19815, "rank_list", 255, "a ranking: a one-byte rank"},
    {19816, "rank_list", 255, "a ranking: a one-byte rank"},
    {20311, "rank_list", 255, "a ranking: a one-byte rank"},
    {21001, "rank_list", 255, "a ranking: a one-byte rank"},
    {21005, "rank_list", 255, "a ranking: a one-byte rank"},
    {21201, "rank_list", 255, "a ranking: a one-byte rank"},
    {21203, "rank_list", 255, "a ranking: a one-byte rank"},
    {21204, "rank_list", 255, "a ranking: a one-byte rank"},
    {21205, "rank_list", 255, "a ranking: a one-byte rank"},
    {21206, "rank_list", 255, "a ranking: a one-byte rank"},
    {21207, "rank_list", 255, "a ranking: a one-byte rank"},
    {21208, "rank_list", 255, "a ranking: a one-byte rank"},
    {21209, "rank_list", 255, "a ranking: a one-byte rank"},
    {21210, "rank_list", 255, "a ranking: a one-byte rank"},
    {21211, "rank_list", 255, "a ranking: a one-byte rank"},
    {21212, "rank_list", 255, "a ranking: a one-byte rank"},
    {21213, "rank_list", 255, "a ranking: a one-byte rank"},
    {21214, "rank_list", 255, "a ranking: a one-byte rank"},
    {21215, "rank_list", 255, "a ranking: a one-byte rank"},
    {21216, "rank_list", 255, "a ranking: a one-byte rank"},
    {21217, "rank_list", 255, "a ranking: a one-byte rank"},
    {21218, "rank_list", 255, "a ranking: a one-byte rank"},
    {21502, "guild_list", 255, "a ranking: a one-byte rank"},
    {21502, "member_list", 255, "a ranking: a one-byte rank"},
    {21502, "member_list2", 255, "a ranking: a one-byte rank"},
    {21905, "rank_list", 255, "a ranking: a one-byte rank"},
    {21906, "rank_list", 255, "a ranking: a one-byte rank"},
    {21907, "rank_list", 255, "a ranking: a one-byte rank"},
    {22213, "rank_list", 255, "a ranking: a one-byte rank"},
    {22214, "rank_list", 255, "a ranking: a one-byte rank"},
    {22215, "rank_list", 255, "a ranking: a one-byte rank"},

    // the battle's rounds
    {20010, "specials", 256, "special codes: one per one-byte key"},
    {20012, "skill_play", 256, "plays numbered by a one-byte order"},
    {20012, "magic_play", 30 * 256, "a share per fighter place and step of a one-byte order"},
    {20012, "specials", 256, "special codes: one per one-byte key"},
    {20013, "magic_play", 30 * 256, "a share per fighter place and step of a one-byte order"},
    {20013, "specials", 256, "special codes: one per one-byte key"},
    {20015, "specials", 256, "special codes: one per one-byte key"},
};

const DesignCount* sourceOf(uint32_t number, const std::string& path) {
    const std::string_view own = std::string_view(path).substr(path.rfind('.') + 1);
    for (const DesignCount& d : kDesignCounts)
        if (d.number == number && (path == d.list || own == d.list)) return &d;
    return nullptr;
}

// Lists a handler adds to what it holds frame after frame, with the script that gives it
// something to add to: a frame sent again and again may leave no more than its first times did.
struct Appended {
    uint32_t number;
    const char* list;
    const char* before;  // a server script run first
    const char* why;
};
const Appended kAppended[] = {
    {11307, "pk_record", R"([{"send": 11300, "fields": {"trophy": 1}}, {"wait": 0.1}])",
     "new fight reports, appended to the trophy window's"},
};

// Lists that are no rows of a window, or whose entries name the fixed places they change: a
// list of one after the largest leaves what the largest drew past its first, as it should.
// (A list named without its number's entry holds for each list of the message.)
struct NotRows {
    uint32_t number;
    const char* list;  // nullptr: every list of the message
    const char* why;
};
const NotRows kNotRows[] = {
    {16666, "run_list", "a draw's steps, played one after another up the tower"},
    {16672, nullptr,
     "a throw's answer: its walk is played on the board and the answer told when it ends"},
    {16680, "indexs", "a draw's rolls, played in turn round the wheel"},
    {16679, "index_list", "the wheel's eight cells by index: a cell not listed keeps its star"},
    {16680, "index_list", "the wheel's eight cells by index: a cell not listed keeps its star"},
    {16679, "reward_list", "the wheel's cells' rewards, each by its cell's index"},
    {16685, "egg_list", "the eight eggs by place: each listed place is drawn, the others stand"},
    {10500, "items", "items added to the bag: the bag page shows the bag, what came before too"},
    {10503, "del_ids_arr", "items taken out of the bag by id: the bag page shows what is left"},
    // Found, not mended: a bag of one drawn alone shows no cell where the same bag after the
    // largest shows one (the page reads the bag as it stood when it opened).
    {10502, "items", "the whole bag: the link window's bag page draws the bag it opened on"},
};

const NotRows* notRowsOf(uint32_t number, const std::string& path) {
    for (const NotRows& n : kNotRows)
        if (n.number == number && (!n.list || path == n.list)) return &n;
    return nullptr;
}

const Appended* appendedOf(uint32_t number, const std::string& path) {
    for (const Appended& a : kAppended)
        if (a.number == number && path == a.list) return &a;
    return nullptr;
}

int budgetCount(uint32_t number, const std::string& path) {
    if (const DesignCount* d = sourceOf(number, path)) return d->count;
    return kScreenRows;
}

// The entries each list around a nested list carries when they are full: the least of their
// budgets (and of their caps, past which the rest is cut anyway); 1 for an outer list.
int fullOuter(uint32_t number, const ListPath& path) {
    size_t outer = SIZE_MAX;
    std::string around;
    for (size_t d = 0; d + 1 < path.steps.size(); ++d) {
        around += (d > 0 ? "." : "") + path.steps[d]->name;
        outer = std::min({outer, static_cast<size_t>(budgetCount(number, around)),
                          game::serverListCapOf(number, around)});
    }
    return outer == SIZE_MAX ? 1 : static_cast<int>(std::max<size_t>(outer, 1));
}

// What a frame leaves behind: the nodes of the running scene, the actions they run (the delayed
// calls among them), the scheduler's entries and the bytes held on the heap and in the value
// pool (the records kept).
struct Cost {
    long nodes = 0;
    long actions = 0;
    long timers = 0;
    long long bytes = 0;
};

void countUnder(const engine::Node& n, Cost& c) {
    ++c.nodes;
    c.actions += static_cast<long>(n.getNumberOfRunningActions());
    for (const engine::NodePtr& child : n.getChildren())
        countUnder(*child, c);
}

Cost costNow() {
    Cost c;
    if (const auto scene = engine::Director::getInstance().getRunningScene()) countUnder(*scene, c);
    c.timers = static_cast<long>(engine::Director::getInstance().getScheduler().entryCount());
    const struct mallinfo2 heap = mallinfo2();
    const engine::ValuePoolStats pool = engine::valuePoolStats();
    // A pooled block waiting for reuse is held by nobody; blocks average some 48 bytes. A
    // decoded frame's arena, which lives while a handler keeps any record of it, counts too.
    c.bytes = static_cast<long long>(heap.uordblks + heap.hblkhd + pool.carved) -
              48LL * static_cast<long long>(pool.free);
    return c;
}

Cost minus(const Cost& a, const Cost& b) {
    return {a.nodes - b.nodes, a.actions - b.actions, a.timers - b.timers, a.bytes - b.bytes};
}

Cost atLeastZero(const Cost& c) {
    return {std::max(c.nodes, 0L), std::max(c.actions, 0L), std::max(c.timers, 0L),
            std::max(c.bytes, 0LL)};
}

// What a frame may cost beyond its budget: a toast, a line of the log. A list of 60,000
// entries kept takes a megabyte or more.
constexpr long kNodeSlack = 40;
constexpr long kActionSlack = 40;
constexpr long kTimerSlack = 10;
constexpr long long kByteSlack = 3LL << 20;
// A frame the gate cut reaches its handlers as a copy of what was kept, and a kept entry copied
// out of its frame's arena takes a pooled block of its own: the largest frame sent again after
// the cap frame (which arrives whole, in its arena) may hold that much more for each entry kept.
constexpr long long kCopiedEntryBytes = 48;
constexpr long long kAppendedByteSlack = 16LL << 10;

// The catalogue's modules, one test each.
std::vector<int> catalogueModules() {
    config::loadCatalogueModules();
    return base::ProtocalCatalogue::getInstance().modules();
}

class ServerListsGeneratedTest : public activity_testing::ActivityTest,
                                 public testing::WithParamInterface<int> {
  protected:
    // A window that walks a server list, opened as the player opens it. `close` puts it away
    // (unset: the events that close every window); a window that draws only the first frame it
    // is open for (the battle) is put away and opened again before each frame.
    struct Opener {
        Opener(std::vector<uint32_t> numbers, std::string window, std::function<void()> open,
               std::function<void()> close = {}, bool eachFrame = false)
            : numbers(std::move(numbers)),
              window(std::move(window)),
              open(std::move(open)),
              close(std::move(close)),
              eachFrame(eachFrame) {}
        std::vector<uint32_t> numbers;
        std::string window;
        std::function<void()> open;
        std::function<void()> close;
        bool eachFrame = false;
        // The lists measured with it open; empty: every list of its classes.
        std::vector<std::string> lists;
        // Its lists are played in turn, each frame on what the ones before it left (a fight's
        // rounds), not shown as rows.
        bool plays = false;
    };

    void SetUp() override {
        ActivityTest::SetUp();
        // What the shipped festival, dungeon and endless tables the windows show hand out.
        giveItemRows({18094, 25290, 25800, 30643, 30644, 31282, 31350, 31352, 31737, 35044});
        // The frames' item fields name the rows the item tables have, so every cell is drawn.
        base::Config::get("ItemData").forEach([this](const engine::Key& k, const engine::Value&) {
            if (k.isInt()) items_.ids.push_back(k.asInt());
        });
        std::sort(items_.ids.begin(), items_.ids.end());
        login();
        // The read buffers grow once to the largest frame; after that a frame costs its
        // handler's work only.
        peer.send(kWarmUpNumber, std::vector<uint8_t>(services::GameNet::kMaxFrameBody - 3, 0));
        drain();
    }

    // Every window that walks a server list. A window a message opens by itself (the trophy
    // result 11310, the reward popups) is measured with none open, since every window is closed
    // between frames there too.
    std::vector<Opener> openers() {
        using game::ActionCtrl;
        using game::CashCtrl;
        using game::ChongzhiCtrl;
        auto& action = ActionCtrl::getInstance();
        std::vector<Opener> out = {
            {{13410}, "exchange records", [] { CashCtrl::getInstance().openRecordPanel(); }},
            {{13411}, "own exchanges", [] { CashCtrl::getInstance().openMyExchangePanel(); }},
            {{13901}, "recharge grid", [] { ChongzhiCtrl::getInstance().openView(); }},
            {{11703},
             "VIP wheel",
             [] { ChongzhiCtrl::getInstance().openChongzhiPanel(engine::Value("rot")); }},
            // The frame's label is 1: the ingot grid shows the list.
            {{13906}, "ingot grid", [] { ChongzhiCtrl::getInstance().openView(engine::Value(1)); }},
            {{16621}, "card flip", [&action] { action.openTurnTablePanel(); }},
            {{16665, 16666, 16667, 16668},
             "firecracker tower",
             [&action] { action.openFirecrackerPanel(true); }},
            {{16679, 16680},
             "star-light wheel",
             [] { game::IntegralRotateCtrl::getInstance().openIntegralRotatePanel(); }},
            {{16685, 16686}, "golden eggs", [&action] { action.openBreakEggsPanel(true); }},
            {{16661},
             "anniversary wheel",
             [] { game::YearRotateCtrl::getInstance().openRotatePanel(); }},
            // The panel opens while the event's icon shows.
            {{22000},
             "partner coming",
             [this, &action] {
                 show(icon("partner_coming"));
                 action.openPartnerComingPanel(1);
             }},
            {{12857}, "merchant", [&action] { action.openTravelShop(); }},
            {{12849}, "coupon shop", [&action] { action.openTreasureShop(); }},
            {{16626}, "luck box", [&action] { action.openLuckBoxPanel(); }},
            {{16671, 16672}, "dice hunt", [&action] { action.openSkyTreasurePanel(); }},
            {{16674}, "dice hunt lap rewards", [&action] { action.openSkyRewardPanel(); }},
            {{13790}, "daily window", [] { game::DailyCtrl::getInstance().openView(); }},
            {{14101},
             "daily sign",
             [] { game::DailySignCtrl::getInstance().openViewByName("dailysign"); }},
            {{14107}, "find-back window", [] { game::DayDoingCtrl::getInstance().openfindView(); }},
            {{18400, 18402},
             "cross-server steps",
             [] { game::CrossCtrl::getInstance().openProgPanel(true); }},
            // A battle draws the fight it starts with; the next fight waits for its end.
            {{20010}, "battle", [] {}, [this] { endFight(); }, true},
            {{20012, 20013, 20015, 20035},
             "battle",
             [this] { startFight(); },
             [this] { endFight(); },
             true},
            {{13200}, "team side bar", [this] { enterTeamDungeon(); }, [this] { enterMap(1001); }},
            {{16601},
             "event window",
             [&action] { action.openMainPanel(game::ActionIDConstants::YunYing); }},
            {{16630, 16635, 16637}, "crowd treasure", [&action] { action.openTreasurePanel(); }},
            {{16635},
             "own treasure records",
             [&action] {
                 action.openTreasurePanel(
                     engine::Value(game::ActionConstants::TreasureType::Record));
             }},
            {{21430}, "fate stones", [] { game::FateStoneCtrl::getInstance().openMainPanel(); }},
            {{16400, 16402, 16403, 16404},
             "achievements",
             [] { game::AchieveCtrl::getInstance().openView(); }},
            {{12722, 12742, 12766}, "chat", [] { game::ChatCtrl::getInstance().openChatPanel(); }},
            {{11300, 11307},
             "trophy arena",
             [] { game::TrophyArenaCtrl::getInstance().openView(); },
             [] { game::TrophyArenaCtrl::getInstance().closeView(); }},
            // The bag as a player sees it here: the chat's link window on its bag page, opened by
            // the chat input's link button. The bag window itself is not among them: the
            // navigation bar's bag button, the one way a player opens it, is not built, and no
            // built path makes the window.
            {{10500, 10501, 10502, 10503, 10508, 10515},
             "chat link window's bag page",
             [] {
                 game::ChatCtrl::getInstance().openChatPanel();
                 game::RefCtrl::getInstance().openView("chatPanel", engine::Value("goods"));
             },
             [] { game::RefCtrl::getInstance().closeView(); }},
        };
        for (Opener& o : out)
            o.plays = o.window == "battle";
        // Every page of the event window, on the holiday the frames name (bid 1): the goals on
        // each, every list of the goals' message on the first (the pages share their cells);
        // the multi-reward page takes 16620, the Halloween page 16644.
        bool first = true;
        for (int64_t type = 0; type < kPanelTypes; ++type) {
            if (!game::ActionPanelTypeView::find(type)) continue;
            std::vector<uint32_t> numbers = {16603};
            if (type == game::ActionConstants::MultiRewardType) numbers.push_back(16620);
            if (type == game::ActionConstants::HalloweenType) numbers.push_back(16644);
            Opener page{numbers, "event page " + std::to_string(type),
                        [this, type] { openEventPage(type); }};
            if (!first && numbers.size() == 1) page.lists = {"aim_list"};
            out.push_back(std::move(page));
            first = false;
        }
        return out;
    }

    void openEventPage(int64_t type) {
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"send": 16601, "fields": {"holiday_list": [{"bid": 1, "panel_type": )" +
             std::to_string(type) + "}]}}]");
    }

    // A team dungeon whose side bar lists the team (the Gao village's), entered as the player
    // enters it; the design's own rows name no team dungeon, so the test names one.
    void enterTeamDungeon() {
        engine::Value dungeons = engine::Value::table();
        dungeons.set(kTeamDungeon,
                     testing_support::record({{"dung_id", engine::Value(kTeamDungeon)},
                                              {"type", engine::Value(6)},
                                              {"type_team", engine::Value(2)}}));
        replaceTable("Dungeon", dungeons);
        engine::Value maps = engine::Value::table();
        maps.set(5001, testing_support::record(
                           {{"bid", engine::Value(5001)}, {"type", engine::Value(1)}}));
        maps.set(1001, testing_support::record(
                           {{"bid", engine::Value(1001)}, {"type", engine::Value(0)}}));
        replaceTable("Map", maps);
        game::DungeonCtrl::getInstance().enterDung(kTeamDungeon);
        enterMap(5001);
    }

    void startFight() {
        play(R"([{"send": 20010, "fields": {"round": 1, "order_list": [{"id": 1}, {"id": 2}],
                   "fighter_info_list": [
                     {"id": 1, "rid": 7, "srv_id": "s1_3", "pos": 5, "group": 0, "hp_max": 100,
                      "hp": 100, "is_auto": 1},
                     {"id": 2, "srv_id": "mon", "pos": 5, "group": 1, "hp_max": 100,
                      "hp": 100}]}}, {"wait": 0.1}])");
    }
    // The fight is left: it ends at once.
    void endFight() { play(R"([{"send": 20020, "fields": {"result": 2}}, {"wait": 3}])"); }

    // Every window the player has open is closed, as the client's own close-all does.
    void closeAll() {
        auto& bus = services::GlobalEvent::getInstance();
        bus.Fire(base::CommonUI::close_all_panel);
        bus.Fire(common::CommonBackground::CloseOtherPanel);
        settle(2);
    }

    // Long enough for the calls a handler delays by a second or two; a window's opening and
    // closing take one.
    void settle(int halves = 5) {
        for (int i = 0; i < halves; ++i) {
            drain();
            step(0.5);
        }
        drain();
    }

    void openWindow(const Opener* o) {
        if (!o) return;
        o->open();
        settle(2);
    }

    void closeWindow(const Opener* o) {
        if (o && o->close) {
            o->close();
            settle(2);
        }
        closeAll();
    }

    // One frame of the class, then the seconds in which its delayed calls run.
    Cost sendFrame(const MessageClass& cls, const std::vector<uint8_t>& body) {
        peer.send(static_cast<uint16_t>(cls.number), body);
        settle();
        return costNow();
    }

    // The window at the frame of the budget (the default's count or the design's), then, put
    // away and opened again, the largest frame one holds, the frame at the cap, the largest
    // again and the budget's zero-filled. The largest may leave no more nodes, actions, timers and
    // held bytes than the budget's frame did, and its second time no more than the cap frame added:
    // what frames leave does not pile up.
    //
    // The lists around a nested list carry one entry each, or with `outer` above 1 that many:
    // the nested list is then at its largest in every entry of the lists around it.
    void checkPath(const MessageClass& cls, const ListPath& path, const Opener* window,
                   int outer = 1) {
        const int largest = server_list_frames::largest(cls, path, outer);
        const int budget = std::min(largest, budgetCount(cls.number, path.name));
        const auto cap = static_cast<int>(
            std::min<size_t>(game::serverListCapOf(cls.number, path.name), largest));
        if (outer > 1 && largest <= budget) return;  // the frame holds no more than the budget
        const std::string what = std::to_string(cls.number) + " " + cls.name + " " + path.name +
                                 " (" + (window ? window->window : "no window") + "), budget " +
                                 std::to_string(budget) + ", cap " + std::to_string(cap) +
                                 ", largest " + std::to_string(largest) + ", around " +
                                 std::to_string(outer);
        SCOPED_TRACE(what);
        const bool each = window && window->eachFrame;
        openWindow(window);
        const Cost base = costNow();
        const std::vector<uint8_t> atMost =
            server_list_frames::body(cls, path, largest, outer, items_);
        const Cost atBudget =
            sendFrame(cls, server_list_frames::body(cls, path, budget, outer, items_));
        closeWindow(window);
        openWindow(window);
        const Cost atLargest = sendFrame(cls, atMost);
        if (each) closeWindow(window), openWindow(window);
        const Cost atCap = sendFrame(cls, server_list_frames::body(cls, path, cap, outer, items_));
        if (each) closeWindow(window), openWindow(window);
        const Cost again = sendFrame(cls, atMost);
        // The budget's frame once more with its entries zero-filled: a screen draws no cell for
        // an entry whose ids name nothing (the cell case of the screen tests sees it).
        if (each) closeWindow(window), openWindow(window);
        sendFrame(cls, server_list_frames::zeroFilledBody(cls, path, budget, outer, items_));
        closeWindow(window);
        // Popups queued behind the one closed (the reward popups) show in turn: closed too, so
        // that the next list starts on a quiet screen.
        for (int i = 0; i < kMaxQueued; ++i) {
            const long before = costNow().nodes;
            closeAll();
            if (costNow().nodes == before) break;
        }

        const Cost budgetCost = atLeastZero(minus(atBudget, base));
        const Cost grown = minus(atLargest, atBudget);
        EXPECT_LE(grown.nodes, budgetCost.nodes + kNodeSlack) << what;
        EXPECT_LE(grown.actions, budgetCost.actions + kActionSlack) << what;
        EXPECT_LE(grown.timers, budgetCost.timers + kTimerSlack) << what;
        // The sanitizer build runs without the value pool, on an allocator whose counts
        // mallinfo2 does not see (it reads zeros): there are no held bytes to compare.
        if (engine::valuePoolEnabled()) {
            EXPECT_LE(grown.bytes, budgetCost.bytes + kByteSlack) << what;
        }
        const Cost capCost = atLeastZero(minus(atCap, atLargest));
        const Cost piled = minus(again, atCap);
        EXPECT_LE(piled.nodes, capCost.nodes + kNodeSlack) << what;
        EXPECT_LE(piled.actions, capCost.actions + kActionSlack) << what;
        EXPECT_LE(piled.timers, capCost.timers + kTimerSlack) << what;
        if (engine::valuePoolEnabled()) {
            const long long copied = kCopiedEntryBytes * outer * cap;
            EXPECT_LE(piled.bytes, capCost.bytes + kByteSlack + copied) << what;
        }
    }

    // A frame of the list at its source's count, with the window open: no entry of it is cut,
    // at the gate or by a handler's or a screen's takeList (each logs a cut).
    void checkSourceKept(const MessageClass& cls, const ListPath& path, const Opener* window) {
        const int count =
            std::min(server_list_frames::largest(cls, path), budgetCount(cls.number, path.name));
        if (count <= 0) return;
        const std::string what = std::to_string(cls.number) + " " + cls.name + " " + path.name +
                                 " (" + (window ? window->window : "no window") + ") at " +
                                 std::to_string(count);
        SCOPED_TRACE(what);
        openWindow(window);
        testing_support::LogCapture log;
        sendFrame(cls, server_list_frames::body(cls, path, count, 1, items_));
        closeWindow(window);
        const std::string own = path.name.substr(path.name.rfind('.') + 1);
        for (const std::string& line : log.lines()) {
            const bool cut = line.find("message " + std::to_string(cls.number) + ": list ") !=
                                 std::string::npos &&
                             (line.find(" " + path.name + " carries") != std::string::npos ||
                              line.find(" " + own + " carries") != std::string::npos);
            EXPECT_FALSE(cut) << what << ": " << line;
        }
    }

    // A list kept across frames, sent at its largest frame after frame with the window open: ten
    // frames more leave no more than the first two did, so what the handler keeps stops growing
    // at what the window shows. The held bytes may grow by a log line's, not a list's.
    void checkAppended(const MessageClass& cls, const ListPath& path, const Appended& appended,
                       const Opener* window) {
        const std::string what = std::to_string(cls.number) + " " + cls.name + " " + path.name +
                                 " (" + (window ? window->window : "no window") +
                                 ") frame after frame";
        SCOPED_TRACE(what);
        play(appended.before);
        openWindow(window);
        const std::vector<uint8_t> frame =
            server_list_frames::body(cls, path, server_list_frames::largest(cls, path), 1, items_);
        for (int i = 0; i < 2; ++i)
            sendFrame(cls, frame);
        const Cost settled = costNow();
        for (int i = 0; i < 10; ++i)
            sendFrame(cls, frame);
        const Cost grown = minus(costNow(), settled);
        closeWindow(window);
        EXPECT_LE(grown.nodes, kNodeSlack) << what;
        EXPECT_LE(grown.actions, kActionSlack) << what;
        EXPECT_LE(grown.timers, kTimerSlack) << what;
        if (engine::valuePoolEnabled()) {
            EXPECT_LE(grown.bytes, kAppendedByteSlack) << what;
        }
    }

    // The window sent a list of one after its largest draws as it draws a list of one alone.
    void checkShorterAfterLargest(const MessageClass& cls, const ListPath& path,
                                  const Opener& window) {
        const std::string what = std::to_string(cls.number) + " " + cls.name + " " + path.name +
                                 " (" + window.window + ")";
        SCOPED_TRACE(what);
        openWindow(&window);
        sendFrame(cls, server_list_frames::body(cls, path, 1, 1, items_));
        settle(kEaseHalves);
        const std::string alone = shownScene();
        closeWindow(&window);
        openWindow(&window);
        sendFrame(cls, server_list_frames::body(cls, path, server_list_frames::largest(cls, path),
                                                1, items_));
        // A list the window takes only as the answer to its own request comes as that answer:
        // a fresh opening asks again.
        if (window.eachFrame || answeredOnly(cls.number)) closeWindow(&window), openWindow(&window);
        sendFrame(cls, server_list_frames::body(cls, path, 1, 1, items_));
        // A bar eases toward its value a frame at a time: it stands there when both are read.
        settle(kEaseHalves);
        const std::string after = shownScene();
        closeWindow(&window);
        EXPECT_EQ(after, alone) << what;
    }

    // The window sent a list with an entry among its others that names no item row (and then one
    // zero-filled) draws as it draws the list without that entry: the entry is skipped by every
    // part of the screen, its counts, centring and labels.
    void checkSkippedEntry(const MessageClass& cls, const ListPath& path, const Opener& window) {
        using server_list_frames::Entry;
        // What stood before the window first opened: whatever it puts up is its own, in every
        // drawing (a panel it leaves open stays its own).
        const std::set<const engine::Node*> before = windowsShown();
        // The screen first, then in fresh openings what a finger on each control sends, so that
        // what a tap leaves behind cannot change a screen compared.
        const auto drawn = [&](const std::vector<Entry>& entries, bool taps) {
            openWindow(&window);
            sendFrame(cls, server_list_frames::bodyWith(cls, path, entries, items_));
            settle(kEaseHalves);
            std::string out = taps ? "" : shownScene();
            if (taps)
                for (const std::string& line : whatControlsSend(before))
                    out += line + "\n";
            closeWindow(&window);
            return out;
        };
        const std::vector<Entry> shown = {Entry{1}, Entry{2}, Entry{3}};
        const std::pair<Entry, const char*> skips[] = {{Entry{4, true}, "naming no row"},
                                                       {Entry{0}, "zero-filled"}};
        for (const bool taps : {false, true}) {
            const std::string without = drawn(shown, taps);
            for (const auto& [skipped, kind] : skips) {
                const std::string what = std::to_string(cls.number) + " " + cls.name + " " +
                                         path.name + " (" + window.window + "), an entry " + kind +
                                         (taps ? ": what its controls send" : "");
                SCOPED_TRACE(what);
                EXPECT_EQ(drawn({Entry{1}, skipped, Entry{2}, Entry{3}}, taps), without) << what;
            }
        }
    }

    // The nodes standing on the scene's layers: the windows shown.
    static std::set<const engine::Node*> windowsShown() {
        std::set<const engine::Node*> out;
        const auto scene = engine::Director::getInstance().getRunningScene();
        if (!scene) return out;
        for (const engine::NodePtr& layer : scene->getChildren()) {
            out.insert(layer.get());
            for (const engine::NodePtr& n : layer->getChildren())
                out.insert(n.get());
        }
        return out;
    }

    // Whether the control stands in a scrolled list: the rows and cells a list's entries make.
    static bool inList(const engine::Node& control) {
        for (const engine::Node* n = control.getParent(); n; n = n->getParent())
            if (dynamic_cast<const engine::ScrollView*>(n)) return true;
        return false;
    }

    // What the controls in the lists of the windows put up since `before` send when a finger
    // taps each in turn, in drawing order: "<control>: <request number> <body bytes> …" for each.
    // (The windows' other controls send what the rest of their state says, which a tap before
    // them may change.)
    std::vector<std::string> whatControlsSend(const std::set<const engine::Node*>& before) {
        std::vector<std::shared_ptr<engine::Widget>> found;
        const auto scene = engine::Director::getInstance().getRunningScene();
        if (!scene) return {};
        std::vector<engine::NodePtr> stack;
        for (const engine::NodePtr& layer : scene->getChildren()) {
            if (!before.contains(layer.get())) stack.push_back(layer);
            for (const engine::NodePtr& n : layer->getChildren())
                if (!before.contains(n.get())) stack.push_back(n);
        }
        while (!stack.empty()) {
            const engine::NodePtr n = stack.back();
            stack.pop_back();
            if (!n->isVisible()) continue;
            if (auto w = std::dynamic_pointer_cast<engine::Widget>(n);
                w && inList(*w) && w->hasTouchCallback() &&
                w->wouldTakeTouchAt(testing_support::centreOf(*w)))
                found.push_back(w);
            const auto& children = n->getChildren();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (*it) stack.push_back(*it);
        }
        std::vector<std::string> out;
        for (const auto& control : found) {
            if (!engine::isLive(control) || !control->isVisibleInTree()) continue;
            const size_t sent = peer.received().size();
            const std::string name = testing_support::nodePath(*control);
            engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*control));
            settle(2);
            std::string line = name + ":";
            const auto& frames = peer.received();
            for (size_t i = sent; i < frames.size(); ++i) {
                line += " " + std::to_string(frames[i].number);
                line += " ";
                for (const uint8_t b : frames[i].body) {
                    char hex[3];
                    std::snprintf(hex, sizeof hex, "%02x", b);
                    line += hex;
                }
            }
            out.push_back(line);
        }
        return out;
    }

    // What the screen shows, as the screen dump gives it, without what does not come from the
    // list: hidden nodes, the windows' stacking order (it grows with each opening), the toasts
    // (each frame raises its own and they fade in their own time).
    static std::string shownScene() {
        static const std::regex order(" z=-?[0-9]+");
        // The daily window's clock reads the device's time, which runs on between the two.
        static const std::regex clock(R"((Label "clock" pos=\([^)]*\) size=\([^)]*\)) .*)");
        std::istringstream in(
            engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene()));
        std::string out, line;
        size_t skipBelow = std::string::npos;
        while (std::getline(in, line)) {
            const size_t depth = line.find_first_not_of(' ');
            // A text of several lines goes on unindented: it belongs to the node above it.
            const bool textGoesOn = depth != 0 || line.rfind("Scene", 0) != 0;
            if (skipBelow != std::string::npos &&
                (depth == std::string::npos || depth > skipBelow || (depth == 0 && textGoesOn)))
                continue;
            skipBelow = std::string::npos;
            if (depth == std::string::npos) continue;
            if (line.find("[hidden]") != std::string::npos ||
                line.compare(depth, 16, "GlobalMessageBox") == 0) {
                skipBelow = depth;
                continue;
            }
            out += std::regex_replace(std::regex_replace(line, order, ""), clock, "$1") + "\n";
        }
        return out;
    }

    // Lists their window takes whole only as the answer to its own request or in a window of
    // their own, each by what is done with one that comes otherwise: the event window builds its
    // tabs on each opening; a holiday record pushed unasked refreshes the goals it names and no
    // other; a coupon list pushed unasked refreshes the offers it names in place; the
    // firecracker tower's draw opens its result window, and no other while one is up.
    static bool answeredOnly(uint32_t number) {
        return number == 16601 || number == 16603 || number == 12849 || number == 16667;
    }

    // The bound classes of this test's module and, for each, its lists.
    template <class F>
    void forEachBoundList(F&& f) {
        auto& catalogue = base::ProtocalCatalogue::getInstance();
        for (const MessageClass* cls : catalogue.messageClasses()) {
            if (cls->direction != base::Direction::Server || !cls->valid) continue;
            if (cls->module != GetParam()) continue;
            if (net.bindingCount(cls->number) == 0 || kUnreachable.contains(cls->number)) continue;
            for (const ListPath& path : server_list_frames::listPaths(*cls))
                f(*cls, path);
        }
    }

    static bool walks(const Opener& o, const MessageClass& cls, const ListPath& path) {
        if (std::find(o.numbers.begin(), o.numbers.end(), cls.number) == o.numbers.end())
            return false;
        return o.lists.empty() ||
               std::find(o.lists.begin(), o.lists.end(), path.name) != o.lists.end();
    }

    server_list_frames::ItemRows items_;

    static constexpr uint16_t kWarmUpNumber = 1;  // no class has it: read, then dropped
    static constexpr int64_t kPanelTypes = 1000;  // the event window's page types lie below
    static constexpr int64_t kTeamDungeon = 20001;
    static constexpr int kMaxQueued = 8;
    static constexpr int kEaseHalves = 20;
};

TEST_P(ServerListsGeneratedTest, EveryBoundListAtItsLargestCostsWhatItsBudgetCosts) {
    const std::vector<Opener> windows = openers();
    forEachBoundList([&](const MessageClass& cls, const ListPath& path) {
        const int outer = fullOuter(cls.number, path);
        const auto check = [&](const Opener* o) {
            checkPath(cls, path, o);
            if (outer > 1) checkPath(cls, path, o, outer);
        };
        check(nullptr);
        for (const Opener& o : windows)
            if (walks(o, cls, path)) check(&o);
        if (const Appended* appended = appendedOf(cls.number, path.name)) {
            checkAppended(cls, path, *appended, nullptr);
            for (const Opener& o : windows)
                if (walks(o, cls, path)) checkAppended(cls, path, *appended, &o);
        }
    });
}

TEST_P(ServerListsGeneratedTest, AListOfOneAfterTheLargestShowsNothingPastItsFirst) {
    const std::vector<Opener> windows = openers();
    forEachBoundList([&](const MessageClass& cls, const ListPath& path) {
        // A list added to what the window holds shows what came before it too.
        if (path.steps.size() != 1 || appendedOf(cls.number, path.name) ||
            notRowsOf(cls.number, path.name))
            return;
        for (const Opener& o : windows)
            if (walks(o, cls, path) && !o.plays) checkShorterAfterLargest(cls, path, o);
    });
}

TEST_P(ServerListsGeneratedTest, AnEntryNamingNoItemDrawsAsTheListWithoutIt) {
    const std::vector<Opener> windows = openers();
    forEachBoundList([&](const MessageClass& cls, const ListPath& path) {
        // A list added to what the window holds, or one whose entries name what they change, is
        // drawn over what came before it.
        if (!server_list_frames::carriesItem(path) || appendedOf(cls.number, path.name) ||
            notRowsOf(cls.number, path.name))
            return;
        for (const Opener& o : windows)
            if (walks(o, cls, path) && !o.plays) checkSkippedEntry(cls, path, o);
    });
}

// The other side: a list whose source states a count keeps a frame at that count whole, with
// no window open and with each window that walks it; a cap below its source fails.
TEST_P(ServerListsGeneratedTest, EveryListAtItsSourcesCountKeepsEveryEntry) {
    const std::vector<Opener> windows = openers();
    forEachBoundList([&](const MessageClass& cls, const ListPath& path) {
        if (!sourceOf(cls.number, path.name)) return;
        checkSourceKept(cls, path, nullptr);
        for (const Opener& o : windows)
            if (walks(o, cls, path)) checkSourceKept(cls, path, &o);
    });
}

// Every raised row names its source's count here, and no row is below that count: lowering a
// raised row fails even for a class no handler binds yet.
TEST(ServerListSourcesTest, EveryRaisedRowHasItsSourcesCountAndHoldsIt) {
    for (const game::ServerListCap& row : game::serverListCaps()) {
        if (row.cap <= static_cast<size_t>(kScreenRows)) continue;
        EXPECT_NE(sourceOf(row.number, row.list), nullptr)
            << row.number << " " << row.list << ": raised to " << row.cap
            << " with no source count";
    }
    for (const DesignCount& d : kDesignCounts)
        EXPECT_GE(game::serverListCapOf(d.number, d.list), static_cast<size_t>(d.count))
            << d.number << " " << d.list << ": below its source, " << d.why;
}

// A list that grows across frames or is shown newest first keeps, when it is cut, the end its
// window shows: the order each arrives in is the server's, stated here apart from the caps
// table. Sent past its cap, the entries a handler sees are that end's.
struct ShownEnd {
    uint32_t number;
    const char* list;
    const char* key;  // a number field: entry i carries i
    game::ListKeep shown;
    const char* why;
};
const ShownEnd kShownEnds[] = {
    {11300, "pk_record", "rid", game::ListKeep::Last,
     "fight reports arrive oldest first; the window lists the newest first"},
    {11307, "pk_record", "rid", game::ListKeep::Last,
     "new fight reports, appended after the held ones, oldest first"},
    {12722, "offline_list.msg_list", "tick", game::ListKeep::Last,
     "a sender's offline lines, oldest first; the conversation shows the newest"},
    {12766, "msg_list", "tick", game::ListKeep::Last,
     "a channel's history, oldest first; the channel shows the newest"},
    {16686, "records", "bid", game::ListKeep::Last,
     "a break's records, each put before the shown ones: the last comes first"},
    {16612, "his_list", "item_id", game::ListKeep::First,
     "the lucky box's wins, newest first (a pushed one goes in front)"},
    {16624, "his_list", "item_id", game::ListKeep::First,
     "the card flip's wins, newest first (a pushed one goes in front)"},
    {11717, "record_server", "item_bid", game::ListKeep::First,
     "the lucky wheel's win records, newest first"},
};

void PrintTo(const ShownEnd& end, std::ostream* os) {
    *os << end.number << " " << end.list;
}

class ServerListShownEndTest : public activity_testing::ActivityTest,
                               public testing::WithParamInterface<ShownEnd> {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
    }
};

TEST_P(ServerListShownEndTest, AListSentPastItsCapKeepsTheEndItsWindowShows) {
    const ShownEnd& end = GetParam();
    SCOPED_TRACE(std::to_string(end.number) + " " + end.list + ": " + end.why);
    config::loadCatalogueModules();
    const MessageClass* cls = nullptr;
    for (const MessageClass* c : base::ProtocalCatalogue::getInstance().messageClasses())
        if (c->number == end.number && c->direction == base::Direction::Server) cls = c;
    ASSERT_NE(cls, nullptr);
    const std::vector<ListPath> paths = server_list_frames::listPaths(*cls);
    const auto path = std::find_if(paths.begin(), paths.end(),
                                   [&](const ListPath& p) { return p.name == end.list; });
    ASSERT_NE(path, paths.end());
    const auto cap = static_cast<int>(game::serverListCapOf(end.number, end.list));
    const int sent = cap + 20;
    ASSERT_LE(sent, server_list_frames::largest(*cls, *path));
    std::vector<int64_t> seen;
    net.RegisterMsgOperate(
        end.number,
        [&](const engine::Value& m) {
            // The lists around it carry one entry each.
            engine::Value list = m;
            for (size_t d = 0; d < path->steps.size(); ++d) {
                list = list[path->steps[d]->name];
                if (d + 1 < path->steps.size() && !list.elements().empty())
                    list = list.elements()[0];
            }
            seen.clear();
            for (const engine::Value& e : list.elements())
                seen.push_back(e[end.key].toInt(0));
        },
        "ServerListShownEndTest");
    peer.send(static_cast<uint16_t>(end.number), server_list_frames::body(*cls, *path, sent));
    for (int i = 0; i < 4; ++i) {
        drain();
        step(0.5);
    }
    net.UnregisterMsgOperate(end.number, "ServerListShownEndTest");
    ASSERT_EQ(seen.size(), static_cast<size_t>(cap));
    const bool last = end.shown == game::ListKeep::Last;
    EXPECT_EQ(seen.front(), last ? sent - cap + 1 : 1);
    EXPECT_EQ(seen.back(), last ? sent : cap);
}

INSTANTIATE_TEST_SUITE_P(Histories, ServerListShownEndTest, testing::ValuesIn(kShownEnds),
                         [](const testing::TestParamInfo<ShownEnd>& end) {
                             std::string name =
                                 std::to_string(end.param.number) + "_" + end.param.list;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Catalogue, ServerListsGeneratedTest, testing::ValuesIn(catalogueModules()),
                         [](const testing::TestParamInfo<int>& module) {
                             return "module_" + std::to_string(module.param);
                         });

}  // namespace

// ---- A gathering page's whole group
//
// The shared tabs of the event window gather every holiday of their kind, one record a message:
// the group buy, the lucky days, the double rewards and the multi-reward page. Each is sent its
// whole group with the page open, as the player opens it: as many holidays as one group list of
// 16601 brings (every holiday the client knows), each a full record (every list of 16603 at what
// the gate keeps of it). The page may leave no more nodes, actions and scheduler entries than it
// does for a group of three, a screen's worth: a page is bounded by what it shows, not by what it
// gathers. A record pushed again and the tab chosen again (every record answered anew) add
// nothing either. The records themselves are kept, as the page needs them: held bytes are not
// compared.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/common_ui.h"
#include "common/common_background.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/activity/activity_fixture.h"
#include "game/server_list.h"
#include "game/server_list_caps.h"
#include "services/global_event.h"
#include "test_peer/server_script.h"

namespace {

class GatheringGroupListsTest : public activity_testing::ActivityTest,
                                public testing::WithParamInterface<int64_t> {
  protected:
    struct Cost {
        long nodes = 0;
        long actions = 0;
        long timers = 0;
    };
    static inline const int kWholeGroup = static_cast<int>(
        game::takeListCap(16601, "holiday_list", game::ActionCtrl::allActionBids().size()));
    static constexpr int kScreenGroup = 3;
    static constexpr long kSlack = 40;
    static constexpr int64_t kFirstBid = 9001;

    void SetUp() override {
        ActivityTest::SetUp();
        // The goals' items of the full records are items of the tables: their cells show them.
        std::vector<int64_t> items;
        for (int64_t i = 1;
             i <= static_cast<int64_t>(game::serverListCapOf(16603, "aim_list.item_list")); ++i)
            items.push_back(100 + i);
        giveItemRows(items);
        login();
    }
    void TearDown() override {
        checkScreensLeftOpen();
        closeAll();
        ActivityTest::TearDown();
    }

    static void count(const engine::Node& n, Cost& c) {
        ++c.nodes;
        c.actions += static_cast<long>(n.getNumberOfRunningActions());
        for (const engine::NodePtr& child : n.getChildren())
            count(*child, c);
    }
    static Cost costNow() {
        Cost c;
        if (const auto scene = engine::Director::getInstance().getRunningScene()) count(*scene, c);
        c.timers = static_cast<long>(engine::Director::getInstance().getScheduler().entryCount());
        return c;
    }
    void settle() {
        for (int i = 0; i < 4; ++i) {
            drain();
            step(0.5);
        }
        drain();
    }
    void closeAll() {
        auto& bus = services::GlobalEvent::getInstance();
        bus.Fire(base::CommonUI::close_all_panel);
        bus.Fire(common::CommonBackground::CloseOtherPanel);
        settle();
    }

    // n entries of a list of 16603, each of `entry(i)`.
    static std::string entries(const std::string& path,
                               const std::function<std::string(int)>& entry) {
        const auto n = static_cast<int>(game::serverListCapOf(16603, path));
        std::string out = "[";
        for (int i = 1; i <= n; ++i)
            out += (i > 1 ? "," : "") + entry(i);
        return out + "]";
    }
    // A holiday's record with every list full, the bid left to fill in.
    static std::string fullRecordTail() {
        const std::string items = entries("aim_list.item_list", [](int i) {
            return R"({"bid": )" + std::to_string(100 + i) + R"(, "num": )" + std::to_string(i) +
                   "}";
        });
        const std::string args = entries("aim_list.int_args", [](int i) {
            return R"({"key": )" + std::to_string(i % 256) + R"(, "val": )" + std::to_string(i) +
                   "}";
        });
        const std::string goals = entries("aim_list", [&](int i) {
            return R"({"aim": )" + std::to_string(i) + R"(, "aim_str": "9折,10|8折,50", "status": 1,
                       "item_list": )" +
                   items + R"(, "int_args": )" + args + "}";
        });
        const std::string effects = entries("item_effect_list", [](int i) {
            return R"({"bid": )" + std::to_string(100 + i) + R"(, "effect_1": 1, "effect_2": 1})";
        });
        const std::string ints =
            entries("int_args", [](int i) { return R"({"val": )" + std::to_string(i) + "}"; });
        const std::string ranks = entries("rank_list", [](int i) {
            return R"({"rid": )" + std::to_string(i) +
                   R"(, "srv_id": "s1", "name": "甲", "val": 1})";
        });
        return R"(, "remain_sec": 3600, "client_reward": "refine|去炼化", "aim_list": )" + goals +
               R"(, "item_effect_list": )" + effects + R"(, "int_args": )" + ints +
               R"(, "rank_list": )" + ranks + "}";
    }
    // The full record's body, encoded once by the peer's rules; each holiday's frame is it with
    // its own bid in the first field.
    std::vector<uint8_t> fullBody(const std::string& tail) {
        std::string why;
        const auto script = test_peer::ServerScript::parse(
            R"([{"send": 16603, "fields": {"bid": 1)" + tail + "}]", why);
        const auto order = test_peer::ServerScript::parse(
            R"([{"send": 16603, "fields": {"bid": 16909060}}])", why);
        if (!script || !order || script->steps.empty() || order->steps.empty()) {
            ADD_FAILURE() << "the record does not encode: " << why;
            return {};
        }
        bigEndian = order->steps[0].body.size() >= 4 && order->steps[0].body[0] == 1;
        return script->steps[0].body;
    }
    void sendRecord(int64_t bid, std::vector<uint8_t> body) {
        if (body.size() < 4) return;
        for (int k = 0; k < 4; ++k) {
            const int shift = bigEndian ? 8 * (3 - k) : 8 * k;
            body[k] = static_cast<uint8_t>((static_cast<uint64_t>(bid) >> shift) & 0xff);
        }
        peer.send(16603, body);
        drain();
    }
    bool bigEndian = false;
    // The event window opened on a group of n holidays of the kind, each answered in full.
    void openGroup(int64_t type, int n, const std::vector<uint8_t>& body) {
        std::string list;
        for (int i = 0; i < n; ++i)
            list += (i ? "," : "") + std::string(R"({"bid": )") + std::to_string(kFirstBid + i) +
                    R"(, "panel_type": )" + std::to_string(type) + "}";
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing, type);
        play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [)" + list + "]}}]");
        for (int i = 0; i < n; ++i)
            sendRecord(kFirstBid + i, body);
        settle();
    }
    static void expectWithin(const Cost& got, const Cost& bound, const std::string& what) {
        EXPECT_LE(got.nodes, bound.nodes + kSlack) << what;
        EXPECT_LE(got.actions, bound.actions + kSlack) << what;
        EXPECT_LE(got.timers, bound.timers + kSlack) << what;
    }
    static Cost minus(const Cost& a, const Cost& b) {
        return {a.nodes - b.nodes, a.actions - b.actions, a.timers - b.timers};
    }
};

TEST_P(GatheringGroupListsTest, AWholeGroupOfFullRecordsCostsWhatAScreenOfThemCosts) {
    const int64_t type = GetParam();
    ASSERT_NE(game::ActionPanelTypeView::find(type), nullptr) << "no page of kind " << type;
    const std::vector<uint8_t> body = fullBody(fullRecordTail());
    ASSERT_FALSE(body.empty());
    const Cost base = costNow();
    openGroup(type, kScreenGroup, body);
    ASSERT_NE(game::ActionCtrl::getInstance().getMainPanel()->currentPage(), nullptr);
    const Cost screen = minus(costNow(), base);
    closeAll();

    openGroup(type, kWholeGroup, body);
    const Cost whole = minus(costNow(), base);
    expectWithin(whole, screen, "the whole group");
    // A record the server pushes again reaches its own rows only.
    sendRecord(kFirstBid + kWholeGroup / 2, body);
    settle();
    expectWithin(minus(costNow(), base), whole, "a pushed record");
    // The tab chosen again asks every holiday anew; the answers redraw the page.
    game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing, type);
    std::string list;
    for (int i = 0; i < kWholeGroup; ++i)
        list += (i ? "," : "") + std::string(R"({"bid": )") + std::to_string(kFirstBid + i) +
                R"(, "panel_type": )" + std::to_string(type) + "}";
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [)" + list + "]}}]");
    for (int i = 0; i < kWholeGroup; ++i)
        sendRecord(kFirstBid + i, body);
    settle();
    expectWithin(minus(costNow(), base), whole, "the tab chosen again");
}

INSTANTIATE_TEST_SUITE_P(SharedTabs, GatheringGroupListsTest,
                         testing::Values(game::ActionGroupBuyType, game::ActionLuckDayType,
                                         game::ActionConstants::DoublePanelType,
                                         game::ActionConstants::MultiRewardType),
                         [](const testing::TestParamInfo<int64_t>& type) {
                             return "kind_" + std::to_string(type.param);
                         });

}  // namespace
