/*
 * Creates the daily window, the tip and the calendar panel on first use, and opens or closes them
 * for the controller. Closing does not drop the pointers here, so a later open can reuse the
 * object. The requested tab and entry are stored in the shared data object before the window
 * opens, not passed to its open call. Two openers are also published by name, taking plain Values
 * that tabOf turns into a tab.
 */
#include "base/feature_links.h"
#include "game/daily/daily_calendar_panel.h"
#include "game/daily/daily_const.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/daily/daily_tip.h"
#include "services/game_net.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// A tab as callers pass it: a DailyType value, or a member's name ("XSHD").
std::optional<int64_t> tabOf(const Value& v) {
    if (v.isNumber()) return v.toInt();
    if (!v.isText()) return std::nullopt;
    const std::string name = v.toText();
    if (name == "RCHD") return DailyType::RCHD;
    if (name == "XSHD") return DailyType::XSHD;
    if (name == "JJKQ") return DailyType::JJKQ;
    if (name == "ZL") return DailyType::ZL;
    return std::nullopt;
}

}  // namespace

services::CalendarTime DailyCtrl::serverClock() {
    const auto now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    return services::TimeZone::getInstance().toCalendar(now);
}

void DailyCtrl::openView(std::optional<int64_t> tab, std::optional<int64_t> selectedId) {
    if (isOpenView()) return;
    // The choice must be stored before open() runs. With no tab given it falls back to RCHD.
    data->setOpenViewData(tab.value_or(DailyType::RCHD), selectedId);
    if (!view) view = DailyPanel::New(*this);
    // The local pointer keeps the panel alive through open(), even if the member is reset
    // meanwhile.
    const std::shared_ptr<DailyPanel> keep = view;
    keep->open();
    // Resets the stored choice, so one call's tab and entry do not linger for later readers.
    data->setOpenViewData(DailyType::RCHD, std::nullopt);
}

void DailyCtrl::closeView() {
    if (isOpenView()) view->close();
}

bool DailyCtrl::isOpenView() const {
    return view && view->isOpen();
}

void DailyCtrl::onViewReward(const std::vector<int64_t>& claimed) {
    if (const std::shared_ptr<DailyPanel> keep = view) keep->updateReward(claimed);
}

void DailyCtrl::openTip(const DailyEntryPtr& entry) {
    if (!tip) tip = DailyTip::New();
    tip->open(entry);
}

void DailyCtrl::closeTip() {
    if (tip && tip->isOpen()) tip->close();
}

DailyCalendarPanel& DailyCtrl::getCalendarPanel() {
    if (!calendar_panel) calendar_panel = DailyCalendarPanel::New(*this);
    return *calendar_panel;
}

void DailyCtrl::openCalendarPanel() {
    getCalendarPanel();
    const std::shared_ptr<DailyCalendarPanel> keep = calendar_panel;
    keep->open();
}

void DailyCtrl::closeCalendarPanel() {
    if (const std::shared_ptr<DailyCalendarPanel> keep = calendar_panel; keep && keep->isOpen())
        keep->close();
}

void DailyCtrl::fillScreenLinks() {
    FeatureLinks::fill("DailyCtrl.openCalendarPanel", [this](const std::vector<Value>&) {
        openCalendarPanel();
        return Value();
    });
    FeatureLinks::fill("DailyCtrl.openView", [this](const std::vector<Value>& a) {
        std::optional<int64_t> selected;
        // A selection that is not a number is dropped: ("XSHD", 5) opens XSHD with entry 5, while
        // ("XSHD", "5") opens it with none.
        if (a.size() > 1 && a[1].isNumber()) selected = a[1].toInt();
        openView(a.empty() ? std::nullopt : tabOf(a[0]), selected);
        return Value();
    });
}

}  // namespace game
