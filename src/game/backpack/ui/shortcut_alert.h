#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace engine {
class Button;
class Scale9Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class GoodsItem;
}

namespace game {

// The quick-use popup at the right of the screen: offers a new usable item, a claimable level
// gift, better equipment, a mission item or an item a feature pushes, one at a time, the best
// first; one touch uses, claims or equips it. It follows the main bag's events itself.
//
// An offer is a record {bid, id, is_lev, force, is_mis} (a bag item record works too: only its
// bid and id are read). Touches, timers and deferred work reach it weakly: a director reset
// drops it, and what was still pending then does nothing.
class ShortcutAlert : public std::enable_shared_from_this<ShortcutAlert> {
    struct Key {};

  public:
    static constexpr const char* kClearHideTimer = "delay_clear_hide";
    static constexpr double kForceHideSeconds = 3;

    explicit ShortcutAlert(Key);
    ~ShortcutAlert();
    ShortcutAlert(const ShortcutAlert&) = delete;
    ShortcutAlert& operator=(const ShortcutAlert&) = delete;

    static ShortcutAlert& getInstance();
    static bool hasInstance();

    // Admits an offer: duplicates, excluded items and offers whose condition fails are dropped.
    void show(const engine::Value& offer);
    // A mission offer takes the place of what is on display at once.
    void showMis(const engine::Value& offer);
    bool isOpen() const { return isOpen_; }
    // Hides the popup, then displays the next offer that qualifies.
    void close();
    // Shows or hides the holder only; while the main interface is hidden (a fight), it stays
    // hidden and comes back with it.
    void hide(bool visible);
    // A screen covering the popup: setForceState(flag), then hide(!flag).
    void isForceHide(bool flag);
    // The forced hiding clears itself after 3 s; an absent flag clears it.
    void setForceState(std::optional<bool> flag);
    bool isForceHidden() const { return _isForceHide; }
    void cantMoveShow(bool flag);
    void checkMoveShow();

    // ---- state (the design's names)
    std::vector<engine::Value> showBidList;
    engine::Value vo;
    bool visible = false;
    bool hasEquip = false;
    bool canntMove_ = false;
    bool isComplete = false;

    // ---- nodes
    std::shared_ptr<engine::Widget> holder;
    std::shared_ptr<engine::Widget> panel;
    std::shared_ptr<engine::Scale9Sprite> panel_bg;
    std::shared_ptr<engine::Widget> touch_guard;
    std::shared_ptr<engine::Scale9Sprite> name_bg;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::Button> close_btn;
    std::shared_ptr<common::GoodsItem> goods_item;
    std::shared_ptr<base::SizedLabel> action_label;

    // ---- rules (exposed for the callers that ask)
    bool isOnCondition(const engine::Value& offer) const;
    engine::Value getBest() const;

  private:
    bool isOut(const engine::Value& offer) const;
    engine::Value getBagGoodsVo(int64_t id) const;
    void nextShow();
    void useGoodsHandler();
    void setVisible(bool flag);
    void initUI();
    void layoutView();
    void initEvent();
    void update__();
    void setPanelTouchable(bool touchable);
    void onAddGoods(const engine::Value& bag, const engine::Value& items);
    void onDeleteGoods(const engine::Value& bag, const engine::Value& items);
    void onModifyGoodsNum(const engine::Value& bag, const engine::Value& counts);
    bool isOpen_ = false;
    bool _isForceHide = false;
    // The main interface is hidden (a fight covers the screen): so is the holder.
    bool mainHidden_ = false;
    void onPanelTouched();
    std::vector<services::GlobalEvent::Handle> events_;
};

}  // namespace game
