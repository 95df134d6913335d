/*
 * Holds the auction's state as the messages describe it and answers the page's lookups. A full
 * list replaces the listing map; pushes then remove, add or refill single listings, and a refill
 * writes into the same AuctionVo, so whoever holds it sees the new values. The bid and follow sets
 * and both record lists are replaced whole and stay absent until first set. The bid records also
 * have an index by listing id, which has to change together with the record vector.
 */
#include "game/auction/auction_model.h"

#include <algorithm>
#include <memory>

#include "base/error.h"
#include "config/auction_tables.h"
#include "engine/core/log.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

// getInstance, resetInstance and the constructor's check share this one slot; as a function-local
// static it is built at its first use, whatever the start-up order.
std::unique_ptr<AuctionModel>& instanceSlot() {
    static std::unique_ptr<AuctionModel> slot;
    return slot;
}

// Zero and negative ids are refused, which leaves 0 free to mean "none", as the page's selectedId_
// uses it.
bool validId(const Value& v) {
    return v.isInt() && v.toInt() > 0;
}

// A missing or non-integer field reads as 0, so a record can't tell it from a real 0.
int64_t intOf(const Value& record, const char* name) {
    const Value& v = record[name];
    return v.isInt() ? v.toInt() : 0;
}

// The ids (or item kinds) of a list of records by `field`; entries without one are logged.
std::set<int64_t> idSet(const Value& list, const char* field, const char* what) {
    std::set<int64_t> out;
    size_t bad = 0;
    for (const Value& e : list.elements()) {
        if (validId(e[field]))
            out.insert(e[field].toInt());
        else
            ++bad;
    }
    // One line sums up the whole list: three bad entries give one message with the count 3.
    if (bad)
        engine::logError("AuctionModel: %s: %zu entries without %s; left out", what, bad, field);
    return out;
}

}  // namespace

AuctionModel& AuctionModel::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<AuctionModel>(Key{});
    return *slot;
}

// A reference taken from getInstance() earlier dangles after this, so the model is to be fetched
// anew rather than kept.
void AuctionModel::resetInstance() {
    instanceSlot().reset();
}

// getInstance fills the slot only after this constructor returns, so the slot is still empty for
// the regular instance; a filled one means a second model is being made.
AuctionModel::AuctionModel(Key) {
    if (instanceSlot()) base::error("[AuctionModel] accempt to create a singleton twice!");
}

AuctionVoPtr AuctionModel::makeVo(const Value& record, const char* from) {
    if (!record.isTable() || !validId(record["id"])) {
        engine::logError("AuctionModel: %s: a listing without an id; skipped", from);
        return nullptr;
    }
    auto vo = std::make_shared<AuctionVo>();
    vo->initVo(record);
    return vo;
}

void AuctionModel::setAuctionList(const Value& records) {
    // The new map is built aside because the old one is still needed for the is_new marks. Of two
    // records with one id the later wins, and an empty list still leaves a map, so isDataInit()
    // turns true.
    ListingMap next;
    for (const Value& record : records.elements()) {
        auto vo = makeVo(record, "full list");
        if (!vo) continue;
        if (listings_) {
            const auto old = listings_->find(vo->id);
            if (old != listings_->end()) vo->is_new = old->second->is_new;  // no event
        }
        next[vo->id] = std::move(vo);
    }
    listings_ = std::move(next);
}

void AuctionModel::onAuctionUpdate(int64_t type, const Value& records) {
    // Before the first full list there is no map to change, so the push is dropped.
    if (!listings_) return;
    for (const Value& record : records.elements()) {
        if (!record.isTable() || !validId(record["id"])) {
            engine::logError("AuctionModel: push %lld: a listing without an id; skipped",
                             static_cast<long long>(type));
            continue;
        }
        const int64_t id = record["id"].toInt();
        const auto it = listings_->find(id);
        switch (type) {
            case 0:
                if (it != listings_->end()) listings_->erase(it);
                break;
            case 1:
                if (it == listings_->end() && listings_->size() >= kMaxRows) {
                    engine::logError("AuctionModel: %zu listings held; a pushed one is passed over",
                                     kMaxRows);
                    break;
                }
                if (it == listings_->end()) {
                    auto vo = makeVo(record, "push 1");
                    if (!vo) break;
                    vo->is_new = 0;  // the mark is the push's own, never the message's
                    (*listings_)[id] = vo;
                    // Stored first, marked second: a listener of VOArgs can already find the
                    // listing by its id, and the step from 0 to 1 makes sure that the event fires.
                    vo->setValue("is_new", Value(1));
                }
                break;
            case 2:
                // Fields the record lacks keep their values; an unknown id is ignored, not added.
                if (it != listings_->end()) it->second->initVo(record);
                break;
            default:
                break;
        }
    }
}

std::vector<AuctionVoPtr> AuctionModel::getAuctionSource() const {
    std::vector<AuctionVoPtr> out;
    if (!listings_) return out;
    out.reserve(listings_->size());
    for (const auto& [id, vo] : *listings_)
        out.push_back(vo);
    // Listings (1, 4), (2, 9), (1, 8) as (status, id) come out as (2, 9), (1, 8), (1, 4). The page
    // reads this from the end, so a change here turns its paging round.
    std::ranges::sort(out, [](const AuctionVoPtr& a, const AuctionVoPtr& b) {
        if (a->status != b->status) return a->status > b->status;
        return a->id > b->id;
    });
    return out;
}

void AuctionModel::setItemNewFlag(int64_t id, int64_t value) {
    if (auto vo = getAuctionData(id)) vo->setValue("is_new", Value(value));
}

AuctionVoPtr AuctionModel::getAuctionData(int64_t id) const {
    if (!listings_) return nullptr;
    const auto it = listings_->find(id);
    return it == listings_->end() ? nullptr : it->second;
}

void AuctionModel::setBuyList(const Value& list) {
    buy_list_ = idSet(list, "id", "buy_list");
}

// Follows are kept by item kind, not by listing id as the bids are, so one follow covers every
// listing of that kind.
void AuctionModel::setNoticeList(const Value& list) {
    notice_list_ = idSet(list, "item_bid", "notice_list");
}

void AuctionModel::setSelfRecord(const Value& list) {
    std::vector<AuctionBidRecord> out;
    for (const Value& e : list.elements()) {
        if (!e.isTable()) continue;
        // The values are matched to the struct's fields by position; nearly all are int64_t, so a
        // swapped pair would still compile.
        out.push_back({intOf(e, "id"), intOf(e, "item_bid"), intOf(e, "item_number"),
                       intOf(e, "assets"), intOf(e, "price"), intOf(e, "end_time"), intOf(e, "rid"),
                       e["srv_id"].toText()});
    }
    self_record_ = std::move(out);
    // The index holds positions in the vector just replaced, so it is rebuilt from nothing. Equal
    // ids keep their insertion order in a multimap.
    self_by_id_.clear();
    for (size_t i = 0; i < self_record_->size(); ++i)
        self_by_id_.emplace((*self_record_)[i].id, i);
}

void AuctionModel::setGuildRecord(const Value& list) {
    std::vector<AuctionSaleRecord> out;
    for (const Value& e : list.elements()) {
        if (!e.isTable()) continue;
        out.push_back({intOf(e, "item_bid"), intOf(e, "item_number"), intOf(e, "type"),
                       intOf(e, "assets"), intOf(e, "price"), intOf(e, "rid"), e["srv_id"].toText(),
                       intOf(e, "buy_time")});
    }
    guild_record_ = std::move(out);
}

// Only the bidder's two fields change, each only when the push carries it in the right type; price
// and end_time stay as they were sent.
void AuctionModel::onMyAuctionUpdate(const Value& records) {
    if (!self_record_) return;
    for (const Value& record : records.elements()) {
        if (!record.isTable()) continue;
        const int64_t id = intOf(record, "id");
        // Every bid record of the listing's id takes the pushed bidder.
        const auto [from, to] = self_by_id_.equal_range(id);
        for (auto at = from; at != to; ++at) {
            auto& mine = (*self_record_)[at->second];
            if (record["srv_id"].isText()) mine.srv_id = record["srv_id"].toText();
            if (record["rid"].isInt()) mine.rid = record["rid"].toInt();
        }
    }
}

// Of several records with this id the first sent is given, which lower_bound ensures. The pointer
// goes into the record vector and is valid only until setSelfRecord or cleanRecordData.
const AuctionBidRecord* AuctionModel::getMyAuctionData(int64_t id) const {
    if (!self_record_) return nullptr;
    const auto it = self_by_id_.lower_bound(id);
    return it == self_by_id_.end() || it->first != id ? nullptr : &(*self_record_)[it->second];
}

int64_t AuctionModel::getOnePrice(int64_t itemBid) {
    return config::auctionOnePrice(itemBid);
}

bool AuctionModel::isOwnBid(int64_t rid, const std::string& srvId) {
    // The role service holds the own record in the game (GameData's held copy is for tools).
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role && role->isSameRole(rid, srvId);
}

}  // namespace game
