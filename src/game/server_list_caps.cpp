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

    // stage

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
