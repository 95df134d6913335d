#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class Sprite;
}
namespace base {
class SizedLabel;
}

namespace common {

// What the recycling list asks of its item widgets. An item is a layout node of the caller's
// class; the list anchors it at its centre and places it by its centre. The list calls only the
// methods its parameter table names (an empty name is a method it never asks for); the defaults
// do nothing.
class CustomScrollItem : public engine::Layout {
  public:
    using ClickFn = std::function<void(CustomScrollItem* item, const engine::Value& entry)>;

    // Shows an entry (updateItemFunc).
    virtual void updateItem(const engine::Value& entry, const engine::Value& constParam) {}
    // The entry shown (getItemInfo).
    virtual engine::Value getItemInfo() const { return {}; }
    // Keeps the callback and calls it with itself and its entry when touched (clickScrollItem).
    virtual void setClickCallBack(ClickFn fn) {}
    // Acts as if touched (virtualclickScrollItem).
    virtual void virtualClick() {}
    // The selection mark.
    virtual void setSelected(bool selected) {}
};

struct CustomScrollParams {
    engine::ScrollView::Direction ScrollViewDir = engine::ScrollView::Direction::VERTICAL;
    bool isBounce = false;
    int rows = 0;
    int cols = 0;
    engine::Size scrollSize;
    engine::Size itemSize;
    std::optional<double> spaceX;
    std::optional<double> spaceY;
    engine::Value newItemParam;
    // The names of the item methods the list calls (empty: not called).
    std::string updateItemFunc;
    std::string getItemInfo;
    std::string clickScrollItem;
    std::string virtualclickScrollItem;
    double delayTime = 0.1;
    std::optional<std::string> message;
    double messageSize = 20;
    int64_t messageColor = 308;
    double messageOffX = 0;
    double messageOffY = 0;
    std::string nullres;
    std::function<void()> scrollToTopFunc, scrollToBottomFunc, bounceTopFunc, bounceBottomFunc;
    std::function<void()> scrollToLeftFunc, scrollToRightFunc, bounceLeftFunc, bounceRightFunc;
};

// A long grid list shown with a small pool of item widgets: one view's worth plus two spare
// rows (or columns). The place of every entry is computed once per data update; while the
// user scrolls, the list refreshes only after a quarter item of movement and hands items over
// from entries that left the window to entries that came into it, keeping an entry on its item
// while it stays in the window. One entry is selected (by identity); the list can scroll to an
// entry and click it for the caller, and shows a text or a picture when empty.
class CustomScrollView : public engine::ScrollView {
  public:
    using ItemClass = std::function<std::shared_ptr<CustomScrollItem>(const engine::Value& param)>;
    using ClickFn = std::function<void(CustomScrollItem* item, const engine::Value& entry)>;

    // Without an item class or without rows and columns (at least 1 each) the list logs
    // "CustomScrollView 创建失败！" and stays unconfigured.
    static std::shared_ptr<CustomScrollView> create(ItemClass refClass,
                                                    std::optional<CustomScrollParams> params);

    CustomScrollView() = default;
    const char* kind() const override { return "CustomScrollView"; }

    // A list counted from 1, or (isArray) Value::object of a shared_ptr<Array>. Nil is
    // ignored.
    void updateScrollData(const engine::Value& list, bool isArray = false, bool jumpToStart = false,
                          const engine::Value& constItemParam = {});
    void addClickScrollItemFunc(ClickFn fn) { clickCallBack = std::move(fn); }
    // The first column's left margin from the next data update on (none: the column gap), so a
    // short row can stand centred with its cells inside their items.
    void setLeadingX(std::optional<double> x) { leadingX = x; }
    // n from 1 to maxNum; anything else is logged and ignored. With select, the entry is clicked
    // once placed, unless the player taps an entry first: that tap drops the scroll and the click.
    void scrollToIndex(int64_t n, bool select = false);
    void scrollToViewPosByVal(const std::string& key, const engine::Value& value,
                              bool select = false);
    void flushScrollView();
    void DeleteMe();

    bool isConfigured() const { return configured_; }
    int64_t getMaxNum() const { return maxNum; }
    const std::vector<std::shared_ptr<CustomScrollItem>>& getScrollItemList() const {
        return scrollItemList;
    }
    const std::vector<engine::Vec2>& getDataPosInfo() const { return dataPosInfo; }
    engine::Value getSelectedInfo() const { return preSelectItemInfo; }
    bool isScrollingCd() const { return scrollingCd; }
    base::SizedLabel* getTipsLabel() const { return txtTips.get(); }
    engine::Sprite* getNullImg() const { return nullImg.get(); }

  private:
    bool vertical() const;
    engine::Value entryAt(int64_t n) const;
    void calcualteScrollSize();
    void createScrollItemUi();
    void giveClickCallBack(const std::shared_ptr<CustomScrollItem>& item);
    void onItemClicked(CustomScrollItem* item, const engine::Value& entry);
    void onScrollEvent(EventType type);
    void showDataTips(bool show);
    void showNullImg(bool show);
    engine::Vec2 emptyCentre() const;

    bool configured_ = false;
    ItemClass refClass;
    CustomScrollParams paramTab;
    double spaceX = 0;
    double spaceY = 0;
    std::optional<double> leadingX;
    int64_t onePageNum = 0;
    engine::Value scrollList;
    bool isArray = false;
    engine::Value constItemParam;
    int64_t maxNum = 0;
    std::vector<engine::Vec2> dataPosInfo;
    std::vector<std::shared_ptr<CustomScrollItem>> scrollItemList;
    std::optional<engine::Vec2> preInnerConPos;
    std::weak_ptr<CustomScrollItem> preSelectItem;
    engine::Value preSelectItemInfo;
    int64_t curSelectIndex = 0;
    bool curIsSelected = false;
    bool scrollingCd = false;
    bool virtualClicking_ = false;
    ClickFn clickCallBack;
    std::shared_ptr<base::SizedLabel> txtTips;
    std::shared_ptr<engine::Sprite> nullImg;
};

using CustomScrollViewPtr = std::shared_ptr<CustomScrollView>;

}  // namespace common
