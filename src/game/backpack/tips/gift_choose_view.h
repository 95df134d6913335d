#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_alert.h"
#include "common/item_dialog.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"

namespace common {
class AwardItem;
class CommonNumBar;
class CustomButton;
class RichLabel;
}  // namespace common

namespace base {
class SizedLabel;
}

namespace game {

class GoodsUseView;

// "礼包奖励选择": picks the rewards of a choice gift among the server's candidates and claims
// them ("领取奖励"). Stays open until the bag controller reports the claim done.
class GiftChooseView : public ItemDialog {
  public:
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 450;
    static constexpr double kStripWidth = 445;
    static constexpr double kStripHeight = 210;
    static constexpr double kCell = 74;
    // A candidate's id is one byte: a gift offers at most this many.
    static constexpr size_t kMaxCandidates = 256;
    // use_num of the claim is one byte: at most this many gifts open at once.
    static constexpr int64_t kMaxUseCount = 255;
    static constexpr double kLongPressSeconds = 1;

    // A new dialog, opened and filled. choose_num comes from the gift's ItemGift row (ext), 1
    // without one.
    static std::shared_ptr<GiftChooseView> show(int64_t giftItemId, int64_t giftBid,
                                                const engine::Value& candidates,
                                                const engine::Value& giftRecord);
    GiftChooseView();

    void updateGiftList(int64_t giftItemId, const engine::Value& candidates, int64_t chooseNum,
                        const engine::Value& giftRecord);
    void clickCallBack(int64_t candidateId, int64_t bid, int64_t count);
    void setSelectedState(int64_t candidateId, bool flag);
    void showGoodsUseView(int64_t giftItemId, const engine::Value& chosenList);
    void onConfirm();
    // The title strip with the text, anchored at its top centre (x, y); gives the strip and
    // its label.
    common::CommonAlert::TitleBlock createTitleTxt(const std::string& text, double x, double y);

    // The centre of candidate i (0-based) of n in the strip, and the strip's content width.
    static engine::Vec2 cellCentre(size_t i, size_t n);
    static double contentWidth(size_t n);

    int64_t giftBid = 0;  // the gift's item id, sent back unchanged
    engine::Value goods_list;
    int64_t choose_num = 1;
    engine::Value goodsVo;
    std::vector<int64_t> select_list;
    bool dalayClickState = false;

    std::vector<std::shared_ptr<common::AwardItem>> item_list;
    std::vector<int64_t> item_ids;  // the candidate id of each cell (its goods_id)
    std::shared_ptr<engine::ScrollView> strip;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CommonNumBar> num_bar;
    std::shared_ptr<common::CustomButton> confirm_btn;

  protected:
    void buildPanel() override;
    void closeCallback() override;

  private:
    void fillStrip();
    void addCountBar(int64_t held);
    void bindCellTouch(size_t index);
    engine::Value chosenList() const;
    int64_t heldCount() const;
};

}  // namespace game
