#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
// Bag grids reach the bag slot through the currency bar's module as well.
#include "common/cell_item.h"  // IWYU pragma: export

namespace engine {
class Scale9Sprite;
class Sprite;
class Widget;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

class CustomButton;

// The currency bar: the icon of one asset, its amount and an add button that opens the
// recharge window on the asset (kChongzhiOpenView with the asset code). Window frames, shops
// and cost strips use it. The root is anchored at its top-left corner.
//
// Life: New() adds the root to a live parent at once. Built without one, the bar holds the
// root until addToParent() (or the bar's end), so that the owner may add it later.
class CommonAssetItem {
  public:
    static constexpr double kWidth = 201;
    static constexpr double kHeight = 37;

    static std::unique_ptr<CommonAssetItem> New(const engine::NodePtr& parent, int64_t type,
                                                engine::Size size = {kWidth, kHeight});

    struct Token {
      private:
        Token() = default;
        friend class CommonAssetItem;
    };
    CommonAssetItem(Token, int64_t type, engine::Size size) : type(type), size(size) {}
    ~CommonAssetItem();
    CommonAssetItem(const CommonAssetItem&) = delete;
    CommonAssetItem& operator=(const CommonAssetItem&) = delete;

    // The amount in the money formatter's second short form (MoneyTool::getMoneyString2).
    void setValue(const engine::Value& amount);
    // Places the bar by its top-left corner.
    void setPosition(const engine::Vec2& point);
    void setVisible(bool visible);
    void setBackVisible(bool visible);
    void addToParent(const engine::NodePtr& parent);
    // Nothing of its own: the root goes with its parent's tree.
    void DeleteMe() {}

    int64_t getType() const { return type; }
    const engine::Size& getSize() const { return size; }
    const std::shared_ptr<engine::Widget>& getRoot() const { return root_wnd; }
    // Owners may set its text and colour, to show a cost against the amount held.
    base::SizedLabel* getLabel() const { return label.get(); }
    engine::Scale9Sprite* getBack() const { return back.get(); }
    engine::Sprite* getIcon() const { return icon.get(); }
    CustomButton* getAddBtn() const { return add_btn.get(); }

  private:
    void build(const engine::NodePtr& parent);
    void dropHold();

    int64_t type;
    engine::Size size;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> back;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<CustomButton> add_btn;
    bool held_ = false;  // an engine reference on the detached root
};

}  // namespace common
