#pragma once

#include <cstdint>
#include <optional>

// Lookups the hub's parts share: scene types, design constants and constants that other
// features define.
namespace game::activity_tools {

// The Map type of a scene; none for bid 0 or a scene without a row.
std::optional<int64_t> sceneMapType(int64_t bid);
// A number field of a single-row design table (or its {val}); none when missing.
std::optional<int64_t> designLevel(const char* table, const char* field);
// A number another feature defines as a global (or a member of one); none until it does.
std::optional<int64_t> outsideConst(const char* global, const char* member = nullptr);

enum class GuildWarScene { None, Local, Cross };
// Which of the guild-war scenes the bid is.
GuildWarScene guildWarSceneOf(int64_t bid);

}  // namespace game::activity_tools
