#pragma once

// The friends service's events.
namespace game::FriendContants {

// The friend counters changed (unread private lines, applications): the dots redraw.
inline constexpr const char* UPDATE_COUNT = "FriendContants.UPDATE_COUNT";

}  // namespace game::FriendContants
