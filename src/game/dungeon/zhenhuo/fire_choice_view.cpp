/*
 * Provides the window shared by choice views: a title, a stage line, a countdown that closes it
 * and a horizontal row of selectable cards. A subclass calls showCards() with a count, and near_
 * then has cards made through makeCard() and addCard() as they come near the view and dropped as
 * they move far away. Positions count from 1, and a slot in cards is null while its card is not
 * built. The selection is remembered by position, so it survives its card being dropped and made
 * again.
 */
#include "game/dungeon/zhenhuo/fire_choice_view.h"

#include <algorithm>

#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/ui/team_lobby.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kFirstCardX = 126;
// Low enough to leave the buff window a line for its bonuses under the title's rule.
constexpr double kCardY = 190;
constexpr double kSelectW = 215;
constexpr double kSelectH = 277;
// The card row: inside the panel's frame, as high as the selection frame.
constexpr double kRowX = 10;
constexpr double kRowMinW = FireChoiceView::kWidth - 2 * kRowX;
constexpr double kRowH = kSelectH + 4;
constexpr double kRowY = kCardY - kRowH / 2;
constexpr const char* kStageText =
    "<div>当前第<div fontcolor=#00ff00>%s/18</div>波，拥有 <div "
    "fontcolor=#fbf1b0>%s</div><img src='%s' scale='0.4' /></div>";
constexpr const char* kChoiceTimeText = "<div>剩余时间: <div fontcolor=#00ff00>%s</div> 秒</div>";

}  // namespace

FireChoiceView::FireChoiceView(DungeonCtrl& ctrl, std::string titleImage)
    : ctrl(ctrl), title_image(std::move(titleImage)) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

FireChoiceView::~FireChoiceView() = default;

void FireChoiceView::createRootWnd() {
    auto root = dungeon_ui::createDimRoot(title_image);
    root_wnd = root;
    panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    panel->setScale(common::GlobalConstants::getInstance().SCALE_RATE);
    common::createSprite(PathTool::getFbCommon("gradient_strip"), kWidth / 2, kHeight - 20, panel);
    common::createSprite(PathTool::getFbCommon("gradient_strip"), kWidth / 2, 20, panel);
    common::createSprite(PathTool::getFbCommon(title_image), kWidth / 2, kHeight - 30, panel)
        ->setName("title");
    common::createSprite(PathTool::getCommonRes("line3"), kWidth / 2, kHeight - 60, panel);
    common::createSprite(PathTool::getCommonRes("line3"), kWidth / 2, 50, panel);
    stage_label = common::createRichLabel(20, 302, {0, 0.5}, {20, 28});
    stage_label->setName("stage");
    panel->addChild(stage_label);
    time_label = common::createRichLabel(20, 302, {1, 0.5}, {kWidth - 20, 28});
    time_label->setName("countdown");
    panel->addChild(time_label);
    // The row reaches the screen's right edge, so the cards the screen holds need no scroll.
    const auto& g = common::GlobalConstants::getInstance();
    const double panelLeft = g.SCREEN_WIDTH / 2.0 - kWidth * g.SCALE_RATE / 2;
    // The panel is scaled, so the screen distance is divided by the scale to get panel units. With
    // 1000 from the panel's left edge to the screen's right and a scale of 0.8, that is 1250, less
    // 20 for the margins: 1230, used if it exceeds kRowMinW.
    rowWidth = std::max(kRowMinW, (g.SCREEN_RIGHT_X - panelLeft) / g.SCALE_RATE - 2 * kRowX);
    row = common::createScrollView(rowWidth, kRowH, kRowX, kRowY, panel,
                                   engine::ScrollView::Direction::HORIZONTAL);
    row->setName("card_row");
    row->setClippingEnabled(true);
    row->setBounceEnabled(true);
    row->setSwallowTouches(false);
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    row->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (const auto self = weak.lock()) self->makeCardsNearView();
    });
    common::NearViewRows::Hooks hooks;
    // makeCard() returns nothing; its card reaches the cards slot through addCard() and is read
    // back here, null if none was added.
    hooks.make = [weak](size_t, int64_t position) -> engine::NodePtr {
        const auto self = weak.lock();
        if (!self) return nullptr;
        self->makeCard(position);
        return self->card(position);
    };
    // Puts the frame back when the selected card is built again after scrolling. Unmarking needs
    // no work, as the single frame is moved or hidden elsewhere.
    hooks.mark = [weak](engine::Node& c, bool on) {
        const auto self = weak.lock();
        if (!self || !on || !self->select_frame) return;
        self->select_frame->setPosition(c.getPosition());
        self->select_frame->setVisible(true);
    };
    // The slot must be emptied, or card() would hand out a node no longer in the row. The selected
    // position is kept while the frame hides.
    hooks.dropped = [weak](size_t, int64_t position) {
        const auto self = weak.lock();
        if (!self) return;
        if (position >= 1 && position <= static_cast<int64_t>(self->cards.size()))
            self->cards[static_cast<size_t>(position - 1)] = nullptr;
        if (self->selected == position && self->select_frame) self->select_frame->setVisible(false);
    };
    near_ = std::make_unique<common::NearViewRows>(
        *row,
        [](size_t at) {
            // The span covers the selection frame, not just the card: the first is centred at 126
            // - 10 = 116 and runs from 8.5 to 223.5.
            const double x = kFirstCardX - kRowX + kCardPitch * static_cast<double>(at);
            return std::pair{x - kSelectW / 2, x + kSelectW / 2};
        },
        std::move(hooks));
    // A frame round the selected card: sliced, so its border keeps its width.
    auto frame =
        common::createSizedSprite(PathTool::getCommonRes("cell_select"), {kSelectW, kSelectH});
    // Added to the row itself, so it scrolls along with the cards.
    row->addChild(frame, 2);
    select_frame = frame;
    select_frame->setName("select_frame");
    select_frame->setVisible(false);
    countDown(true);
}

// The order matters: clearCards() still uses near_ and row, and near_ was built on the row and so
// goes before it. With shown_offer empty, a reopened window builds its cards even for the same
// offer.
void FireChoiceView::closeCallback() {
    countDown(false);
    clearCards();
    near_.reset();
    select_frame.reset();
    row.reset();
    stage_label.reset();
    time_label.reset();
    panel.reset();
    record_ = Value();
    shown_offer.clear();
    dropFromCtrl();
}

void FireChoiceView::clearCards() {
    selected = 0;
    if (near_) {
        near_->select(std::nullopt);
        near_->clear();
    }
    for (const auto& c : cards)
        if (c) c->removeFromParent();
    cards.clear();
    if (select_frame) select_frame->setVisible(false);
    if (row) {
        // fitRow() only ever widens the content, so the width has to be brought back here for a
        // shorter offer.
        row->setInnerContainerSize({rowWidth, kRowH});
        row->jumpToLeft();
    }
}

// Needs a count of at least 1, since count - 1 is unsigned and would wrap at 0. One card needs 116
// + 107.5 + 10 = 233.5, each further one kCardPitch more; a wider content keeps its width.
void FireChoiceView::fitRow(size_t count) {
    if (!row) return;
    const double right =
        kFirstCardX - kRowX + kCardPitch * static_cast<double>(count - 1) + kSelectW / 2 + kRowX;
    const double width = std::max(row->getInnerContainerSize().width, right);
    row->setInnerContainerSize({width, kRowH});
}

void FireChoiceView::showCards(size_t count) {
    if (!row || !near_ || count == 0) return;
    // Every position gets a slot at once, though only cards near the view are built. Keys and
    // content width are set before the first cards are made.
    cards.resize(count);
    std::vector<int64_t> positions(count);
    for (size_t at = 0; at < count; ++at)
        positions[at] = static_cast<int64_t>(at + 1);
    near_->setKeys(std::move(positions));
    fitRow(count);
    makeCardsNearView();
}

void FireChoiceView::makeCardsNearView() {
    // The cards within a view of the shown part are made, those past two views go.
    if (row && near_ && !near_->keys().empty()) near_->show(1, 2);
}

engine::NodePtr FireChoiceView::card(int64_t position) const {
    if (position < 1 || position > static_cast<int64_t>(cards.size())) return nullptr;
    return cards[static_cast<size_t>(position - 1)];
}

engine::LayoutPtr FireChoiceView::addCard(int64_t position) {
    if (!panel || !row) return nullptr;
    fitRow(static_cast<size_t>(position));
    auto c = common::createLayout(
        row, kFirstCardX - kRowX + kCardPitch * static_cast<double>(position - 1), kCardY - kRowY,
        engine::Size{kCardW, kCardH}, 0.5, 0.5, true);
    c->setName("card" + std::to_string(position));
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    c->addTouchEventListener([weak, position](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->selectIndex(position);
    });
    // Lets a card be added without showCards() having sized the slots first.
    if (cards.size() < static_cast<size_t>(position)) cards.resize(static_cast<size_t>(position));
    cards[static_cast<size_t>(position - 1)] = c;
    return c;
}

// Does nothing for a position whose card is not built. The frame is moved directly, and near_ is
// told so that its mark hook can restore the frame later.
void FireChoiceView::selectIndex(int64_t position) {
    const auto c = card(position);
    if (!c || !select_frame) return;
    selected = position;
    select_frame->setPosition(c->getPosition());
    select_frame->setVisible(true);
    if (near_ && !near_->keys().empty()) near_->select(position);
}

void FireChoiceView::setStage(int64_t round, int64_t stars) {
    if (!stage_label) return;
    stage_label->setString(team_lobby::format(
        kStageText,
        {std::to_string(round), std::to_string(stars), PathTool::getCommonRes("star_select")}));
}

void FireChoiceView::countDown(bool on, int64_t seconds) {
    if (timer != 0 && root_wnd) root_wnd->unschedule(timer);
    timer = 0;
    if (!on || !root_wnd) return;
    left = std::max<int64_t>(seconds, 0);
    drawCountDown();
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    timer = root_wnd->schedule(
        [weak](double) {
            const auto self = weak.lock();
            if (!self) return;
            self->left = std::max<int64_t>(self->left - 1, 0);
            self->drawCountDown();
            if (self->left == 0) {
                // Cleared first because close() leads to closeCallback() and its countDown(false),
                // which would otherwise unschedule the timer now running.
                self->timer = 0;
                self->close();
            }
        },
        1.0, static_cast<unsigned>(left));
}

void FireChoiceView::drawCountDown() {
    if (time_label)
        time_label->setString(team_lobby::format(kChoiceTimeText, {std::to_string(left)}));
}

}  // namespace game
