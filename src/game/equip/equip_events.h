#pragma once

#include "game/backpack/back_pack_events.h"

// The equipment events, fired synchronously on the event bus after the item records changed.
// Arguments in order per event.
namespace game {

namespace EquipEvents {
// (tab, item id, answer: true, false or a result code); a red dot shows only for true.
inline constexpr const char* CHECK_EQUIP_UPDAT = "EquipEvents.CHECK_EQUIP_UPDAT";
// (tab, whether any item is ready).
inline constexpr const char* CHECK_TABBAR_STATUS = "EquipEvents.CHECK_TABBAR_STATUS";
// (bag, item id, new strengthen level).
inline constexpr const char* UPDATE_EQUIP_STRENGTH = "EquipEvents.UPDATE_EQUIP_STRENGTH";
// (bag, item id).
inline constexpr const char* FAIL_EQUIP_STRENGTH = "EquipEvents.FAIL_EQUIP_STRENGTH";
// (bag, item id).
inline constexpr const char* UPDATE_EQUIP_REFINE = "EquipEvents.UPDATE_EQUIP_REFINE";
// UPDATE_EQUIP_LEV: the bag's, which fires it (back_pack_events.h).
// (bag, item id, socket).
inline constexpr const char* EQUIP_INLAY_SUCCESS = "EquipEvents.EQUIP_INLAY_SUCCESS";
// (bag, item id).
inline constexpr const char* JEWEL_REMOVE_SUCCESS = "EquipEvents.JEWEL_REMOVE_SUCCESS";
// (bag, item id, socket, new jewel id).
inline constexpr const char* JEWEL_UPDATE_LEV = "EquipEvents.JEWEL_UPDATE_LEV";
// (bag, item id).
inline constexpr const char* EQUIP_XILIAN_SUCCESS = "EquipEvents.EQUIP_XILIAN_SUCCESS";
// (bag, item id).
inline constexpr const char* EQUIP_LIANSHEN_SUCCESS = "EquipEvents.EQUIP_LIANSHEN_SUCCESS";
// (gold amount, tab of the request answered, asset list {assets_code, val}, item id asked
// about, ticket of the request answered). Only the answer to one's own latest request (the
// ticket its sender gave) may be shown.
inline constexpr const char* EQUIP_GOLD_MATRIAL = "EquipEvents.EQUIP_GOLD_MATRIAL";
// (prices {id, type, num} for ids that were asked, in the server's order; the base ids asked,
// in request order; ticket of the request answered). A price pairs with the entry of its id.
inline constexpr const char* GET_GOODS_PRICE = "EquipEvents.GET_GOODS_PRICE";
// (no arguments): the wash-suit levels asked for have arrived.
inline constexpr const char* GET_XILIXN_TAO = "EquipEvents.GET_XILIXN_TAO";
}  // namespace EquipEvents

// The compose page's refresh key, fired with no arguments after every compose or decompose
// answer.
namespace EquipFuseComposeEvent {
inline constexpr const char* REFRESH_DATA = "COMPOSE_REFRESH_DATA";
}  // namespace EquipFuseComposeEvent

// Keys the partner equipment tips bind (that feature is not built); only fired here.
namespace PartnerEquipTipsEvent {
inline constexpr const char* XIANGQIAN_TIPS = "PartnerEquipTips_createXiangqianTips_event";
inline constexpr const char* COST = "PartnerEquipTips_cost_event";
}  // namespace PartnerEquipTipsEvent

}  // namespace game
