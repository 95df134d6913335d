/*
 * Plays a result animation on a dimmed full-screen root: a title shrinks into place, up to three
 * stars light in turn, and the reward row slides in from the right and tilts its cells.
 * createRootWnd builds the nodes with the title and lit stars hidden; setData then starts a chain
 * of timed actions that runs through playStars into buildRewards. The nodes must exist first, so
 * the panel has to be opened before setData is called. Closing drops the node handles and passes
 * the stored dungeon id to the controller.
 */
#include "game/dungeon/ui/account_star_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/award_item.h"
#include "common/custom_scroll_view.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "game/dungeon/dungeon_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// The band's children are placed in this 1280 by 385 space with y growing upwards, so kBandWidth /
// 2 is its centre line.
constexpr double kBandWidth = 1280;
constexpr double kBandHeight = 385;
constexpr double kStarPitch = 88;
constexpr double kStarRaise = 23;  // the centre star stands higher
constexpr double kStarY = 270;
constexpr double kUnlitScale = 0.75;
constexpr double kLitScale = 0.85;
constexpr double kAccountStarCellPitch = 84;
// The cells the band holds across its width, as many as the visible width holds on a narrower
// screen; a longer row scrolls within that width.
constexpr size_t kRowCells = 15;
size_t rowCells() {
    const double width = common::GlobalConstants::getInstance().VISIBLE_WIDTH;
    // The first cell needs its full width and each further one a pitch: with 500 units left beside
    // the first, floor(500 / 84) adds 5, which makes 6 cells. A negative result must not reach the
    // cast to size_t, so a very narrow screen gets 1.
    const double more = std::floor((width - common::AwardItem::kWidth) / kAccountStarCellPitch);
    return std::clamp<size_t>(more > 0 ? static_cast<size_t>(more) + 1 : 1, 1, kRowCells);
}
constexpr double kRowY = 90;
constexpr double kRowSlide = 450;
constexpr double kTilt = -12;

template <class... A>
engine::ActionPtr seq(A... actions) {
    // The braced list converts actions of different classes to one pointer type; they run in the
    // order given.
    return engine::Sequence::create({actions...});
}

}  // namespace

// Handles into the node tree, kept out of the header so that it needs no node types. After
// buildRewards either cells or scroll is filled, not both.
struct AccountStarPanel::Parts {
    engine::LayoutPtr band;
    std::shared_ptr<engine::Sprite> title;
    std::vector<std::shared_ptr<engine::Sprite>> lit;
    engine::LayoutPtr row;
    std::vector<engine::NodePtr> cells;
    std::shared_ptr<common::CustomScrollView> scroll;
};

std::shared_ptr<AccountStarPanel> AccountStarPanel::New() {
    return std::make_shared<AccountStarPanel>();
}

AccountStarPanel::AccountStarPanel() : parts(std::make_unique<Parts>()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

// Defaulted here, where Parts is complete, because unique_ptr cannot delete an incomplete type.
AccountStarPanel::~AccountStarPanel() = default;

void AccountStarPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = dungeon_ui::createDimRoot("account_star_panel");
    root_wnd = root;
    // The panel owns the root and the root holds the listener, so a strong pointer in it would
    // form a cycle that keeps the panel alive.
    const std::weak_ptr<AccountStarPanel> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->close();
    });

    auto band = engine::Layout::create();
    band->setName("band");
    band->setContentSize(kBandWidth, kBandHeight);
    band->setAnchorPoint(0.5, 0.5);
    band->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0 + 10);
    root->addChild(band);
    parts->band = band;
    common::createSprite(PathTool::getFbCommon("star_band"), kBandWidth / 2, kBandHeight / 2, band);
    auto hint = common::createLabel2(20, 302, {}, kBandWidth / 2, 16, "<点击任意地方继续>", band);
    hint->setAnchorPoint({0.5, 0.5});
    hint->setName("hint");

    parts->title = common::createSprite(PathTool::getTxtRes("fight_v"), kBandWidth / 2,
                                        kBandHeight - 20, band);
    parts->title->setName("title");
    parts->title->setVisible(false);

    parts->lit.clear();
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1 and 2 this gives x = 552, 640 and 728; y is 270 for the outer stars and 293
        // for the middle one.
        const double x = kBandWidth / 2 + kStarPitch * (i - 1);
        const double y = kStarY + (i == 1 ? kStarRaise : 0);
        auto unlit = common::createSprite(PathTool::getCommonRes("star_unlit"), x, y, band);
        unlit->setScale(kUnlitScale);
        unlit->setName("unlit" + std::to_string(i + 1));
        auto star = common::createSprite(PathTool::getCommonRes("star_lit"), x, y, band, {}, {}, 1);
        star->setScale(kLitScale);
        star->setVisible(false);
        star->setName("lit" + std::to_string(i + 1));
        // The order of this vector is the order in which playStars lights the stars, left to
        // right.
        parts->lit.push_back(star);
    }
    common::createSprite(PathTool::getTxtRes("star_gain"), kBandWidth / 2, 170, band);
    common::createSprite(PathTool::getCommonRes("line"), kBandWidth / 2 - 180, 170, band);
    common::createSprite(PathTool::getCommonRes("line"), kBandWidth / 2 + 180, 170, band);

    parts->row = engine::Layout::create();
    parts->row->setName("rewards");
    parts->row->setAnchorPoint(0.5, 0.5);
    parts->row->setPosition(kBandWidth / 2, kRowY);
    band->addChild(parts->row);
}

// The exchange at the end zeroes swept_bid, so running this again would pass 0 instead of the same
// dungeon a second time.
void AccountStarPanel::closeCallback() {
    parts->cells.clear();
    parts->scroll.reset();
    parts->lit.clear();
    parts->title.reset();
    parts->row.reset();
    parts->band.reset();
    // Whatever closed the tally, the player leaves the swept dungeon, and only that one: a
    // sweep that ends while the player is elsewhere pulls no one out of another dungeon.
    DungeonCtrl::getInstance().leaveSweptDung(std::exchange(swept_bid, 0));
}

void AccountStarPanel::setData(int64_t star, const Value& list, int64_t sweptBid) {
    // Without a live band nothing is stored or played: a call made before open() drops sweptBid as
    // well.
    if (!engine::isLive(parts->band)) return;
    swept_bid = sweptBid;
    if (engine::isLive(parts->title)) {
        // Goes from triple size to 0.6 and settles at 1 after 0.6 seconds, just before the first
        // star appears at 0.7.
        parts->title->setScale(3);
        parts->title->setVisible(true);
        parts->title->runAction(
            seq(engine::ScaleTo::create(0.2, 0.6), engine::ScaleTo::create(0.4, 1)));
    }
    const std::weak_ptr<AccountStarPanel> weak = weak_from_this();
    // The callback runs half a second later, when the caller's reference may be gone, so it
    // carries its own Value.
    const Value rewards = list;
    parts->band->runAction(
        seq(engine::DelayTime::create(0.5), engine::CallFunc::create([weak, star, rewards] {
                if (auto self = weak.lock()) self->playStars(star, rewards);
            })));
}

void AccountStarPanel::playStars(int64_t star, const Value& list) {
    // A star value of 5 lights three and -1 lights none.
    const int64_t lit = std::clamp<int64_t>(star, 0, 3);
    for (size_t i = 0; i < parts->lit.size(); ++i) {
        const auto& s = parts->lit[i];
        if (!engine::isLive(s)) continue;
        // Stopping and hiding come before the count check, so a replay starts clean and stars past
        // the count stay hidden.
        s->stopAllActions();
        s->setVisible(false);
        if (static_cast<int64_t>(i) >= lit) continue;
        s->setScale(3);
        // The stars appear after 0.2, 0.4 and 0.6 seconds. Show follows the delay so that a star
        // is not seen waiting at triple size.
        s->runAction(seq(engine::DelayTime::create(0.2 + 0.2 * static_cast<double>(i)),
                         engine::Show::create(), engine::ScaleTo::create(0.2, 0.6),
                         engine::ScaleTo::create(0.2, 0.8)));
    }
    buildRewards(list);
}

void AccountStarPanel::buildRewards(const Value& all) {
    const auto& row = parts->row;
    if (!engine::isLive(row)) return;
    // Removes the earlier row together with its pending slide, so a repeated call leaves no old
    // cells behind.
    row->stopAllActions();
    row->removeAllChildren();
    parts->cells.clear();
    parts->scroll.reset();
    // Laid out by the rewards it shows.
    const Value list = dungeon_ui::shownRewards(all);
    const size_t n = static_cast<size_t>(list.size());
    // Takes 12 off once when there is more than one cell: 1 cell gives 84, 3 give 240 and 15 give
    // 1248, which still fits the band.
    const auto rowWidth = [](size_t cells) {
        const double c = static_cast<double>(cells);
        return kAccountStarCellPitch * c - (cells > 1 ? 12 : 0);
    };
    const size_t cells = rowCells();
    if (n > cells) {
        // Every reward keeps its cell: past the band's width the row scrolls, and only the
        // cells in view are made.
        const double width = rowWidth(cells);
        row->setContentSize(width, common::AwardItem::kHeight);
        parts->scroll = dungeon_ui::addAwardScrollRow(row, list, kAccountStarCellPitch, width,
                                                      common::AwardItem::kHeight / 2);
    } else {
        parts->cells = dungeon_ui::addAwardRow(row, list, kAccountStarCellPitch,
                                               common::AwardItem::kHeight / 2);
        // Measured from the cells actually returned rather than from n, so the centred row matches
        // what it holds.
        row->setContentSize(rowWidth(parts->cells.size()), common::AwardItem::kHeight);
        // Moves each cell right by half its width: one returned at x = 0 ends at kWidth / 2,
        // inside the row's left edge if its anchor is the centre.
        for (const auto& cell : parts->cells)
            cell->setPosition(cell->getPositionX() + common::AwardItem::kWidth / 2,
                              common::AwardItem::kHeight / 2);
    }
    row->setVisible(false);
    // Waits at x = 1090 and slides to 640. The row shows 0.8 seconds after playStars, when a third
    // star is still settling.
    row->setPosition(kBandWidth / 2 + kRowSlide, kRowY);
    const std::weak_ptr<AccountStarPanel> weak = weak_from_this();
    row->runAction(seq(engine::DelayTime::create(0.8), engine::Show::create(),
                       engine::MoveTo::create(0.3, engine::Vec2{kBandWidth / 2, kRowY}),
                       engine::CallFunc::create([weak] {
                           auto self = weak.lock();
                           if (!self) return;
                           const auto tilt = [](const engine::NodePtr& node) {
                               if (!engine::isLive(node)) return;
                               node->runAction(seq(engine::RotateTo::create(0.1, kTilt),
                                                   engine::DelayTime::create(0.2),
                                                   engine::RotateTo::create(0.1, 0)));
                           };
                           for (const auto& cell : self->parts->cells)
                               tilt(cell);
                           // The list is read when the slide ends, so the items tilted are the
                           // ones the scroll view holds at that moment.
                           if (const auto& scroll = self->parts->scroll)
                               for (const auto& item : scroll->getScrollItemList())
                                   tilt(item);
                       })));
}

}  // namespace game
