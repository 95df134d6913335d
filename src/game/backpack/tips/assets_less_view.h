#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/less_view_frame.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// Told that one asset is short, names it and shows one cell per way to earn it (the `source`
// list of the asset's representative item); a touch on a way runs the ways-to-obtain router
// and closes the popup.
class AssetsLessView : public base::BaseView, public std::enable_shared_from_this<AssetsLessView> {
  public:
    static constexpr double kWidth = 652;
    static constexpr double kHeight = 270;

    // `opener`: the dialog or cell it is opened from, which it lies above.
    static std::shared_ptr<AssetsLessView> show(int64_t assetCode,
                                                const engine::Node* opener = nullptr);
    // The representative item of an asset code, none for a code outside the table.
    static std::optional<int64_t> representativeItem(int64_t assetCode);

    AssetsLessView() = default;
    void close() override;

    int64_t assets_code = 0;
    // The ways shown, in order.
    std::vector<int64_t> source_ids;

    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> panel;
    std::shared_ptr<common::RichLabel> title_label;
    std::vector<std::shared_ptr<common::AwardItem>> way_cells;

  protected:
    void createRootWnd() override;

  private:
    void initParam(int64_t code);
    void onWayTouched(int64_t sourceId);
    LessViewFrame frame_;
};

using AssetsLessViewPtr = std::shared_ptr<AssetsLessView>;

}  // namespace game
