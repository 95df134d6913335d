#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "game/paid_requests.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class StageAdvanceLoop;
class StageLuckBar;
}  // namespace common

namespace game {

// The beast window's "进阶" page: the stage the next advance reaches, the luck, the cost of one
// attempt, and the buttons for one attempt and for the automatic advance.
class BeastStatePanel : public std::enable_shared_from_this<BeastStatePanel> {
  public:
    // need_price of a shortfall the shop has no price for: nothing can be bought.
    static constexpr int64_t kPriceUnknown = -1;

    static std::shared_ptr<BeastStatePanel> create(const engine::NodePtr& parent);

    void update();
    // Hiding stops the automatic advance.
    void show(bool visible);
    void stopAutoUpState();
    engine::NodePtr getDoBtn() const;
    bool isCanUpState() const { return need_price == 0; }
    void stupidAutoUse();

    void pressAdvance();
    void pressAuto();
    bool isAutoUpState() const;
    int64_t needPrice() const { return need_price; }
    int64_t needCoin() const { return need_coin; }
    int stupidCount() const { return stupidCount_; }
    const engine::LayoutPtr& getRoot() const { return root_; }

    BeastStatePanel() = default;

  private:
    void build(const engine::NodePtr& parent);
    void bindEvents();
    void updateLook(int64_t stage);
    // The held material and the price of its shortfall, from the owned stage's row.
    void computeCost();
    bool offerShortage(std::function<void()> onConfirm);
    // What an attempt would buy now: the shortfall's price, the item, its count and the stage,
    // all worked out again; nullopt when nothing is bought (or no price is known).
    std::optional<PaidRequests::Quote> quote();
    // Whether today's tick of the shortage window covers `quote` (a price not above the one it
    // was ticked at); the tick is the window's, so a page built again keeps it.
    static bool silenceCovers(const PaidRequests::Quote& quote);
    // Runs the confirm of a question that showed `quote`, the attempts it makes released at it.
    void pay(const PaidRequests::Quote& quote, const std::function<void()>& confirm);
    // One attempt; a paid one only at the price `released` was shown.
    bool sendAttempt(const std::optional<PaidRequests::Quote>& released);
    bool autoAttempt();
    void showLuckTips(const engine::Vec2& at);
    void buildGuildCaveBonus();
    void stupidAutoUseTwice();

    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> nameImage_;
    engine::NodePtr badge_;  // the stage text, one character a line
    engine::NodePtr lookHolder_;
    std::shared_ptr<engine::SkeletonAnimation> spine_;
    std::string spineRes_;
    engine::NodePtr attrBlock_;
    std::map<std::string, std::shared_ptr<base::SizedLabel>> attrValues_;
    std::shared_ptr<common::StageLuckBar> luckBar_;
    std::shared_ptr<common::AwardItem> materialCell_;
    std::shared_ptr<common::AwardItem> coinCell_;
    std::shared_ptr<common::CustomButton> doBtn_;
    std::shared_ptr<common::CustomButton> autoBtn_;
    std::shared_ptr<common::StageAdvanceLoop> loop_;
    // The quote a confirming tap released, while its confirm runs.
    std::optional<PaidRequests::Quote> released_;

    int64_t need_price = 0;
    int64_t need_coin = 0;
    int64_t held_ = 0;
    int64_t ownState = 0;
    int64_t next_state = 0;
    int64_t addProgressValue = 0;
    int stupidCount_ = 0;
};

}  // namespace game
