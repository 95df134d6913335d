#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Button;
}
namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

// One row of the item tips' ways-to-obtain list: a dungeon or another way (a SourceData
// record). A way locked by role level or world level is greyed and explains its lock when
// touched instead of running its action.
class GoodsSource : public std::enable_shared_from_this<GoodsSource> {
  public:
    static constexpr double kWidth = 224;
    static constexpr double kHeight = 45;
    using TouchType = engine::Widget::TouchEventType;
    using Action = std::function<void()>;

    static std::shared_ptr<GoodsSource> New(const engine::NodePtr& parent = nullptr);
    GoodsSource() = default;
    GoodsSource(const GoodsSource&) = delete;
    GoodsSource& operator=(const GoodsSource&) = delete;

    // A dungeon row: the dungeon's name from the Dungeon table; always touchable.
    void setFbData(int64_t fuBenCode, const std::string& fuBenSource);
    // Another way: the label, and the lock from the record's `limit`.
    void setOtherData(const std::string& label, const engine::Value& record);
    // Replaces the row's action; touches of either kind run it while the row is unlocked.
    void addCallBack(Action action, TouchType kind = TouchType::ENDED,
                     std::optional<TouchType> secondKind = {});

    void setPosition(double x, double y);
    void setAnchorPoint(double x, double y);
    void setContentSize(const engine::Size& size);
    void setVisible(bool visible);
    bool isVisible() const;
    const std::shared_ptr<engine::Button>& getButton() const { return background; }
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    // Empties the title and shows the text as wrapped rich text on the button.
    void showRichText(const std::optional<std::string>& text);
    // The guide's pointing effect over the button.
    void showGuide(bool show);

    // ---- state (the design's names)
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Button> background;
    std::shared_ptr<base::SizedLabel> title_label;
    std::shared_ptr<common::RichLabel> rich_label;
    engine::NodePtr guide_effect;
    std::optional<int64_t> fuBen_code;
    std::string fuBen_source;
    engine::Value other_source;
    bool is_touch_enabled = true;

  private:
    void build(const engine::NodePtr& parent);
    void showLockTip() const;
    Action action_;
    TouchType kind_ = TouchType::ENDED;
    std::optional<TouchType> secondKind_;
};

using GoodsSourcePtr = std::shared_ptr<GoodsSource>;

}  // namespace game
