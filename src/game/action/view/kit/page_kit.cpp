/*
 * Supplies the helpers that event pages share, from item marks and image names to payment dialogs,
 * reward cells, claim locks, paging and jump tables. Names for event images pass `plainName`
 * before they become a resource path, and jump texts pass `parseJump` before an entry acts on
 * them. Reward data runs through `shownItems` into `RewardStrip::show`, which fills reused cells
 * and sets the shown count that the flights to the bag rely on. `CellBand`, `RewardStrip`,
 * `ClaimLock`, `Pager` and `HolidayGather` keep state between calls, so a band is created before
 * it is laid and a pager is reset before it pages.
 */
#include "game/action/view/kit/page_kit.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_data.h"
#include "game/backpack/back_pack_tool.h"
#include "game/backpack/source_constants.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"

namespace game::kit {

using engine::Value;

// ---- item marks

Effects effectsOf(const HolidayDetail& record) {
    Effects out;
    mergeEffects(out, record);
    return out;
}

void mergeEffects(Effects& into, const HolidayDetail& record) {
    // Entries with the same bid overwrite each other in list order, within one record as well as
    // across merged ones.
    for (const HolidayDetail::ItemEffect& e : record.item_effect_list)
        into[e.bid] = e;
}

void applyMarks(common::AwardItem& cell, int64_t bid, const Effects& effects) {
    // Both marks are cleared before the lookup, because an item without an entry returns early and
    // must still lose the marks of the item the cell held before. The empty tag is what clears the
    // tag image.
    cell.removeItemEffect();
    cell.addItemTag("");
    const auto e = effects.find(bid);
    if (e == effects.end()) return;
    if (e->second.effect_1 > 0) cell.addItemEffect("E60542", true);
    if (e->second.effect_2 > 0)
        cell.addItemTag(common::PathTool::getActionRes(std::string("txt_") + kLang + "_tag_" +
                                                       std::to_string(e->second.effect_2)));
}

void showGoalItem(common::AwardItem& cell, base::SizedLabel& name, const HolidayAim::Item& item,
                  const Effects* effects) {
    // The cell gets its data even when the item table has no row for the bid; only the name label
    // depends on the row.
    cell.setData(item.bid, item.num);
    if (const engine::Value row = config::ItemTable::get(item.bid); row.isTable()) {
        name.setString(row["name"].toText());
        if (const auto c = config::ConfigColor::quality4BColor(row["quality"].toInt(0)))
            name.setTextColor(*c);
    }
    // Without `effects` the marks are not touched at all, neither set nor cleared, unlike an empty
    // map, which clears them.
    if (effects) applyMarks(cell, item.bid, *effects);
}

void flyCell(const std::shared_ptr<common::AwardItem>& cell) {
    // The icon's world position is read only after these checks, since a cell can outlive its
    // node. A bid of 0 or less means the cell holds no item to fly.
    if (!cell || !cell->icon || !engine::isLive(cell->getRoot()) || cell->bid <= 0) return;
    fireShowGoods(cell->bid, cell->icon->convertToWorldSpaceAR({0, 0}));
}

namespace {

std::string tagImage(int64_t effect2) {
    return common::PathTool::getActionRes(std::string("txt_") + kLang + "_tag_" +
                                          std::to_string(effect2));
}

// Writes name and colour together from one table row. The colour is set only when the row's
// quality maps to one; a row without a quality counts as quality 0.
void showItemName(base::SizedLabel& name, int64_t bid) {
    if (const engine::Value row = config::ItemTable::get(bid); row.isTable()) {
        name.setString(row["name"].toText());
        if (const auto c = config::ConfigColor::quality4BColor(row["quality"].toInt(0)))
            name.setTextColor(*c);
    }
}

}  // namespace

void applyMarks(common::GoodsItem& cell, int64_t bid, const Effects& effects) {
    cell.removeItemEffect();
    cell.addItemTag("");
    const auto e = effects.find(bid);
    if (e == effects.end()) return;
    if (e->second.effect_1 > 0) cell.addItemEffect("E60542", true);
    if (e->second.effect_2 > 0) cell.addItemTag(tagImage(e->second.effect_2));
}

void showGoalItem(common::GoodsItem& cell, base::SizedLabel& name, const HolidayAim::Item& item,
                  const Effects* effects) {
    cell.setData(common::plainItem(item.bid, item.num));
    showItemName(name, item.bid);
    if (effects) applyMarks(cell, item.bid, *effects);
}

void flyCell(const std::shared_ptr<common::GoodsItem>& cell) {
    if (!cell || !cell->item_icon || !engine::isLive(cell->getRootWnd())) return;
    // The bid is asked for only when the cell holds a goods table; an empty cell counts as bid 0
    // and leaves at the next check.
    const int64_t bid = cell->getGoodsVo().isTable() ? cell->getGoodsBid() : 0;
    if (bid <= 0) return;
    fireShowGoods(bid, cell->item_icon->convertToWorldSpaceAR({0, 0}));
}

// ---- resource names

std::string actionImage(std::string_view prefix, std::string_view name, std::string_view suffix) {
    const auto plain = plainName(name, "event image");
    // A refused name gives an empty string rather than a path built from prefix and suffix alone,
    // so callers can test for emptiness.
    if (!plain) return {};
    return common::PathTool::getActionRes(std::string(prefix) + *plain + std::string(suffix));
}

std::string titleImage(std::string_view title2) {
    // "0" and the empty text are sorted out here because they mean no title; passed on, "0" would
    // be built into a path like any other name.
    if (title2.empty() || title2 == "0") return {};
    return actionImage(std::string("txt_") + kLang + "_title2_", title2);
}

std::string bannerImage(std::string_view topBanner) {
    return actionImage("top_banner_", topBanner);
}

std::string langImage(std::string_view word) {
    return actionImage(std::string("txt_") + kLang + "_", word);
}

// ---- text

std::string colourText(int64_t palette) {
    return config::ConfigColor::tranformC3bTostr(palette);
}

std::string remainingLine(int64_t seconds, int64_t palette) {
    return common::StringFormat(
        "活动剩余时间：<div fontcolor={0}>{1}</div>",
        {Value(colourText(palette)), Value(common::TimeTool::GetTimeFormatDayII(seconds))});
}

// ---- items and assets

std::string assetField(int64_t code) {
    return base::Config::get("CodeToAssets")[code].toText("");
}

std::string assetIcon(int64_t code) {
    const auto plain = plainName(assetField(code), "asset icon");
    return plain ? common::PathTool::getCommonRes(*plain) : std::string();
}

int64_t roleAsset(int64_t code) {
    const std::string field = assetField(code);
    // An empty field name ends here with 0, so the role is never asked for a field without a name.
    // A field the role lacks also reads as 0.
    return field.empty() ? 0 : common::GameData::getInstance().getRoleVo()[field].toInt(0);
}

std::string itemName(int64_t bid) {
    return bid > 0 ? config::ItemTable::get(bid)["name"].toText("") : std::string();
}

std::string itemColour(int64_t bid) {
    // A bid of 0 or less is handed over as no item, leaving the colour for that case to
    // `getItemColor`.
    return BackPackTool::getItemColor(bid > 0 ? std::optional<int64_t>(bid) : std::nullopt, true)
        .toText("");
}

bool itemKnown(int64_t bid) {
    return bid > 0 && config::ItemTable::get(bid).isTable();
}

void confirmToday(const std::string& text, const std::string& key, const PaidRequests::Quote& shown,
                  const common::DayPayment& paying, PaidRequests::Current now,
                  std::function<void()> pay, std::function<void()> again) {
    // This check comes before the silenced path, so a price that cannot be shown is not paid even
    // on a day when the box was ticked.
    if (!PaidRequests::canShow(shown, key.c_str())) return;
    // On the silenced path `pay` runs inside this call, before `confirmToday` returns, and `now`
    // and `again` are not used. Callers should have their own state ready before calling.
    if (PaidRequests::silencedToday(key, paying)) {
        if (pay) pay();
        return;
    }
    common::CommonAlert::showLeftCheckApply(text, "取消", {}, "确定",
                                            PaidRequests::onTap(
                                                shown, std::move(now),
                                                [pay = std::move(pay)](const PaidRequests::Quote&) {
                                                    if (pay) pay();
                                                },
                                                std::move(again)),
                                            common::CommonAlert::type::rich, {}, key, paying);
}

void confirmPaid(const std::string& text, const PaidRequests::Quote& shown,
                 PaidRequests::Current now, std::function<void()> pay,
                 std::function<void()> again) {
    // With no day key to name the request, the dialog text itself serves as the label for the
    // check.
    if (!PaidRequests::canShow(shown, text.c_str())) return;
    common::CommonAlert::showLeftApply(text, "取消",
                                       PaidRequests::onTap(
                                           shown, std::move(now),
                                           [pay = std::move(pay)](const PaidRequests::Quote&) {
                                               if (pay) pay();
                                           },
                                           std::move(again)),
                                       "确定", {}, common::CommonAlert::type::rich);
}

void confirm(const std::string& text, std::function<void()> ok) {
    common::CommonAlert::showLeftApply(
        text, "取消",
        [ok = std::move(ok)](common::CommonAlert&) {
            if (ok) ok();
        },
        "确定", {}, common::CommonAlert::type::rich);
}

// ---- reward strips

RewardStrip::~RewardStrip() {
    // The cells are deleted explicitly through `clear()`, as dropping the pointers would skip
    // their `DeleteMe`.
    clear();
}

std::vector<HolidayAim::Item> shownItems(const std::vector<HolidayAim::Item>& items,
                                         std::string_view list) {
    std::vector<HolidayAim::Item> shown;
    shown.reserve(items.size());
    for (const HolidayAim::Item& item : items)
        if (common::AwardItem::canShow(item.bid, list)) shown.push_back(item);
    return shown;
}

void CellBand::create(const engine::NodePtr& parent, double x, double y, const engine::Size& size,
                      bool vertical) {
    vertical_ = vertical;
    view_ = common::createScrollView(size.width, size.height, x, y, parent,
                                     vertical ? engine::ScrollView::Direction::VERTICAL
                                              : engine::ScrollView::Direction::HORIZONTAL);
    view_->setName("cell_band");
    // Over the backgrounds its holder draws after it.
    view_->setLocalZOrder(1);
    view_->setBounceEnabled(false);
    view_->setTouchEnabled(false);
    // No real extent is negative, so -1 makes the first `lay()` after a creation set the inner
    // size, even for an extent of 0.
    extent_ = -1;
}

bool CellBand::lay(double extent) {
    if (!view_) return false;
    const engine::Size size = view_->getContentSize();
    const double room = vertical_ ? size.height : size.width;
    const bool scrolls = extent > room;
    // Dragging is set on every call, before the early return below. In a band 300 wide, cells
    // spanning 410 scroll, while cells spanning 200 or exactly 300 stand still.
    view_->setTouchEnabled(scrolls);
    // An unchanged extent keeps the player's scroll position; a refresh with the same number of
    // cells must not jump back to the start.
    if (extent == extent_) return scrolls;
    extent_ = extent;
    // The content is never smaller than the band: 200 in a band of 300 gives 300, and 410 gives
    // 410.
    const double inner = std::max(room, extent);
    if (vertical_) {
        view_->setInnerContainerSize({size.width, inner});
        view_->jumpToTop();
    } else {
        view_->setInnerContainerSize({inner, size.height});
        view_->jumpToLeft();
    }
    return scrolls;
}

double CellBand::start() const {
    if (!view_) return 0;
    // The value follows the inner height that `lay()` sets, so lay the band first and place cells
    // afterwards. For a vertical band of 300 with an extent of 410 it is 410, and cells go
    // downwards from there.
    return vertical_ ? view_->getInnerContainerSize().height : 0;
}

void RewardStrip::show(const std::vector<HolidayAim::Item>& all, const Effects& effects, double x0,
                       double y, double step, double scale) {
    // Filtering comes first so that positions count only showable items: a dropped entry leaves no
    // gap in the row, and index i here may differ from the index in `all`.
    const std::vector<HolidayAim::Item> items = shownItems(all, "goal rewards");
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= cells_.size()) {
            // New cells need a live parent. The loop stops at the first missing cell, while cells
            // made earlier have already been refilled.
            if (!engine::isLive(parent_)) break;
            auto cell = common::AwardItem::New(parent_);
            cell->addDefaultTip();
            cell->setAnchorPoint(0, 0);
            cells_.push_back(cell);
        }
        const auto& cell = cells_[i];
        cell->setVisible(true);
        cell->setScale(scale);
        cell->setPosition(x0 + step * static_cast<double>(i), y);
        cell->setData(items[i].bid, items[i].num);
        applyMarks(*cell, items[i].bid, effects);
    }
    // The smaller count covers a loop that stopped early. With 3 items and 5 cells held, 3 are
    // shown and the last two are hidden for later use.
    shown_ = std::min(items.size(), cells_.size());
    for (size_t i = shown_; i < cells_.size(); ++i)
        cells_[i]->setVisible(false);
}

double RewardStrip::centredStart(double width, size_t n, double step, double cell) {
    // An empty row has no width to centre, and n - 1 on an unsigned zero would wrap round to a
    // huge number.
    if (n == 0) return width / 2;
    // The row spans n - 1 steps plus one full cell, as the last cell has no gap after it. For
    // width 600, 3 cells, step 84 and cell 74 the span is 242, so the first cell starts at 179.
    return (width - (step * static_cast<double>(n - 1) + cell)) / 2;
}

void RewardStrip::hideAll() {
    for (const auto& c : cells_)
        c->setVisible(false);
    shown_ = 0;
}

void RewardStrip::flyOne(size_t index) const {
    // Hidden cells still hold their last item, so the index is checked against `shown_` and not
    // just against the number of cells made.
    if (index >= shown_ || index >= cells_.size()) return;
    const auto& cell = cells_[index];
    if (cell->bid <= 0 || !cell->icon) return;
    fireShowGoods(cell->bid, cell->icon->convertToWorldSpaceAR({0, 0}));
}

void RewardStrip::flyToBag() const {
    for (size_t i = 0; i < shown_; ++i)
        flyOne(i);
}

void RewardStrip::flyOnScreen() const {
    const double screenHeight = engine::Director::getInstance().getVisibleSize().height;
    for (size_t i = 0; i < shown_ && i < cells_.size(); ++i) {
        const auto& cell = cells_[i];
        if (!cell || !engine::isLive(cell->getRoot()) || !cell->getRoot()->isVisible()) continue;
        if (cell->bid <= 0 || !engine::isLive(cell->icon)) continue;
        const engine::Vec2 at = cell->icon->convertToWorldSpaceAR({0, 0});
        // Only the icon's anchor point is tested, and both edges are excluded; a cell partly in
        // view flies if that point is inside.
        if (at.y > 0 && at.y < screenHeight) fireShowGoods(cell->bid, at);
    }
}

void RewardStrip::clear() {
    // Each cell is told to delete itself before its pointer is dropped. The parent is kept, so a
    // later `show()` can build new cells on it.
    for (const auto& c : cells_)
        c->DeleteMe();
    cells_.clear();
    shown_ = 0;
}

// ---- claim buttons and locks

bool applyClaimState(common::CustomButton& btn, std::optional<int64_t> status, ClaimWords words) {
    // No status returns false before the button is touched, so the caller can tell an unknown
    // state from an applied one.
    if (!status) return false;
    const bool exchange = words == ClaimWords::Exchange;
    switch (*status) {
        case 0:
            btn.setBtnLabel("未达成");
            btn.setGrayAndUnClick(true);
            return true;
        case 1:
            btn.setBtnLabel(exchange ? "可兑换" : "可领取");
            btn.setGrayAndUnClick(false);
            return true;
        case 2:
            btn.setBtnLabel(exchange ? "已兑换" : "已领取");
            btn.setGrayAndUnClick(true);
            return true;
        default:
            return false;
    }
}

bool ClaimLock::take(const engine::NodePtr& node, double seconds, const char* toast) {
    if (state_->locked) {
        if (toast) common::message(std::string(toast));
        return false;
    }
    state_->locked = true;
    // The serial ties the delay to this take. If take 1 is released and take 2 follows, the delay
    // of take 1 finds serial 2 instead of 1 and leaves the second lock set.
    const uint64_t serial = ++state_->serial;
    // The delay holds the state weakly, so it neither keeps it alive nor touches it once the lock
    // is gone.
    const std::weak_ptr<State> weak = state_;
    common::delayRun(node, seconds, [weak, serial] {
        if (const auto s = weak.lock(); s && s->serial == serial) s->locked = false;
    });
    return true;
}

// ---- paging

void Pager::reset(int64_t count) {
    cur_page = 0;
    // Rounds up without a remainder test: 13 items at 6 a page give 12 / 6 + 1 = 3 pages, and 12
    // items give 11 / 6 + 1 = 2. The lower bound of 1 keeps a zero `per_page` from dividing.
    pages_num = count <= 0 ? 0 : (count - 1) / std::max<int64_t>(per_page, 1) + 1;
}

bool Pager::next() {
    // Before the first `reset()` there is no page count, so nothing loads. With 3 pages, the call
    // at page 3 is refused and `cur_page` stays.
    if (!pages_num || cur_page + 1 > *pages_num) return false;
    cur_page += 1;
    return true;
}

int64_t Pager::built(int64_t count) const {
    // The last page may be partly filled: 3 loaded pages of 6 would be 18, capped to a count of
    // 13. A negative count is treated as 0, which also keeps the clamp's bounds in order.
    return std::clamp<int64_t>(cur_page * per_page, 0, std::max<int64_t>(count, 0));
}

// ---- shared tabs

bool HolidayGather::add(const HolidayDetailPtr& record, int64_t panelType, const ActionData& data) {
    if (!record) return false;
    // Replacing by bid keeps a repeated answer from being counted twice in the completeness check
    // below. The stored pointers can be read without a test because null records are refused
    // above.
    const auto same = std::find_if(list_.begin(), list_.end(), [&](const HolidayDetailPtr& r) {
        return r->bid == record->bid;
    });
    if (same != list_.end())
        *same = record;
    else
        list_.push_back(record);
    // The expected number is counted afresh on each call, so it follows the current holiday list.
    size_t n = 0;
    for (const HolidaySummary& s : data.getHolidayList())
        if (s.panel_type == panelType) ++n;
    return list_.size() == n;
}

// ---- jumps

bool runJump(const std::vector<JumpEntry>& table, std::string_view text) {
    const auto jump = parseJump(text);
    if (!jump) return false;
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const JumpEntry& e) { return e.word == jump->word; });
    // An entry without an action counts as no match, since calling an empty `std::function`
    // throws. If a word appears twice in the table, the first entry decides.
    if (it == table.end() || !it->act) return false;
    it->act(jump->args);
    // True means an entry was found and run; the entry may still have done nothing because its
    // arguments were bad.
    return true;
}

void closeOtherWindows() {
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel, {});
}

JumpEntry jumpFindNpc(std::string word) {
    return {std::move(word), [](const JumpArgs& a) {
                // The lower bound of 0 refuses negative ids. Parsing comes before the windows
                // close, so a bad jump leaves the player's screen as it was.
                const auto id = a.empty() ? std::nullopt : parseNumber(a[0], 0);
                if (!id) return;
                closeOtherWindows();
                SourceConstants::findToTargetNpc(Value(*id));
            }};
}

JumpEntry jumpFindScenePos() {
    return {"findScenePos", [](const JumpArgs& a) {
                // Further arguments are ignored. The scene must be 0 or more, while x and y may be
                // negative; "findScenePos|12|30|45" walks to (30, 45) in scene 12.
                if (a.size() < 3) return;
                const auto scene = parseNumber(a[0], 0), x = parseNumber(a[1]),
                           y = parseNumber(a[2]);
                if (!scene || !x || !y) return;
                closeOtherWindows();
                SourceConstants::findToTargetXy(Value(*scene), Value(*x), Value(*y));
            }};
}

JumpEntry jumpGuildBeast() {
    return {"banghuishenshou", [](const JumpArgs&) {
                // A missing role is treated like a role without a guild and leads to the guild
                // list. Unlike the walking jumps, this entry leaves the open windows alone.
                const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
                if (role && role->isHasGuild()) {
                    base::FeatureLinks::call("GuildCtrl.openBoss");
                    return;
                }
                common::message(std::string("加入帮会后才能参与帮会神兽活动！"));
                base::FeatureLinks::call("GuildCtrl.openListsPanel");
            }};
}

JumpEntry jumpClosing(std::string word, std::function<void()> fn) {
    return {std::move(word), [fn = std::move(fn)](const JumpArgs&) {
                // The windows close first, so a window that `fn` opens is not caught by the
                // closing event.
                closeOtherWindows();
                if (fn) fn();
            }};
}

}  // namespace game::kit
