#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/scroll_vertical_unit.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}
namespace engine {
class ImageView;
}

namespace game {

// One row of the award preview, 542 x 63: the row's text and its item strip centred at 396,
// the cells of the row's effect_ids highlighted. Rows are filled only for the code "gang_dung".
class GangDungAwardPreviewUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 542;
    static constexpr double kHeight = 63;
    static constexpr double kCellStep = 62;

    struct Item {
        int64_t id = 0;
        int64_t count = 0;
        bool highlighted = false;
    };

    static std::shared_ptr<GangDungAwardPreviewUnit> create();
    const char* kind() const override { return "GangDungAwardPreviewUnit"; }

    void buildUiByCode(const engine::Value& code) override;
    void setData(int64_t number, const engine::Value& row) override;
    void selectUI(bool selected) override;
    void setTouchFunc(TouchFn fn) override;
    void showAwardListII(const std::vector<Item>& items, double centreX);

    std::string desc() const;
    size_t shownCells() const;
    // The shown cells' ids, and which of them carry the highlight.
    std::vector<Item> shownItems() const { return shown_; }
    const engine::NodePtr& holder() const { return assetui; }

  private:
    void build();
    engine::Value uicode;
    std::shared_ptr<base::SizedLabel> lblDesc;
    engine::NodePtr assetui;
    std::vector<std::shared_ptr<common::AwardItem>> showList;
    std::vector<Item> shown_;
    std::shared_ptr<engine::ImageView> select;
    TouchFn touch_;
};

}  // namespace game
