#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "game/paid_requests.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace engine {
class ClippingNode;
class ImageView;
class LayerColor;
class Layout;
class ScrollView;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// The golden eggs' page: eight eggs broken one by one (hammer or gold) or all at once (gold),
// the refresh and the records. Its busy flags (`playing`, `isFlash`, `flashSign`) end on the
// answer, on a refusal, on the time-out and with the page.
class ActionBreakEggsView : public std::enable_shared_from_this<ActionBreakEggsView> {
  public:
    static constexpr double kWidth = 1046, kHeight = 572;
    static constexpr double kTimeout = 10, kAutoRefresh = 1;
    // The board's eight places, the record lines the list shows (and holds), and the prize
    // cells a page of the 465-wide strip holds whole at 79 apart (a sixth would stand out of it).
    static constexpr size_t kPlaces = 8, kLines = 15, kPrizes = 5;
    // Record lines fill one after the other; the "全部砸开" cost follows a data answer.
    static constexpr double kLineStep = 0.1, kAllCostDelay = 0.225;
    struct Egg {
        std::shared_ptr<engine::ImageView> image;
        std::shared_ptr<common::AwardItem> cell;
        bool broken = false;
        int64_t type = 0;
    };

    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<ActionBreakEggsView> New(ActionCtrl* ctrl,
                                                    const engine::NodePtr& parent);
    ActionBreakEggsView(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionBreakEggsView();

    void updata(const engine::Value& answer);
    // A break's answer; `own` when it answers this page's latest break.
    void updateBreak(const engine::Value& answer, bool own = true);
    void updateEggsList(const engine::Value& list);
    void touchEgg(size_t place);
    void oneBreakCost(size_t place, bool byHammer);
    void breakAll();
    void refresh();
    void showMsges(const engine::Value& records);
    // The luck bar: fill = 180 x min(1, luck / lucky_max), showing min(38 + fill, 218).
    void showProgress();
    void updateShowRewards(const engine::Value& list);
    // Shows page `page` (from 0) of the prizes: kPrizes a page, the arrows where one is left.
    void showPrizePage(size_t page);
    void DeleteMe();
    bool busy() const { return isFlash || playing; }

    ActionCtrl* ctrl = nullptr;
    std::vector<Egg> eggs;
    std::vector<std::shared_ptr<common::AwardItem>> showRewardList;  // the page shown
    engine::Value prizes;
    size_t prizePage = 0;
    std::shared_ptr<common::CustomButton> prizeLeft, prizeRight;
    int64_t oldEggsNum = 0, freeTime = 0, lucky = 0;
    bool playing = false, isFlash = false, flashSign = false, isColorEgg = false;
    bool ref = false;
    // The place being broken (1 to 8), 0 while breaking all.
    std::optional<int64_t> breakIndex;
    double moveDis = 0;
    engine::Value shownRecords;
    engine::NodePtr root;
    std::shared_ptr<base::SizedLabel> luckLabel, goldLabel, hammerLabel;
    std::shared_ptr<common::RichLabel> timeLabel, refreshCost, allCost, priceLabel;
    std::vector<std::shared_ptr<common::RichLabel>> lines;
    std::shared_ptr<base::SizedLabel> emptyLabel;
    std::shared_ptr<common::CustomButton> refreshBtn, allBtn, addGoldBtn, ruleBtn;
    std::shared_ptr<engine::ScrollView> recordList;
    std::shared_ptr<engine::ImageView> fuqiBar;
    std::shared_ptr<engine::LayerColor> fuqiStencil;
    std::shared_ptr<engine::Layout> hammerRow, luckArea, prizeStrip;

  private:
    void bindHandlers();
    void armTimeout();
    void armRefreshTimeout();
    // What each question buys now: one egg (a hammer, else gold), every unbroken egg, a refresh.
    PaidRequests::Quote breakQuote(size_t place) const;
    PaidRequests::Quote allQuote() const;
    PaidRequests::Quote refreshQuote() const;
    PaidRequests::Current quoting(
        std::function<PaidRequests::Quote(const ActionBreakEggsView&)> quote) const;
    void buildLooks();
    void startBreak(size_t place, bool paid);
    // The break effect at one egg; its first completion of a break sends the request.
    void playBreakEggsEffect(size_t place, std::function<void()> send);
    void breakDone(size_t place, const std::function<void()>& send);
    void reSetPosition();
    void fillLine(size_t i);
    void stackLines();
    // Keeps the wait of a break request that went out; one that did not frees the board.
    void sentBreak(std::optional<PendingRequestsBase::Ticket> ticket);
    // A break that broke nothing: every unbroken egg shows whole again, in its place.
    void showUnbrokenWhole();
    // Whether an answer's ticket is that of this page's latest break.
    bool ownBreak(const std::vector<engine::Value>& args) const;
    void refreshCosts(bool withAll = true);
    void refreshAllCost();
    engine::NodePtr timerNode_;
    std::vector<services::GlobalEvent::Handle> handles_;
    // The wait of this page's latest break request.
    std::optional<PendingRequestsBase::Ticket> breakTicket_;
};

// The golden eggs' window; it refuses a close by touch while the page is busy, and the
// close-others event closes it at once onto the back stack.
class ActionBreakEggsPanel : public common::CommonBackground {
  public:
    explicit ActionBreakEggsPanel(ActionCtrl* ctrl);
    ~ActionBreakEggsPanel() override;
    // The close of a touch (the dimmed layer, the close button): refused while breaking.
    void close() override;
    // The frame's close, whatever the page does.
    void closeNow() { common::CommonBackground::close(); }

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<ActionBreakEggsView> view;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;
};

}  // namespace game
