#pragma once

namespace game {

// AuctionCtrl.Events: each value is its own name.
namespace AuctionEvent {
// The listing map was replaced by a full list; no arguments.
inline constexpr const char* ItemList = "AuctionCtrl.Events.ItemList";
// A push changed the listing map: (type, the pushed listing records).
inline constexpr const char* ItemCrud = "AuctionCtrl.Events.ItemCrud";
// A follow answer replaced the follow list; no arguments.
inline constexpr const char* Notice = "AuctionCtrl.Events.Notice";
// A record list arrived: (0 bid records, 1 guild sales).
inline constexpr const char* Records = "AuctionCtrl.Events.Records";
// A listing's is_new changed: (listing id, field name, value).
inline constexpr const char* VOArgs = "AuctionCtrl.Events.VOArgs";
}  // namespace AuctionEvent

}  // namespace game
