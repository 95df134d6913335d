/*
 * Declares the page that shows either a product grid or the VIP rights. Instances come from
 * create(), which also builds the nodes and binds the events; after that open() changes the kind
 * and renderList() redraws the grid from the model. The view owns its cells through czCellList and
 * refers to the selected one weakly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/chongzhi/recharge/chongzhi_page.h"
#include "game/vip/vip_bar_ui.h"
#include "services/global_event.h"

namespace common {
class RichLabel;
}
namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

class CZCell;
class VipBarUI;
class VipRight;

// The products page: the VIP bar and the grid of one kind's products (four a row), or the
// VIP rights page in VIP mode; the rebate banner at its left while the rebate runs.
class ChongzhiView : public ChongzhiPage, public std::enable_shared_from_this<ChongzhiView> {
  public:
    static constexpr double kWidth = 930;
    static constexpr double kHeight = 650;
    static constexpr int kColumns = 4;

    static std::shared_ptr<ChongzhiView> create(const engine::NodePtr& parent,
                                                const engine::Value& kind = {});
    ~ChongzhiView() override;

    void open(const engine::Value& kind = {}, const engine::Value& vipLev = {});
    void openTab(int64_t kind, const engine::Value& vipLev = {});
    void renderList();
    void selectedHandler(CZCell& cell);
    void showChargeDisCountUi();
    bool isOpen() const { return isOpen_ && isCompleted; }
    void DeleteMe() override;
    engine::NodePtr getRoot() const override { return root; }

    const std::vector<std::shared_ptr<CZCell>>& cells() const { return czCellList; }
    const std::shared_ptr<engine::ScrollView>& getScroll() const { return scroll; }
    const std::shared_ptr<engine::ImageView>& getArrow() const { return arrow; }

    // The product kind last asked for. It stays unchanged while the VIP bar's button shows the
    // rights page, and create() replaces the initial 1.
    int64_t type = 1;
    bool is_vip_type = false;
    bool isOpen_ = false;
    bool isCompleted = false;
    // Weak, so a cell dropped by a redraw reads as no selection.
    std::weak_ptr<CZCell> selectedItem;
    // The title last sent with CHANGE_TITLE_EVT, kept to avoid sending it twice in a row.
    std::string title_res;
    bool isLimitDiscount = false;
    std::unique_ptr<VipBarUI> vip_bar;
    std::unique_ptr<VipRight> vip_ui;

    // make_shared needs a public constructor; this argument marks construction as the work of
    // create(), which must also call build().
    struct Token {
      private:
        Token() = default;
        friend class ChongzhiView;
    };
    explicit ChongzhiView(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void bindEvents();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ScrollView> scroll;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<engine::ImageView> girl_bg;
    std::shared_ptr<engine::ImageView> girl_text_bg;
    std::shared_ptr<common::RichLabel> girl_label;
    std::vector<std::shared_ptr<CZCell>> czCellList;
    int64_t updateAccEvt = 0;
    // This view's own copy of the handle stored in the model; a difference means a newer view has
    // bound since.
    services::GlobalEvent::Handle list_evt_ = 0;
    bool deleted_ = false;
    // True when a role existed at binding time, so that updateAccEvt is worth unbinding.
    bool role_bound_ = false;
};

}  // namespace game
