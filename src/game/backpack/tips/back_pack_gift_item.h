/*
 * Declares a gift row whose data can be set again after it is built, with its nodes open to the
 * caller.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Sprite;
}
namespace base {
class SizedLabel;
}

namespace game {

// One line of the gift list: the item's icon, then "name  X  count".
class BackPackGiftItem : public std::enable_shared_from_this<BackPackGiftItem> {
  public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 32;
    using Callback = std::function<void()>;

    // Without a parent the row stays detached until setParent is called.
    static std::shared_ptr<BackPackGiftItem> New(const engine::NodePtr& parent = nullptr);
    BackPackGiftItem() = default;

    void setData(int64_t bid, int64_t count);
    // The callback takes no arguments, so a caller that needs the row or the item must capture it.
    void addCallBack(Callback fn, std::optional<engine::Widget::TouchEventType> kind = {});
    const std::shared_ptr<engine::Layout>& getRootWnd() const { return root_wnd; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& parent);

    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<base::SizedLabel> label;
    // Path of the texture loaded last, empty until the first load; setData compares against it to
    // skip a reload.
    std::string icon_path;

  private:
    void build(const engine::NodePtr& parent);
};

}  // namespace game
