#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/demontower/demon_tower_dialog.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

// A floor's first-pass reward: its items, then its currencies, three to a row, and the claim.
class DemonTowerRewardUI : public DemonTowerDialog {
  public:
    struct Entry {
        int64_t bid = 0;
        int64_t num = 0;
    };

    static std::shared_ptr<DemonTowerRewardUI> New();
    ~DemonTowerRewardUI() override;

    // is_pass: the pass list marks the reward claimable (nothing before a pass list came).
    void setData(int64_t ceng, const engine::Value& clear_item, const engine::Value& clear_asset,
                 std::optional<bool> is_pass, int64_t dung_bid);
    // Another feature's reward: the claim calls its gainCrossAward(arg) and closes.
    void setCustomData(const engine::Value& list, const engine::Value& arg);

    int64_t ceng = 0;
    int64_t dung_bid = 0;
    bool is_pass = false;
    base::SizedLabelPtr title_label;
    engine::ScrollViewPtr scroll_view;
    std::shared_ptr<common::CustomButton> upgrade_btn;
    std::vector<std::shared_ptr<common::AwardItem>> cells;

  protected:
    DemonTowerRewardUI();
    void initView() override;
    void initEvent() override;
    void closeCallBack() override;

  private:
    void showList(const std::vector<Entry>& list, double shift);
    void claim();

    services::GlobalEvent::Handle reward_successed = 0;
};

}  // namespace game
