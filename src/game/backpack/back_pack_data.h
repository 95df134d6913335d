#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"

namespace game {

// The client's copy of every bag the server keeps for the player. The server owns the bags;
// the store mirrors them from the controller's messages and fires a BackPackEvent after each
// change. Records are shared: a holder of a record sees later updates of the same id made in
// place, while a move between bags makes a new record with the same id.
class BackPackData {
  public:
    using GoodsVoPtr = common::GoodsVoPtr;
    using ItemMap = std::map<int64_t, GoodsVoPtr>;          // item id -> record
    using ItemArray = std::vector<GoodsVoPtr>;              // sorted ascending by pos
    using IdToBid = std::map<int64_t, int64_t>;             // item id -> base id
    using BidToIds = std::map<int64_t, std::set<int64_t>>;  // base id -> item ids

    BackPackData() = default;
    BackPackData(const BackPackData&) = delete;
    BackPackData& operator=(const BackPackData&) = delete;

    // ---- changing operations; each takes the fields of the message that drives it
    // {bag_code, items}: whole-bag load (merges; fires GET_ALL_DATA).
    void initItemList(const engine::Value& data);
    // {bag_code, items}: wire items or wrapped records; each is marked new (ADD_GOODS).
    void addItemInBagCode(const engine::Value& data);
    // {code, num_up_arr: {item_id, new_qty}} (MODIFY_GOODS_NUM).
    void updateBagItemsNum(const engine::Value& data);
    // {code, del_ids_arr: {item_id}} (DELETE_GOODS, also when nothing was held).
    void deleteBagItems(const engine::Value& data);
    // {code, volume, open_volume}: the counts go on the own role (UPDATE_CELL_CEIL).
    void updateBackpackCellCeil(const engine::Value& data);
    // {code, up_date_ext: {item_id, attrs_ext: {attr_code, attr_val}}} (UPDATE_GOODS_EXT_EVT).
    void updateGoodsAttrsExt(const engine::Value& data);
    // {from_code, target_code, item_id}: to the first free position of the target bag.
    void moveItem(const engine::Value& data);
    // {code, pos_up_arr: {item_id, new_pos}}: a tidy result (UPDATE_ITEM_POS). A result that
    // names items the bag lacks is reported and the bag is asked for again, at most once a
    // minute; that reload also drops the records the server no longer holds.
    void updatePackItemPos(const engine::Value& data);

    void addEquipToHeros(int64_t bag, const GoodsVoPtr& vo);
    void deleteEquipFromHeros(int64_t bag, int64_t heroBid, int64_t id);
    void setRequireGoods(int64_t bag, bool flag);
    void clearNewStateById(int64_t id);
    void clearNewGoodsList();
    void setGiftStatus(const engine::Value& list);
    void recountHeroAttribute(int64_t, int64_t) {}
    // A relink: the bags and the partner index go; marks, flags, gift list and the reload
    // time stay.
    void clearBags();
    // Asks the server for the whole bag; its reply then also drops the records it does not
    // list (a copy found out of step).
    void reloadWhole(int64_t bag);

    // ---- worn equipment (answers of the put-on, take-off and partner messages)
    // {is_auto, bag_item_id, eqm_item_id, eqm_new_pos, hero_bid}
    void rolePutOnEquip(const engine::Value& data, int64_t fromBag = 0,
                        std::optional<int64_t> wornBag = std::nullopt);
    // {eqm_item_id, bag_pos, hero_bid}
    void roleTakeOffEquip(const engine::Value& data, std::optional<int64_t> wornBag = std::nullopt,
                          std::optional<int64_t> targetBag = std::nullopt);
    // {bag_to_eqm: {bag_item_id, eqm_new_pos}, bag_replace_eqm: {bag_item_id, eqm_item_id,
    // eqm_new_pos}}. The replaced id is 8 bits on the wire; returns false when it names no
    // worn item unambiguously, so the caller reloads the worn bags.
    bool oneKeyEquip(const engine::Value& data);
    // {eqm_list: {hero_bid, items}}
    void batchChangeHeroEquip(const engine::Value& data);
    void deleteHeroEquips(int64_t heroBid);
    void changeHeroAllEquips(int64_t heroBid, const engine::Value& item);
    void deletePartnerEquipVo(int64_t bag, int64_t heroBid, int64_t id);
    void updateLevSuccess(int64_t bag, int64_t oldId, int64_t newId, int64_t newBid,
                          int64_t newPower);
    // {durable_update: {bag_code, item_id, durable}}
    void updateEquipDurable(const engine::Value& data);
    void checkEquipDurable(int64_t bag, const ItemMap& items);

    // ---- queries; none creates a bag
    const ItemMap& getBagItemList(int64_t bag) const;
    GoodsVoPtr getBagItemById(int64_t bag, int64_t id) const;
    GoodsVoPtr getBackPackItemById(int64_t id) const;
    const IdToBid* getBagIdToBid(int64_t bag) const;
    const BidToIds* getBagBidToId(int64_t bag) const;
    std::optional<ItemMap> getBagItemByBid(int64_t bag, int64_t bid) const;
    std::optional<int64_t> getPackBidToId(int64_t bag, int64_t bid) const;
    std::optional<int64_t> getBackPackBidToId(int64_t bid) const;
    int64_t getPackItemNumByBid(int64_t bag, int64_t bid) const;
    int64_t getBackPackItemNumByBid(int64_t bid) const;
    int64_t getItemTotalNumByCode(int64_t bag) const;
    ItemArray getBackPackItemByBid(int64_t bag, int64_t bid) const;
    ItemArray getAllBackPackArray(int64_t bag, std::optional<int64_t> pos = std::nullopt) const;
    ItemArray getGoodsListByItemType(int64_t bag, int64_t type) const;
    // Records of a bag tab (CommonGoodsType::bagItemType); empty without a kind.
    ItemArray getSortArrayByBagCode(int64_t bag, std::optional<int64_t> kind) const;
    // The row's group read as a number equals `group` read as a number.
    ItemArray BackPackItemByGroup(int64_t bag, const engine::Value& group) const;
    GoodsVoPtr getBackPackVoByGroup(const engine::Value& group) const;
    GoodsVoPtr getBackPackVoByType(int64_t type) const;
    int64_t getBackPackGoodsNumByGroup(const engine::Value& group) const;
    // The count of a base id in the main bag (its group's count for a grouped item) and one
    // record of it (the group's highest id).
    std::pair<int64_t, GoodsVoPtr> getBackPackVoByBid(int64_t bid) const;
    int64_t getPackArtifactNumByBid(int64_t bag, int64_t bid) const;
    const std::map<int64_t, ItemMap>& getHeroEquipList() const { return hero_equip_list; }
    const ItemMap& getHeroEquipsByBid(int64_t heroBid) const;
    GoodsVoPtr getHeroEquipById(int64_t heroBid, int64_t id) const;
    std::optional<bool> isRequireGoods(int64_t bag) const;
    bool isNewGoods(int64_t id) const { return is_new_list.contains(id); }
    bool isHasArtifactPackGoods() const;
    const ItemMap& getFashionList() const;
    ItemMap getEquipFashions() const;
    GoodsVoPtr getFashionVoByBid(int64_t bid) const;
    GoodsVoPtr getFashionVoById(int64_t id) const;
    bool checkFashionCanStar() const;
    const engine::Value& getGiftStatus() const { return lev_gift_status; }
    bool isCanGive(const GoodsVoPtr& vo) const { return JudgeCanGive(vo.get()); }
    static bool JudgeCanGive(const common::GoodsVo* vo);
    int64_t searchFirstFreePos(int64_t bag) const;

    // Server seconds of the last reload after a broken tidy; 0 before the first.
    int64_t updatePackItemPosCd() const { return updatePackItemPosCd_; }

    // The dynamic forms other layers and event payloads take.
    static engine::Value toValue(const ItemMap& items);
    static engine::Value toValue(const ItemArray& items);

  private:
    struct Bag {
        ItemMap items;
        IdToBid idToBid;
        BidToIds bidToIds;
    };
    Bag& bagOf(int64_t bag);
    const Bag* findBag(int64_t bag) const;
    // Stores the filled record under its id and indexes it; the held record is refreshed.
    GoodsVoPtr store(int64_t bag, const engine::Value& item);
    void dropFromBag(Bag& bag, int64_t id);
    void addOne(int64_t bag, const GoodsVoPtr& vo);
    void deleteIds(int64_t bag, const std::vector<int64_t>& ids);
    // A tidy for `bag` went wrong: reload it unless a reload ran in the last minute.
    void reloadAfterBrokenTidy(int64_t bag);
    void putOn(int64_t fromBag, std::optional<int64_t> wornBag, int64_t bagItemId,
               int64_t eqmItemId, int64_t newPos, int64_t heroBid, int64_t isAuto);

    std::map<int64_t, Bag> item_list;
    std::map<int64_t, ItemMap> hero_equip_list;
    std::set<int64_t> is_new_list;
    std::map<int64_t, bool> is_require_goods;
    engine::Value lev_gift_status;
    int64_t updatePackItemPosCd_ = 0;
    std::set<int64_t> pendingPrune_;
};

}  // namespace game
