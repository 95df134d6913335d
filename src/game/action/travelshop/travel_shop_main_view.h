#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/role_base_tab.h"
#include "engine/core/value.h"
#include "game/action/travelshop/travel_shop_exchange_item.h"

namespace base {
class SizedLabel;
}
namespace common {
class CommonAssetItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;
class TrainAptitudeBar;

// The travelling merchant's content, 1053 x 576: eight goods slots (or the restocking lock),
// the two refresh buttons with the holdings, and the bar of point boxes.
class TravelShopMainView : public RoleBaseTab,
                           public std::enable_shared_from_this<TravelShopMainView> {
  public:
    static constexpr double cell_width = 168;
    static constexpr double cell_height = 200;
    static constexpr int cols = 4;
    static constexpr int rows = 2;
    static constexpr int one_page_num = 8;
    static constexpr double kPageWidth = 800;
    static constexpr double kPageHeight = 476;
    static constexpr double kBarWidth = 640;

    static std::shared_ptr<TravelShopMainView> New(const engine::NodePtr& parent, ActionCtrl* ctrl);
    TravelShopMainView(const engine::NodePtr& parent, ActionCtrl* ctrl);
    ~TravelShopMainView() override;

    // The bar's fill, in percent, for `score` against the boxes' thresholds (lowest first).
    static double fillPercent(int64_t score, const std::vector<int64_t>& thresholds);
    // What the bar shows for a value: hidden under 3, at least 5 above it.
    static std::optional<double> shownValue(double value);

    void updateViewInfo();
    void updateShopInfo(int64_t status, const engine::Value& goods);
    void createPage(int index);
    void updateItemData(int64_t index);
    void touchFreshBtn(int kind);
    void checkCount(const engine::Value& record);
    void onAssetsUpdate();
    void updateProgressView();
    void scrollToBarPercent(double percent, bool animate);
    void showAddLabel(int64_t points);
    void clickRewardBtnFunc(const engine::Value& box, engine::Vec2 at);
    void setCurCell(TravelShopExchangeItem* cell);
    engine::Vec2 getPosByIndex(int slot) const;
    const engine::Value& getPackArray() const { return pack_array; }
    // Row 1: the refresh asset's bar; row 2: the refresh item's.
    common::CommonAssetItem* getAssetBar(int row) const {
        return (row == 1 ? asset1 : asset2).get();
    }
    void DeleteMe() override;

    ActionCtrl* ctrl = nullptr;
    std::map<int, TravelShopExchangeItemPtr> cells_list;
    engine::Value pack_array;
    int pages_num = 1;
    int cur_page = 1;
    int max_num = 0;
    TravelShopExchangeItem* curCell = nullptr;
    std::optional<int64_t> preMyScoreVal;
    std::optional<double> pre_percent;
    bool is_scrolling = false;
    double bar_value = 0;
    // The point bar's dividers (one for every box but the last), threshold labels and boxes.
    std::vector<engine::NodePtr> lineList;
    std::vector<engine::NodePtr> labelList;
    std::vector<std::shared_ptr<common::CustomButton>> rewardBtnList;
    engine::NodePtr fingerEffect;
    engine::NodePtr goods_page;
    std::shared_ptr<common::CustomButton> fresh_btn1, fresh_btn2;
    std::shared_ptr<common::RichLabel> count_label, score_label;
    std::shared_ptr<TrainAptitudeBar> bar;

  private:
    void build();
    void clickCallBack(TravelShopExchangeItem& cell, const engine::Value& data);

    // Row 1 holds the refresh asset, row 2 the refresh item; remade when the code changes.
    void makeAssetBar(int row, int64_t code);
    std::unique_ptr<common::CommonAssetItem> asset1, asset2;
    engine::NodePtr box_layer;
    uint64_t bar_tick = 0;
};

}  // namespace game
