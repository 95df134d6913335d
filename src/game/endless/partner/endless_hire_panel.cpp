/*
 * Shows the partners on offer for hire in a grid of three columns, with buttons to collect the
 * commission, refresh the offers and send out partners. Data flows from EndlessModel: onDataUpdate
 * redraws the price and the grid, onCoinStatusUpdate redraws the commission button. initServerData
 * and the buttons only send requests or open a panel, and do not change the offers themselves.
 * Units are made once per position and then reused. shownPrice links the two halves of a refresh:
 * showPrice records what the button says and onRefresh compares against it before paying.
 */
#include "game/endless/partner/endless_hire_panel.h"

#include <string>

#include "common/asset_checks.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/endless_tables.h"
#include "engine/core/log.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_partner_consts.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

constexpr double kGridLeft = 20;
// Rows are counted downwards from this height.
constexpr double kHireGridTop = 560;
using endless_partner::kColumnStep;
constexpr double kLineStep = 112;
constexpr double kButtonY = 40;
constexpr double kButtonWidth = 199;
constexpr double kButtonHeight = 56;

// An image run of the button's markup; nothing for an image that is not shipped.
std::string img(const std::string& path, double scale) {
    if (path.empty()) return "";
    return common::StringFormat("<img src='{0}' scale={1} />", {Value(path), Value(scale)});
}

}  // namespace

std::shared_ptr<EndlessHirePanel> EndlessHirePanel::create() {
    auto panel = std::make_shared<EndlessHirePanel>();
    panel->build();
    // Fills the panel from what the model already holds. No request is sent until initServerData
    // is called.
    panel->onDataUpdate();
    panel->onCoinStatusUpdate();
    return panel;
}

void EndlessHirePanel::build() {
    root = engine::Layout::create();
    root->setName("endless_hire_panel");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    // This layer also carries the delayed creation of units in showPartnerList.
    background = engine::Layout::create();
    background->setName("background");
    background->setContentSize({kWidth, kHeight});
    root->addChild(background);

    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 20, kButtonY,
                        std::string("雇佣好友或者帮会成员的伙伴协助战斗"), root, 2, {0, 0.5})
        ->setName("hint");
    const auto button = [this](double x, const char* name) {
        auto b =
            common::createButton(root, "", x, kButtonY, engine::Size{kButtonWidth, kButtonHeight},
                                 common::PathTool::getBtnRes("btn_1"), 24);
        b->getRoot()->setName(name);
        return b;
    };
    gainBtn = button(520, "gain_btn");
    changeBtn = button(730, "change_btn");
    sendBtn = button(940, "send_btn");
    // Until the market data arrives the button has the label for a price of 0, but onRefresh asks
    // nothing in that time.
    changeBtn->setRichText(img(common::PathTool::getCommonRes("change_icon"), 1) +
                           config::endlessRefreshLabel(0));
    sendBtn->setRichText(img(common::PathTool::getCommonRes("pai"), 1) + " 派出伙伴");
    // Placed relative to the gain button at x 520, which puts the mark at 610, 62.
    circle_icon = common::createSprite(common::PathTool::getCommonRes("tishi"), 520 + 90,
                                       kButtonY + 22, root);
    circle_icon->setName("circle_icon");
    circle_icon->setVisible(false);

    const std::weak_ptr<EndlessHirePanel> weak = weak_from_this();
    // Turns a member function into a button listener that acts only when the touch ends and the
    // panel still exists. The name is passed along to runMethod.
    const auto on = [weak](void (EndlessHirePanel::*fn)(), const char* name) {
        return [weak, fn, name](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock())
                common::runMethod({self, {}}, name, [&self, fn] { ((*self).*fn)(); });
        };
    };
    gainBtn->addTouchEventListener(on(&EndlessHirePanel::onGain, "EndlessHirePanel.onGain"));
    changeBtn->addTouchEventListener(
        on(&EndlessHirePanel::onRefresh, "EndlessHirePanel.onRefresh"));
    // Uses nothing of the panel, so it captures no pointer to it.
    sendBtn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            EndlessCtrl::getInstance().openSendPanel(true);
    });
}

void EndlessHirePanel::initServerData() {
    EndlessCtrl::getInstance().send18710();
    EndlessFormCtrl::getInstance().send_18714();
}

void EndlessHirePanel::onDataUpdate() {
    const auto& data = EndlessModel::getInstance().getHireData();
    // Without data the panel keeps what it shows, including the units of an earlier list.
    if (!data) return;
    showPrice(config::endlessRefreshCost(data->refresh_times));
    showPartnerList(data->partner_list);
}

void EndlessHirePanel::showPrice(std::optional<int64_t> price) {
    shownPrice = price;
    // costGold is 0 both for a free refresh and for an unknown price. Only shownPrice tells the
    // two apart, which is why onRefresh compares with that.
    costGold = price.value_or(0);
    if (!price) {
        // No amount can be shown: neither a price nor the free label.
        changeBtn->setRichText(img(common::PathTool::getCommonRes("change_icon"), 1) +
                               config::endlessRefreshLabel(-1));
    } else if (*price == 0) {
        changeBtn->setRichText(img(common::PathTool::getCommonRes("change_icon"), 1) +
                               config::endlessRefreshLabel(0));
    } else {
        changeBtn->setRichText(std::to_string(*price) +
                               img(common::PathTool::getCommonRes("gold"), 0.7) +
                               config::endlessRefreshLabel(*price));
    }
}

engine::Vec2 EndlessHirePanel::positionOf(int position) {
    const int col = (position - 1) % 3;
    const int line = (position - 1) / 3;
    return {kGridLeft + col * kColumnStep, kHireGridTop - (line + 1) * kLineStep};
}

// Each position up to kMaxUnits takes one of three ways: an existing unit is refilled, a missing
// one is scheduled, and one without an offer is hidden. Offers past kMaxUnits are not shown.
void EndlessHirePanel::showPartnerList(const std::vector<EndlessHirePartner>& offers) {
    const uint64_t now = ++serial;  // rows still waiting from an earlier list are not made
    double delay = 0;
    bool firstScheduled = true;
    for (int i = 1; i <= kMaxUnits; ++i) {
        const bool has = i <= static_cast<int>(offers.size());
        const auto it = units.find(i);
        if (has && it != units.end()) {
            // An earlier, shorter list may have hidden this unit.
            it->second->getRoot()->setVisible(true);
            it->second->setData(i, offers[i - 1]);
        } else if (has) {
            // Only units still to be made are spread over time. If 1 and 2 exist and four offers
            // come, 3 is made after a delay of 0 and 4 after one kUnitDelay.
            if (!firstScheduled) delay += kUnitDelay;
            firstScheduled = false;
            const std::weak_ptr<EndlessHirePanel> weak = weak_from_this();
            // Copied, since the list behind the reference may have changed or gone by the time the
            // delayed call runs.
            const EndlessHirePartner offer = offers[i - 1];
            common::delayRun(background, delay, [weak, now, i, offer] {
                const auto self = weak.lock();
                // By now the panel may be gone, a newer list may have come, or the position may
                // already have its unit. Making a second one would leave the first on root with no
                // entry in units.
                if (!self || self->serial != now || self->units.count(i)) return;
                self->createUnit(i, offer);
            });
        } else if (it != units.end()) {
            // Hidden and not removed, so the next longer list can use it again.
            it->second->getRoot()->setVisible(false);
        }
    }
}

void EndlessHirePanel::createUnit(int position, const EndlessHirePartner& offer) {
    auto unit = EndlessHireUnit::create("hire");
    unit->getRoot()->setName("unit_" + std::to_string(position));
    unit->getRoot()->setPosition(positionOf(position));
    const std::weak_ptr<EndlessHirePanel> weak = weak_from_this();
    unit->setTouchFunc([weak](int64_t no) {
        if (const auto self = weak.lock()) self->selectUnit(no);
    });
    root->addChild(unit->getRoot());
    // Stored before the data is set; from here on showPartnerList refills this unit instead of
    // scheduling another.
    units[position] = unit;
    unit->setData(position, offer);
}

// Passes every unit its new state, so the previous choice is cleared in the same pass. A position
// without a unit clears them all.
void EndlessHirePanel::selectUnit(int64_t position) {
    for (const auto& [no, unit] : units)
        unit->selectUnit(no == position);
}

// A paid refresh shows its price on the button, and its tap pays that price: before the market
// is known, or when the price cannot be read or is no longer the one shown, nothing is bought.
// One paid refresh waits for its answer before the next.
void EndlessHirePanel::onRefresh() {
    const auto& data = EndlessModel::getInstance().getHireData();
    if (!data) {
        engine::logWarning("hire refresh: the market is not known yet; nothing is asked");
        return;
    }
    const std::optional<int64_t> price = config::endlessRefreshCost(data->refresh_times);
    // Two empty prices count as equal, so an unknown price passes here and is stopped by the next
    // check. If the button shows 20 and the price is now 30, this tap only redraws it and the next
    // tap can pay 30.
    if (price != shownPrice) {
        engine::logWarning("hire refresh: the button showed another price; shown anew");
        showPrice(price);
        return;
    }
    if (!price) {
        engine::logError("hire refresh: no price to show; nothing is bought");
        return;
    }
    // A free refresh skips the money check below and goes through runFree.
    if (*price == 0) {
        PaidRequests::getInstance().runFree(18711,
                                            [] { return EndlessCtrl::getInstance().send18711(); });
        return;
    }
    // When the check fails the tap ends here and no request is made.
    if (!common::isMoneyIn(1, Value(*price))) return;
    PaidRequests::getInstance().run(18711, [] { return EndlessCtrl::getInstance().send18711(); });
}

// Status 2 greys the button and blocks it. Any other status leaves it active, but the mark appears
// for status 1 alone, the one status in which onGain sends its request.
void EndlessHirePanel::onCoinStatusUpdate() {
    const int64_t status = EndlessModel::getInstance().getHireGoldStatus();
    if (status == 2) {
        gainBtn->setBtnLabel("今日已领取");
        gainBtn->setGrayAndUnClick(true);
    } else {
        gainBtn->setRichText(img(common::PathTool::getItemRes("ico_1015"), 0.7) + " 领取佣金");
        gainBtn->setGrayAndUnClick(false);
    }
    showCircleVisible(status == 1);
}

void EndlessHirePanel::onGain() {
    // The button is also active in states with nothing to collect, so such a tap gets the hint
    // instead of a request.
    if (EndlessModel::getInstance().getHireGoldStatus() != 1) {
        common::message(std::string("派出伙伴被雇佣后可获得佣金"));
        return;
    }
    EndlessCtrl::getInstance().send18718();
}

void EndlessHirePanel::showCircleVisible(bool on) {
    circle_icon->setVisible(on);
}

bool EndlessHirePanel::isCircleShown() const {
    // Read from the node itself, so there is no separate flag to keep in step.
    return circle_icon->isVisible();
}

void EndlessHirePanel::setVisible(bool visible) {
    root->setVisible(visible);
}

}  // namespace game
