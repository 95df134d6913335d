#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The guild beast record of a guild level and a beast level; nil without one.
engine::Value guildAnimal(int64_t guildLev, int64_t animalLev);
// The beast-kill reward of a guild level (2 to 20); nil without a row.
engine::Value guildKillAward(int64_t guildLev);

// The egg of an item quality: row quality − 1 (qualities 2 to 6); nil for any other quality.
engine::Value guildEgg(int64_t quality);
std::string guildEggName(int64_t quality);  // empty without the egg

// A chat line asking guild members to help open an egg: "<model>guildegg|p1|...|p7..." with at
// least seven parts after "guildegg", the first the sender, the seventh the egg's quality.
struct GuildEggHelp {
    std::vector<std::string> parts;  // the parts after "guildegg", handed on to the guild
    std::string sender;
    int64_t quality = 0;
    std::string eggName;
};
// None for another text, too few parts, or a quality that names no egg (the line then shows
// nothing).
std::optional<GuildEggHelp> parseGuildEggHelp(const std::string& chatText);

}  // namespace config
