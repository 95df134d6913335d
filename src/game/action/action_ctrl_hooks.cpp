// The timed events seen from the features below them: the hooks those features call, which
// lead here.
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/value.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/chongzhi/chongzhi_model.h"

namespace game {

namespace {

// The bid under which doubleMoneyGold looks up the event's holiday detail.
constexpr int64_t kDoubleMoneyEvent = 1017;

// Each call sets the controller up on first use, as a direct call would.
ActionCtrl& events() {
    return ActionCtrl::getInstance();
}

// An adapter without state of its own: each method passes straight on to the controller or its
// data, so the features that hold it need to know only the ActivityTimedEvents interface. A new
// method of that interface needs a forwarding line here.
class HubTimedEvents final : public ActivityTimedEvents {
  public:
    bool isActOpenStatus(int64_t bid) const override { return events().isActOpenStatus(bid); }
    // An empty optional is handed on as it is, so the caller can tell "no exchange event" from a
    // bid.
    std::optional<int64_t> getCurExChangeBid() const override {
        return events().getData().getCurExChangeBid();
    }
    std::optional<int64_t> getCurExChangeBid2() const override {
        return events().getData().getCurExChangeBid2();
    }
    void setCurExChangeBid(int64_t bid) override { events().getData().setCurExChangeBid(bid); }
    void setCurExChangeBid2(int64_t bid) override { events().getData().setCurExChangeBid2(bid); }
    bool isShowSkyTreasureRedPoint() const override {
        return events().getData().isShowSkyTreasureRedPoint();
    }
    void setShowSkyTreasureRedPoint(bool on) override {
        events().getData().setShowSkyTreasureRedPoint(on);
    }
    void setWishWallOpen(bool open) override { events().setWishWallOpen(open); }
    void setGoldenTower(bool open) override { events().setGoldenTower(open); }

    void requireAllActionState() override { events().requireAllActionState(); }
    void sender16602(int64_t group) override { events().sender16602(group); }
    void sender16603(int64_t bid) override { events().sender16603(bid); }
    void sender12857() override { events().sender12857(); }

    // The optional panel type and bid go through unchanged; a missing one stays missing and is not
    // replaced by 0.
    void openMainPanel(int64_t group, std::optional<int64_t> panelType,
                       std::optional<int64_t> bid) override {
        events().openMainPanel(group, panelType, bid);
    }
    // Fixes the panel type here, so callers need not know the action constants; the bid is left to
    // the controller's default.
    void openLuckDayPage(int64_t group) override {
        events().openMainPanel(group, ActionLuckDayType);
    }
    void openActionRankPanel(int64_t group) override { events().openActionRankPanel(group); }
    void openActionExShop(int64_t bid) override { events().openActionExShop(bid); }
    void openLuckBoxPanel() override { events().openLuckBoxPanel(); }
    void openActionWallPanel() override { events().openActionWallPanel(); }
    void openTurnTablePanel() override { events().openTurnTablePanel(); }
    void openSecretPanel() override { events().openSecretPanel(); }
    // The page is chosen by a text value, which must stay exactly as openTreasurePanel expects it.
    void openTreasureFirstPage() override {
        events().openTreasurePanel(engine::Value("FirstPage"));
    }
    void openLotteryPanel(bool show) override { events().openLotteryPanel(show); }
    void openRotatePanel() override { events().openRotatePanel(); }
    void moveToHalloweenScene() override { events().moveToHalloweenScene(); }
    void openDiscountPanel() override { events().openDiscountPanel(); }
    void closeDiscountPanel() override { events().closeDiscountPanel(); }
    void openFirecrackerPanel(bool show) override { events().openFirecrackerPanel(show); }
    void openSkyTreasurePanel() override { events().openSkyTreasurePanel(); }
    void openCatRotatePanel() override { events().openCatRotatePanel(); }
    void openBreakEggsPanel(bool show) override { events().openBreakEggsPanel(show); }
    void openDoubleMoneyPanel(bool show) override { events().openDoubleMoneyPanel(show); }
    void openGodSendPanel(bool show) override { events().openGodSendPanel(show); }
    void openRankActionRecharge(bool show, int64_t bid) override {
        events().openRankActionRecharge(show, bid);
    }
    void openRankActionConsume(bool show, int64_t bid) override {
        events().openRankActionConsume(show, bid);
    }
    void openFirstChargePanel(int64_t bid) override { events().openFirstChargePanel(bid); }
    void openTravelShop() override { events().openTravelShop(); }
};

// The gold of the double-money event's aim for a charge: its second figure, when its first
// says the aim gives one.
std::optional<int64_t> doubleMoneyGold(int64_t price) {
    // Held in a local for the whole function, since the aim read below is a bare pointer obtained
    // from it.
    const HolidayDetailPtr detail = events().getData().getSingleHolidayByBid(kDoubleMoneyEvent);
    if (!detail) return std::nullopt;
    const HolidayAim* aim = detail->findAim(price);
    // The size is tested before either figure is read. With the arguments 1 and 500 the result is
    // 500; with 0 and 500, or with a single figure, it is empty, which differs from a gold of 0.
    if (!aim || aim->int_args.size() < 2 || aim->int_args[0].val < 1) return std::nullopt;
    return aim->int_args[1].val;
}

}  // namespace

// Connects both lower features to the timed events. Ownership of the adapter passes to
// ActivityCtrl, and the adapter reaches the controller only when one of its methods is called, so
// nothing here needs event data yet.
void ActionCtrl::setHooks() {
    // self(): the boot sets the hooks before any controller's set-up.
    ActivityCtrl::self().setTimedEvents(std::make_unique<HubTimedEvents>());
    // The function itself is handed over, not a result, so the gold is worked out from the event
    // data held at the time of the question.
    ChongzhiModel::getInstance().setDoubleMoneyGold(doubleMoneyGold);
}

// One figure per bid: a second call for the same bid replaces the first. An empty function is
// accepted and later reads as 0.
void ActionCtrl::setSprintFigure(int64_t bid, std::function<int64_t()> figure) {
    sprintFigures_[bid] = std::move(figure);
}

// Looks up with find, so asking for an unknown bid adds no entry. The function is called anew each
// time and nothing is cached; whatever it captures must therefore outlive its entry.
int64_t ActionCtrl::sprintFigure(int64_t bid) const {
    const auto it = sprintFigures_.find(bid);
    // Both an unknown bid and an empty function give 0, so the caller cannot tell them from a real
    // figure of 0.
    return it != sprintFigures_.end() && it->second ? it->second() : 0;
}

// There is a single slot: a new hook replaces the old one, and an empty function switches it off.
void ActionCtrl::setAfterDiscountPanel(std::function<void()> hook) {
    afterDiscountPanel_ = std::move(hook);
}

// Does nothing while no hook is set.
void ActionCtrl::afterDiscountPanel() const {
    if (afterDiscountPanel_) afterDiscountPanel_();
}

}  // namespace game
