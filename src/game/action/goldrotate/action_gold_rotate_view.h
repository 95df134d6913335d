#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "game/action/view/action_base_view.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class SkeletonAnimation;
class TextAtlas;
}  // namespace engine
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

// One card of the gold wheel: the digit of turn `type`, hidden behind a question mark until
// revealed.
// Lives as long as its root node.
class GoldRotateCardCell : public std::enable_shared_from_this<GoldRotateCardCell> {
  public:
    static std::shared_ptr<GoldRotateCardCell> New(const engine::NodePtr& parent, int64_t type,
                                                   double x);
    GoldRotateCardCell(const engine::NodePtr& parent, int64_t type, double x);
    void showCard(int64_t digit);
    void doAction(int64_t digit);
    int64_t type = 0;
    bool shown = false;
    engine::NodePtr root;
    std::shared_ptr<engine::ImageView> question;
    std::shared_ptr<engine::TextAtlas> digitLabel;
};

// The arrow and threshold marking one vitality step; the point it gives is the arrow's tip.
class GoldRotateHuoliStep {
  public:
    GoldRotateHuoliStep(const engine::NodePtr& parent, int64_t target);
    ~GoldRotateHuoliStep();
    GoldRotateHuoliStep(const GoldRotateHuoliStep&) = delete;
    GoldRotateHuoliStep& operator=(const GoldRotateHuoliStep&) = delete;
    void setPosition(engine::Vec2 point);
    engine::Vec2 getPosition() const;

    int64_t target = 0;
    engine::NodePtr root;
    std::shared_ptr<base::SizedLabel> label;
};

// The dial of ten digits that spins onto the server's digit. Lives as long as its root node.
class GoldRotateTurn : public std::enable_shared_from_this<GoldRotateTurn> {
  public:
    static std::shared_ptr<GoldRotateTurn> New(const engine::NodePtr& parent);
    explicit GoldRotateTurn(const engine::NodePtr& parent);
    void setRotateNum(int64_t available, int64_t digit, int64_t status);
    void setBtnUnEnable(bool grey);
    void resume();
    void clickBtn();
    void turnPointerById(int64_t digit, const engine::Value& reply);
    void showEffect(bool show);
    void DeleteMe();
    void onTurnBtn();

    bool isTurning = false;
    int64_t own_time = 0;
    int64_t isOver = 0;
    bool grey = true;
    double target = 0;
    engine::NodePtr root;
    std::shared_ptr<engine::ImageView> table;
    std::shared_ptr<common::CustomButton> btn;
    // Loops over the button while a turn is available.
    std::shared_ptr<engine::SkeletonAnimation> effect;
};

// The gold wheel page of the event window (page type 45): three turns unlocked by the day's
// vitality give tens, units and a multiplier; the gold is claimed after the third.
class ActionGoldRotateView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    ActionGoldRotateView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                         std::vector<HolidaySummary> ranks_list = {});
    ~ActionGoldRotateView() override;

    void setdata(const engine::Value& data);
    void onTurn(const engine::Value& reply);
    void setBtnStatus(bool canClaim);
    void turnCard(const engine::Value& reply, bool atOnce);
    void setLessTime(int64_t seconds) override;
    void setTimeFormatString(int64_t seconds) override;
    void DeleteMe() override;
    // The vitality line for v against the sorted thresholds.
    static std::string vitalityLine(int64_t v, const std::vector<int64_t>& thresholds);
    // The amount after a digit of turn `index`.
    static int64_t addDigit(int64_t amount, int64_t index, int64_t digit);

    int64_t own_time = 0;
    int64_t myNumber = 0;
    int64_t location = 0;
    std::vector<int64_t> huoli_list;
    std::shared_ptr<GoldRotateTurn> turn_table;
    std::vector<std::shared_ptr<GoldRotateCardCell>> cards;
    std::shared_ptr<common::CustomButton> btn, find_btn;
    std::shared_ptr<common::RichLabel> vitality;
    std::shared_ptr<base::SizedLabel> timeText, descText, countText, amountText;

  protected:
    void overrideView() override;
    void registerEvents() override;
    // The page's own background and title image stand in for the common top strip.
    void createTopContainer() override;

  private:
    std::vector<services::GlobalEvent::Handle> handles_;
};

}  // namespace game
