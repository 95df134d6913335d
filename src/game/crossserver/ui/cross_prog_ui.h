/*
 * Declares a page that lists the servers of one step as ProgUnit rows. It holds shared pointers to
 * the widgets it changes, next to the state of a list filled in pieces: the pairs to show, the
 * next position, the limit and the loading flag.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/cross/cross_model.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ProgUnit;

// The progress page: the header numbers, the four-step bar, the selected step's description,
// its servers (added one by one, six at first, five more at each bottom), its features and
// the stage reward.
class CrossProgUI : public std::enable_shared_from_this<CrossProgUI> {
  public:
    static constexpr double kWidth = 1046;
    static constexpr double kHeight = 575;
    static constexpr double kListWidth = 620;
    // Three rows of ProgUnit's height with two gaps between them come to 3 * 77 + 2 * 4 = 239,
    // just under this height.
    static constexpr double kListHeight = 242;
    static constexpr double kRowGap = 4;
    static constexpr double kAddDelay = 0.05;

    // Pages come from here: build is private, so a page made directly with make_shared would stay
    // unbuilt.
    static std::shared_ptr<CrossProgUI> New(engine::Size size = {kWidth, kHeight});

    void onProgUpdate();
    void layoutHeader();
    void onStepUpdate(std::optional<int64_t> step);
    void selectStep(int64_t step, bool force);
    void showFuns(int64_t step);
    void showImage(bool show, const std::string& kind);
    void onRewardTouch(const engine::Vec2& at);
    void onHelpTouch(const engine::Vec2& at);
    void onHeaderTouch(const engine::Vec2& at);
    void onScrollBottom();
    void DeleteMe();

    // A reference to the page's own pointer; copy it if it has to outlive the page.
    const engine::LayoutPtr& getRoot() const { return root; }

    // Below any step a row can claim for, as ProgUnit::onClaim asks for a step above 0.
    int64_t select_step = -1;
    bool firstOpen = false;
    std::vector<std::shared_ptr<ProgUnit>> pool;
    std::vector<std::shared_ptr<ProgUnit>> shown;
    int64_t next_pos = 1;
    int64_t load_limit = 5;
    bool loading = false;
    std::vector<CrossModel::StepPair> entries;
    std::map<int64_t, std::shared_ptr<common::CustomButton>> fun_btns;
    engine::ScrollViewPtr scroll;
    engine::LayoutPtr page_bg;
    engine::LayoutPtr overlay;
    std::shared_ptr<engine::Node> overlay_begin, overlay_end, overlay_btn;
    std::shared_ptr<engine::TextAtlas> val_label, tar_label;
    std::shared_ptr<engine::Node> gap_image;
    std::shared_ptr<engine::Node> fills[4];
    std::shared_ptr<engine::Node> marker;
    std::shared_ptr<common::RichLabel> desc;

  private:
    void build(engine::Size size);
    void initRank();
    void addNext();
    void adjust();

    engine::LayoutPtr root;
    engine::LayoutPtr top_layer;
    engine::NodePtr rows_top;
    engine::NodePtr timer;
    int64_t serial = 0;
    services::GlobalEvent::Handle step_event = 0;
};

}  // namespace game
