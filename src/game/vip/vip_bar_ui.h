#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
}
namespace engine {
class Layout;
}

namespace game {

// The VIP bar over the recharge products: the own VIP level, the accumulated recharge, and a
// button the page gives a meaning.
class VipBarUI {
  public:
    static constexpr double kWidth = 880;
    static constexpr double kHeight = 70;

    VipBarUI(const engine::NodePtr& parent, const std::string& text,
             std::function<void()> onButton);
    void updateBar();
    void setBtnName(const std::string& text);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root_; }
    const std::shared_ptr<common::CustomButton>& getButton() const { return btn_; }

  private:
    std::shared_ptr<engine::Layout> root_;
    std::shared_ptr<base::SizedLabel> level_;
    std::shared_ptr<base::SizedLabel> acc_;
    std::shared_ptr<common::CustomButton> btn_;
};

// The VIP rights page: the rights of one VIP level.
class VipRight {
  public:
    VipRight(const engine::NodePtr& parent, const engine::Size& size);
    void openLev(int64_t level);
    void setCustomEnabled(bool on);
    void closeView();
    int64_t level() const { return level_; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root_; }

  private:
    std::shared_ptr<engine::Layout> root_;
    std::shared_ptr<base::SizedLabel> title_;
    int64_t level_ = 0;
};

}  // namespace game
