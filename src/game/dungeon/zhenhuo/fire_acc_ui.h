#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class TextAtlas;
}

namespace common {
class CustomScrollView;
class RichLabel;
}  // namespace common

namespace game {

class DungeonCtrl;

// The settlement of a fire-trial or eagle-gorge run: the waves reached, the assets and items
// gained, an exit button and a 30-second countdown after which it closes (staying in the
// dungeon).
class FireAccUI : public base::BaseView, public std::enable_shared_from_this<FireAccUI> {
  public:
    static constexpr double kWidth = 1108;
    static constexpr double kHeight = 475;
    static constexpr int64_t kSeconds = 30;

    static std::shared_ptr<FireAccUI> New(DungeonCtrl& ctrl);
    explicit FireAccUI(DungeonCtrl& ctrl);

    void show();
    void countDown(bool on, int64_t seconds = kSeconds);
    engine::NodePtr createAssets(const engine::NodePtr& parent, double x, double y,
                                 const engine::Value& gain);
    engine::NodePtr createGoods(const engine::NodePtr& parent, double x, double y,
                                const engine::Value& item);
    static engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text);
    // Lowest first: the score 1, experience 2, partner experience 3, copper 4, the rest 8.
    static int64_t assetRank(int64_t code);

    int64_t secondsLeft() const { return left; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void drawCountDown();
    // The rows past what the panel holds scroll: the gains' column and the items' row make
    // only the entries in view.
    void showGainList();
    void showGoodsList();

    DungeonCtrl& ctrl;
    engine::LayoutPtr panel;
    engine::NodePtr rows;
    std::vector<engine::Value> gains;
    engine::Value items;
    // The record the rows were built from: the same record again keeps them, their scroll and a
    // finger on them.
    std::string shown_record;
    std::shared_ptr<common::CustomScrollView> gain_list;
    std::shared_ptr<common::CustomScrollView> goods_list;
    std::shared_ptr<engine::TextAtlas> wave_num;
    std::shared_ptr<common::RichLabel> time_label;
    int64_t left = kSeconds;
    uint64_t timer = 0;
};

}  // namespace game
