#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "config/world_table_support.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class DungeonCtrl;

// The one-key sweep window of a series (1 VIP, 2 fly-up): the free sweeps of every dungeon on
// the left, reset-and-sweep-all on the right, each with its sure and chance rewards, counted
// and priced by the server's summary (21314).
class VipFbOneKeyPanel : public common::CommonBackground,
                         public std::enable_shared_from_this<VipFbOneKeyPanel> {
  public:
    static std::shared_ptr<VipFbOneKeyPanel> New(DungeonCtrl& ctrl);
    explicit VipFbOneKeyPanel(DungeonCtrl& ctrl);
    ~VipFbOneKeyPanel() override;

    void setType(int64_t kind = 1);
    void updateInfo(const engine::Value& summary);

    int64_t type = 1;
    engine::Value data;
    int64_t status = 0;
    int64_t freeTime = 0;
    int64_t sumTime = 0;
    bool specialStatus = false;
    std::string l_alertStr;
    std::string r_alertStr;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    struct Half {
        base::SizedLabelPtr count;
        engine::ScrollViewPtr upper;
        engine::ScrollViewPtr lower;
        engine::NodePtr arrowL;
        engine::NodePtr arrowR;
    };
    Half buildHalf(double x, bool right);
    void createTitle(const engine::NodePtr& parent, double x, double y, const std::string& text);
    void onLeft();
    void onRight();
    void ask(const std::string& text, bool all);
    void onSweepAnswer(const services::EventArgs& args);
    void clearPanes();
    void resetSummary();

    DungeonCtrl& ctrl;
    Half left_;
    Half right_;
    std::shared_ptr<common::RichLabel> price_;
    std::shared_ptr<common::CustomButton> freeBtn;
    std::shared_ptr<common::CustomButton> allBtn;
    std::vector<std::shared_ptr<common::AwardItem>> cells_;
    // The rewards the panes show (left sure, right sure, chance), so a summary bringing the same
    // ones leaves the cells, their scroll and a finger's press as they are.
    std::vector<std::vector<config::AwardCell>> shown_;
    services::GlobalEvent::Handle data_evt = 0;
    services::GlobalEvent::Handle free_evt = 0;
    services::GlobalEvent::Handle all_evt = 0;
};

}  // namespace game
