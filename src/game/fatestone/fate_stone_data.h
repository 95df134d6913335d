#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "common/goods_vo.h"
#include "engine/core/value.h"

namespace game {

class FateStoneCtrl;

// The stones the role and its partners wear: the role bag and the partner bag (the stone bag
// FATESTONE_PACK is the backpack's), an index of partner-worn stones by partner and an index
// by stone kind. Every change fires its events after the maps are updated.
class FateStoneData {
  public:
    using GoodsVoPtr = common::GoodsVoPtr;
    using ItemMap = std::map<int64_t, GoodsVoPtr>;  // item id -> record

    explicit FateStoneData(FateStoneCtrl& owner) : ctrl(owner) {}
    FateStoneData(const FateStoneData&) = delete;
    FateStoneData& operator=(const FateStoneData&) = delete;

    // {bag_code, bag_list}: the server's full list of that worn bag. It replaces the bag: held
    // records it names are updated in place, the others leave (taken off or moved to another
    // wearer). Fires GET_ALL_DATA.
    void initBagPackList(const engine::Value& data);
    // {bag_code, bag_list: wire items or wrapped records}: ADD_GOODS when one id was new,
    // else UPDATE_FATESTONE_DATA.
    void addItemInBagCode(const engine::Value& data);
    // {bag_code, del_ids_arr: {item_id}}: DELETE_GOODS, also when nothing was held.
    void deleteBagItems(const engine::Value& data);
    // A successful 21431 {bag_item_id, eqm_item_id, eqm_pos, hero_id}.
    void putOnFateStoneFunc(const engine::Value& answer);
    // A successful 21432 {eqm_item_id, hero_bid}.
    void putOffFateStoneFunc(const engine::Value& answer);
    void addFateStoneToPartner(int64_t bag, const GoodsVoPtr& vo);
    void deleteFateStoneFromPartner(int64_t bag, int64_t partnerId, int64_t id);

    // nullptr before the bag was first touched.
    const ItemMap* getBagListByCode(int64_t bag) const;
    const ItemMap* getRoleFateStoneList() const;
    GoodsVoPtr getRoleFateStoneById(int64_t id) const;
    GoodsVoPtr getFateStoneById(int64_t bag, int64_t id) const;
    const std::map<int64_t, ItemMap>& getPartnerFateStone() const { return partners_; }
    // An empty map for a partner wearing none.
    const ItemMap& getPartnerFateStoneById(int64_t partnerId) const;
    GoodsVoPtr getPartnerFateStoneByEquipId(int64_t partnerId, int64_t id) const;
    // Wearer 0 is the role, above 0 a partner; the first worn record in that slot.
    GoodsVoPtr getFateStoneVoByIdPos(int64_t wearerId, int64_t slot) const;
    // The ids of one kind held in a worn bag.
    const std::set<int64_t>* getIdsByBid(int64_t bag, int64_t bid) const;

    // Item id -> wrapped record, as the events and the links carry maps.
    static engine::Value toValue(const ItemMap& items);

    FateStoneCtrl& ctrl;

  private:
    ItemMap& bagOf(int64_t bag);
    // Stores one item (wire item or wrapped record) under its id; nullptr without an id.
    GoodsVoPtr store(int64_t bag, const engine::Value& item, bool& isNew);
    // Takes one record out of the bag and both indexes; nullptr when not held.
    GoodsVoPtr take(int64_t bag, int64_t id);
    void unindex(int64_t bag, const common::GoodsVo& vo);

    std::map<int64_t, ItemMap> bags_;
    std::map<int64_t, ItemMap> partners_;
    std::map<int64_t, std::map<int64_t, std::set<int64_t>>> bids_;
};

}  // namespace game
