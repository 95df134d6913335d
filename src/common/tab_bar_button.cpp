/*
 * Builds a row or column of tab buttons from a shared list of entries and tracks which one is
 * selected. A click goes from the button through an optional check to the selection step, which
 * restyles the old and the new tab from their entries and then calls back; a selection made by
 * code skips the check. Buttons and entries are matched by position, counted from 1, so both are
 * replaced together. The root widget carries the buttons and is emptied when the bar is deleted.
 */
#include "common/tab_bar_button.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/node_utils.h"
#include "common/tab_style.h"
#include "engine/core/log.h"

namespace common {

namespace {

using tab_style::white;

}  // namespace

// A non-empty list selects tab 1 right here, so the callback can run before the caller has
// received the bar. Both callbacks are therefore set before the list.
std::shared_ptr<TabBarButton> TabBarButton::New(const engine::NodePtr& parent_wnd,
                                                TabBarButtonDirection direction,
                                                double space_offset, TabBarList tab_array,
                                                ChangeFn callback) {
    auto bar = std::make_shared<TabBarButton>(Token{}, parent_wnd, direction, space_offset);
    bar->changeItemByIndex = callback;
    bar->curItemByIndex = std::move(callback);
    if (tab_array) bar->setTabArray(std::move(tab_array));
    keepAliveWith(bar->tab_bar, bar);
    return bar;
}

TabBarButton::TabBarButton(Token, const engine::NodePtr& parent, TabBarButtonDirection dir,
                           double space)
    : parent_wnd(parent), direction(dir), space_offset(space) {
    tab_bar = engine::Widget::create();
    tab_bar->setAnchorPoint(0, 0);
    // Without a live parent the root stays unattached until addToParent gives it one.
    if (engine::isLive(parent)) parent->addChild(tab_bar);
}

// TabButton::DeleteMe empties a tab's root but leaves it among the children of tab_bar. Both
// callers therefore remove those children next.
void TabBarButton::deleteTabs() {
    for (const TabButtonPtr& tab : btn_list)
        tab->DeleteMe();
    btn_list.clear();
}

void TabBarButton::setTabArray(TabBarList list, bool noSelection) {
    // A null list passes this test even if the bar has none yet; it leaves the bar without tabs.
    if (list && list == tab_array) return;
    tab_array = std::move(list);
    // The old index belongs to the old list. Kept, it would restyle a tab of the new one and make
    // the selection of tab 1 count as a repeat.
    per_select_index.reset();
    deleteTabs();
    // Emptying the root completely, as DeleteMe does, would let go of the holder that keeps this
    // bar alive.
    removeChildrenButOwner(tab_bar);
    if (!tab_array || tab_array->empty() || !engine::isLive(tab_bar)) return;

    // The bar owns its buttons and they own their click functions, so a strong pointer in there
    // would close a cycle. weak_from_this needs an existing shared owner, which is why New fills
    // the list and the constructor does not.
    const std::weak_ptr<TabBarButton> weak = weak_from_this();
    const int n = static_cast<int>(tab_array->size());
    for (int i = 1; i <= n; ++i) {
        const TabBarEntry& e = entry(i);
        std::optional<engine::Size> size;
        // A fixed size needs both measures; with just one, the button takes its size from its
        // images.
        if (e.width && e.height) size = engine::Size{*e.width, *e.height};
        auto tab = TabButton::New(
            tab_bar, e.select_path, e.unselect_path, e.select_icon, e.unselect_icon, e.icon_path,
            [weak, i](TabButton*) {
                if (const auto self = weak.lock()) self->onTabClicked(i);
            },
            font_size, size, e.tips_res);
        tab->setAnchorPoint(0, 0);
        tab->setString(e.label.value_or(""));
        tab->setTitleColor(e.unselect_color.value_or(white()));
        if (e.unselect_outline) tab->enableOutline(*e.unselect_outline, kOutlineWidth);
        // An unnamed tab is named by its number, so getBtnByName(3) finds the third tab if it has
        // no name of its own.
        tab->setName(e.name.isNil() ? engine::Value(i) : e.name);
        if (!e.txt_icon.empty()) tab->createTxtIcon(e.txt_icon);
        btn_list.push_back(std::move(tab));
    }

    // A measure in the entry wins over the button's own, each one separately.
    auto width = [&](int i) {
        return entry(i).width ? *entry(i).width : btn_list[i - 1]->getSize().width;
    };
    auto height = [&](int i) {
        return entry(i).height ? *entry(i).height : btn_list[i - 1]->getSize().height;
    };
    double w = 0;
    double h = 0;
    if (direction == TabBarButtonDirection::vertical) {
        for (int i = 1; i <= n; ++i) {
            h += height(i) + space_offset;
            w = std::max(w, width(i));
        }
        // Positions are lower left corners and y grows upwards, so tab 1 gets the highest y. Three
        // tabs 50 high with a space of 10 give h = 180 and tops of 120, 60 and 0; the spare gap
        // lies above tab 1.
        double top = h;
        for (int i = 1; i <= n; ++i) {
            top -= height(i) + space_offset;
            btn_list[i - 1]->setPosition(0, top);
        }
    } else {
        // Two tabs 100 wide with a space of 10 stand at 0 and 110, and w becomes 220, the gap
        // behind the last one included.
        double x = 0;
        for (int i = 1; i <= n; ++i) {
            w += width(i) + space_offset;
            h = std::max(h, height(i));
            if (i > 1) {
                const TabBarEntry& previous = entry(i - 1);
                x += (previous.width ? *previous.width : btn_list[i - 1]->getSize().width) +
                     space_offset;
            }
            btn_list[i - 1]->setPosition(x, 0);
        }
    }
    tab_bar->setContentSize(w, h);
    if (!noSelection) setSelectByIndex(1);
}

void TabBarButton::onTabClicked(int index) {
    // A refused click changes nothing: the old tab stays selected and no callback runs.
    if (changItemCheckFunc && !changItemCheckFunc(index)) return;
    setSelectByIndex(index);
}

// Restores the old tab first and styles the new one second, so selecting the same tab again ends
// with it selected. An index outside the range selects no tab but is still stored and reported,
// hence the range test on the stored index as well.
void TabBarButton::setSelectByIndex(int index, bool silent) {
    const int n = static_cast<int>(btn_list.size());
    if (per_select_index && inRange(*per_select_index)) {
        const TabButtonPtr& old = btn_list[*per_select_index - 1];
        const TabBarEntry& e = entry(*per_select_index);
        old->setSelected(false);
        // The selected tab gets n, one more than a tab that was just left, so it is drawn over its
        // neighbours where they overlap.
        old->setLocalZOrder(n - 1);
        if (e.unselect_outline) old->enableOutline(*e.unselect_outline, kOutlineWidth);
        if (e.unselect_color) old->setTitleColor(*e.unselect_color);
        if (e.label) old->setString(*e.label);
    }
    if (inRange(index)) {
        const TabButtonPtr& tab = btn_list[index - 1];
        const TabBarEntry& e = entry(index);
        tab->setSelected(true);
        tab->setLocalZOrder(n);
        if (e.select_outline) tab->enableOutline(*e.select_outline, kOutlineWidth);
        if (e.select_color) tab->setTitleColor(*e.select_color);
        if (e.select_label) tab->setString(*e.select_label);
    }
    // Compared before the new index is stored. After a rebuild the stored index is empty and
    // equals no number, so the first selection counts as a change.
    const bool repeated = per_select_index == index;
    per_select_index = index;
    if (silent) return;
    // Reported last: the callback may rebuild or delete the bar.
    const ChangeFn fn = repeated ? curItemByIndex : changeItemByIndex;
    if (fn) fn(index);
}

void TabBarButton::setCurItemByIndex(ChangeFn fn) {
    if (fn) curItemByIndex = std::move(fn);
}

TabButtonPtr TabBarButton::getBtnByIndex(int index) const {
    return inRange(index) ? btn_list[index - 1] : nullptr;
}

// Numbers are compared just with numbers, so the number 1 does not find a tab named with the text
// "1". If several tabs share a name, the first in list order is returned.
TabButtonPtr TabBarButton::getBtnByName(const engine::Value& name) const {
    for (const TabButtonPtr& tab : btn_list) {
        const engine::Value& own = tab->getName();
        if (own.isNumber() != name.isNumber()) continue;
        if (own == name) return tab;
    }
    return nullptr;
}

void TabBarButton::setCircleByName(const engine::Value& name, bool flag) {
    if (const TabButtonPtr tab = getBtnByName(name)) {
        tab->showCirclePoint(flag);
    } else {
        const std::string text =
            name.isNil() ? std::string("nil") : name.toText(name.debugString());
        engine::logWarning("icon name==>%snot found!!!", text.c_str());
    }
}

// The size is also kept for buttons built later; the other title setters reach just the present
// buttons and are lost on a rebuild.
void TabBarButton::setTitleSize(double size) {
    font_size = size;
    for (const TabButtonPtr& tab : btn_list)
        tab->setFontSize(size);
}

// Lasts until a selection change paints a tab with its entry's colour.
void TabBarButton::setTitleColor(const engine::Color4B& color) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setTitleColor(color);
}

void TabBarButton::setTitleOffset(double dx, double dy) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setTitleOffset(dx, dy);
}

void TabBarButton::setTxtIconOffset(double dx, double dy) {
    // Reading the entry is allowed because btn_list has buttons only while tab_array holds their
    // list.
    for (int i = 1; i <= static_cast<int>(btn_list.size()); ++i)
        if (!entry(i).txt_icon.empty()) btn_list[i - 1]->setTxtIconOffset(dx, dy);
}

void TabBarButton::enableOutline(const engine::Color4B& color, int width) {
    for (const TabButtonPtr& tab : btn_list)
        tab->enableOutline(color, width);
}

// Treats the selected tab like the others; it gets its selected look back at the next
// setSelectByIndex on it.
void TabBarButton::setUnselectedColor() {
    for (int i = 1; i <= static_cast<int>(btn_list.size()); ++i) {
        const TabBarEntry& e = entry(i);
        if (e.unselect_outline) btn_list[i - 1]->enableOutline(*e.unselect_outline, kOutlineWidth);
        if (e.unselect_color) btn_list[i - 1]->setTitleColor(*e.unselect_color);
    }
}

// Indexes outside the range are skipped, and a duplicate has no further effect because the offset
// is not added up.
void TabBarButton::setTitleOffsetByTab(double dx, double dy, const std::vector<int>& indexes) {
    for (int index : indexes)
        if (inRange(index)) btn_list[index - 1]->setTitleOffset(dx, dy);
}

void TabBarButton::setTitleWidth(double width) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setTitleWidth(width);
}

void TabBarButton::setIconOffset(double dx, double dy) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setIconOffset(dx, dy);
}

void TabBarButton::setIconVisible(bool visible) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setIconVisible(visible);
}

void TabBarButton::setSelectTabPosY(double y) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setSelectPosY(y);
}

void TabBarButton::setClickNeedScale(bool flag) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setNeedScale(flag);
}

void TabBarButton::setTouchEnabled(bool flag) {
    for (const TabButtonPtr& tab : btn_list)
        tab->setTouchEnabled(flag);
}

void TabBarButton::setAnchorPoint(double x, double y) {
    if (tab_bar) tab_bar->setAnchorPoint(x, y);
}

void TabBarButton::setPosition(double x, double y) {
    if (tab_bar) tab_bar->setPosition(x, y);
}

engine::Size TabBarButton::getSize() const {
    return tab_bar ? tab_bar->getContentSize() : engine::Size{};
}

void TabBarButton::addToParent(const engine::NodePtr& parent) {
    moveToParent(tab_bar, parent);
}

void TabBarButton::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    deleteTabs();
    if (engine::isLive(tab_bar)) tab_bar->removeAllChildren();
    tab_bar = nullptr;
    // btn_list is already empty here, so the loops over the tabs find nothing to do and no lookup
    // reaches entry() without a list.
    tab_array = nullptr;
    changeItemByIndex = curItemByIndex = nullptr;
    changItemCheckFunc = nullptr;
}

}  // namespace common
