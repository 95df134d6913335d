#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "common/auto_scroll_view.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/auction/auction_contrib_watch.h"
#include "game/auction/components/auction_record_unit.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace game {

// One page of the record panel: the player's bids (style 1, AuctionRecordPanel::Tag::Self) or
// the guild's sales (style 2, Tag::Guild), five rows a page. It fills itself when its list's
// Records event arrives; the record panel asks for the list.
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

    engine::NodePtr createRecordUnit(int64_t index, const engine::Value& entry, bool delayFlag);
    void selectRecordUnit(const AuctionRecordUnitPtr& row);
    void registerEvents(bool on);
    void showAssets();
    void initRecordList(int64_t kind);
    void onUnitCRUD(int64_t type, const engine::Value& records);
    void DeleteMe();

    int64_t style() const { return style_; }
    const AutoScrollViewPtr& list() const { return list_; }

  private:
    void build();
    void showEmpty(bool show);
    int drawDelay() { return std::uniform_int_distribution<int>(0, 5)(rng_); }

    int64_t style_;
    AutoScrollViewPtr list_;
    // What the rows show: the records of the last list, by entry number.
    std::vector<AuctionRecordUnit::Record> records_;
    std::map<int64_t, std::weak_ptr<AuctionRecordUnit>> rowsById_;
    std::weak_ptr<AuctionRecordUnit> selected_;
    std::shared_ptr<base::SizedLabel> emptyLabel_, contribLabel_;
    services::GlobalEvent::Handle recordsHandle_ = 0;
    services::GlobalEvent::Handle crudHandle_ = 0;
    AuctionContribWatch contrib_;
    std::minstd_rand rng_{std::random_device{}()};
};

using AuctionRecordUIPtr = std::shared_ptr<AuctionRecordUI>;

}  // namespace game
