#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/base_view.h"
#include "common/scroll_rows.h"
#include "engine/core/scheduler.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class CommonAlert;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class GoldenCicadeCtrl;

// The settlement of a golden cicada run (19810): waves, score, rewards and four face-down
// cards, the first turned free, each further one paid (19811), each answer shown on the slot
// that asked for it. Closes at end_time.
class GoldenCicadeResultUI : public base::BaseView,
                             public std::enable_shared_from_this<GoldenCicadeResultUI> {
  public:
    struct Slot {
        engine::LayoutPtr back;        // the card's touch area ("card_<n>")
        engine::ImageViewPtr card_bg;  // the back picture, with the price caption on it
        engine::ImageViewPtr front;    // "card_blue", with the prize once turned
        bool is_touch = true;          // face down
        std::optional<engine::Value> price;
        engine::Value shown;  // what the slot revealed
        bool gained = false;
        std::shared_ptr<common::GoodsItem> prize;  // the revealed front's item cell
    };

    static std::shared_ptr<GoldenCicadeResultUI> New(GoldenCicadeCtrl& ctrl);
    explicit GoldenCicadeResultUI(GoldenCicadeCtrl& ctrl);
    ~GoldenCicadeResultUI() override;

    void setAccData();
    void tapCard(size_t index);  // 1..4
    void chooseCard(size_t index);
    void pressOpenAll();
    void openAllCard();
    void onTouchCloseBtn();
    void countDown(bool on, int64_t endTime = 0);

    const std::vector<Slot>& slots() const { return card_cache; }
    // The cells of the gained items on screen, each on its own record, left first.
    std::vector<std::shared_ptr<common::GoodsItem>> itemCells() const;
    // The row of reward and item cells: it scrolls, making the cells in view as they come in.
    struct RewardCell {
        std::shared_ptr<common::AwardItem> award;
        std::shared_ptr<common::GoodsItem> goods;
        engine::Node* parent = nullptr;  // the list item the cell stands on, which holds the row
        RewardCell() = default;
        RewardCell(const RewardCell&) = delete;
        RewardCell& operator=(const RewardCell&) = delete;
        ~RewardCell();
        void drop();
    };
    const common::ScrollRows<RewardCell>& rewardRow() const { return reward_row; }
    // A currency line of the result, on the list item that holds it.
    struct CurrencyLine {
        std::shared_ptr<common::RichLabel> label;
        engine::Node* parent = nullptr;
    };
    bool leaving() const { return exit_status; }
    engine::NodePtr panel() const { return panel_; }
    // The last price question, while it is shown.
    std::shared_ptr<common::CommonAlert> question() const { return question_.lock(); }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void makeCard(size_t index);
    // The record a paid opening asks for now: the first of rewards2 that is not the free card's,
    // has an id, and is neither opened nor waiting for its answer; nil when none is left.
    engine::Value nextPaidCard() const;
    // Its price and goods (the asset, the card's id); nothing when no card is left to buy.
    std::optional<PaidRequests::Quote> cardQuote() const;
    // What a confirming tap on slot `index`'s question buys now: nothing while a flip waits,
    // once leaving started or the slot has turned.
    std::optional<PaidRequests::Quote> quoteAt(size_t index) const;
    // What every card left to buy costs, asset by asset: the sum as its price, and as its goods
    // the number of assets, each asset with its amount in the order first met, then the ids.
    std::optional<PaidRequests::Quote> openAllQuote() const;
    void askCard(size_t index, const PaidRequests::Quote& quote);
    void pay(size_t index);
    void reveal(size_t index, const engine::Value& card, bool gained);
    void onOpenCard(const engine::Value& reply, size_t slot);
    void updateCost();
    void showInfo(const engine::Value& result);
    void showRewards(const engine::Value& result);
    void fillReward(RewardCell& row, size_t pos) const;
    void fillCurrency(CurrencyLine& line, size_t pos) const;
    void setCaption(size_t index);
    void showDiscount(bool show, size_t except);
    void updateBtnStatus();
    void tick();
    void showRemaining(int64_t remaining);

    GoldenCicadeCtrl& ctrl;
    engine::LayoutPtr panel_;
    std::shared_ptr<engine::Node> count_label;
    std::vector<Slot> card_cache;
    // The row's entries: the reward cells (leader rewards first, marked), then the items.
    struct RowEntry {
        engine::Value entry;
        bool leader = false;
        bool item = false;
    };
    std::vector<RowEntry> row_entries;
    common::ScrollRows<RewardCell> reward_row;
    // The currency lines' entries, and their row.
    std::vector<engine::Value> currency_entries;
    common::ScrollRows<CurrencyLine> currency_row;
    bool first = false;
    engine::Value cards_rewards;
    engine::Value show_rewards;
    std::vector<engine::Value> costList;
    std::optional<int64_t> firstVo_index;
    size_t choose_index = 0;
    bool is_open_all = false;
    // The cards the confirmed "open all" showed: the chain opens only these.
    std::set<int64_t> open_all_ids_;
    bool exit_status = false;
    int64_t end_time = 0;
    engine::ScheduleId count_down_evt = 0;
    services::GlobalEvent::Handle open_evt = 0, refused_evt = 0;
    std::weak_ptr<common::CommonAlert> question_;
};

}  // namespace game
