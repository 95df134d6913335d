#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

enum class TabSelectBarDirection { vertical = 1, horizontal = 2 };

// One entry of a tab description list; every field is optional.
struct TabEntry {
    std::string select_path;
    std::string unselect_path;  // empty: no unselected image
    std::string icon_path;      // the red point
    // Both given: the tab's size, both state images stretched to it.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::string> label;
    std::optional<std::string> select_label;
    std::optional<engine::Color4B> unselect_color;
    std::optional<engine::Color4B> select_color;
    std::optional<engine::Color4B> unselect_outline;
    std::optional<engine::Color4B> select_outline;
    engine::Value name;  // nil: the tab's index (a number)
    // Both or neither show.
    std::string select_icon;
    std::string unselect_icon;
    std::string txt_icon;
};

// One tab of a TabSelectBar: the unselected image with the selected one drawn over it, the
// text, two small state icons, a text image, a red point with a number badge and an activity
// icon. Not a node: reach the root with getRoot().
class TabSelectBtn : public std::enable_shared_from_this<TabSelectBtn> {
  public:
    using TouchType = engine::Widget::TouchEventType;
    // Runs when a touch ends on the tab: the tab, the touched node, the phase.
    using CallBack = std::function<void(TabSelectBtn* tab, engine::Widget* sender, TouchType type)>;

    static constexpr double kDefaultFontSize = 22;

    static std::shared_ptr<TabSelectBtn> New(const engine::NodePtr& parent,
                                             const std::string& select_path,
                                             const std::string& unselect_path = "",
                                             const std::string& icon_path = "",
                                             CallBack call_back = {},
                                             std::optional<double> font_size = {},
                                             std::optional<engine::Size> size = {});

    struct Token {
      private:
        Token() = default;
        friend class TabSelectBtn;
    };
    explicit TabSelectBtn(Token) {}
    TabSelectBtn(const TabSelectBtn&) = delete;
    TabSelectBtn& operator=(const TabSelectBtn&) = delete;

    void setCallBack(CallBack call_back) { this->call_back = std::move(call_back); }
    void setSelected(bool selected);
    bool isSelected() const { return select_status; }

    // Red point at the top-right corner, or at (x, y) when both are given.
    void showCirclePoint(bool show, std::optional<double> x = {}, std::optional<double> y = {});
    // Above 0: the red point with the number over it; else neither.
    void showCircleLabel(int64_t number);
    // Empty: hidden.
    void showActivityIcon(const std::string& image);
    void createSelectIcon(const std::string& selected, const std::string& unselected);
    void createTxtIcon(const std::string& image);

    void setString(const std::string& text);
    void setTitleColor(const engine::Color4B& color);
    void enableOutline(const engine::Color4B& color, int width);
    void setFontSize(double size);
    void setTextWidth(double width);
    void setTitleOffset(double dx, double dy);
    void setTitleAnchorPoint(double x, double y);
    void setTxtIconOffset(double dx, double dy);
    void setSelectTabPos(double x, double y);

    void setName(engine::Value name) { this->name = std::move(name); }
    const engine::Value& getName() const { return name; }
    base::SizedLabel* getLabel() const { return label.get(); }
    const std::shared_ptr<engine::Widget>& getRoot() const { return item_layout; }
    engine::Size getContentSize() const;

    void setVisible(bool visible);
    bool isVisible() const;
    void setLocalZOrder(int z);
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    void addToParent(const engine::NodePtr& parent);

    // Empties the root and drops the nodes; the root stays where it is.
    void DeleteMe();

    // Exposed for the window code and the tests.
    engine::Sprite* getSelectImage() const;
    engine::Sprite* getUnselectImage() const;
    engine::Sprite* getCircleIcon() const;
    base::SizedLabel* getCircleNum() const { return circle_num.get(); }
    engine::Sprite* getActivityIcon() const;
    engine::Sprite* getSelectItemIcon() const;
    engine::Sprite* getUnselectItemIcon() const;
    engine::Sprite* getTxtIcon() const;

  private:
    void init(const engine::NodePtr& parent, std::optional<double> fontSize,
              std::optional<engine::Size> size);
    engine::Vec2 centre() const;
    engine::Vec2 cornerFor(const engine::Size& image) const;

    bool select_status = false;
    std::string select_path;
    std::string unselect_path;
    std::string icon_path;
    CallBack call_back;
    double font_size = kDefaultFontSize;
    std::optional<engine::Size> size;
    engine::Size tabSize_;
    std::shared_ptr<engine::Widget> item_layout;
    std::shared_ptr<engine::Scale9Sprite> select_icon;
    std::shared_ptr<engine::Scale9Sprite> unselect_icon;
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<engine::Sprite> select_item_icon;
    std::shared_ptr<engine::Sprite> unselect_item_icon;
    std::string select_icon_path;
    std::string unselect_icon_path;
    std::shared_ptr<engine::Sprite> btn_txt_icon;
    std::shared_ptr<engine::Sprite> circle_icon;
    std::shared_ptr<base::SizedLabel> circle_num;
    std::shared_ptr<engine::Sprite> activityIcon;
    engine::Value name;
    engine::Vec2 titleOffset_;
};

using TabSelectBtnPtr = std::shared_ptr<TabSelectBtn>;

// The row or column of tabs with which windows switch pages: one TabSelectBtn per entry of a
// tab list, exactly one selected, restyled when the selection moves, the new index reported to
// the change callback (indexes from 1). A check function may refuse a click.
//
// Life: New() adds the root to the parent at once. A callback may DeleteMe() the bar.
class TabSelectBar : public std::enable_shared_from_this<TabSelectBar> {
  public:
    using ChangeFn = std::function<void(int index)>;
    using CheckFn = std::function<bool(int index)>;

    static constexpr double kDefaultSpace = 10;

    // A non-empty list is built at once, with the callback already set.
    static std::shared_ptr<TabSelectBar> New(const engine::NodePtr& parent_wnd,
                                             TabSelectBarDirection direction,
                                             double space_offset = kDefaultSpace,
                                             std::vector<TabEntry> tab_array = {},
                                             ChangeFn changeItemByIndex = {},
                                             bool ignoreFirstAndLastOffset = false);

    struct Token {
      private:
        Token() = default;
        friend class TabSelectBar;
    };
    TabSelectBar(Token, const engine::NodePtr& parent, TabSelectBarDirection direction,
                 double space, bool ignoreFirstAndLastOffset);
    TabSelectBar(const TabSelectBar&) = delete;
    TabSelectBar& operator=(const TabSelectBar&) = delete;

    // Builds the tabs and selects tab 1; the selected index is not cleared first, so a rebuild
    // while tab 1 is selected reports nothing.
    void setTabArray(std::vector<TabEntry> list);
    // Restyles the old and the new tab; reports every real change, also one to an index
    // beyond the tabs (which leaves none selected).
    void setSelectByIndex(int index);
    std::optional<int> getSelectIndex() const { return per_select_index; }
    // An empty function keeps the old one.
    void setChangeItemByIndex(ChangeFn fn);
    // Consulted for clicks only. (Spelt as the windows call it.)
    void setCheckItemChagneFun(CheckFn fn) { changItemCheckFunc = std::move(fn); }

    const std::vector<TabSelectBtnPtr>& getBtnTabel() const { return btn_list; }
    // nullptr when absent. Names compare by type too: 1 never matches "1".
    TabSelectBtnPtr getBtnByIndex(int index) const;
    TabSelectBtnPtr getBtnByName(const engine::Value& name) const;

    void setCircleByName(const engine::Value& name, bool flag);
    void showActivityIconByName(const engine::Value& name, const std::string& image, bool flag);
    void setCircleNumByName(const engine::Value& name, int64_t number);

    void setTitleSize(double size);
    void setTitleColor(const engine::Color4B& color);
    // On every tab but the selected one; on none while nothing is selected.
    void enableOutline(const engine::Color4B& color, int width);
    void setTextWidth(double width);
    void setTitleOffset(double dx, double dy);
    void setTitleAnchorPoint(double x, double y);
    void setTxtIconOffset(double dx, double dy);
    void setSelectTabPos(double x, double y);

    // Flag false: the listed tabs hidden, the others shown; otherwise all shown. The shown
    // tabs close up; the selection, the size and the callback stay.
    void setTabButtonVisible(const std::vector<int>& indexes, bool flag);
    // (index, visible) pairs; unlisted tabs are shown.
    void setTabVisibleState(const std::vector<std::pair<int, bool>>& pairs);

    void setVisible(bool visible);
    void setLocalZOrder(int z);
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    engine::Size getContentSize() const;
    const std::shared_ptr<engine::Widget>& getRoot() const { return tab_bar; }
    void addToParent(const engine::NodePtr& parent);

    // Deletes every tab and empties the root, which stays under its parent.
    void DeleteMe();

    // Screens read it and clear it before a rebuild that should report tab 1.
    std::optional<int> per_select_index;

  private:
    void onTabClicked(int index);
    bool inRange(int index) const {
        return index >= 1 && index <= static_cast<int>(btn_list.size());
    }
    // The layout's measures of tab i (from 1): the entry's width and height, else the tab's.
    double tabWidth(int i) const;
    double tabHeight(int i) const;
    // Building places entry i-1's width before tab i, or tab i's own width without one.
    double stepBefore(int i) const;
    void layoutShown();

    engine::NodeWeak parent_wnd;
    TabSelectBarDirection direction;
    double space_offset;
    bool ignoreFirstAndLastOffset;
    std::shared_ptr<engine::Widget> tab_bar;
    std::vector<TabEntry> tab_array;
    std::vector<TabSelectBtnPtr> btn_list;
    ChangeFn changeItemByIndex;
    CheckFn changItemCheckFunc;
    std::optional<double> font_size;
};

using TabSelectBarPtr = std::shared_ptr<TabSelectBar>;

}  // namespace common
