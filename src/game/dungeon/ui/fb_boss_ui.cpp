/*
 * Keeps the boss list as a model and shows it through a scroll strip whose heads are made and
 * dropped as it moves. setBossList either refreshes the standing row or rebuilds everything, and
 * setBossStatus changes the model before the heads and the bar. Heads are keyed by their position
 * in the list, and head_list gives a second way in by bid. Since a head takes its state from the
 * model when it is made, kills that happen while it is out of view are not lost.
 */
#include "game/dungeon/ui/fb_boss_ui.h"

#include <algorithm>

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/ui/fb_boss_head_ui.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Half a head's pitch on each side of a head, and the row's height about its heads and bar.
constexpr double kHeadMargin = FbBossUI::kHeadPitch / 2;
// The strip runs from -70 to 90 in the row's own coordinates, 160 high. Heads and bar subtract
// kRowBottom to get their place inside it.
constexpr double kRowBottom = -70;
// The row stands 90 under the screen's top: its strip ends at that edge.
constexpr double kRowTop = 90;
// The bar's 23-high background ends at the strip's top.
constexpr double kBarY = kRowTop - 12;

}  // namespace

std::shared_ptr<FbBossUI> FbBossUI::create() {
    return engine::Node::make<FbBossUI>();
}

void FbBossUI::setBossList(const Value& list, int64_t dungBid) {
    std::vector<std::pair<int64_t, bool>> given;
    // The list is read from index 1. Entries without a numeric mon_bid are skipped, so positions
    // in the row count only the kept ones.
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value boss = list[i];
        if (!boss["mon_bid"].isNumber()) continue;
        given.emplace_back(boss["mon_bid"].toInt(), boss["status"].toInt(0) > 0);
    }
    // The same dungeon's bosses again: the heads take their states where they stand, so the
    // row keeps its scroll and a head under a finger keeps the press; the bar moves with kills.
    const auto sameBoss = [](const auto& a, const auto& b) { return a.first == b.first; };
    // The four-iterator std::equal also compares lengths, so an added, removed or reordered boss
    // leads to a rebuild.
    if (engine::isLive(strip) && near_ && dungBid == shownDung &&
        std::equal(given.begin(), given.end(), bosses.begin(), bosses.end(), sameBoss)) {
        // The model is replaced before the refresh, because the refill hook reads each state from
        // it.
        bosses = std::move(given);
        near_->refreshIf([](int64_t) { return true; });
        return;
    }
    shownDung = dungBid;
    // near_ was built on *strip, so it is released before the strip is removed.
    near_.reset();
    removeAllChildren();
    heads.clear();
    head_list.clear();
    bosses.clear();
    bar.reset();
    vipRow = config::dungeonType(dungBid) == DungeonConst::DungType::VipSingle;
    bosses = std::move(given);
    const auto n = static_cast<int64_t>(bosses.size());
    total = n;
    // The row shows what lies between its first head and the screen's left edge.
    const auto& g = common::GlobalConstants::getInstance();
    // With the row at x 500 and SCREEN_X 0 this gives 500 + 72.5 = 572.5. The lower limit keeps
    // room for one whole head.
    viewWidth = std::max(getPositionX() - g.SCREEN_X + kHeadMargin, kHeadPitch);
    const double span = kHeadPitch * static_cast<double>(std::max<int64_t>(n - 1, 0));
    // Five heads span 4 * 145 = 580, so the inner width is at least 725. A short row takes the
    // view's width instead, and its heads stay at the right end.
    const double inner = std::max(viewWidth, span + 2 * kHeadMargin);
    strip = common::createScrollView(viewWidth, kRowTop - kRowBottom, kHeadMargin - viewWidth,
                                     kRowBottom, shared_from_this(),
                                     engine::ScrollView::Direction::HORIZONTAL);
    strip->setName("boss_row");
    strip->setClippingEnabled(true);
    strip->setBounceEnabled(true);
    strip->setSwallowTouches(false);
    strip->setInnerContainerSize({inner, kRowTop - kRowBottom});
    strip->jumpToRight();
    // Midway between the first and last head: with an inner width of 725 and a span of 580 that is
    // 725 - 72.5 - 290 = 362.5.
    const double barX = inner - kHeadMargin - span / 2;
    auto bg = common::createScale9Sprite(PathTool::getCommonRes("guild_bar_bg"), barX,
                                         kBarY - kRowBottom);
    bg->setContentSize(span + 2, 23);
    bg->setName("bar_bg");
    strip->addChild(bg, 0);
    // The bar starts at 0 and only updateProgress moves it, so kills already in a new list show
    // once that has been called.
    bar = engine::LoadingBar::create(PathTool::getCommonRes("green1"), 0);
    common::sizeBar(*bar, {span, 20});
    bar->setAnchorPoint(0.5, 0.5);
    bar->setPosition(barX, kBarY - kRowBottom);
    bar->setName("bar");
    strip->addChild(bar, 0);
    const std::weak_ptr<FbBossUI> weak = std::static_pointer_cast<FbBossUI>(shared_from_this());
    strip->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (auto row = weak.lock()) row->makeHeadsNearView();
    });
    // The hooks are held by near_, which this row owns, so they capture the row weakly to avoid a
    // cycle.
    common::NearViewRows::Hooks hooks;
    hooks.make = [weak](size_t at, int64_t) -> engine::NodePtr {
        const auto row = weak.lock();
        return row ? row->makeHead(at) : nullptr;
    };
    // A key stands for the same boss as long as the row stands, so a refill needs to set only the
    // killed state.
    hooks.refill = [weak](engine::Node& head, int64_t key) {
        const auto row = weak.lock();
        auto* h = dynamic_cast<FbBossHeadUI*>(&head);
        const auto at = static_cast<size_t>(key);
        if (row && h && at < row->bosses.size()) h->setIsDie(row->bosses[at].second ? 1 : 0);
    };
    // If a bid is listed twice, head_list holds the head made last. Comparing the pointers keeps
    // that entry when the other head is dropped.
    hooks.dropped = [weak](size_t at, int64_t) {
        const auto row = weak.lock();
        if (!row) return;
        const auto it = row->heads.find(at);
        if (it == row->heads.end()) return;
        const int64_t bid = row->bosses[at].first;
        if (const auto h = row->head_list.find(bid);
            h != row->head_list.end() && h->second == it->second)
            row->head_list.erase(h);
        row->heads.erase(it);
    };
    near_ = std::make_unique<common::NearViewRows>(
        *strip,
        [weak](size_t at) {
            const auto row = weak.lock();
            const double x = row ? row->headX(at) : 0;
            return std::pair{x - kHeadMargin, x + kHeadMargin};
        },
        std::move(hooks));
    // Keys are positions rather than bids, so a boss listed twice still gets two separate heads.
    std::vector<int64_t> keys(bosses.size());
    for (size_t at = 0; at < keys.size(); ++at)
        keys[at] = static_cast<int64_t>(at);
    near_->setKeys(std::move(keys));
    // jumpToRight ran before the listener and near_ existed, so the first heads need this direct
    // call.
    makeHeadsNearView();
}

// Position 0 is the rightmost head and each further one stands 145 to its left: 652.5, 507.5 and
// so on for an inner width of 725.
double FbBossUI::headX(size_t at) const {
    return strip->getInnerContainerSize().width - kHeadMargin -
           kHeadPitch * static_cast<double>(at);
}

void FbBossUI::makeHeadsNearView() {
    if (!engine::isLive(strip) || !near_) return;
    // The heads within a view of the shown part are made, those past two views go.
    near_->show(1, 2);
}

engine::NodePtr FbBossUI::makeHead(size_t at) {
    // The position must lie within bosses; the keys given to near_ keep to that.
    const auto& [bid, fallen] = bosses[at];
    auto head = FbBossHeadUI::create();
    head->setPosition(headX(at), -kRowBottom);
    head->setName("head" + std::to_string(at + 1));
    strip->addChild(head, 1);
    head->setBossData(bid);
    head->setIsDie(fallen ? 1 : 0);
    if (vipRow) head->setLevVisible(false);
    heads[at] = head;
    head_list[bid] = head;
    return head;
}

// Every entry with this bid is changed. An unknown bid changes no entry, and the bar is simply
// worked out again.
void FbBossUI::setBossStatus(int64_t monBid, int64_t status) {
    // The row's model first; then the heads of that boss on screen show it.
    for (auto& [bid, fallen] : bosses)
        if (bid == monBid) fallen = status > 0;
    if (near_)
        near_->refreshIf([this, monBid](int64_t key) {
            return bosses[static_cast<size_t>(key)].first == monBid;
        });
    updateProgress();
}

void FbBossUI::updateProgress() {
    if (!engine::isLive(bar)) return;
    int64_t killed = 0;
    for (const auto& [bid, fallen] : bosses)
        if (fallen) ++killed;
    // Five bosses give a divisor of 4: two kills make 50 percent, four or five make 100. The lower
    // limit of 1 avoids dividing by zero for an empty or single-boss row.
    const int64_t d = std::max<int64_t>(total - 1, 1);
    bar->setPercent(static_cast<double>(std::min(d, killed)) / static_cast<double>(d) * 100);
}

double FbBossUI::getPercent() const {
    return bar ? bar->getPercent() : 0;
}

std::shared_ptr<FbBossHeadUI> FbBossUI::getHead(int64_t monBid) const {
    const auto it = head_list.find(monBid);
    return it == head_list.end() ? nullptr : it->second;
}

}  // namespace game
