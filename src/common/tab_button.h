/*
 * Declares a tab that owns its nodes through shared pointers and passes calls on to them. A tab is
 * made by its factory, then styled and selected by its owner, usually a bar, and finally ended
 * with DeleteMe. Node pointers may be null, either because that part was never asked for or
 * because the tab was deleted, so callers must check what the getters return.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
// Forward declarations are enough for the shared pointers and getters here; code that uses the
// returned objects has to include their headers.
class Scale9Sprite;
class Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}

namespace common {

// One tab of the older tab bar: the two state images (one visible at a time), small state
// icons, a centred status icon, the text, a text image, the red point and a corner ribbon.
// Not a node: reach the root with getRoot().
class TabButton : public std::enable_shared_from_this<TabButton> {
  public:
    using CallBack = std::function<void(TabButton* tab)>;
    static constexpr double kDefaultFontSize = 25;
    // Applied to the whole root while a finger is down, so text and icons grow along with the
    // images.
    static constexpr double kPressScale = 1.05;

    // Empty icon paths create no sprite. Without a size the tab measures its state images; with
    // one, both images are stretched to it.
    static std::shared_ptr<TabButton> New(
        const engine::NodePtr& parent, const std::string& select_path,
        const std::string& unselect_path, const std::string& select_icon_path = "",
        const std::string& unselect_icon_path = "", const std::string& icon_path = "",
        CallBack call_back = {}, std::optional<double> font_size = {},
        std::optional<engine::Size> size = {}, const std::string& tips_res = "");
    // make_shared needs a public constructor. The Token parameter reserves it for New, which also
    // runs init; a tab without init has no nodes.
    struct Token {
      private:
        Token() = default;
        friend class TabButton;
    };
    explicit TabButton(Token) {}
    TabButton(const TabButton&) = delete;
    TabButton& operator=(const TabButton&) = delete;

    void setSelected(bool selected);
    bool isSelected() const { return select_status; }
    // Takes effect from the next release, because the listener reads call_back at that moment.
    void setCallBack(CallBack fn) { call_back = std::move(fn); }
    // Turning this off during a press also skips the return to scale 1 on release.
    void setNeedScale(bool flag) { needScale = flag; }
    bool getNeedScale() const { return needScale; }
    void showCirclePoint(bool show);
    // Without a text, or without a ribbon image, the ribbon is hidden.
    void setTipsTitle(const std::string& text);
    void changeSelectRes(const std::string& selected, const std::string& unselected);
    void setIconOffset(double dx, double dy);
    void setIconVisible(bool visible);
    void setTitleWidth(double width);
    void setSelectPosY(double y);

    void setString(const std::string& text);
    void setTitleColor(const engine::Color4B& color);
    void enableOutline(const engine::Color4B& color, int width);
    void setFontSize(double size);
    void setTitleOffset(double dx, double dy);
    void setTitlePosition(double x, double y);
    base::SizedLabel* getLabel() const { return label.get(); }
    void createTxtIcon(const std::string& image);
    void setTxtIconOffset(double dx, double dy);
    // Identifies the tab for lookups by the bar; it is not shown.
    void setName(engine::Value value) { name = std::move(value); }
    const engine::Value& getName() const { return name; }
    void setLocalZOrder(int z);
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    void addToParent(const engine::NodePtr& parent);
    void setTouchEnabled(bool enabled);
    // The larger width and height of the two state images (or the given size).
    engine::Size getSize() const { return size; }
    engine::Size getContentSize() const;
    const std::shared_ptr<engine::Widget>& getRoot() const { return item_layout; }
    void DeleteMe();

    // Borrowed pointers: the tab keeps ownership, and they must not be kept beyond DeleteMe.
    engine::Sprite* getSelectImage() const;
    engine::Sprite* getUnselectImage() const;
    engine::Sprite* getSelectIcon() const { return icon.get(); }
    engine::Sprite* getUnselectIcon() const { return unicon.get(); }
    engine::Sprite* getStatusIcon() const { return status_icon.get(); }
    engine::Sprite* getCircleIcon() const { return circle_icon.get(); }
    engine::Sprite* getTipsBg() const { return tips_bg.get(); }
    base::SizedLabel* getTipsLabel() const { return tips_label.get(); }

  private:
    void init(const engine::NodePtr& parent, std::optional<engine::Size> given);
    // In the root's own coordinates, so it does not change when the tab is moved or its anchor is
    // set.
    engine::Vec2 centre() const { return {size.width / 2, size.height / 2}; }

    bool select_status = false;
    std::string select_path, unselect_path, select_icon_path, unselect_icon_path, icon_path;
    std::string tips_res;
    CallBack call_back;
    double font_size = kDefaultFontSize;
    // Set once in init and not updated when icons or textures change later.
    engine::Size size;
    bool needScale = true;
    // Root of the nodes below; null before init and after DeleteMe, which is what most methods
    // test.
    std::shared_ptr<engine::Widget> item_layout;
    std::shared_ptr<engine::Scale9Sprite> select_icon;
    std::shared_ptr<engine::Scale9Sprite> unselect_icon;
    // Shown with the selected image; unicon is its partner for the unselected one. Each exists
    // only if its path was given.
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> unicon;
    std::shared_ptr<engine::Sprite> status_icon;
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<engine::Sprite> btn_txt_icon;
    std::shared_ptr<engine::Sprite> circle_icon;
    std::shared_ptr<engine::Sprite> tips_bg;
    std::shared_ptr<base::SizedLabel> tips_label;
    engine::Value name;
    // Last offsets from the centre, replaced by each call and not added up.
    engine::Vec2 titleOffset_;
    engine::Vec2 iconOffset_;
};

using TabButtonPtr = std::shared_ptr<TabButton>;

}  // namespace common
