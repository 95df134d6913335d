#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/action/rotate/action_rotate_panel.h"

namespace game {

// The lucky-cat wheel: gold staked on six multipliers under a VIP gate. It keeps the turntable's
// frame, record list and spin; its spin reports nothing and asks for the next stake at its end,
// and the window refuses to close by touch while it spins.
class CatRotatePanel : public ActionRotatePanel {
  public:
    explicit CatRotatePanel(ActionCtrl* ctrl);

    void close() override;
    void initData() override;
    void createRotatePart() override;
    void createGoodsItem() override {}
    void createRightPartUi() override;
    void registerEvents() override;
    void updateRotatePanelInfo() override {}
    void turnPointerByIndex(int64_t sector) override;
    void onSpinEnd() override;
    void reportSpinEnd() override { isRotateTableing = false; }

    void updateCatInfo(const engine::Value& data);
    void updateRewardRate(const engine::Value& list);
    void updateCatRecords(const engine::Value& records);
    void clickLuckyBtn();
    void checkRedPoint();
    // Asks for the next stake after a spin, and notes when.
    void askNextStake();

    int64_t limit_num = 0;
    bool can_lucky = false;
    // None before the first data and while the next stake after a spin is on its way.
    std::optional<int64_t> state;
    std::string stateStr;
    // When a spin ended and its next stake was asked: a press waits for it instead of
    // recharging, for as long as a paid request waits for its answer; past that it asks again.
    std::optional<double> stakeAskedAt;
    std::vector<std::shared_ptr<common::RichLabel>> rateLabels;
    std::shared_ptr<common::CustomButton> luckyBtn;
    std::shared_ptr<common::RichLabel> conditionLabel, timesLabel;

  protected:
    void openCallBack() override;
    void closeCallBack() override;
};

}  // namespace game
