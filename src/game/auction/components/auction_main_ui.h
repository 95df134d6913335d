#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/rows_near_view.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/auction/auction_vo.h"
#include "game/auction/components/auction_main_unit.h"
#include "game/role/role_attribute_watch.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
}

namespace game {

// The auction page of the market window: every listing in one list, placed a page of eight
// at a time, one every 0.1 s, the next page when the list reaches its bottom; the player's
// guild contribution; the record panel's two entries and the help tip. A placed listing has
// its place in the list's order (status, then id) and its room on the list, but a row node
// only while its place lies near the part shown, so a long auction costs a screen of rows.
// The host adds it by its origin and calls DeleteMe() before it lets the page go.
class AuctionMainUI : public engine::Widget {
  public:
    static constexpr double kWidth = 1046;
    static constexpr double kFrameHeight = 575;
    static constexpr double kListWidth = 1042;
    static constexpr double kListHeight = 437;
    static constexpr double kRowGap = 5;
    static constexpr double kSeparatorHeight = 60;
    static constexpr int64_t kPageSize = 8;
    static constexpr double kRowDelay = 0.1;
    static constexpr double kPushDelay = 0.05;

    static std::shared_ptr<AuctionMainUI> create();
    AuctionMainUI() = default;
    ~AuctionMainUI() override;
    const char* kind() const override { return "AuctionMainUI"; }

    void initAuction();
    void createOnePage();
    void createUnit(int64_t id);
    void selectAuctionUnit(const AuctionMainUnitPtr& row);
    void onUnitCRUD(int64_t type, const engine::Value& records);
    void showAssets();
    void adjustPos();
    void showWorldHelp(bool show);
    // Ends the bindings and drops the model's bid records.
    void DeleteMe();

    // The row nodes made, by listing id: the placed listings near the part shown.
    const std::map<int64_t, AuctionMainUnitPtr>& rows() const { return rows_; }
    // How many listings have their place in the list.
    size_t placedCount() const { return placed_.size(); }
    const engine::ScrollViewPtr& list() const { return scroll_; }
    const std::shared_ptr<engine::Widget>& separator() const { return separator_; }

  private:
    void build();
    void bindEvents();
    void unbindEvents();
    void showEmpty(bool show);
    // Gives the listing its place (status as it stands now); false when it has one already or
    // the model lacks it. One listing goes straight into the order; a batch's are sorted in
    // once, at the next adjustPos.
    bool place(int64_t id, bool batch);
    void unplace(int64_t id);
    // Makes the rows of the places near the part shown, fills and lays them, and takes off
    // the rest.
    void showNearRows();
    AuctionMainUnitPtr makeRow(const AuctionVoPtr& listing);
    // Place `at` (from 0) of the order: its bottom edge on the list (the places below the
    // separator are offset by it).
    double rowBottom(size_t at) const;
    void makeNearRows();

    std::map<int64_t, AuctionMainUnitPtr> rows_;
    // Placed listings: id -> status as placed, and their order (status, id) from the top.
    std::map<int64_t, int64_t> placed_;
    std::vector<std::pair<int64_t, int64_t>> order_;
    // The order is sorted again at the next adjustPos (a batch placed or removed, or a refill
    // that changed a status, which takes its place when the next row is placed or removed).
    bool orderStale_ = false;
    bool restatus_ = false;
    int64_t selectedId_ = 0;
    std::optional<std::vector<AuctionVoPtr>> snapshot_;
    int64_t count_ = 0;
    int64_t nextIndex_ = 0;
    bool inProgress_ = false;
    std::weak_ptr<AuctionMainUnit> selected_;

    engine::ScrollViewPtr scroll_;
    // The rows near the part shown, by place in order_, each made from the model's listing.
    std::unique_ptr<common::NearViewRows> near_;
    double height_ = 0;  // the list's inner height as last laid
    size_t before_ = 0;  // the places above the separator
    std::shared_ptr<engine::Widget> separator_;
    std::shared_ptr<base::SizedLabel> contribLabel_;
    std::vector<std::shared_ptr<base::SizedLabel>> emptyLabels_;
    std::shared_ptr<common::CustomButton> tipBtn_;
    services::GlobalEvent::Handle listHandle_ = 0;
    services::GlobalEvent::Handle crudHandle_ = 0;
    RoleAttributeWatch contrib_;
};

using AuctionMainUIPtr = std::shared_ptr<AuctionMainUI>;

}  // namespace game
