#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

// One cell of the monthly sign-in: the reward of one sign-in of the month, its state and its
// touch (tips, claim, or the recharge offer of a second reward).
class DailySignItem : public std::enable_shared_from_this<DailySignItem> {
  public:
    static constexpr double kSize = 174;

    static std::shared_ptr<DailySignItem> New(const engine::NodePtr& parent);

    void setData(int64_t n);
    void setGetStatus(int64_t status, int64_t showSecond = 0);
    void setHasGetStatus(bool flag);
    void setSecondReward(int64_t n);
    void updateState();
    void playEffect();
    void removeEffect();
    void touchHandler();
    // The recharge offer of a waiting second reward.
    void showTips();
    // Its "充值": the investment plan before it starts, else an open registration goal, else
    // the recharge window.
    static void goRecharge();
    void flyToBackPack();
    void setPosition(double x, double y);
    const std::shared_ptr<engine::Layout>& getRootWnd() const { return root; }
    void DeleteMe();

    int64_t days = 0;
    int64_t bid = 0;
    int64_t num = 0;
    bool isAsset = false;
    int64_t get_status = 0;
    int64_t is_show_second = 0;
    std::optional<int64_t> first_bid;
    int64_t vip_lev = 0;
    int64_t times = 0;
    std::string times_name;
    engine::NodePtr effect;

    bool signedShown() const;
    bool againShown() const;
    std::string nameText() const;

    struct Token {
      private:
        Token() = default;
        friend class DailySignItem;
    };
    explicit DailySignItem(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void loadReward(int64_t n, bool second);

    bool secondShown_ = false;
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ImageView> plate;
    std::shared_ptr<base::SizedLabel> dayLabel;
    std::shared_ptr<base::SizedLabel> name;
    std::shared_ptr<common::AwardItem> cell;
    std::shared_ptr<common::RichLabel> ribbon;
    std::shared_ptr<common::CustomButton> again;
    std::shared_ptr<engine::ImageView> overlay;
    std::shared_ptr<engine::ImageView> tick;
};

using DailySignItemPtr = std::shared_ptr<DailySignItem>;

}  // namespace game
