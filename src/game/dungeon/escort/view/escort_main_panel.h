#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/core/node.h"

namespace game {

class EscortCtrl;
class EscortJoinUI;

// The escort lobby window in the out-of-sky hub: a dimmed full-screen frame holding the
// content EscortJoinUI.
class EscortMainPanel : public base::BaseView,
                        public std::enable_shared_from_this<EscortMainPanel> {
  public:
    static constexpr double kWidth = 982;
    static constexpr double kHeight = 594;

    static std::shared_ptr<EscortMainPanel> New(EscortCtrl& ctrl);
    explicit EscortMainPanel(EscortCtrl& ctrl);
    ~EscortMainPanel() override;

    const std::shared_ptr<EscortJoinUI>& content() const { return joinUI; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    EscortCtrl* ctrl;
    engine::NodePtr window;
    std::shared_ptr<EscortJoinUI> joinUI;
};

}  // namespace game
