#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "config/world_table_support.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Sprite;
}  // namespace engine
namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

class AutoScrollView;

// One row of the rank-reward preview: the band's label and its reward cells (380 x 63; 510
// wide for an escort row, with the band's title image after the cells).
class EndlessPreviewUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 380;
    static constexpr double kHeight = 63;
    static constexpr double kEscortExtra = 130;
    static constexpr double kCellPitch = 62;

    static std::shared_ptr<EndlessPreviewUnit> create();
    const char* kind() const override { return "EndlessPreviewUnit"; }

    // A delayed row is filled after `delay` seconds, any other at once.
    void showRankData(int64_t index, const std::string& label, const engine::Value& row,
                      double delay);
    void showEscortData(int64_t index, const std::string& label, const engine::Value& row,
                        double delay);
    void showRankNo(const std::string& label, double x);
    double showAwardList(const std::vector<config::AwardCell>& list, double startX = 230);
    void selectRank(bool on);
    void setTouchFunc(std::function<void(int64_t)> fn) { touchFunc = std::move(fn); }
    int64_t getNo() const { return no; }
    bool isSelected() const;
    bool isFilled() const { return filled; }
    size_t cellCount() const;

  protected:
    virtual void fillRank(int64_t index, const std::string& label, const engine::Value& row);
    virtual void fillEscort(int64_t index, const std::string& label, const engine::Value& row);

  private:
    void build();
    void later(double delay, std::function<void(EndlessPreviewUnit&)> fill);

    int64_t no = 0;
    bool filled = false;
    std::shared_ptr<common::RichLabel> rankLabel;
    std::vector<std::shared_ptr<common::AwardItem>> showList;
    std::shared_ptr<engine::Sprite> title;
    std::shared_ptr<engine::Sprite> selected;
    std::function<void(int64_t)> touchFunc;
};

// The rank-reward preview: a framed list of rank bands and what each earns at the nightly
// settlement, paged 5 rows at a time. The trial lists DungeonEndlessRankReward
// (showEndless); the escort dungeon lists DungeonEscortRank with titles (showEscort). The
// close button and a touch outside call `onClose` (the opener's close, which forgets the
// panel).
class EndlessPreviewPanel : public base::BaseView,
                            public std::enable_shared_from_this<EndlessPreviewPanel> {
  public:
    static constexpr double kWidth = 410;
    static constexpr double kEscortWidth = 540;
    static constexpr double kHeight = 488;
    static constexpr double kListWidth = 387;
    static constexpr double kEscortListWidth = 517;
    static constexpr double kListHeight = 361;
    static constexpr int kPage = 5;
    static constexpr double kRowGap = 10;
    static constexpr double kPageDelay = 0.1;

    static std::shared_ptr<EndlessPreviewPanel> New(std::function<void()> onClose);
    explicit EndlessPreviewPanel(std::function<void()> onClose);
    ~EndlessPreviewPanel() override;

    void showEndless();
    void showEscort();
    void touchRankUnit(int64_t no);

    const std::map<int64_t, std::shared_ptr<EndlessPreviewUnit>>& getUnits() const { return units; }
    engine::NodePtr getWindow() const { return window; }
    // The random source of the first page's fill delays.
    void setRandomSeed(uint32_t seed) { rng.seed(seed); }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

    // The row builders the two lists differ by; a derived preview may replace them.
    virtual std::string rowLabel(const engine::Value& row, bool escort) const;
    virtual std::shared_ptr<EndlessPreviewUnit> makeUnit();
    virtual void fillUnit(EndlessPreviewUnit& unit, int64_t index, const engine::Value& row,
                          bool escort, double delay);
    virtual void onCloseTouched();

    std::function<void()> onClose;

  private:
    void build(const engine::Value& rows, bool escort);
    // A band's row, as the list asks for it; the first page's rows fill a little later.
    engine::NodePtr makeRow(int64_t index, const engine::Value& row, bool delayed);

    engine::NodePtr window;
    std::shared_ptr<AutoScrollView> scroll;
    std::map<int64_t, std::shared_ptr<EndlessPreviewUnit>> units;
    engine::Value rows_;
    bool escort_ = false;
    bool built_ = false;
    std::mt19937 rng{20};
};

}  // namespace game
