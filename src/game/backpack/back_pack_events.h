#pragma once

// The bag's events, fired synchronously on the event bus by the bag store and controller after
// their state is updated. Payloads are listed per event; a map is a table item id -> value.
namespace game {

namespace BackPackEvent {
// (bag): a whole bag arrived.
inline constexpr const char* GET_ALL_DATA = "BackPackEvent.GET_ALL_DATA";
// (bag, item id -> record): records added or refreshed.
inline constexpr const char* ADD_GOODS = "BackPackEvent.ADD_GOODS";
// (bag, item id -> count for every entry, the risen entries, the fallen entries).
inline constexpr const char* MODIFY_GOODS_NUM = "BackPackEvent.MODIFY_GOODS_NUM";
// (bag, item id -> removed record), only ids that were held.
inline constexpr const char* DELETE_GOODS = "BackPackEvent.DELETE_GOODS";
// (bag, item id -> new position) after a tidy.
inline constexpr const char* UPDATE_ITEM_POS = "BackPackEvent.UPDATE_ITEM_POS";
// (bag, cell count).
inline constexpr const char* UPDATE_CELL_CEIL = "BackPackEvent.UPDATE_CELL_CEIL";
// (bag, item id): the item's extension attributes changed.
inline constexpr const char* UPDATE_GOODS_EXT_EVT = "BackPackEvent.UPDATE_GOODS_EXT_EVT";
// (bag, item id, durability, maximum durability).
inline constexpr const char* UPDATE_EQUIP_DURABLE = "BackPackEvent.UPDATE_EQUIP_DURABLE";
// (position, item id, partner base id; 0 for the role).
inline constexpr const char* PUT_ON_EQUIP = "BackPackEvent.PUT_ON_EQUIP";
// (item id, partner base id).
inline constexpr const char* TAKE_OFF_EQUIP = "BackPackEvent.TAKE_OFF_EQUIP";
// The same arguments as PUT_ON_EQUIP and TAKE_OFF_EQUIP.
inline constexpr const char* PUT_ON_ROLE_ARTIFACT = "BackPackEvent.PUT_ON_ROLE_ARTIFACT";
inline constexpr const char* TAKE_OFF_ROLE_ARTIFACT = "BackPackEvent.TAKE_OFF_ROLE_ARTIFACT";
// (base id).
inline constexpr const char* SELL_GOODS_SUCCESS = "BackPackEvent.SELL_GOODS_SUCCESS";
// (base id).
inline constexpr const char* USE_GOODS_SUCCESS = "BackPackEvent.USE_GOODS_SUCCESS";
// (base id, value).
inline constexpr const char* CHANGE_MARKET_VALUE = "BackPackEvent.CHANGE_MARKET_VALUE";
// (bag, old cell count, new cell count).
inline constexpr const char* OPEN_BACKPACK_GRID = "BackPackEvent.OPEN_BACKPACK_GRID";
// (the gift's item id, 0 when the answer names none): a choice gift was opened.
inline constexpr const char* GET_GIFT_SUCCESS = "BackPackEvent.GET_GIFT_SUCCESS";
// (base id of the gift being opened).
inline constexpr const char* GET_GIFT_ITEMS_EVT = "BackPackEvent.GET_GIFT_ITEMS_EVT";
// (level): a level gift was claimed.
inline constexpr const char* OPEN_GIFT_LEV = "BackPackEvent.OPEN_GIFT_LEV";
// (state list) of the level gifts.
inline constexpr const char* UPDATE_GIFT_LEV = "BackPackEvent.UPDATE_GIFT_LEV";
// (no arguments): items were bought into the bag.
inline constexpr const char* BUY_BACKPACK_GOODS = "BackPackEvent.BUY_BACKPACK_GOODS";
// (value).
inline constexpr const char* GET_GOODSITEM_PRICE = "BackPackEvent.GET_GOODSITEM_PRICE";
// (price list).
inline constexpr const char* GET_MARKET_PRICE_EVT = "BackPackEvent.GET_MARKET_PRICE_EVT";
// (base id).
inline constexpr const char* MARKET_SHORTCUT_FAILEVT = "BackPackEvent.MARKET_SHORTCUT_FAILEVT";
// (no arguments): an item reveal has faded out.
inline constexpr const char* PLAY_EFFECT_OVER = "BackPackEvent.PLAY_EFFECT_OVER";
// Fired by other features. (base id): use one item of it from the main bag.
inline constexpr const char* USE_GOODS_BY_BID = "BackPackEvent.USE_GOODS_BY_BID";
// (item id): put a main-bag item on the role.
inline constexpr const char* PUT_EQUIP_BY_ID = "BackPackEvent.PUT_EQUIP_BY_ID";
}  // namespace BackPackEvent

namespace EquipEvents {
// Fired by the bag when an item's level step replaced a worn record: (bag, position of the old
// record, old item id, new item id).
inline constexpr const char* UPDATE_EQUIP_LEV = "EquipEvents.UPDATE_EQUIP_LEV";
}  // namespace EquipEvents

}  // namespace game
