#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace engine {
class Layout;
}  // namespace engine

namespace common {
class CommonAlert;
class CustomButton;
class CustomPageView;
}  // namespace common

namespace game {

class DungeonCtrl;

// The victory screen of dungeons: the result of its kind, the gains and rewards, and five
// face-down reward cards flipped through the server. Made once by the controller and built
// again at every open; it reads the controller's result and card state.
class DungWinUI : public base::BaseView, public std::enable_shared_from_this<DungWinUI> {
  public:
    static constexpr const char* kTimerName = "dung_acc_count_down";
    static constexpr int kCards = 5;

    explicit DungWinUI(DungeonCtrl& ctrl);
    ~DungWinUI() override;

    void setAccData(int64_t flag, const engine::Value& record);
    // Asks (for a priced solo flip) or sends the flip of the card at `pos`.
    void onCardTouched(int64_t pos);
    void chooseCard(int64_t pos);
    void openCard(int64_t pos);
    void autoOverturn(const engine::Value& list);
    void countDown(bool start, int seconds = 30);
    void onTouchCloseBtn();
    void gotoNextScene(int64_t floor);

    const std::string& getFbType() const { return fb_type; }
    bool isTimedOut() const { return is_chaoshi; }
    std::optional<int64_t> getCostKey() const { return cost_key; }
    std::optional<int64_t> getCostVal() const { return cost_val; }
    int getCountLeft() const { return count_left; }
    const engine::NodePtr& getPanel() const { return panel; }
    // The card at position 1 to 5 (its face-down image is named "card_bg").
    engine::NodePtr getCard(int64_t pos) const;
    const std::shared_ptr<common::CommonAlert>& getAlert() const { return alert; }
    const std::shared_ptr<common::CustomButton>& getAgainButton() const { return againBtn; }
    const std::shared_ptr<common::CustomButton>& getCloseButton() const { return close_btn; }
    const std::shared_ptr<common::CustomButton>& getLeaveButton() const { return leave_btn; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void makeCard(int pos);
    void turnCard(int64_t pos, const engine::Value& record, bool isAuto);
    void fillKind(const engine::Value& record);
    void fillGains(const engine::Value& gains);
    void fillItems(const engine::Value& items);
    void addAgainButton(const std::string& title, std::function<void()> action);
    engine::NodePtr addTitleBar(const std::string& title, double x, double y);
    engine::NodePtr addLabel(const std::string& name, const std::string& text, double x, double y);
    void updatePrice();
    // The number of the own flip a touch sends now: the flips answered, and the one waiting.
    int64_t nextFlip() const;
    // What own flip `flip` costs, nothing for one without a client price.
    std::optional<PaidRequests::Quote> flipQuote(int64_t flip) const;
    // What a confirming tap for card `pos` would buy now; nothing while a flip waits or once the
    // card has turned; a free flip quotes 0.
    std::optional<PaidRequests::Quote> quoteAt(int64_t pos) const;
    void askFlip(int64_t pos, const PaidRequests::Quote& quote);
    void closeLater(double seconds);
    // The tower floor waits for the own flip: not once one was asked and ended without a card
    // (refused, unanswered, lost with the connection), since nothing would end the wait then.
    bool waitsForOwnFlip() const;
    void showRewardArrows(bool shown);
    void buildRewardPage(const engine::Value& list, int page,
                         const std::shared_ptr<engine::Layout>& layout);
    engine::NodePtr image(const std::string& name, const std::string& path, double x, double y);

    DungeonCtrl& ctrl;
    std::string fb_type;
    bool is_chaoshi = false;
    std::map<int64_t, engine::NodePtr> card_cache;
    std::optional<int64_t> cost_key;
    std::optional<int64_t> cost_val;
    std::shared_ptr<common::CommonAlert> alert;
    std::shared_ptr<common::CustomButton> againBtn;
    std::shared_ptr<common::CustomButton> close_btn;
    engine::NodePtr panel;
    engine::NodePtr shield;  // the touch-swallowing layer just below the screen
    engine::NodePtr count_label;
    engine::NodePtr count_tail;
    std::shared_ptr<common::CustomButton> leave_btn;
    std::shared_ptr<common::CustomPageView> reward_row;
    int count_left = 0;
    bool counting = false;
    bool own_flip_asked = false;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
