#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

enum class ItemButtonsDirection { vertical = 1, horizontal = 2 };

// One entry of an item list; every field is optional.
struct ItemButtonEntry {
    engine::Value id;  // nil: the item's index
    std::string label;
    std::optional<engine::Color4B> fontColor;  // Color4 entry 302 when absent
    double fontSize = 22;
    std::string normalRes;   // empty: the button image "btn29_unselect"
    std::string selecteRes;  // empty: the button image "btn29_select"
    std::string tishiRes;    // empty: the common image "tishi"
    double offsetX = 0;
    double offsetY = 0;
    double labelOffX = 0;
    double labelOffY = 0;
    bool selectState = false;
};

// A column or row of selectable image buttons with labels and red points, one selected at a
// time, reporting the selected button's id. Placed by its top-left corner (anchor (0, 1)).
class ItemButtons : public engine::Widget {
  public:
    using CallBack = std::function<void(const engine::Value& id)>;

    struct Button {
        std::shared_ptr<engine::Layout> layout;
        std::shared_ptr<engine::Sprite> skin1;  // normal image
        std::shared_ptr<engine::Sprite> skin2;  // selected image, hidden child of skin1
        std::shared_ptr<base::SizedLabel> label;
        std::shared_ptr<engine::Sprite> tishi;  // red point
        int num = 0;
        engine::Value id;
    };

    static std::shared_ptr<ItemButtons> create(const engine::NodePtr& parent,
                                               const std::vector<ItemButtonEntry>& items,
                                               std::optional<ItemButtonsDirection> direction = {});

    ItemButtons();
    ~ItemButtons() override;
    const char* kind() const override { return "ItemButtons"; }

    // Names spelt as the screens call them.
    void selecteCallBack(CallBack fn) { callBack = std::move(fn); }
    void selecteItemById(const engine::Value& id);
    void showTishi(const engine::Value& id, bool flag);
    void updateTishiPos(double x, double y);
    void setTabVisible(const engine::Value& id, bool flag);
    // False blocks touches on every button; selecteItemById still selects.
    void setEnabled(bool enabled) override;
    void addSprite(const engine::Value& id, const engine::NodePtr& node, double dx = 0,
                   double dy = 0);

    const std::vector<Button>& getBtns() const { return btns; }
    // The selected button's id; nil while none is selected.
    engine::Value getSelectedId() const;

  private:
    void build(const std::vector<ItemButtonEntry>& items);
    Button makeButton(const ItemButtonEntry& entry, int index);
    Button* find(const engine::Value& id);
    void select(int num);

    ItemButtonsDirection layout_type = ItemButtonsDirection::vertical;
    int curSelected = 0;  // the selected button's num, 0 for none
    double curH = 0;
    double curW = 0;
    std::vector<Button> btns;
    CallBack callBack;
};

using ItemButtonsPtr = std::shared_ptr<ItemButtons>;

}  // namespace common
