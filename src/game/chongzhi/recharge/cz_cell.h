#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "game/chongzhi/chongzhi_model.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

// One product of the grid: amount, price, bonus, card state, corner label, the VIP step-up
// row and the event badges. Two taps buy: the first selects and shows the hint, the second
// starts the purchase.
class CZCell : public std::enable_shared_from_this<CZCell> {
  public:
    static constexpr double kWidth = 205;
    static constexpr double kHeight = 215;

    static std::shared_ptr<CZCell> create(const engine::NodePtr& parent,
                                          const engine::Vec2& position, ChargeProductPtr data,
                                          int64_t kind);

    // Makes the cell touchable; fn runs on a tap that passes the refusals, before the count.
    void addCallBack(std::function<void(CZCell&)> fn);
    void update();
    void showGoldProgress();
    void showChargeDisCountUi();
    void showDoubleMoneyUi();
    bool isYueKa(const ChargeProduct& record) const;
    bool isForeverCard(const ChargeProduct& record) const;
    const ChargeProductPtr& getData() const { return data; }
    void showAction();
    void stopAction();
    void destroy() { stopAction(); }
    void showTips(bool flag);
    // The confirming tap's purchase.
    void chongzhiHandler();
    void showFormState(int64_t ico);
    double getIconScale() const { return icon_scale; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    // The tap on the cell, as a touch that ends on it runs it.
    void onTouched();

    ChargeProductPtr data;
    int64_t type = 1;
    int64_t owner = 0;
    int apply = 0;
    bool canBuy = true;
    bool isForeverCardBuy = false;
    bool showOnceLabel = false;
    bool isClient = false;
    double icon_scale = 1;
    bool selected = false;

    struct Token {
      private:
        Token() = default;
        friend class CZCell;
    };
    explicit CZCell(Token) {}

  private:
    void build(const engine::NodePtr& parent, const engine::Vec2& position);
    bool isIngot() const;
    // The badge of the rebate or the double recharge: (word image, amount).
    void showBadge(const char* word, int64_t amount);
    void addDailyIcon();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ImageView> background;
    std::shared_ptr<engine::ImageView> icon;
    std::shared_ptr<engine::ImageView> money_icon;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<base::SizedLabel> price;
    std::shared_ptr<base::SizedLabel> daily;
    std::shared_ptr<engine::Layout> bonus;
    std::shared_ptr<engine::Layout> badge;
    std::shared_ptr<engine::Layout> vip_row;
    std::shared_ptr<engine::Layout> form_label;
    engine::NodePtr hint;
    std::function<void(CZCell&)> call_back;
    double base_scale = 1;
};

}  // namespace game
