#pragma once

// Names the endless formation pages use of services outside the trial.
namespace game::EndlessFormConst {

// Fired by the team service with its automatic-join status.
inline constexpr const char* TEAM_AUTO_ADD_STATUS = "TeamEvent.AUTO_ADD_STATUS";
// The partner screen's sub-tab of the partner book, and the market page that sells it.
inline constexpr const char* PARTNER_MSG_LINGWU = "lingWu";
inline constexpr const char* MARKET_NORMAL = "NORMAL";
inline constexpr const char* MARKET_YINBI = "YINBI";

}  // namespace game::EndlessFormConst

// The formation states of a partner cell.
namespace game::HERO_FORMAT_STATE {
inline constexpr const char* on_pos = "on_pos";
inline constexpr const char* help_pos = "help_pos";
inline constexpr const char* off_pos = "off_pos";
inline constexpr const char* on_lock = "on_lock";
inline constexpr const char* on_open = "on_open";
}  // namespace game::HERO_FORMAT_STATE
