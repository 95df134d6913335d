#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/custom_button.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/million/million_cell.h"
#include "services/global_event.h"

namespace game {

// The card-flip tab of the welfare window: seven cards, six digits times the seventh, a flip
// per login day and the copper prize once all are turned.
class MillionPanel : public DailySignPage, public std::enable_shared_from_this<MillionPanel> {
  public:
    static constexpr double kWidth = 887;
    static constexpr double kHeight = 559;
    static constexpr double kCardStep = 108;

    static std::shared_ptr<MillionPanel> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    void update() override;
    void DeleteMe() override;

    void cellClickHandler(MillionCell* cell);
    void onRotResult(const engine::Value& reply);

    const std::map<int64_t, MillionCellPtr>& cells() const { return cells_; }
    const common::CustomButtonPtr& getButton() const { return get_btn; }
    const common::CustomButtonPtr& rulesButton() const { return rule_btn; }

    struct Token {
      private:
        Token() = default;
        friend class MillionPanel;
    };
    explicit MillionPanel(Token) {}

  private:
    void build(const engine::NodePtr& parent);

    engine::LayoutPtr root_;
    std::map<int64_t, MillionCellPtr> cells_;
    common::CustomButtonPtr get_btn;
    common::CustomButtonPtr rule_btn;
    services::GlobalEvent::Handle got_evt = 0;
};

}  // namespace game
