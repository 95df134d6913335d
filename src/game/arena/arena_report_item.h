#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/arena/trophy_arena_data.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// One battle report of the trophy arena: who challenged whom, the outcome and the trophies
// after the fight, with the "反击" button on a lost fight not avenged yet. 480 wide, 58 high
// (30 for a one-line text), anchored at its bottom centre.
class ArenaReportItem : public engine::Widget {
  public:
    static constexpr double WIDTH = 480;
    static constexpr double HEIGHT = 58;
    static constexpr double kShortHeight = 30;

    // The design's `new()`: an empty text and a hidden button.
    static std::shared_ptr<ArenaReportItem> create();

    const char* kind() const override { return "ArenaReportItem"; }

    // `background` is not read. No record empties the row.
    void setData(const engine::Value& background, const TrophyReport* record);

    // The markup of a report (the other player's name escaped).
    static std::string reportText(const TrophyReport& record);
    // Whether a report offers a revenge: not a promotion notice, lost, not avenged.
    static bool canRevenge(const TrophyReport& record);
    // The revenge button's tap: 11306 with the report's role, through the controller.
    void onRevenge();

    const std::optional<TrophyReport>& getData() const { return data_; }

    std::shared_ptr<common::RichLabel> desc;
    std::shared_ptr<common::CustomButton> btn;

  private:
    void build();
    void layoutRow();

    std::optional<TrophyReport> data_;
};

using ArenaReportItemPtr = std::shared_ptr<ArenaReportItem>;

}  // namespace game
