#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/tab_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace common {

using TabBarButtonDirection = TabSelectBarDirection;

// An entry of the older tab bar: the tab select bar's fields (icon_path is the centred status
// icon here) and the corner ribbon's image.
struct TabBarEntry : TabEntry {
    std::string tips_res;
};

// The list a bar is built from; the bar compares lists by identity.
using TabBarList = std::shared_ptr<const std::vector<TabBarEntry>>;

// The older tab bar: a row or column of TabButtons, one selected, with a change callback, a
// callback for a repeated selection of the selected tab, a check function for clicks, silent
// selections, and building without selecting.
class TabBarButton : public std::enable_shared_from_this<TabBarButton> {
  public:
    using ChangeFn = std::function<void(int index)>;
    using CheckFn = std::function<bool(int index)>;
    static constexpr double kDefaultSpace = 10;
    static constexpr int kOutlineWidth = 2;

    // The one callback is both the change and the repeated-selection callback.
    static std::shared_ptr<TabBarButton> New(const engine::NodePtr& parent_wnd,
                                             TabBarButtonDirection direction,
                                             double space_offset = kDefaultSpace,
                                             TabBarList tab_array = nullptr,
                                             ChangeFn callback = {});
    struct Token {
      private:
        Token() = default;
        friend class TabBarButton;
    };
    TabBarButton(Token, const engine::NodePtr& parent, TabBarButtonDirection direction,
                 double space);
    TabBarButton(const TabBarButton&) = delete;
    TabBarButton& operator=(const TabBarButton&) = delete;

    // The very list the bar has: nothing. Otherwise rebuilds and, unless noSelection, selects
    // tab 1 (always reported: the selection was cleared).
    void setTabArray(TabBarList list, bool noSelection = false);
    void setSelectByIndex(int index, bool silent = false);
    std::optional<int> getSelectIndex() const { return per_select_index; }
    void setChangeItemByIndex(ChangeFn fn) { changeItemByIndex = std::move(fn); }
    // An empty function keeps the old one.
    void setCurItemByIndex(ChangeFn fn);
    void setCheckItemChagneFun(CheckFn fn) { changItemCheckFunc = std::move(fn); }

    const std::vector<TabButtonPtr>& getBtnTabel() const { return btn_list; }
    TabButtonPtr getBtnByIndex(int index) const;
    TabButtonPtr getBtnByName(const engine::Value& name) const;
    void setCircleByName(const engine::Value& name, bool flag);

    void setTitleSize(double size);
    void setTitleColor(const engine::Color4B& color);
    void setTitleOffset(double dx, double dy);
    void setTxtIconOffset(double dx, double dy);
    void enableOutline(const engine::Color4B& color, int width);
    void setUnselectedColor();
    void setTitleOffsetByTab(double dx, double dy, const std::vector<int>& indexes);
    void setTitleWidth(double width);
    void setIconOffset(double dx, double dy);
    void setIconVisible(bool visible);
    void setSelectTabPosY(double y);
    void setClickNeedScale(bool flag);
    void setTouchEnabled(bool flag);

    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    engine::Size getSize() const;
    const std::shared_ptr<engine::Widget>& getRoot() const { return tab_bar; }
    void addToParent(const engine::NodePtr& parent);
    void DeleteMe();

    std::optional<int> per_select_index;

  private:
    bool inRange(int index) const {
        return index >= 1 && index <= static_cast<int>(btn_list.size());
    }
    const TabBarEntry& entry(int index) const { return (*tab_array)[index - 1]; }
    void onTabClicked(int index);
    void deleteTabs();

    engine::NodeWeak parent_wnd;
    TabBarButtonDirection direction;
    double space_offset;
    std::shared_ptr<engine::Widget> tab_bar;
    TabBarList tab_array;
    std::vector<TabButtonPtr> btn_list;
    ChangeFn changeItemByIndex;
    ChangeFn curItemByIndex;
    CheckFn changItemCheckFunc;
    std::optional<double> font_size;
};

using TabBarButtonPtr = std::shared_ptr<TabBarButton>;

}  // namespace common
