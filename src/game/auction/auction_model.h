#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/auction/auction_vo.h"

namespace game {

// A bid record of the player (18024): the listing's current bid and bidder when it was sent.
struct AuctionBidRecord {
    int64_t id = 0;
    int64_t item_bid = 0;
    int64_t item_number = 0;
    int64_t assets = 0;
    int64_t price = 0;
    int64_t end_time = 0;
    int64_t rid = 0;
    std::string srv_id;
};

// A sale of the guild (18025); type 0 sold at the auction price, else at the buy-out price.
struct AuctionSaleRecord {
    int64_t item_bid = 0;
    int64_t item_number = 0;
    int64_t type = 0;
    int64_t assets = 0;
    int64_t price = 0;
    int64_t rid = 0;
    std::string srv_id;
    int64_t buy_time = 0;
};

// The guild auction's state: the listing map (absent until the first full list), the
// player's bids and follows, and the two record lists. One instance, made by the first
// getInstance(); the controller makes a fresh one at every set-up.
class AuctionModel {
  public:
    // The most listings the page holds, and the most rows any list of the auction gives: a
    // list's own 16-bit count (the page makes only the rows near the part shown).
    static constexpr size_t kMaxRows = 65535;
    // The keys of the four lists.
    struct Type {
        static constexpr const char* BuyList = "buy_list";
        static constexpr const char* NoticeList = "notice_list";
        static constexpr const char* SelfRecord = "self_record";
        static constexpr const char* GuildRecord = "guild_record";
    };
    using ListingMap = std::map<int64_t, AuctionVoPtr>;

    static AuctionModel& getInstance();
    // Drops the instance (the controller's set-up makes the next).
    static void resetInstance();

    struct Key {
      private:
        Key() = default;
        friend class AuctionModel;
    };
    explicit AuctionModel(Key);
    AuctionModel(const AuctionModel&) = delete;
    AuctionModel& operator=(const AuctionModel&) = delete;

    // ---- the listing map
    const std::optional<ListingMap>& getAuctionList() const { return listings_; }
    // Replaces the map by the records; a listing that stays keeps its is_new.
    void setAuctionList(const engine::Value& records);
    // A push: 0 removes, 1 adds (is_new 1), 2 fills known listings again.
    void onAuctionUpdate(int64_t type, const engine::Value& records);
    // Every listing by status, then id, both largest first.
    std::vector<AuctionVoPtr> getAuctionSource() const;
    void setItemNewFlag(int64_t id, int64_t value);
    AuctionVoPtr getAuctionData(int64_t id) const;
    bool isDataInit() const { return listings_.has_value(); }

    // ---- the player's bids and follows (replaced whole)
    void setBuyList(const engine::Value& list);
    void setNoticeList(const engine::Value& list);
    bool isAuctioned(int64_t id) const { return buy_list_ && buy_list_->contains(id); }
    bool isFocused(int64_t itemBid) const {
        return notice_list_ && notice_list_->contains(itemBid);
    }
    const std::optional<std::set<int64_t>>& buyList() const { return buy_list_; }
    const std::optional<std::set<int64_t>>& noticeList() const { return notice_list_; }

    // ---- records
    void setSelfRecord(const engine::Value& list);
    void setGuildRecord(const engine::Value& list);
    const std::optional<std::vector<AuctionBidRecord>>& selfRecord() const { return self_record_; }
    const std::optional<std::vector<AuctionSaleRecord>>& guildRecord() const {
        return guild_record_;
    }
    // The bid records take the highest bidder of the pushed listings of their id.
    void onMyAuctionUpdate(const engine::Value& records);
    const AuctionBidRecord* getMyAuctionData(int64_t id) const;
    void cleanRecordData() {
        self_record_.reset();
        self_by_id_.clear();
    }

    // The bid step of an item kind; 0 for a kind the table lacks.
    static int64_t getOnePrice(int64_t itemBid);
    // Whether the own role holds the listing's highest bid.
    static bool isOwnBid(int64_t rid, const std::string& srvId);

  private:
    // The listing of a pushed or listed record, nullptr (logged) for a record without an id.
    static AuctionVoPtr makeVo(const engine::Value& record, const char* from);

    std::optional<ListingMap> listings_;
    std::optional<std::set<int64_t>> buy_list_;
    std::optional<std::set<int64_t>> notice_list_;
    std::optional<std::vector<AuctionBidRecord>> self_record_;
    // The bid records' places by listing id, in their order, so a push finds them without a walk.
    std::multimap<int64_t, size_t> self_by_id_;
    std::optional<std::vector<AuctionSaleRecord>> guild_record_;
};

}  // namespace game
