#pragma once

#include <functional>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// One product of the carousel: a "cell" frame anchored at its bottom centre, the icon and the
// name below it.
class BuildScrollItem : public std::enable_shared_from_this<BuildScrollItem> {
  public:
    using SelectFunc = std::function<void(const engine::Value& row)>;
    static std::shared_ptr<BuildScrollItem> create();

    void setSelectCallBack(SelectFunc fn) { select_func = std::move(fn); }
    void setData(const engine::Value& row);
    void selectItem(bool flag);
    bool isSelected() const { return blue_bg && blue_bg->isVisible(); }
    void dispose();

    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> grid;
    std::shared_ptr<engine::ImageView> icon;
    base::SizedLabelPtr icon_txt;
    std::shared_ptr<engine::ImageView> blue_bg;
    engine::Value dataObj;
    SelectFunc select_func;
    double icon_scale = 1;
};

using BuildScrollItemPtr = std::shared_ptr<BuildScrollItem>;

}  // namespace game
