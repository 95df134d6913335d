#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionFuBenAccountItem;

// The mid-autumn settlement on the top layer: the team's score, the reward its rank would
// bring, and the ranking of the teams with the own row marked and scrolled into view, or the
// server's message in place of the ranking. Its button closes it and, in a dungeon, leaves.
class ActionFuBenAccPanel : public engine::Widget {
  public:
    static constexpr double kFrameW = 1108;
    static constexpr double kFrameH = 475;
    static constexpr double kListW = 479;
    static constexpr double kListH = 312;
    static constexpr double kRowStep = 97;  // a row (94) and the gap (3)

    static std::shared_ptr<ActionFuBenAccPanel> create();
    ~ActionFuBenAccPanel() override;
    const char* kind() const override { return "ActionFuBenAccPanel"; }

    void onDataUpdate();
    void showAwardList(int64_t rank);
    void showRankList(const engine::Value& rows);
    void touchRankUnit(int64_t rank);
    void registerEvent(bool bind);
    void onButton();

    const std::map<int64_t, std::shared_ptr<ActionFuBenAccountItem>>& rows() const { return units; }
    const engine::ScrollViewPtr& list() const { return scroll; }
    const std::shared_ptr<common::RichLabel>& message() const { return msg_label; }
    const std::shared_ptr<engine::TextAtlas>& scoreNumber() const { return score_num; }
    const std::vector<std::shared_ptr<common::AwardItem>>& awards() const { return award_cells; }
    const std::shared_ptr<base::SizedLabel>& noRewardNote() const { return no_award; }
    const std::shared_ptr<base::SizedLabel>& rewardLabel() const { return award_label; }
    const std::shared_ptr<common::CustomButton>& button() const { return close_btn; }

  private:
    void init();
    // Makes the rows near the shown part of the list (one a frame when `paced`) and drops those
    // far from it.
    void makeRowsNearView(bool paced);

    engine::LayoutPtr frame;
    engine::ScrollViewPtr scroll;
    std::shared_ptr<engine::TextAtlas> score_num;
    std::shared_ptr<engine::ImageView> fen_word;
    std::shared_ptr<base::SizedLabel> award_label;
    std::shared_ptr<base::SizedLabel> no_award;
    std::shared_ptr<common::RichLabel> msg_label;
    std::shared_ptr<common::CustomButton> close_btn;
    std::vector<std::shared_ptr<common::AwardItem>> award_cells;
    std::map<int64_t, std::shared_ptr<ActionFuBenAccountItem>> units;
    engine::Value rows_;
    double listHeight_ = 0;
    int64_t ownPlace_ = 0;
    // The rank touched last, kept for rows made again as the list scrolls.
    std::optional<int64_t> selectedNo_;
    // Counts the lists shown: rows pending from an earlier list are not made.
    uint64_t serial = 0;
    // The ranking the rows were made from (each result brings its own): the same again keeps
    // them, the scroll, the selection and a finger on a row.
    engine::Value shown_rows;
    bool shown_ = false;
    services::GlobalEvent::Handle scene_evt = 0;
};

// The server's message as markup for the message label: face codes become faces; a text whose
// tags do not close is shown as plain text rather than cut by the parser.
std::string statusMessageMarkup(const std::string& text);

}  // namespace game
