#pragma once

#include <memory>
#include <vector>

#include "common/common_background.h"
#include "engine/core/node.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
}
namespace common {
class RichLabel;
}
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;
class LuckBoxLeftView;

// The lucky box's page: the board, the cost line and the winners' records.
class LuckBoxView : public std::enable_shared_from_this<LuckBoxView> {
  public:
    static constexpr double kWidth = 864, kHeight = 559;
    static constexpr double kListW = 290, kListH = 355;

    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<LuckBoxView> New(ActionCtrl* ctrl, const engine::NodePtr& parent);
    LuckBoxView(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~LuckBoxView();

    void updateLuckBoxData();
    void updateCost();
    void updateAwardList();
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<LuckBoxLeftView> board;
    std::vector<std::shared_ptr<common::RichLabel>> lines;
    std::shared_ptr<common::RichLabel> costLabel;
    std::shared_ptr<base::SizedLabel> ownLabel, emptyLabel;
    std::shared_ptr<engine::ScrollView> list;
    engine::NodePtr root;

  private:
    void bindEvents();
    std::vector<services::GlobalEvent::Handle> handles_;
};

// The lucky box's window; every opening asks for the box and the records again.
class LuckBoxPanel : public common::CommonBackground {
  public:
    explicit LuckBoxPanel(ActionCtrl* ctrl);
    ~LuckBoxPanel() override;

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<LuckBoxView> view;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;
};

}  // namespace game
