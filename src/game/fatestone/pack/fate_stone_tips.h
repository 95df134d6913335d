#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace engine {
class Widget;
}
namespace common {
class CustomButton;
}

namespace game {

// The tips of one fate stone: its picture, name, star level, quality, strengthen level,
// attributes and suit, as its record gives them. For a wearer (the wear mode of the stone bag)
// it stands beside the stone that wearer has in the same slot, and its first button wears the
// stone there ("镶嵌", or "替换" over a worn stone); the last one closes it. For a stone alone it
// has the close only.
// A transparent full-screen layer above its opener holds the panels; a touch outside them
// closes the tips (for a stone alone, a touch anywhere but the close button does, and goes on to
// what lies below). The open tips hold themselves until they close, and close when their stone
// leaves the stone bag (put on, resolved).
class FateStoneTips : public std::enable_shared_from_this<FateStoneTips> {
  public:
    static constexpr double kPanelWidth = 330;
    static constexpr double kPanelGap = 8;

    // Whose slot the wear button fills: the role, or the partner record `wearer`.
    struct Wearer {
        bool isRole = true;
        engine::Value wearer;
    };

    // Opens the tips on the stone (`worn`: the stone shown beside it, or none); with a wearer
    // the wear button comes first. `at`: the screen point the panels open to the left of, level
    // with its top; without one they stand at the screen's centre. `opener`: the node the tips
    // lie above. Nothing opens without a stone (logged).
    static std::shared_ptr<FateStoneTips> open(const common::GoodsVoPtr& stone,
                                               const common::GoodsVoPtr& worn,
                                               std::optional<Wearer> wearer,
                                               std::optional<engine::Vec2> at,
                                               const engine::Node* opener);
    FateStoneTips() = default;
    ~FateStoneTips();
    FateStoneTips(const FateStoneTips&) = delete;
    FateStoneTips& operator=(const FateStoneTips&) = delete;

    void close();
    bool isOpen() const;
    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    const std::shared_ptr<engine::Widget>& getMainContainer() const { return main_container; }
    const common::GoodsVoPtr& getStone() const { return stone_; }
    // {root_wnd, btn_list}: the root and the buttons, first one first, as engine::Node objects.
    engine::Value record() const;

    // The buttons in order: the wear button (with a wearer), then the close.
    std::vector<std::shared_ptr<common::CustomButton>> btn_list;

  private:
    void build(const common::GoodsVoPtr& worn, std::optional<engine::Vec2> at,
               const engine::Node* opener);
    // One stone's panel; with buttons it carries the tips' buttons at its foot.
    std::shared_ptr<engine::Widget> buildPanel(const common::GoodsVoPtr& record,
                                               const std::string& tag, bool buttons);
    void onWear();
    void bindEvents();
    void unbindEvents();

    common::GoodsVoPtr stone_;
    std::optional<Wearer> wearer_;
    engine::LayoutPtr root_wnd;
    std::shared_ptr<engine::Widget> main_container;
    services::GlobalEvent::Handle delete_evt = 0;
};

}  // namespace game
