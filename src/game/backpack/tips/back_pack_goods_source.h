#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}

namespace game {

// One row of the older item tips' source list: a dungeon with its state ("可进入" / "未开启")
// or a plain text naming the way. The root holds the row (keepAliveWith): the tips may drop it.
class BackPackGoodsSource : public std::enable_shared_from_this<BackPackGoodsSource> {
  public:
    static constexpr double kWidth = 321;
    static constexpr double kHeight = 46;
    using TouchType = engine::Widget::TouchEventType;
    using Action = std::function<void()>;

    static std::shared_ptr<BackPackGoodsSource> New(const engine::NodePtr& parent = nullptr);
    BackPackGoodsSource() = default;
    BackPackGoodsSource(const BackPackGoodsSource&) = delete;
    BackPackGoodsSource& operator=(const BackPackGoodsSource&) = delete;

    void setDungeonSource(int64_t dungeonId);
    void setOtherSource(const std::string& text);
    void addCallBack(Action action, TouchType kind = TouchType::ENDED);

    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& node);

    engine::LayoutPtr root_wnd;
    std::shared_ptr<base::SizedLabel> fb_name_text;
    std::shared_ptr<base::SizedLabel> source_name_text;
    std::shared_ptr<base::SizedLabel> fb_status_text;

  private:
    void build();
    Action action_;
};

using BackPackGoodsSourcePtr = std::shared_ptr<BackPackGoodsSource>;

}  // namespace game
