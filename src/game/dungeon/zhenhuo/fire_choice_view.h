#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/rows_near_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class Sprite;
}

namespace common {
class RichLabel;
}

namespace game {

class DungeonCtrl;

// The frame the fire trial's two choice windows share: a dimmed layer swallowing touches, a
// 675 x 414 panel with the title, a row of cards with a selection frame, the stage text and a
// 30-second countdown that closes the window without sending anything. The cards stand left to
// right as far as the screen reaches (past the panel's right edge); the row scrolls past that.
class FireChoiceView : public base::BaseView, public std::enable_shared_from_this<FireChoiceView> {
  public:
    static constexpr double kWidth = 675;
    static constexpr double kHeight = 414;
    static constexpr double kCardW = 180;
    static constexpr double kCardH = 242;
    static constexpr double kCardPitch = 211;
    static constexpr int64_t kSeconds = 30;

    FireChoiceView(DungeonCtrl& ctrl, std::string titleImage);
    ~FireChoiceView() override;

    virtual void showData(const engine::Value& record) = 0;
    void selectIndex(int64_t position);
    void countDown(bool on, int64_t seconds = kSeconds);

    int64_t selectedPosition() const { return selected; }
    int64_t secondsLeft() const { return left; }
    // The card at a position (from 1), or null for an empty place or one not made.
    engine::NodePtr card(int64_t position) const;
    const engine::ScrollViewPtr& cardRow() const { return row; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;
    // Drops the window from the controller.
    virtual void dropFromCtrl() = 0;

    // A card at position i (from 1), its centre 211 apart from left to right; touching it
    // moves the selection onto it.
    engine::LayoutPtr addCard(int64_t position);
    void setStage(int64_t round, int64_t stars);
    void clearCards();
    // A row of `count` cards made as they come near the part shown (makeCard), dropped far
    // from it.
    void showCards(size_t count);
    virtual void makeCard(int64_t /*position*/) {}

    DungeonCtrl& ctrl;
    engine::LayoutPtr panel;
    std::vector<engine::NodePtr> cards;  // position - 1; null for an empty place
    engine::Value record_;
    // The offer the cards were made from, while the window is open: the same offer again keeps
    // them, the one picked, the scroll and a finger on a card.
    std::string shown_offer;

  private:
    void drawCountDown();
    void makeCardsNearView();
    void fitRow(size_t count);

    std::string title_image;
    std::shared_ptr<engine::Sprite> select_frame;
    engine::ScrollViewPtr row;
    double rowWidth = 0;  // from the panel's left margin to the screen's right edge
    // The cards showCards makes on demand, by position, near the part shown; none when every
    // card is added at once.
    std::unique_ptr<common::NearViewRows> near_;
    std::shared_ptr<common::RichLabel> stage_label;
    std::shared_ptr<common::RichLabel> time_label;
    int64_t selected = 0;
    int64_t left = kSeconds;
    uint64_t timer = 0;
};

}  // namespace game
