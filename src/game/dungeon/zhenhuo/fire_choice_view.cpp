#include "game/dungeon/zhenhuo/fire_choice_view.h"

#include <algorithm>

#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/ui/team_lobby.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kFirstCardX = 126;
constexpr double kCardY = 215;
constexpr double kSelectW = 215;
constexpr double kSelectH = 277;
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
    select_frame =
        common::createSprite(PathTool::getCommonRes("cell_select"), 0, 0, panel, {}, {}, 2);
    select_frame->setContentSize(kSelectW, kSelectH);
    select_frame->setName("select_frame");
    select_frame->setVisible(false);
    countDown(true);
}

void FireChoiceView::closeCallback() {
    countDown(false);
    clearCards();
    select_frame.reset();
    stage_label.reset();
    time_label.reset();
    panel.reset();
    record_ = Value();
    dropFromCtrl();
}

void FireChoiceView::clearCards() {
    for (const auto& c : cards)
        if (c) c->removeFromParent();
    cards.clear();
    selected = 0;
    if (select_frame) select_frame->setVisible(false);
}

engine::NodePtr FireChoiceView::card(int64_t position) const {
    if (position < 1 || position > static_cast<int64_t>(cards.size())) return nullptr;
    return cards[static_cast<size_t>(position - 1)];
}

engine::LayoutPtr FireChoiceView::addCard(int64_t position) {
    if (!panel) return nullptr;
    auto c =
        common::createLayout(panel, kFirstCardX + kCardPitch * static_cast<double>(position - 1),
                             kCardY, engine::Size{kCardW, kCardH}, 0.5, 0.5, true);
    c->setName("card" + std::to_string(position));
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    c->addTouchEventListener([weak, position](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->selectIndex(position);
    });
    if (cards.size() < static_cast<size_t>(position)) cards.resize(static_cast<size_t>(position));
    cards[static_cast<size_t>(position - 1)] = c;
    return c;
}

void FireChoiceView::selectIndex(int64_t position) {
    const auto c = card(position);
    if (!c || !select_frame) return;
    selected = position;
    select_frame->setPosition(c->getPosition());
    select_frame->setVisible(true);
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
