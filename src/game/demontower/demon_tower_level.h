/*
 * Declares a floor row whose public fields mirror the last setData and setPassed calls, so that
 * other code can read the floor's rewards, line-up and progress from the row itself. Writing to
 * these fields directly does not refresh the widgets.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// One floor of the tower window's floor list: the floor number, the boss head, the pass badge,
// the first-pass chest with its glow and the selection frame.
class DemonTowerLevel : public std::enable_shared_from_this<DemonTowerLevel> {
  public:
    static constexpr double WIDTH = 370;
    static constexpr double HEIGHT = 128;
    static constexpr const char* kGlow = "E60514";

    static std::shared_ptr<DemonTowerLevel> New(const engine::NodePtr& parent = nullptr);
    ~DemonTowerLevel();

    // Reads the rewards, map and boss from the floor record and looks the boss up in the Mon
    // table.
    void setData(int64_t level, const engine::Value& floorRecord, int64_t dung_bid);
    // Call again whenever the progress or the claim state changes; it recomputes the badge, chest
    // and glow together.
    void setPassed(int64_t count, bool is_get, std::optional<bool> can_get);
    void setSelected(bool flag);
    void addCallBack(std::function<void()> callback);
    // The chest's touch (when it is shown).
    void setChestCallBack(std::function<void()> callback);
    void playEffect();
    void removeEffect();

    const engine::LayoutPtr& getRootWnd() const { return root; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& node);
    void DeleteMe();

    int64_t level = 0;
    int64_t dung_bid = 0;
    int64_t map_bid = 0;
    engine::Value drop_show;
    engine::Value first_kill;
    engine::Value clear_item;
    engine::Value clear_asset;
    engine::Value boss;
    // Comes from the boss's Mon row, not from the floor record, as does formation_type.
    engine::Value mon_list;
    int64_t formation_type = 0;
    int64_t count = 0;
    bool is_pass = false;
    bool is_get = false;
    // Keeps an unset value apart from false, though the glow treats both alike.
    std::optional<bool> can_get;
    // The chest's glow; null while none is playing.
    engine::NodePtr effect;

    base::SizedLabelPtr floor_label;
    base::SizedLabelPtr pass_label;
    engine::LayoutPtr pass_badge;
    std::shared_ptr<engine::ImageView> chest;
    std::shared_ptr<engine::ImageView> select_frame;
    std::shared_ptr<engine::ImageView> head;

  private:
    DemonTowerLevel() = default;
    void build();

    engine::LayoutPtr root;
};

}  // namespace game
