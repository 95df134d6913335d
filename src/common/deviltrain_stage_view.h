#pragma once

#include <memory>
#include <vector>

#include "common/mine_guild_rank.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace game {

// One war zone of the zone table: its number, name and level range, highlighted when the
// role's level lies in it.
class DeviltrainStageCell : public std::enable_shared_from_this<DeviltrainStageCell> {
  public:
    static constexpr double kWidth = 590;
    static constexpr double kHeight = 34;

    static std::shared_ptr<DeviltrainStageCell> New(const engine::NodePtr& parent,
                                                    engine::Vec2 position,
                                                    const engine::Value& zoneRecord, int64_t index);
    DeviltrainStageCell() = default;
    virtual ~DeviltrainStageCell() = default;
    void destroy();

    const engine::LayoutPtr& getRoot() const { return root; }
    bool highlighted() const { return lit; }

    engine::Value data;
    int64_t index = 0;

  protected:
    virtual void build(const engine::NodePtr& parent, engine::Vec2 position);

    engine::LayoutPtr root;
    bool lit = false;
};

// The devil train's war-zone table: a header of three columns over one row per zone. A touch
// anywhere on it, or its close button, closes it. A derived table replaces init and
// overrideView (its rows under the same header) and keeps createRightTitle and the closing.
class DeviltrainStageView : public MineGuildRank {
  public:
    static constexpr double kWidth = 604;
    static constexpr double kHeight = 210;
    static constexpr double kRowStep = 36;

    DeviltrainStageView() = default;

    void init() override;
    void overrideView() override;
    void registerEvents() override;
    void closeCallBack() override {}
    virtual void createRightTitle();

    const std::vector<std::shared_ptr<DeviltrainStageCell>>& cells() const { return cells_; }

  protected:
    void openCallback() override {}
    // The top of the first row, under the header.
    double rowsTop() const;
    // What the rows of `n` zones hang in: the panel while they fit under the header, else a list
    // there that the player drags (a table of more zones than the window holds).
    engine::NodePtr rowsHolder(int64_t n);
    // The top centre of row `i` (from 1) of `n` in that holder.
    engine::Vec2 rowPlace(int64_t i, int64_t n) const;

    std::vector<std::shared_ptr<DeviltrainStageCell>> cells_;

  private:
    engine::ScrollViewPtr rows_list_;
};

}  // namespace game
