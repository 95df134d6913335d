#include "game/server_list_caps.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Kept by number; one block per feature.
constexpr ServerListCap kCaps[] = {
    // dungeon
    {13003, "gain", 4, "the victory screen's four gains: exp, hero exp, experience, coin"},
    {13003, "items", 10, "the victory screen's reward row: two pages of six"},
    {13018, "items", 1, "a flipped victory card shows its first item"},
    {13018, "items_other", 5, "the victory screen's five cards"},
    {13019, "items", 1, "a flipped victory card shows its first item"},
    {13019, "items_other", 5, "the victory screen's five cards"},
    {13027, "gain", 4, "the victory screen's four gains; the floor screen's row takes as many"},
    {13027, "items", 10, "the victory screen's two pages of six; the floor screen's one row"},
    {19808, "daily_rewards", 10, "the golden cicada lobby's one row of reward cells"},
    {19808, "leader_rewards", 10, "the golden cicada lobby's one row of reward cells"},
    {19810, "rewards", 10, "the golden cicada result's one row of reward cells"},
    {19810, "leader_rewards", 10, "the golden cicada result's one row of reward cells"},
    {19810, "items", 10, "the golden cicada result's one row of reward cells"},
    {19810, "rewards2", 4, "the golden cicada result's four cards"},
    {19810, "show_rewards", 4, "the golden cicada result's four cards"},

    // action
    {16621, "card_list", 9, "the card flip's board: nine cards"},
    {16621, "reward_list", 9, "the card flip's prize strip: one prize under each of nine cards"},
    {16665, "record_list", 15, "the firecracker tower's record lines"},
    {16666, "run_list", 50, "the firecracker tower's largest draw: one step a draw"},
    {16668, "record_list", 15, "the firecracker tower's record lines"},
    {16679, "index_list", 8, "the star-light wheel's eight cells"},
    {16679, "reward_list", 8, "the star-light wheel's eight reward rows"},
    {16679, "reward_list.rewards", 4, "the cells a star-light reward row shows"},
    {16680, "index_list", 8, "the star-light wheel's eight cells"},
    {16680, "indexs", 9, "a star-light chain: each of eight stars once, then an empty cell"},
    {16685, "egg_list", 8, "the golden eggs' eight places"},
    {16685, "records", 15, "the golden eggs' record lines"},
    {16685, "show_rewards", 6, "the golden eggs' prize row: six cells 79 apart fill its strip"},
    {16686, "egg_list", 8, "the golden eggs' eight places"},
    {16686, "records", 15, "the golden eggs' record lines"},

    // stage
    {15700, "shenqi_list", 255,
     "the own artifacts: one record per artifact of the design (ArtifactModel::kMaxOwnArtifacts "
     "without design rows)"},
    {20800, "items", 4, "the seat's four equipment slots, one worn piece each"},
    {20800, "skill_list", 255,
     "one skill at most per seat stage (a one-byte stage); the design's stages"},
    {20800, "surface_list", 255,
     "seat stages and looks share one id space, the look in use is one byte; the design's looks"},
    {20800, "surface_star", 255,
     "one star per seat look (stages and looks, one-byte ids); the design's looks"},
    {21600, "items", 4, "the spirit artifact's four equipment slots, one worn piece each"},
    {21600, "skill_list", 255,
     "one skill at most per spirit artifact stage (a one-byte stage); the design's stages"},
    {21600, "surface_list", 255,
     "spirit artifact stages and looks share one id space, the look in use is one byte; the "
     "design's looks"},
    {21600, "surface_star", 255,
     "one star per spirit artifact look (stages and looks, one-byte ids); the design's looks"},

    // chongzhi and the shops
    {13410, "record", 100, "the exchange records shown"},
    {13411, "record", 100, "the own exchange records shown"},
    {13901, "charge_list", 100, "the recharge grid: a cell per product"},
    {13906, "val_list", 100, "the exchange grid: a cell per product"},
    {16900, "status", 100, "the accumulated-recharge tiers"},

    // common widgets
    {10582, "item_list", 100, "the reward popup's cells"},
    {10582, "extra_items", 100, "the reward popup's cells, after the items"},
    {10599, "rewards", 100, "the reward popup's cells"},
    {10599, "items", 100, "the reward popup's cells, after the rewards"},
    {11309, "prize", 100, "the reward popup's cells"},
    {17715, "list", 100, "the reward popup's cells"},

    // the rest
    {10514, "bag_to_eqm", 256, "the one-key equip: an entry per worn place, a one-byte place"},
    {10514, "bag_replace_eqm", 256, "the one-key equip: an entry per worn place, a one-byte place"},
    {10578, "item_list", 256, "the gift choice's candidates: a one-byte place each"},
    {10924, "act_list", 256, "the activity states the hub keeps"},
    {11221, "eqm_list", 32, "a shown partner's worn pieces"},
    {12437, "team_win", 10, "the escort guess's team members"},
    {12438, "team_win", 10, "the escort guess's team members"},
    {12722, "offline_list", 100, "the senders of offline lines taken at login"},
    {12722, "msg_list", 100, "a sender's offline lines"},
    {12742, "asset_list", 100, "one gain's assets: each a run of a line or a line of its own"},
    {12766, "msg_list", 100, "a channel's history lines"},
    {13035, "team_list", 10, "the demon tower's ranked teams"},
    {13035, "member_list", 10, "a demon tower team's members"},
    {13040, "MonList", 10, "the boss dungeon's side bar: a head per boss"},
    {13054, "EffectList", 10, "the fire trial's buff choice: a card per buff"},
    {13056, "gain", 50, "the fire trial's settlement cells"},
    {13056, "items", 50, "the fire trial's settlement cells"},
    {13074, "partner_list", 100, "the endless trial's partner bonuses"},
    {13075, "rank_list", 100, "an endless ranking page: the ranks asked"},
    {13077, "assets", 256, "the assets earned in a run: a one-byte asset code each"},
    {13078, "assets", 50, "the endless trial's settlement rows"},
    {13078, "rank_list", 50, "the endless trial's settlement rows"},
    {13081, "gain", 50, "the sweep settlement's cells"},
    {13081, "items", 50, "the sweep settlement's cells"},
    {13089, "mon_list", 50, "the event dungeon's targets"},
    {13091, "rank_list", 50, "the event dungeon's result rows"},
    {15801, "surface_list", 1000, "the beast's looks: its skins and stages, at run time"},
    {15801, "surface_star", 1000, "the beast's looks: its skins and stages, at run time"},
    {15801, "items", 16, "the beast's worn pieces: one per slot type, at run time"},
    {16200, "boss_list", 200, "the field bosses shown"},
    {16402, "chengjiu", 1000, "the achievements finished at once"},
    {16403, "chengjiu", 1000, "the achievements finished at once"},
    {16404, "chengjiu_rate", 1000, "the achievements finished at once"},
    {16612, "his_list", 50, "the lucky box's draw records"},
    {16614, "aim_list", 20, "the wish wall's goals"},
    {16614, "item_list", 20, "a wish wall goal's rewards"},
    {16614, "record_list", 100, "the wish wall's wishes"},
    {16615, "record_list", 100, "the wish wall's wishes"},
    {16624, "his_list", 50, "the card flip's draw records"},
    {16630, "list", 100, "a treasure page's orders"},
    {16635, "order_list", 100, "the own treasure orders shown"},
    {17116, "list", 256, "the daily goals pushed at once"},
    {17706, "item_list", 100, "the pieces one tap levels up"},
    {17902, "rank_list", 100, "the arena's opponents"},
    {17903, "his_list", 100, "the arena's reports"},
    {18020, "item_list", 200, "an auction page's rows"},
    {18020, "buy_list", 200, "an auction page's rows"},
    {18020, "notice_list", 200, "an auction page's rows"},
    {18021, "item_list", 200, "an auction page's rows"},
    {18024, "record_list", 200, "an auction page's rows"},
    {18025, "record_list", 200, "an auction page's rows"},
    {18026, "notice_list", 200, "an auction page's rows"},
    {18710, "partner_list", 12, "the hire page: at most 12 offers shown"},
    {18714, "partner_list", 100, "the partners the player may hire for a form"},
    {18865, "rank_list", 255, "the chief contest's page: a one-byte row count"},
    {19600, "list", 512, "the resource recovery's entries"},
    {19602, "list", 512, "the resource recovery's entries"},
    {19804, "rank_list", 50, "the escort settlement's rows"},
    {20013, "summon_play", 30, "the fighters a round brings in: the places of both sides"},
    {20015, "fighter_list", 30, "the fighters joining a fight: the places of both sides"},
    {20035, "cooldown", 50, "the own side's changed skills: a skill button each"},
    {20601, "item_list", 50, "the sky gifts held"},
    {21104, "mon_list", 200, "the guild defence's monsters"},
    {21107, "list", 100, "the guild dungeon's weekly targets, at run time"},
    {21112, "rank_list", 255, "the guild defence ranking: a page of a one-byte row count"},
    {21202, "rank_list", 255, "the guild defence cross ranking: a page of a one-byte row count"},
    {21307, "gain", 50, "the sweep settlement's cells"},
    {21307, "items", 50, "the sweep settlement's cells"},
};

}  // namespace

std::optional<ServerListCap> serverListCap(uint32_t number, std::string_view list) {
    for (const ServerListCap& row : kCaps)
        if (row.number == number && list == row.list) return row;
    const size_t dot = list.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return serverListCap(number, list.substr(dot + 1));
}

size_t serverListCapOf(uint32_t number, std::string_view list) {
    const auto row = serverListCap(number, list);
    return row ? row->cap : kDefaultListCap;
}

std::span<const ServerListCap> serverListCaps() {
    return kCaps;
}

}  // namespace game
