#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "common/rows_near_view.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/auction/components/auction_record_unit.h"
#include "game/role/role_attribute_watch.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace game {

// One page of the record panel: the player's bids (style 1, AuctionRecordPanel::Tag::Self) or
// the guild's sales (style 2, Tag::Guild), five rows a page, the next five, 0.1 s apart, when
// the list reaches its bottom. A paged record has its room on the list but a row node only
// while it lies near the part shown (common::NearViewRows), so a long record list costs a
// screen of rows. A row reads its record from the model when it is made, a pushed change
// (18021 type 2) refills the rows on screen, and the selection is kept by the record's key, so
// a row that leaves the view and comes back shows what the server last said, marked as it was.
// It fills itself when its list's Records event arrives; the record panel asks for the list.
class AuctionRecordUI : public engine::Widget {
  public:
    static constexpr double kListWidth = 634;
    static constexpr double kListHeight = 415;
    static constexpr double kRowHeight = 79;
    static constexpr double kRowGap = 4;
    static constexpr int kRowsPerPage = 5;

    static std::shared_ptr<AuctionRecordUI> create(int64_t style);
    explicit AuctionRecordUI(int64_t style) : style_(style) {}
    ~AuctionRecordUI() override;
    const char* kind() const override { return "AuctionRecordUI"; }

    void selectRecordUnit(int64_t key);
    void registerEvents(bool on);
    void showAssets();
    void initRecordList(int64_t kind);
    void onUnitCRUD(int64_t type, const engine::Value& records);
    void DeleteMe();

    int64_t style() const { return style_; }
    const engine::ScrollViewPtr& list() const { return list_; }
    // The row nodes made, by entry number (from 1): the paged records near the part shown.
    const std::map<int64_t, AuctionRecordUnitPtr>& rows() const { return rows_; }
    // How many records have their room on the list.
    int64_t pagedCount() const;

  private:
    void build();
    void showEmpty(bool show);
    void loadDown();
    // Lays the list for the paged records, makes the rows near the part shown and takes off
    // the rest; `delayed` fills the first page's rows after their small delays.
    void showNearRows(bool delayed = false);
    // Sizes the list for the paged records and keeps the rows made at their places.
    void layList();
    engine::NodePtr createRecordUnit(size_t at, int64_t key);
    // The model's record of a key (its place in the model's list), if it still has it.
    std::optional<AuctionRecordUnit::Record> recordOf(int64_t key) const;
    double rowY(size_t at) const;
    int drawDelay() { return std::uniform_int_distribution<int>(0, 5)(rng_); }

    int64_t style_;
    engine::ScrollViewPtr list_;
    std::unique_ptr<common::NearViewRows> near_;
    std::map<int64_t, AuctionRecordUnitPtr> rows_;
    double height_ = kListHeight;
    bool delayedFill_ = false;
    bool loading_ = false;
    // The keys of the last list's shown records, in its order: places in the model's list.
    std::vector<int64_t> listed_;
    std::shared_ptr<base::SizedLabel> emptyLabel_, contribLabel_;
    services::GlobalEvent::Handle recordsHandle_ = 0;
    services::GlobalEvent::Handle crudHandle_ = 0;
    RoleAttributeWatch contrib_;
    std::minstd_rand rng_{std::random_device{}()};
};

using AuctionRecordUIPtr = std::shared_ptr<AuctionRecordUI>;

}  // namespace game
