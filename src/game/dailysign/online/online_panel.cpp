/*
 * Fills a scroll list with one reward row per threshold of the configured set that covers the
 * current day, and keeps the rows in step with two global events. A GET_ONLINE_DATA whose first
 * argument is true rebuilds the list through createItems; otherwise updateData refreshes the rows
 * that exist. A rebuild sorts the thresholds, spreads the fillRow calls over successive frames and
 * ends with updateData, so states arrive after the rows. Rows are kept by slot, counted from 1,
 * and used again by later rebuilds. DeleteMe ends both event bindings and cancels pending row
 * calls.
 */
#include "game/dailysign/online/online_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/safe_call.h"
#include "engine/core/log.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"

namespace game {

using engine::Value;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int64_t kScrollAfter = 5;

// Gives an integer key back as it is and parses a text key made of digits alone: "600" becomes
// 600, while "", "-5" and "1h" give nullopt. The limit of 9 digits keeps stoll from throwing on
// overflow, and the empty test keeps it from throwing on no digits.
std::optional<int64_t> wholeNumber(const engine::Key& key) {
    if (key.isInt()) return key.asInt();
    const std::string& t = key.asText();
    if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), ::isdigit))
        return std::nullopt;
    return std::stoll(t);
}

// The reward of a threshold entry: its items, then its assets as asset codes.
std::vector<std::pair<int64_t, int64_t>> rewardOf(const Value& entry) {
    std::vector<std::pair<int64_t, int64_t>> out;
    entry["item"].forEach([&](const engine::Key&, const Value& e) {
        // An item without an integer code is left out silently, and a missing amount counts as 0.
        if (e[1].isInt()) out.emplace_back(e[1].toInt(), e[2].toInt(0));
    });
    const Value codes = base::Config::get("AssetsEnToCode");
    entry["assets"].forEach([&](const engine::Key&, const Value& e) {
        const Value code = codes[e[1].toText("")];
        if (code.isInt())
            out.emplace_back(code.toInt(), e[2].toInt(0));
        else
            engine::logError("online reward: unknown asset %s left out", e[1].toText("").c_str());
    });
    return out;
}

}  // namespace

std::shared_ptr<OnlinePanel> OnlinePanel::New(const engine::NodePtr& parent) {
    // build calls shared_from_this and weak_from_this, which need an owning shared_ptr, so it
    // cannot run from the constructor.
    auto page = std::make_shared<OnlinePanel>(Token{});
    page->build(parent);
    return page;
}

engine::NodePtr OnlinePanel::rootWnd() const {
    return root_;
}

void OnlinePanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setTouchEnabled(true);
    root_->setName("online_panel");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    scroll_ = common::createScrollView(kScrollWidth, kScrollHeight, (kWidth - kScrollWidth) / 2,
                                       (kHeight - kScrollHeight) / 2, root_);
    scroll_->setName("online_scroll");
    // The bus holds these handlers until DeleteMe unbinds them; a weak pointer keeps them from
    // prolonging the panel's life.
    const std::weak_ptr<OnlinePanel> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    online_data_evt =
        bus.Bind(DailySignEvent::GET_ONLINE_DATA, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self) return;
            if (!a.empty() && a[0].isBool() && a[0].toBool())
                self->createItems();
            else
                self->updateData();
        });
    get_reward_evt =
        bus.Bind(DailySignEvent::GET_ONLINE_RAWARD, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && !a.empty()) self->flyToBackPack(a[0].toInt(0));
        });
}

void OnlinePanel::createItems() {
    // Old rows are hidden, not destroyed. fillRow shows a slot again when the new set reaches it,
    // so the surplus rows of a longer earlier set stay hidden.
    for (auto& [slot, row] : items_)
        row->root()->setVisible(false);
    gifts_.clear();
    // Raised before the early return below, so row calls still pending from the last rebuild lapse
    // even when no set matches the day.
    const uint64_t serial = ++build_serial;
    const Value data = DailySignCtrl::getInstance().getData().getOnlineData();
    const int64_t day = data["day"].toInt(-1);
    Value set;
    base::Config::get("OnlineReward").forEach([&](const engine::Key&, const Value& s) {
        const Value& region = s["region_day"];
        // A set with region_day {1, 7} is taken on day 3, and returning false ends the walk at the
        // first match. A missing upper bound becomes -1, which with a lower bound of 1 or more
        // matches no day.
        if (region[1].toInt(1) <= day && day <= region[2].toInt(-1)) {
            set = s;
            return false;
        }
        return true;
    });
    if (set.isNil()) return;
    set.forEach([&](const engine::Key& key, const Value& entry) {
        // region_day sits among the threshold keys of the set but is its day range, not a
        // threshold.
        if (key.isText() && key.asText() == "region_day") return;
        const std::optional<int64_t> minutes = wholeNumber(key);
        if (!minutes) {
            engine::logError("online reward: threshold key unreadable, left out");
            return;
        }
        gifts_.push_back({*minutes, rewardOf(entry)});
    });
    // The sorted place decides the slot, so the shortest threshold gets slot 1 at the top of the
    // list.
    std::sort(gifts_.begin(), gifts_.end(),
              [](const OnlineRecord& a, const OnlineRecord& b) { return a.time < b.time; });
    const size_t n = gifts_.size();
    // Three rows need 282, which is raised to the view's 540; six rows give 564 and the list
    // scrolls. fillRow measures down from this height, so it has to be set before the first row
    // call.
    content_height = std::max(kPitch * static_cast<double>(n), kScrollHeight);
    scroll_->setInnerContainerSize({kScrollWidth, content_height});
    const std::weak_ptr<OnlinePanel> weak = weak_from_this();
    for (size_t i = 1; i <= n; ++i)
        common::delayRun(root_, static_cast<double>(i) * kFrame, [weak, i, serial] {
            if (const auto self = weak.lock()) self->fillRow(i, serial);
        });
    // With six rows, the rows come at frames 1 to 6 and this call at frame 8, when each slot it
    // may look up has been filled.
    common::delayRun(root_, static_cast<double>(n + 2) * kFrame, [weak, serial] {
        const auto self = weak.lock();
        if (self && self->build_serial == serial) self->updateData();
    });
}

void OnlinePanel::fillRow(size_t index, uint64_t serial) {
    // index counts from 1, hence the index - 1 below. The size test keeps that access inside
    // gifts_.
    if (serial != build_serial || index > gifts_.size()) return;
    // A slot not used before gets a null entry here, which the next test turns into a new row.
    auto& row = items_[static_cast<int64_t>(index)];
    if (!row) {
        row = OnlineItem::New();
        scroll_->addChild(row->root());
    }
    row->root()->setVisible(true);
    row->root()->setPosition(kScrollWidth / 2,
                             content_height - kPitch * static_cast<double>(index));
    // A reused row may still show the state of its former threshold; it starts again from 1 until
    // updateData passes it the recorded state.
    row->updateBtnState(1);
    row->setDataVo(gifts_[index - 1]);
}

void OnlinePanel::updateData() {
    const Value data = DailySignCtrl::getInstance().getData().getOnlineData();
    if (!data.isTable()) return;
    // Finds a row by its threshold, as the status list need not follow the slot order. Slots start
    // at 1, so slot 0 means that no row was found.
    const auto rowOf = [&](int64_t minutes) -> std::pair<int64_t, OnlineItem*> {
        for (auto& [slot, row] : items_)
            if (row->getDataInfo() && row->getDataInfo()->time == minutes) return {slot, row.get()};
        return {0, nullptr};
    };
    int64_t claimable = 0;
    int64_t count = 0;
    data["status"].forEach([&](const engine::Key&, const Value& s) {
        ++count;
        const auto [slot, row] = rowOf(s["time_arg"].toInt(-1));
        const std::optional<int64_t> state =
            s["state"].isInt() ? std::optional<int64_t>(s["state"].toInt()) : std::nullopt;
        if (row) row->updateBtnState(state);
        // Keeps the place of the first entry in state 1. An entry without an integer state holds
        // nullopt here, which does not equal 1.
        if (claimable == 0 && state == 1) claimable = count;
    });
    int64_t counting = 0;
    if (data["online_time"].toInt(0) > 0) {
        const auto [slot, row] = rowOf(data["next_aim"].toInt(-1));
        if (row) {
            row->setLessTime();
            counting = slot;
        }
    }
    // A claimable reward goes before the running countdown as the place to scroll to. Place 6 of 8
    // scrolls to 75 percent, place 5 does not scroll, and slot 9 of 8 would give 112, cut to 100.
    const int64_t at = claimable > 0 ? claimable : counting;
    if (at > kScrollAfter && count > 0)
        scroll_->scrollToPercentVertical(
            std::min(100.0, std::floor(static_cast<double>(at) / static_cast<double>(count) * 100)),
            0.1, false);
}

void OnlinePanel::flyToBackPack(int64_t minutes) {
    // Rows hidden by a rebuild keep their old record, so the visibility test keeps such a row from
    // answering for the same threshold.
    for (auto& [slot, row] : items_)
        if (row->root()->isVisible() && row->getDataInfo() && row->getDataInfo()->time == minutes) {
            row->flyToBackPack();
            return;
        }
}

void OnlinePanel::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    if (online_data_evt) bus.UnBind(online_data_evt);
    if (get_reward_evt) bus.UnBind(get_reward_evt);
    // Zeroed handles make a second DeleteMe skip the unbinding.
    online_data_evt = get_reward_evt = 0;
    // Makes the serial of any row call still waiting out of date, so it cannot put new rows into
    // the list emptied below.
    ++build_serial;
    for (auto& [slot, row] : items_)
        row->DeleteMe();
    items_.clear();
    if (root_) root_->stopAllActions();
}

}  // namespace game
