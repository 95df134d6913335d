/*
 * Shows a list as pages swiped sideways in an engine::PageView, with optional arrows and dots that
 * follow the current page. setViewData sets the page count, makes up to two pages through the
 * create callback and resets the marks. Swipes and arrows both move the PageView, and onTurning
 * reads its index back, reports the turn and makes the next page. cur_page counts from 1 and the
 * PageView from 0, so the code converts where they meet. Callbacks and per_page have to be set
 * before setViewData, which uses them at once.
 */
#include "common/custom_page_view.h"

#include <cmath>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"

namespace common {

namespace {

constexpr int kZArrow = 10;
constexpr int kZLight = 11;

std::string dotImage(bool on) {
    return PathTool::getCommonRes(on ? "guangdian" : "andian");
}

}  // namespace

std::shared_ptr<CustomPageView> CustomPageView::create(const engine::Size& view_size, bool is_arrow,
                                                       bool is_light, double light_gap,
                                                       double light_y) {
    // Two steps, because shared_from_this works only once a shared_ptr owns the object, so it is
    // no use in the constructor.
    auto view = make<CustomPageView>();
    view->build(view_size, is_arrow, is_light, light_gap, light_y);
    return view;
}

void CustomPageView::build(const engine::Size& size, bool arrow, bool light, double gap, double y) {
    view_size = size;
    is_arrow = arrow;
    is_light = light;
    light_gap = gap;
    light_y = y;
    setContentSize(size);
    page_view = engine::PageView::create();
    page_view->setTouchEnabled(true);
    page_view->setContentSize(size);
    // The threshold is an eighth of the width: 80 for a view 640 wide.
    page_view->setCustomScrollThreshold(size.width / 8);
    page_view->setUsingCustomScrollThreshold(true);
    page_view->addEventListener(
        bindAlive(this, [this](engine::PageView*, engine::PageView::EventType type) {
            if (type == engine::PageView::EventType::TURNING) onTurning();
        }));
    addChild(page_view);
    if (is_arrow) {
        const std::string image = PathTool::getBtnRes("btn_jiantou1");
        left_btn = engine::Button::create(image);
        right_btn = engine::Button::create(image);
        right_btn->setScaleX(-1);
        addChild(left_btn, kZArrow);
        addChild(right_btn, kZArrow);
        left_btn->addClickEventListener(bindAlive(this, [this] { onArrow(-1); }));
        right_btn->addClickEventListener(bindAlive(this, [this] { onArrow(1); }));
        adjustArrowGap(10);
    }
}

// Keeps the divisor in setViewData at 1 or more, since per_page is a public field. It is read
// there, so a later change counts from the next setViewData.
int CustomPageView::perPage() const {
    if (per_page >= 1) return per_page;
    engine::logError("CustomPageView: %d entries a page; 1 is used", per_page);
    return 1;
}

// Leaves cur_page alone; onTurning changes it when the PageView reports the turn. A target outside
// 1 to tot_page is ignored.
void CustomPageView::onArrow(int delta) {
    const int target = cur_page + delta;
    if (target < 1 || target > tot_page) return;
    // Counted at the tap, so the delayed scroll in setViewData sees it even before the page has
    // moved. onTurning may count the same turn again, but the comparison asks just whether the
    // number changed.
    ++turns;
    page_view->scrollToPage(target - 1);
}

// A value that is not a table counts as an empty list. Pages already in the PageView are not made
// again, so fresh contents need a removeAllLayouts call first.
void CustomPageView::setViewData(const engine::Value& list) {
    data_list = list.isTable() ? list : engine::Value::table();
    const int64_t length = data_list.size();
    // With 4 a page, 9 entries give (9 - 1) / 4 + 1 = 3 pages and 8 entries give 2.
    const int64_t per = perPage();
    // floor((length - 1) / per) + 1: 0 pages for no entries.
    tot_page = length == 0 ? 0 : static_cast<int>((length - 1) / per + 1);
    cur_page = 1;
    createPage(1);
    if (tot_page >= 2) createPage(2);
    if (turn_call_back) turn_call_back(1);
    // The new list starts at its first page once laid out, unless the player turned it since:
    // an arrow tapped in that moment keeps its page.
    auto pages = page_view;
    const int turnsBefore = turns;
    const std::weak_ptr<CustomPageView> weak =
        std::static_pointer_cast<CustomPageView>(shared_from_this());
    delayRun(page_view, 0.05, [pages, weak, turnsBefore] {
        const auto self = weak.lock();
        if (self && self->turns != turnsBefore) return;
        doScrollToPage(pages, 0);
    });
    showPage(1);
    // With the number of dots unchanged, showPage has already lit the right one; otherwise
    // showLight must add or remove dots.
    if (is_light && static_cast<int>(lights.size()) != tot_page) showLight();
}

// Pages are made in order without gaps, so a page exists when its number is not above the
// PageView's count.
void CustomPageView::createPage(int page) {
    const auto& pages = page_view->getPages();
    if (page - 1 < static_cast<int>(pages.size())) return;
    auto layout = engine::Layout::create();
    layout->setContentSize(view_size);
    layout->setCascadeOpacityEnabled(true);
    page_view->insertPage(layout, page - 1);
    if (create_call_back) create_call_back(data_list, page, layout);
}

void CustomPageView::onTurning() {
    const engine::NodePtr keep = shared_from_this();  // the turn callback may close the screen
    const int shown = page_view->getCurrentPageIndex() + 1;
    if (shown != cur_page) {
        ++turns;
        cur_page = shown;
        if (turn_call_back) turn_call_back(cur_page);
        // Makes a page ahead when the last one made is reached: with 5 pages and 2 made, turning
        // to page 2 makes page 3, and going back to page 1 makes none.
        if (cur_page + 1 <= tot_page && cur_page == static_cast<int>(page_view->getPages().size()))
            createPage(cur_page + 1);
    }
    showPage(cur_page);
}

// Does not scroll the PageView. lightOn remembers which picture a dot has, so a turn reloads just
// the dot going out and the one coming on.
void CustomPageView::showPage(int page) {
    if (page < 1 || page > tot_page) return;
    cur_page = page;
    for (size_t i = 0; i < lights.size(); ++i) {
        const bool on = static_cast<int>(i) + 1 == page;
        if (lightOn[i] == on) continue;
        lightOn[i] = on;
        loadSpriteTexture(lights[i], dotImage(on));
    }
    if (is_arrow) {
        setArrowState(left_btn, page > 1);
        setArrowState(right_btn, page < tot_page);
    }
}

void CustomPageView::setArrowState(const std::shared_ptr<engine::Button>& button, bool usable) {
    if (!button) return;
    setChildUnEnabled(!usable, button);
    button->setTouchEnabled(usable);
}

// lights and lightOn grow and shrink together, index for index. New dots start unlit, so the
// current one is lit after the row is laid out.
void CustomPageView::showLight() {
    if (!is_light) return;
    while (static_cast<int>(lights.size()) > tot_page) {
        lights.back()->removeFromParent();
        lights.pop_back();
        lightOn.pop_back();
    }
    while (static_cast<int>(lights.size()) < std::max(tot_page, 0)) {
        auto dot = createSprite(dotImage(false), 0, 0, shared_from_this(), {}, {}, kZLight);
        lights.push_back(std::move(dot));
        lightOn.push_back(false);
    }
    adjustLightPos(light_gap, light_y, light_x);
    if (cur_page >= 1 && cur_page <= tot_page) {
        for (size_t i = 0; i < lights.size(); ++i) {
            const bool on = static_cast<int>(i) + 1 == cur_page;
            if (lightOn[i] == on) continue;
            lightOn[i] = on;
            loadSpriteTexture(lights[i], dotImage(on));
        }
    }
}

void CustomPageView::adjustArrowGap(double gap) {
    if (!is_arrow) return;
    left_btn->setPosition({-gap, view_size.height / 2});
    right_btn->setPosition({view_size.width + gap, view_size.height / 2});
}

// Moves the arrows from where they stand, so repeated calls add up, while adjustArrowGap sets
// fixed places and discards such shifts.
void CustomPageView::adjustArrowPos(double prevDx, double nextDx, double dy) {
    if (!is_arrow) return;
    left_btn->setPosition(left_btn->getPosition() + engine::Vec2{prevDx, dy});
    right_btn->setPosition(right_btn->getPosition() + engine::Vec2{nextDx, dy});
}

// An absent gap or height means 10, not the value given to create. The results are stored, and
// showLight uses them for later layouts.
void CustomPageView::adjustLightPos(std::optional<double> gap, std::optional<double> height,
                                    double offsetX) {
    if (!is_light) return;
    light_gap = gap.value_or(10);
    light_y = height.value_or(10);
    light_x = offsetX;
    // Three dots with a gap of 20 in a view 320 wide: step 32, first (320 - 96) / 2 = 112, so they
    // stand at 112, 144 and 176.
    const double step = kDotWidth + light_gap;
    const double first =
        (view_size.width - static_cast<double>(lights.size()) * step) / 2 + offsetX;
    for (size_t i = 0; i < lights.size(); ++i)
        lights[i]->setPosition({first + static_cast<double>(i) * step, light_y});
}

// The list, page numbers and dots stay as they were until the next setViewData.
void CustomPageView::removeAllLayouts() {
    page_view->removeAllPages();
}

void CustomPageView::dispose() {
    removeAllChildren();
    removeFromParent();
}

}  // namespace common
