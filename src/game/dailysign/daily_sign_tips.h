#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Widget;
}  // namespace engine

namespace game {

// The tip of a sign-in reward: what the reward is and on which sign-in of the month it is
// given. Opened through the tips manager (showDailySignTips); it closes by itself.
class DailySignTips : public common::TipsBox, public std::enable_shared_from_this<DailySignTips> {
  public:
    static constexpr double kDefaultDelay = 3;
    static constexpr double kItemWidth = 380;

    // A delay of 0 or less takes the default.
    static std::shared_ptr<DailySignTips> New(double delay = kDefaultDelay);
    explicit DailySignTips(double delay);
    ~DailySignTips() override;

    void open();
    // bid: an item bid or an asset code; n: the sign-in of the month. extra has no effect.
    void showTips(const engine::Value& bid, const engine::Value& extra, int64_t n);
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y) { setPosition(x, y); }
    void addToParent(const engine::NodePtr& parent, int z = 0);
    engine::Size getContentSize() const override;
    const std::shared_ptr<engine::Layout>& getScreenBg() const { return bg_root; }
    void closeCallBack() {}

    static void fillLinks();

    double delay = kDefaultDelay;
    std::shared_ptr<engine::Layout> bg_root;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;

  private:
    void build();
};

}  // namespace game
