#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/dungeon/dungeon_data.h"
#include "game/paid_requests.h"
#include "services/global_time_ticket.h"

namespace common {
class CommonAlert;
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

// One single-dungeon card of the VIP window: the dungeon's picture and rewards, the fight
// button (enter, or buy a reset), the sweep button (queue, one-key sweep, finish now with its
// price) and the count or countdown line. The fly-up card is the same over its own series.
class VipFbUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 326;
    static constexpr double kHeight = 515;

    static std::shared_ptr<VipFbUnit> create(SingleSeries series = SingleSeries::Vip);
    explicit VipFbUnit(SingleSeries series);
    ~VipFbUnit() override;
    const char* kind() const override { return "VipFbUnit"; }

    void initDungeon(int64_t bid);
    void checkLevel();
    void onDataUpdate();
    void checkGuider();
    void showSweepAlert();
    void oneKeySweep();

    // The price of finishing the running sweep now, per started minute left.
    int64_t getCostGold() const;

    int64_t dung_bid = 0;
    bool isLevOk = false;
    bool isEnough = false;
    bool isFightOver = false;
    engine::Value costConf;
    int64_t status = 0;
    int64_t sweep_sec = 0;
    bool isForce = false;
    bool isGuiderUse = false;
    std::shared_ptr<common::CommonAlert> speedAlert;

  protected:
    void buildLayout();

  private:
    bool flyUp() const { return series_ == SingleSeries::FlyUp; }
    DungeonData& data() const;
    const VipTimesVo* record() const;
    int64_t resetGateLevel() const;
    void changeBtnView(int64_t left, bool hasRecord, int64_t resetsLeft, bool running);
    void showSweepButton(int64_t state, int64_t endTime, const std::string& text);
    void showSweepTime(int64_t endTime, bool stopOnly = false);
    void tick(int64_t endTime);
    void refreshSpeedButton();
    void setButtonStyle(common::CustomButton& button, bool highlight);
    void onFightTouched();
    void onSweepTouched();
    void openSpeedAlert();
    // What a reset tap would buy now: today's next reset of this dungeon and its price.
    std::optional<PaidRequests::Quote> resetQuote() const;
    void askReset();
    // What a finish-now tap would buy now: the running sweep at the price of the minutes left.
    std::optional<PaidRequests::Quote> speedQuote() const;
    // The paying tap of the finish-now question while it shows `shown`.
    common::CommonAlert::Callback speedTap(const PaidRequests::Quote& shown);
    // The priced form whenever `priced` is set (the countdown's rewrite).
    std::string speedText(int64_t price, bool priced = false) const;
    void closeSpeedAlert();

    SingleSeries series_;
    engine::Value row_;
    std::string name_;
    std::shared_ptr<common::CustomButton> fightBtn;
    std::shared_ptr<common::CustomButton> sweepBtn;
    std::shared_ptr<common::RichLabel> countText;
    engine::NodePtr picture;
    engine::NodePtr reminder;
    engine::NodePtr lockBar;
    std::optional<services::GlobalTimeTicket::TicketId> timer;
    std::optional<bool> sweepHighlight;
    std::vector<std::shared_ptr<common::GoodsItem>> cells_;
};

}  // namespace game
