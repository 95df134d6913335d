#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
}

namespace common {

enum class CustomComboxDirection { TOP = 1, BOTTOM = 2 };

// The drop-down selector: a box showing the current choice with an arrow at its right end; a
// touch on the box opens the list of choices below (or above) it; a tap on a row shows that
// choice, closes the list and reports the row's index (from 1). Entries are records whose
// `label` is the row's text (markup in the rich variant). Not a node: reach the root with
// getRoot(). DeleteMe leaves the nodes to their parent.
class CustomCombox : public std::enable_shared_from_this<CustomCombox> {
  public:
    using CallBack = std::function<void(int index)>;

    static std::shared_ptr<CustomCombox> New(const engine::NodePtr& parent_wnd,
                                             CustomComboxDirection direction,
                                             std::optional<engine::Size> size = {},
                                             const std::string& bg_1 = "",
                                             const std::string& bg_2 = "",
                                             const std::string& bg_3 = "");
    struct Token {
      private:
        Token() = default;
        friend class CustomCombox;
    };
    explicit CustomCombox(Token) {}
    CustomCombox(const CustomCombox&) = delete;
    CustomCombox& operator=(const CustomCombox&) = delete;

    void setSkinType(int n);
    // Absent: the box image's own size.
    void setContentSize(std::optional<engine::Size> size = {});
    void setFontLabel(double size, std::optional<int64_t> color = {},
                      std::optional<int64_t> outline = {});
    void setSelectedBg(const std::string& image) { select_bg = image; }
    void setComboxArray(const engine::Value& list, const std::string& image = "",
                        std::optional<double> leastWidth = {});
    void setComboxRichArray(const engine::Value& list, const std::string& image = "",
                            std::optional<double> leastWidth = {}, bool centred = false);
    void addCallBack(CallBack fn) { click_call_back = std::move(fn); }
    void changeIndexHander(int index);
    void setComboxMenuVisible(bool visible);
    bool isComboxMenuVisible() const;
    void setComboxBgSize(const engine::Size& size);
    void setTouchEnabled(bool enabled);
    void setVisible(bool visible);
    engine::Size getContentSize() const { return combox_size; }
    void setPosition(double x, double y);
    void setAnchorPoint(double x, double y);
    void setLocalZOrder(int z);
    void DeleteMe() {}

    const std::shared_ptr<engine::Widget>& getRoot() const { return root_wnd; }
    engine::Scale9Sprite* getBox() const { return combox_bg.get(); }
    engine::Scale9Sprite* getArrow() const { return combox_right.get(); }
    engine::Scale9Sprite* getSelectBar() const { return combox_select_bg.get(); }
    engine::Node* getSelectLabel() const { return select_label.get(); }
    std::string getSelectText() const;
    engine::Node* getRow(int index) const;

    // Screens read and move these directly.
    engine::Value combox_list;
    std::optional<int> pre_select_index;
    std::shared_ptr<engine::Widget> combox_layout;
    std::shared_ptr<engine::Scale9Sprite> combox_right;

  private:
    void buildBox(const std::string& box, const std::string& arrow);
    void buildList(const engine::Value& list, const std::string& image,
                   std::optional<double> leastWidth, bool rich, bool centred);
    void onBoxTouched();
    double rowCentreY(int index) const;

    engine::NodeWeak parent_wnd;
    CustomComboxDirection direction = CustomComboxDirection::BOTTOM;
    engine::Size combox_size;
    std::string bg_1, bg_2, bg_3;
    std::optional<int> type_index;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> combox_bg;
    double font_size = 20;
    std::optional<int64_t> font_color;
    std::optional<int64_t> font_outline;
    std::string select_bg;
    double bg_width = 0;
    std::vector<std::shared_ptr<engine::Widget>> menu_list;
    std::shared_ptr<engine::Scale9Sprite> combox_bg_3;
    std::shared_ptr<engine::Scale9Sprite> combox_select_bg;
    engine::NodePtr select_label;
    bool richSelectLabel = false;
    double rowHeight = 0;
    double listHeight = 0;
    double listWidth = 0;
    CallBack click_call_back;
};

using CustomComboxPtr = std::shared_ptr<CustomCombox>;

}  // namespace common
