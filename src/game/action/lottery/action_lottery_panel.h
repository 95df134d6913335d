#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace common {
class RichLabel;
class TabSelectBar;
}  // namespace common
namespace engine {
class ScrollView;
}
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// The lottery-code page: the player's code from role level 10, the rules, and the red-packet
// tab when the server enables it; two buttons hand over to the portal's pages.
class ActionLotteryPanel : public common::CommonBackground,
                           public std::enable_shared_from_this<ActionLotteryPanel> {
  public:
    struct TAG {
        static constexpr int64_t CODE = 1;
        static constexpr int64_t HELP = 2;
        static constexpr int64_t CASH = 3;
    };
    struct Page {
        engine::NodePtr root;
        std::shared_ptr<common::RichLabel> first, second;
        std::shared_ptr<base::SizedLabel> code, hint;
        bool filled = false;
    };

    explicit ActionLotteryPanel(ActionCtrl* ctrl);
    ~ActionLotteryPanel() override;

    void openTagByName(const engine::Value& name);
    void changeTabBarIndex(int64_t index);
    void onViewUpdate();

    ActionCtrl* ctrl = nullptr;
    engine::Value data;
    int64_t selected = 0;
    std::map<int64_t, Page> pages;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::shared_ptr<engine::ScrollView> tab_scroll;
    std::shared_ptr<base::SizedLabel> dateLabel;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    Page& buildPage(int64_t tag);
    services::GlobalEvent::Handle lotteryEvt_ = 0;
};

}  // namespace game
