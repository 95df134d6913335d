#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class ConVoyCtrl;
class ConvoyItem;

// The escort window's content: four fairy cards, the refresh cost, the rules, the escorts
// left and the refresh, one-click orange, help and escort buttons.
class ConvoyView : public std::enable_shared_from_this<ConvoyView> {
  public:
    static constexpr double kWidth = 1040;
    static constexpr double kHeight = 580;
    static constexpr double kLightStep = 0.1;

    static std::shared_ptr<ConvoyView> New(ConVoyCtrl& ctrl, const engine::NodePtr& parent);
    explicit ConvoyView(ConVoyCtrl& ctrl);
    ~ConvoyView();
    void DeleteMe();

    void updateConvoyData();
    void chooseToQuality(int64_t quality);
    void updateRefreshBtn();
    void updateButtonState();
    void clearGirlItem();

    // The buttons' actions.
    void onRefresh();
    void onOrange();
    void onHelp();
    void onConvoy();

    std::shared_ptr<ConvoyItem> card(int64_t quality) const;
    const std::shared_ptr<common::CustomButton>& refreshBtn() const { return refresh_btn; }
    const std::shared_ptr<common::CustomButton>& helpBtn() const { return help_btn; }
    const std::shared_ptr<common::CustomButton>& convoyBtn() const { return convoy_btn; }
    const std::shared_ptr<common::CustomButton>& orangeBtn() const { return orange_btn; }
    bool isHelping() const { return is_helping; }
    // The refresh button's label: its text, or its rich text for the gold price.
    std::string refreshLabel() const;
    const engine::LayoutPtr& getRoot() const { return root; }

  private:
    void build(const engine::NodePtr& parent);
    void lightStep(int64_t from, int64_t target, std::shared_ptr<ConvoyItem> previous);
    int64_t itemBid() const;
    int64_t itemNum() const;
    int64_t bagCount() const;
    // The gold refresh on sale now: nullopt while a free or an item refresh comes first, or
    // without a price in the design data.
    std::optional<PaidRequests::Quote> goldQuote() const;
    void askGoldRefresh();

    ConVoyCtrl& ctrl;
    engine::LayoutPtr root;
    std::map<int64_t, std::shared_ptr<ConvoyItem>> girl_list;
    std::optional<int64_t> pre_quality;
    std::shared_ptr<ConvoyItem> pre_select_item;
    bool is_helping = false;
    std::shared_ptr<common::CustomButton> refresh_btn, orange_btn, help_btn, convoy_btn;
    std::shared_ptr<common::GoodsItem> goods_item;
    base::SizedLabelPtr convoy_less_times;
    std::shared_ptr<common::RichLabel> rules;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
