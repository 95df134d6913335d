#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/custom_button.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/endless/endless_model.h"
#include "game/endless/partner/endless_hire_unit.h"

namespace game {

// The hire tab of the endless partner window, 1046 x 575: up to 12 offered partners, three to
// a line, and the commission, refresh and dispatch buttons along the bottom.
class EndlessHirePanel : public std::enable_shared_from_this<EndlessHirePanel> {
  public:
    static constexpr double kWidth = 1046;
    static constexpr double kHeight = 575;
    static constexpr int kMaxUnits = 12;
    static constexpr double kUnitDelay = 0.12;

    static std::shared_ptr<EndlessHirePanel> create();
    EndlessHirePanel() = default;

    void initServerData();
    void onDataUpdate();
    void showPartnerList(const std::vector<EndlessHirePartner>& offers);
    void createUnit(int position, const EndlessHirePartner& offer);
    void selectUnit(int64_t position);
    void onCoinStatusUpdate();
    void showCircleVisible(bool on);
    void setVisible(bool visible);

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::map<int, std::shared_ptr<EndlessHireUnit>>& getUnits() const { return units; }
    int64_t getCostGold() const { return costGold; }
    const std::shared_ptr<common::CustomButton>& getGainBtn() const { return gainBtn; }
    const std::shared_ptr<common::CustomButton>& getChangeBtn() const { return changeBtn; }
    const std::shared_ptr<common::CustomButton>& getSendBtn() const { return sendBtn; }
    bool isCircleShown() const;

  private:
    void build();
    void onRefresh();
    void showPrice(std::optional<int64_t> price);
    void onGain();
    static engine::Vec2 positionOf(int position);

    engine::LayoutPtr root;
    engine::LayoutPtr background;  // pending row creations run on it and die with it
    std::map<int, std::shared_ptr<EndlessHireUnit>> units;
    int64_t costGold = 0;
    std::optional<int64_t> shownPrice = 0;  // what the button shows; nullopt: no amount
    uint64_t serial = 0;
    std::shared_ptr<common::CustomButton> gainBtn, changeBtn, sendBtn;
    std::shared_ptr<engine::Sprite> circle_icon;
};

}  // namespace game
