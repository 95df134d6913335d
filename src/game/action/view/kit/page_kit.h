#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/countdown.h"
#include "common/path_tool.h"
#include "engine/core/alive_binding.h"
#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/kit/kit_text.h"
#include "game/paid_requests.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {
class ActionData;
}

// The pieces the event pages share: reward strips, claim buttons and their locks, flights to
// the bag, rows kept by position and paged, countdowns, server image names, shared-tab
// gathering and jump tables.
namespace game::kit {

// The language placed in language-bound image names.
inline constexpr const char* kLang = common::PathTool::kLang;

// ---- item marks

// Item bid -> its two marks.
using Effects = std::map<int64_t, HolidayDetail::ItemEffect>;
Effects effectsOf(const HolidayDetail& record);
// Adds a record's marks over those held (a later entry for the same item wins).
void mergeEffects(Effects& into, const HolidayDetail& record);
// Glow for effect_1 > 0, tag image "txt_<lang>_tag_<effect_2>" for effect_2 > 0; clears both
// first, so a reused cell keeps nothing of its last item.
void applyMarks(common::AwardItem& cell, int64_t bid, const Effects& effects);
// A goal's items that name an item or an asset, for its cells: the others (a zero-filled entry,
// an id with no row) are logged as `list`'s and left out.
std::vector<HolidayAim::Item> shownItems(const std::vector<HolidayAim::Item>& items,
                                         std::string_view list);
void applyMarks(common::GoodsItem& cell, int64_t bid, const Effects& effects);
// A goal's item on its cell with the count, its design name in its quality colour on `name`
// (left as it was for an item without a row), and its marks when `effects` is given.
void showGoalItem(common::AwardItem& cell, base::SizedLabel& name, const HolidayAim::Item& item,
                  const Effects* effects);
// The same on an item cell (the goods sold or traded), its count shown above 1.
void showGoalItem(common::GoodsItem& cell, base::SizedLabel& name, const HolidayAim::Item& item,
                  const Effects* effects);
// SHOW_GOODS for a live cell holding an item, from its icon.
void flyCell(const std::shared_ptr<common::AwardItem>& cell);
void flyCell(const std::shared_ptr<common::GoodsItem>& cell);

// ---- resource names from the server

// The event image prefix + name + suffix when `name` is plain; "" (the default art) otherwise.
std::string actionImage(std::string_view prefix, std::string_view name,
                        std::string_view suffix = "");
// "txt_<lang>_title2_<title2>", none for "0" or an empty title2.
std::string titleImage(std::string_view title2);
// "top_banner_<top_banner>".
std::string bannerImage(std::string_view topBanner);
// "txt_<lang>_<word>".
std::string langImage(std::string_view word);

// ---- text

// The palette entry as colour text for markup.
std::string colourText(int64_t palette);
// "活动剩余时间：<div fontcolor=…>…</div>" with the day-and-clock text of seconds.
std::string remainingLine(int64_t seconds, int64_t palette = 310);

// ---- items and assets

// The icon of an asset code (its common image, CodeToAssets), "" without one.
std::string assetIcon(int64_t code);
// The own role's balance of an asset code (the field CodeToAssets names), 0 without one.
int64_t roleAsset(int64_t code);
// The asset field of a code, "" without one.
std::string assetField(int64_t code);
// The item's design name and its quality colour as colour text.
std::string itemName(int64_t bid);
std::string itemColour(int64_t bid);
bool itemKnown(int64_t bid);

// A spending confirmation of the price `shown` with the "今日不再提示" box under `key`: once
// ticked, the same day pays at once with no dialog while `paying` (the payment the text shows:
// its asset and amount, the vouchers it spends) is covered by the one ticked at. The paying tap
// goes through PaidRequests::onTap: it pays only while `now` quotes `shown`, else `again` asks
// anew. A price that cannot be shown asks nothing.
void confirmToday(const std::string& text, const std::string& key, const PaidRequests::Quote& shown,
                  const common::DayPayment& paying, PaidRequests::Current now,
                  std::function<void()> pay, std::function<void()> again = {});
// A spending confirmation without the day box, paying as confirmToday's.
void confirmPaid(const std::string& text, const PaidRequests::Quote& shown,
                 PaidRequests::Current now, std::function<void()> pay,
                 std::function<void()> again = {});
// What the page `self` quotes now by its `quote()`; nothing once it is gone.
template <class T>
PaidRequests::Current quoteOf(T* self) {
    return [weak = engine::weakSelf(self)]() -> std::optional<PaidRequests::Quote> {
        const auto page = weak.lock();
        if (!page) return std::nullopt;
        return page->quote();
    };
}
// A plain confirmation ("取消" left, "确定").
void confirm(const std::string& text, std::function<void()> ok);

// ---- reward strips

// A line of reward cells on one parent, kept by position and reused: show() fills the first
// n, hides the rest, and marks each; flyToBag() flies the shown ones.
// The band a row of cells stands in: a row that fits stands where its screen puts it, and a
// longer one (the most rewards a goal may carry is more than most bands hold) scrolls along the
// band from its start, dragged from any of its cells. Cells go on `view()`.
class CellBand {
  public:
    // On `parent` with its lower left corner at (x, y); across, or down when `vertical`.
    void create(const engine::NodePtr& parent, double x, double y, const engine::Size& size,
                bool vertical = false);
    // Lays the band out for cells spanning `extent` along it; gives whether they scroll. The
    // scroll starts over only when the extent changed.
    bool lay(double extent);
    // Where the band's start lies in its content, along the band: a vertical band's content
    // grows downwards from its top, which lies at `start()` in the content's points.
    double start() const;
    const engine::ScrollViewPtr& view() const { return view_; }

  private:
    engine::ScrollViewPtr view_;
    bool vertical_ = false;
    double extent_ = -1;
};

class RewardStrip {
  public:
    static constexpr double kCell = 74;
    static constexpr double kGap = 10;

    RewardStrip() = default;
    explicit RewardStrip(engine::NodePtr parent) : parent_(std::move(parent)) {}
    ~RewardStrip();
    RewardStrip(const RewardStrip&) = delete;
    RewardStrip& operator=(const RewardStrip&) = delete;

    void setParent(engine::NodePtr parent) { parent_ = std::move(parent); }
    // Cells from x0 (left edges) at y (bottom edges), `step` apart, at `scale`.
    void show(const std::vector<HolidayAim::Item>& items, const Effects& effects, double x0,
              double y, double step = kCell + kGap, double scale = 1);
    // The left edge of the first of n cells centred in `width`.
    static double centredStart(double width, size_t n, double step = kCell + kGap,
                               double cell = kCell);
    void hideAll();
    // SHOW_GOODS for every shown cell with an item.
    void flyToBag() const;
    // SHOW_GOODS for the shown cell at a position (from 0).
    void flyOne(size_t index) const;
    // Like flyToBag(), for the live, visible cells whose icon stands inside the screen's
    // height (a row scrolled out of the list flies nothing).
    void flyOnScreen() const;
    size_t shown() const { return shown_; }
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const { return cells_; }
    void clear();

  private:
    engine::NodePtr parent_;
    std::vector<std::shared_ptr<common::AwardItem>> cells_;
    size_t shown_ = 0;
};

// ---- claim buttons and locks

enum class ClaimWords { Claim, Exchange };
// 0 "未达成" grey, 1 "可领取" (or "可兑换"), 2 "已领取" (or "已兑换") grey; any other or no
// status leaves the button as it is. Whether the state was applied.
bool applyClaimState(common::CustomButton& btn, std::optional<int64_t> status,
                     ClaimWords words = ClaimWords::Claim);

// The in-flight guard of a claim tap: take() sets it unless set and frees it after `seconds`
// through a delay on `node` (so the delay dies with the row); a later release() or take() is
// not undone by an earlier delay.
class ClaimLock {
  public:
    // False (and the toast, when given) while set.
    bool take(const engine::NodePtr& node, double seconds, const char* toast = nullptr);
    void release() { state_->locked = false; }
    bool locked() const { return state_->locked; }

  private:
    struct State {
        bool locked = false;
        uint64_t serial = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
inline constexpr const char* kClaimingToast = "正在领取中。。。";

// ---- countdowns

using common::runCountdown;
using common::stopCountdown;

// ---- rows by position and paging

// Rows made on first need, reused by position (from 1), hidden rather than removed.
template <class Row>
class RowPool {
  public:
    template <class Make>
    Row& at(size_t pos, Make&& make) {
        auto& slot = rows_[pos];
        if (!slot) slot = make();
        return *slot;
    }
    Row* find(size_t pos) const {
        const auto it = rows_.find(pos);
        return it == rows_.end() ? nullptr : it->second.get();
    }
    void hideAll() {
        for (auto& [pos, row] : rows_)
            row->setVisible(false);
    }
    template <class F>
    void each(F&& f) {
        for (auto& [pos, row] : rows_)
            f(pos, *row);
    }
    size_t made() const { return rows_.size(); }
    void clear() { rows_.clear(); }

  private:
    std::map<size_t, std::shared_ptr<Row>> rows_;
};

// A full redraw of n rows in a vertical list: every row hidden, the inner height
// max(view, n × step + 5), row i (from 1, made when missing) shown centred across the width with
// its bottom at inner − step × i, then fill(row, i).
template <class Row, class Make, class Fill>
void layRows(RowPool<Row>& pool, engine::ScrollView& list, size_t n, double step, Make&& make,
             Fill&& fill) {
    pool.hideAll();
    const engine::Size view = list.getContentSize();
    const double inner = std::max(view.height, step * static_cast<double>(n) + 5);
    list.setInnerContainerSize(engine::Size{view.width, inner});
    for (size_t i = 1; i <= n; ++i) {
        Row& row = pool.at(i, make);
        row.setVisible(true);
        row.setPosition(view.width / 2, inner - step * static_cast<double>(i));
        fill(row, i);
    }
}

// The rows of a page's aims: a push (not asked) refreshes the laid rows of the aims it holds; an
// asked answer takes the record's marks into `effects` and lays one row per aim (layRows).
template <class Row, class Make>
void showAimRows(RowPool<Row>& pool, engine::ScrollView& list, const HolidayDetail& detail,
                 bool asked, Effects& effects, double step, Make&& make) {
    if (!asked) {
        for (const HolidayAim& aim : detail.aim_list)
            pool.each([&](size_t, Row& row) {
                if (row.getAim() == aim.aim) row.updateHolidayVo(aim, effects);
            });
        return;
    }
    effects = effectsOf(detail);
    layRows(pool, list, detail.aim_list.size(), step, std::forward<Make>(make),
            [&](Row& row, size_t i) { row.updateHolidayVo(detail.aim_list[i - 1], effects); });
}

// A list built a page at a time as the player scrolls to its end.
struct Pager {
    int64_t per_page = 6;
    int64_t cur_page = 0;
    std::optional<int64_t> pages_num;

    // floor((count - 1) / per_page) + 1 pages, 0 for an empty list; no page loaded yet.
    void reset(int64_t count);
    // Loads the next page when there is one.
    bool next();
    bool more() const { return pages_num && cur_page < *pages_num; }
    // The items of the loaded pages.
    int64_t built(int64_t count) const;
};

// ---- shared tabs

// The records of a tab shared by every holiday of a panel type, gathered one answer at a time;
// complete when it holds as many as the current group lists of that type.
class HolidayGather {
  public:
    // Replaces the record of the same bid, else appends; whether the list is now complete.
    bool add(const HolidayDetailPtr& record, int64_t panelType, const ActionData& data);
    const std::vector<HolidayDetailPtr>& list() const { return list_; }
    void clear() { list_.clear(); }

  private:
    std::vector<HolidayDetailPtr> list_;
};

// ---- jumps

using JumpArgs = std::vector<std::string>;
// One target of a jump table: the word and what it does with the arguments; an entry closes the
// windows itself (closeOtherWindows) where it should, after checking its arguments.
struct JumpEntry {
    std::string word;
    std::function<void(const JumpArgs&)> act;
};
// Acts on the first word of the text; false for an empty text or a word outside the table.
bool runJump(const std::vector<JumpEntry>& table, std::string_view text);
// CloseOtherPanel of CommonBackground: every open window frame closes, the event window too.
void closeOtherWindows();
// Shared targets: walk to an NPC (one number), walk to a scene point (three numbers), and the
// guild beast (own guild: its boss screen; otherwise a toast and the guild list).
JumpEntry jumpFindNpc(std::string word = "findNpc");
JumpEntry jumpFindScenePos();
JumpEntry jumpGuildBeast();
// An entry that closes the windows, then runs `fn`.
JumpEntry jumpClosing(std::string word, std::function<void()> fn);

}  // namespace game::kit
