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

    // common widgets

    // the rest
    {18865, "rank_list", 255, "the chief contest's page: a one-byte row count"},
};

}  // namespace

std::optional<ServerListCap> serverListCap(uint32_t number, std::string_view list) {
    for (const ServerListCap& row : kCaps)
        if (row.number == number && list == row.list) return row;
    return std::nullopt;
}

}  // namespace game
