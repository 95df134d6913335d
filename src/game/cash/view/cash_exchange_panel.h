#pragma once

#include <map>
#include <memory>

#include "engine/widgets/scroll_view.h"
#include "game/cash/view/cash_popup.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

// The player's own exchanges with their shipping state, asked of the server at each open.
class CashExchangePanel : public CashPopup {
  public:
    static constexpr double kListWidth = 536;
    static constexpr double kListHeight = 210;
    static constexpr double kRowGap = 5;

    static std::shared_ptr<CashExchangePanel> New(CashCtrl* ctrl);
    explicit CashExchangePanel(CashCtrl* ctrl);

    // Redraws the rows from CashData, reusing the labels made so far.
    void updateAwardList();

    struct Row {
        std::shared_ptr<common::RichLabel> text;
        std::shared_ptr<base::SizedLabel> state;
    };
    engine::ScrollViewPtr record_scroll;
    std::shared_ptr<base::SizedLabel> record_label;
    std::map<int, Row> txt_list;  // by row number, from 1

  protected:
    void buildPanel() override;
    void openCallback() override;
    void closeCallback() override;
};

}  // namespace game
