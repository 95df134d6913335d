#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "game/action/action_treasure_vo.h"
#include "game/action/holiday_vo.h"

namespace game {

// The timed-event store: each group's holiday list, the latest record of each holiday and the
// claimable counts that drive the red dots of the event icons. Made once by ActionCtrl.
class ActionData {
  public:
    using HolidayList = std::vector<HolidaySummary>;
    using RewardCounts = std::map<int64_t, int64_t>;  // bid -> claimable count

    // ---- holiday lists (always answered for the current group)
    void setHolidayList(int64_t group, HolidayList list);
    const HolidayList& getHolidayList() const;
    const HolidaySummary* getHolidayByBid(int64_t bid) const;
    std::optional<int64_t> getCurActionId() const { return cur_action_id; }
    void setCurActionId(int64_t group) { cur_action_id = group; }
    std::optional<int64_t> getCurExChangeBid() const { return cur_exchange_bid; }
    void setCurExChangeBid(int64_t bid) { cur_exchange_bid = bid; }
    std::optional<int64_t> getCurExChangeBid2() const { return cur_exchange_bid2; }
    void setCurExChangeBid2(int64_t bid) { cur_exchange_bid2 = bid; }

    // ---- detail records
    void updateSingleHoliday(HolidayDetailPtr record);
    HolidayDetailPtr getSingleHolidayByBid(int64_t bid) const;

    // ---- claimable counts
    void updateRewardList(int64_t group, const std::vector<HolidayRewardCount>& list);
    const RewardCounts* getRewardList() const;

    // ---- the anniversary tab's red dot: set when the store is made, cleared once the tab shows
    bool getAnniversaryRedPoint() const { return anniversaryRedPoint; }
    void setAnniversaryRedPoint(bool on) { anniversaryRedPoint = on; }

  private:
    bool anniversaryRedPoint = true;
    std::optional<int64_t> cur_action_id;
    std::optional<int64_t> cur_exchange_bid;
    std::optional<int64_t> cur_exchange_bid2;
    std::map<int64_t, HolidayList> holiday_list;
    std::map<int64_t, HolidayDetailPtr> single_holidays;
    std::map<int64_t, RewardCounts> reward_list;
    // Each of these red dots is lit from a record at most once per run.
    bool isDoubleMoneyRedPoint = false;
    bool isGodSendRedPoint = false;

    // ---- the claimable counts of one group, whatever group is current
  public:
    const RewardCounts* getRewardListOf(int64_t group) const;

    // ---- the records of the lucky box, the wish wall, the card flip and the secret orders, held
    // as they came (nil until the first answer) and amended in place
  public:
    void setLuckBoxData(engine::Value v) { luckBox_data = std::move(v); }
    const engine::Value& getLuckBoxData() const { return luckBox_data; }
    void setLuckBoxRecord(engine::Value v) { luckbox_record = std::move(v); }
    const engine::Value& getLuckBoxRecord() const { return luckbox_record; }
    void setLuckWallData(engine::Value v) { luck_wall_data = std::move(v); }
    const engine::Value& getLuckWallData() const { return luck_wall_data; }
    void setTurnTableData(engine::Value v) { turntable_data = std::move(v); }
    const engine::Value& getTurnTableData() const { return turntable_data; }
    void setTurnTableRecord(engine::Value v) { turntable_record = std::move(v); }
    const engine::Value& getTurnTableRecord() const { return turntable_record; }
    void setSecretData(engine::Value v) { secret_data = std::move(v); }
    const engine::Value& getSecretData() const { return secret_data; }
    // Whether the player runs an order of an open group.
    bool isSecretMissionGet() const;
    // The first group of that grade, nil when none.
    engine::Value getMissionDataByType(int64_t missionType) const;
    // The grade of the first group holding the order, 0 when none.
    int64_t getMissionTypeByMisBid(int64_t missionBid) const;

  private:
    engine::Value luckBox_data, luckbox_record, luck_wall_data, turntable_data, turntable_record,
        secret_data;
    // ---- the crowd treasure draw: the orders of each page of its window (0 the home page, n the
    // page of grade n), the winners and the player's own orders
  public:
    using TreasureList = std::vector<ActionTreasureVoPtr>;
    void updateAllTreasureByType(int64_t page, const engine::Value& answer);
    void updateSingleTreasureData(const engine::Value& fields);
    void updateMyTreasureRecord(const engine::Value& answer);
    // Whether the player's list must redraw whole (an order added or its status changed).
    bool updateMySingleRecord(const engine::Value& fields);
    const TreasureList& getTreasureListByPage(int64_t page) const;
    const TreasureList& getTreasureByType(int64_t page) const {
        return getTreasureListByPage(page);
    }
    // An empty record, never null, when the order is not held.
    ActionTreasureVoPtr getTreasureVoByKey(int64_t type, int64_t orderBid, int64_t version) const;
    ActionTreasureVoPtr getTreasureVoByOrderId(int64_t type, int64_t orderBid) const;
    const std::map<int64_t, TreasureList>& getTreasureList() const { return treasure_list; }
    std::optional<int64_t> getTreasureBid() const { return treasure_holiday_bid; }
    void setTreasureBid(int64_t bid) { treasure_holiday_bid = bid; }
    std::optional<int64_t> getTreasureSec() const { return treasure_remain_sec; }
    void setTrasureSec(int64_t sec) { treasure_remain_sec = sec; }
    std::optional<int64_t> getTreasureTimeTicket() const { return curTreasureTimeTicket; }
    void setTreasureTimeTicket(int64_t t) { curTreasureTimeTicket = t; }
    const engine::Value& getTreasureRecord() const { return treasure_reward_record; }
    void setTreasureRecord(engine::Value v) { treasure_reward_record = std::move(v); }
    const std::optional<TreasureList>& getMyTreasureRecord() const { return myTreasureRecord; }
    const engine::Value& getTreasureShopData() const { return myTreasureShopData; }
    void setTreasureShopData(engine::Value v) { myTreasureShopData = std::move(v); }

  private:
    std::map<int64_t, TreasureList> treasure_list;
    std::optional<int64_t> treasure_holiday_bid, treasure_remain_sec, curTreasureTimeTicket;
    engine::Value treasure_reward_record, myTreasureShopData;
    std::optional<TreasureList> myTreasureRecord;
    // ---- the lucky wheel's and the golden tower's records (nil until the first state answer)
  public:
    void setRotateTableData(engine::Value v) { rotateTableData = std::move(v); }
    const engine::Value& getRotateTableData() const { return rotateTableData; }
    // Puts the draw records in front of the wheel's list (which keeps the newest
    // kRotateRecordCap) and tells how many came; an empty list does nothing.
    void pushRotateRecord(const engine::Value& records);
    static constexpr int64_t kRotateRecordCap = 50;
    void setFirecrackerData(engine::Value v) { fireCrackerData = std::move(v); }
    const engine::Value& getFirecrackerData() const { return fireCrackerData; }
    // A draw's new floor, position and score onto the held record.
    void updateFirecrackerData(const engine::Value& answer);
    void setFirecrackerRecord(const engine::Value& list);
    void setRunList(engine::Value v) { fireRunList = std::move(v); }
    const engine::Value& getRunList() const { return fireRunList; }

  private:
    engine::Value rotateTableData, fireCrackerData, fireRunList;
    // ---- the dice treasure hunt: its record, the play flag, the lap rewards and the secret
    // shops' goods by shop id
  public:
    const engine::Value& getSkyTreasureInfo() const { return skyTreasureInfo; }
    void setSkyTreasureInfo(engine::Value v) { skyTreasureInfo = std::move(v); }
    bool isSkyTreasurePlaying() const { return is_skyTreasure_playing; }
    void setSkyTreasurePlaying(bool on) { is_skyTreasure_playing = on; }
    const engine::Value& getTurnRewardList() const { return skyTreasureRewardList; }
    void setTurnRewardList(engine::Value v) { skyTreasureRewardList = std::move(v); }
    engine::Value getTreasureSecretShopById(int64_t shopId) const;
    void setTreasureSecretShopById(const engine::Value& record);
    // Drops the secret shops that have closed by the server's clock.
    void deleteEndTimeShop();
    bool isShowSkyTreasureRedPoint() const { return isSkyTreasureRedPoint; }
    void setShowSkyTreasureRedPoint(bool on) {
        isSkyTreasureRedPoint = isSkyTreasureRedPoint || on;
    }

  private:
    engine::Value skyTreasureInfo, skyTreasureRewardList;
    std::map<int64_t, engine::Value> skyTreasureShopList;
    bool is_skyTreasure_playing = false;
    bool isSkyTreasureRedPoint = false;
    // ---- the travelling merchant's record and the partner arrival's kinds
  public:
    // Stores the merchant record with each goods entry's `vo` (a full item record or a plain
    // {id, bid, quantity}) made.
    void setTravelShopInfo(const engine::Value& answer);
    const engine::Value& getTravelShopInfo() const { return travelShopListInfo; }
    void updateTravelItemInfo(int64_t index, const engine::Value& restTime);
    std::optional<int64_t> getPartnerComingType() const { return partnerComingType; }
    void setPartnerComingType(std::optional<int64_t> kind) { partnerComingType = kind.value_or(1); }
    std::optional<int64_t> getPartnerComingTipsType() const { return partnerComingTipsType; }
    void setPartnerComingTipsType(std::optional<int64_t> kind) { partnerComingTipsType = kind; }
    bool getGuideJinjie() const { return guideJinjie; }
    void setGuideJinjie(bool on) { guideJinjie = on; }

  private:
    engine::Value travelShopListInfo;
    std::optional<int64_t> partnerComingType, partnerComingTipsType;
    bool guideJinjie = false;
    // ---- the Halloween record, the resource retrieval, the sky gifts and the pair ranking
  public:
    void setHalloweenData(engine::Value v) { halloweenData = std::move(v); }
    const engine::Value& getHalloweenData() const { return halloweenData; }
    static int64_t getResourceBidByType(int64_t type) { return type == 1 ? 20051 : 20050; }
    static int64_t getResourceTypeByBid(int64_t bid) { return bid == 20050 ? 2 : 1; }
    // A retrieval list answer, sorted and stored as the holiday record of its type.
    void updateSingleResourceData(const engine::Value& answer);
    // A push of changed entries onto the stored record of its type.
    void updateResourceBackList(const engine::Value& push);
    // The wish wall keeps at most this many wishes.
    static constexpr size_t kMaxWallWishes = 100;
    // The dice hunt's records kept for its page, the newest first.
    static constexpr size_t kMaxHuntRecords = 50;
    // The gifts pushed while gifts are shown join them; the ones not held before are given.
    // Every gift is held; the layer drops as many cells as it shows at once.
    engine::Value addSkyGifts(const engine::Value& list);
    void setSkyGiftList(engine::Value list) { skyGiftList = std::move(list); }
    const engine::Value& getSkyGiftList() const { return skyGiftList; }
    int64_t getSkyGiftCount() const { return skyGiftList.isTable() ? skyGiftList.size() : 0; }
    bool removeSkyGift(int64_t id);
    bool hasSkyGift(int64_t id) const;
    void setQingYuanRankData(engine::Value v) { qingYuanRankData = std::move(v); }
    engine::Value getQingYuanRankList() const;
    // The player's pair rank, "暂未上榜" before any ranking.
    engine::Value getMyOrd() const;

  private:
    engine::Value halloweenData, skyGiftList, qingYuanRankData;
};

}  // namespace game
