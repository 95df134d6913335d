#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// The lucky box's board: nine prizes in a 3 x 3 grid, the start button and a highlight that runs
// round the board, slowing down, onto the prize won. Won prizes are passed over; a spin over a
// board with no prize left stops at once.
class LuckBoxLeftView : public std::enable_shared_from_this<LuckBoxLeftView> {
  public:
    struct Cell {
        std::shared_ptr<common::AwardItem> item;
        std::shared_ptr<base::SizedLabel> label;
        int64_t luck_id = 0;
        bool is_choose = false;
        // The place shows its prize: a place the server left empty, or one past the list,
        // shows nothing, and the spin neither stops on it nor lands there.
        bool shown = false;
    };
    static constexpr double kLock = 3;

    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<LuckBoxLeftView> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                const engine::Size& size);
    LuckBoxLeftView(ActionCtrl* ctrl, const engine::NodePtr& parent, const engine::Size& size);
    ~LuckBoxLeftView();

    void updateLuckBoxData();
    void clickStart();
    void updateBoxSuccess(int64_t prizeId);
    // The spin's steps from the highlighted cell to `target`; `laps` whole rounds more.
    void chooseItemByPos(size_t target, int64_t laps);
    void chooseTurnPos(size_t cell);
    // "您获得…" for the prize now stored at that cell.
    void showAlertMsg(size_t cell);
    void setLessTime(int64_t seconds);
    void DeleteMe();
    // Position (1 to 9) of the highlighted cell, 0 when none.
    size_t highlighted() const { return cur_select_item; }

    ActionCtrl* ctrl = nullptr;
    std::vector<Cell> cell_list;
    size_t cur_select_item = 0;
    bool is_turning = false;
    int64_t stepsRun = 0;  // highlight moves of the last spin
    engine::NodePtr root;
    std::shared_ptr<common::RichLabel> title;
    std::shared_ptr<common::CustomButton> startBtn;

  private:
    void runStep(int64_t k, int64_t s, int64_t n, int64_t t, double b, int64_t serial);
    void highlight(size_t pos);
    engine::NodePtr spinNode_;
    int64_t spinSerial_ = 0;
};

}  // namespace game
