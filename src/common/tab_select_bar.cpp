/*
 * Builds a row or column of touchable tabs and moves a single selection among them. The bar
 * creates one tab per list entry, places the tab roots under its own root widget and then selects
 * tab 1. A touch ending on a tab goes from the widget listener through the tab's stored callback
 * to the bar, which may refuse it, restyles the old and the new tab and finally reports the index.
 * Entries and tabs sit in two parallel vectors, so public index i, counted from 1, is element i -
 * 1 in both. Hiding tabs changes visibility first and positions afterwards, without rebuilding.
 */
#include "common/tab_select_bar.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/tab_style.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"

namespace common {

namespace {

using engine::isLive;

// Drawing order inside a tab, bottom to top.
constexpr int kBarZUnselect = 0;
constexpr int kBarZSelect = 1;
constexpr int kZStateIcon = 3;
constexpr int kBarZTxtIcon = 4;
// The title, the red point, its number and the activity icon share this level, above both state
// images and the smaller icons.
constexpr int kBarZTop = 10;

constexpr double kBadgeFontSize = 20;

using tab_style::white;

// Returns null for an empty path, so callers must test the result before using it. Without a size
// the image keeps its natural measure, which init() then reads back as the size of the tab.
std::shared_ptr<engine::Scale9Sprite> barStateImage(const std::string& path,
                                                    const std::optional<engine::Size>& size) {
    if (path.empty()) return nullptr;
    auto image = createScale9Sprite(path);
    if (size) {
        image->setScale9Enabled(true);
        image->setPreferredSize(*size);
    }
    return image;
}

// Text for log messages; nil is caught first and written as a fixed word.
std::string nameText(const engine::Value& name) {
    return name.isNil() ? std::string("nil") : name.toText(name.debugString());
}

}  // namespace

// ---- TabSelectBtn

std::shared_ptr<TabSelectBtn> TabSelectBtn::New(const engine::NodePtr& parent,
                                                const std::string& select_path,
                                                const std::string& unselect_path,
                                                const std::string& icon_path, CallBack call_back,
                                                std::optional<double> font_size,
                                                std::optional<engine::Size> size) {
    // The shared_ptr has to exist before init() runs: weak_from_this() yields an empty pointer for
    // an object no shared_ptr owns, and the touch listener would then drop each touch. This is why
    // the setup is not done in the constructor.
    auto tab = std::make_shared<TabSelectBtn>(Token{});
    tab->select_path = select_path;
    tab->unselect_path = unselect_path;
    tab->icon_path = icon_path;
    tab->call_back = std::move(call_back);
    tab->init(parent, font_size, size);
    // Has to follow init(), which creates item_layout.
    keepAliveWith(tab->item_layout, tab);
    return tab;
}

void TabSelectBtn::init(const engine::NodePtr& parent, std::optional<double> fontSize,
                        std::optional<engine::Size> tabSize) {
    font_size = fontSize.value_or(kDefaultFontSize);
    size = tabSize;
    select_icon = barStateImage(select_path, size);
    unselect_icon = barStateImage(unselect_path, size);
    // An explicit size wins, then the natural size of the unselected image, then that of the
    // selected one. With none of them tabSize_ keeps its default. It must be settled here, because
    // the root's size and centre() below depend on it.
    if (size) {
        tabSize_ = *size;
    } else if (unselect_icon) {
        tabSize_ = unselect_icon->getContentSize();
    } else if (select_icon) {
        tabSize_ = select_icon->getContentSize();
    }

    item_layout = engine::Widget::create();
    item_layout->setTouchEnabled(true);
    item_layout->setAnchorPoint(0, 0);
    item_layout->setCascadeOpacityEnabled(true);
    item_layout->setContentSize(tabSize_);
    if (isLive(parent)) parent->addChild(item_layout);

    const engine::Vec2 mid = centre();
    if (unselect_icon) {
        unselect_icon->setPosition(mid);
        item_layout->addChild(unselect_icon, kBarZUnselect);
    }
    if (select_icon) {
        select_icon->setPosition(mid);
        // Matches select_status, which starts as false; setSelected() reveals the image later.
        select_icon->setVisible(false);
        item_layout->addChild(select_icon, kBarZSelect);
    }

    // Created even without a text, so the title setters have a label to work on before setString()
    // is called.
    label = createWithSystemFont("", GlobalConstants::getInstance().DEFAULT_FONT, font_size);
    label->setAnchorPoint(0.5, 0.5);
    label->setPosition(mid);
    item_layout->addChild(label, kBarZTop);

    // The widget's callback outlives nothing: it holds the tab weakly.
    const std::weak_ptr<TabSelectBtn> weak = weak_from_this();
    item_layout->addTouchEventListener([weak](engine::Widget* sender, TouchType type) {
        // The locked pointer keeps the tab alive until the handler returns, even if the handler
        // calls DeleteMe() or drops the last outside reference.
        const auto self = weak.lock();
        if (!self || type != TouchType::ENDED || !self->call_back) return;
        const CallBack fn = self->call_back;  // the handler may replace itself
        fn(self.get(), sender, type);
    });
}

engine::Vec2 TabSelectBtn::centre() const {
    return {tabSize_.width / 2, tabSize_.height / 2};
}

// Gives the middle point for an image in the top-right corner, overhanging the tab by 5 on both
// sides. For a 100 x 50 tab and a 20 x 20 image the result is (95, 45), so the image reaches to
// (105, 55).
engine::Vec2 TabSelectBtn::cornerFor(const engine::Size& image) const {
    return {tabSize_.width - image.width / 2 + 5, tabSize_.height - image.height / 2 + 5};
}

// Read from the stored copy and not from the root, so the size is still available after
// DeleteMe().
engine::Size TabSelectBtn::getContentSize() const {
    return tabSize_;
}

// The two small state icons swap, but the unselected background is never hidden: the selected
// image is drawn over it. Where the selected image is transparent or smaller, the unselected one
// therefore shows through.
void TabSelectBtn::setSelected(bool selected) {
    select_status = selected;
    if (select_icon) select_icon->setVisible(selected);
    if (select_item_icon) select_item_icon->setVisible(selected);
    if (unselect_item_icon) unselect_item_icon->setVisible(!selected);
}

// The sprite is created on the first call that shows it; hiding a point that was never shown
// creates nothing. The position is chosen at that creation, and later calls reload the texture and
// change visibility without moving it.
void TabSelectBtn::showCirclePoint(bool show, std::optional<double> x, std::optional<double> y) {
    if (!item_layout) return;
    if (icon_path.empty()) {
        engine::logWarning("tishi icon_path is nil!!!");
        return;
    }
    if (show) {
        if (!circle_icon) {
            circle_icon = createSprite(icon_path);
            const engine::Vec2 at =
                (x && y) ? engine::Vec2{*x, *y} : cornerFor(circle_icon->getContentSize());
            circle_icon->setPosition(at);
            item_layout->addChild(circle_icon, kBarZTop);
        } else {
            loadSpriteTexture(circle_icon, icon_path);
        }
    }
    if (circle_icon) circle_icon->setVisible(show);
}

void TabSelectBtn::showCircleLabel(int64_t number) {
    if (!item_layout) return;
    if (icon_path.empty()) {
        engine::logWarning("tishi icon_path is nil!!!");
        return;
    }
    if (number > 0) {
        // Must come before the number label is made, because this call creates circle_icon, whose
        // position the label copies.
        showCirclePoint(true);
        if (!circle_num) {
            circle_num = createLabel(kBadgeFontSize, white());
            circle_num->setAnchorPoint(0.5, 0.5);
            circle_num->setPosition(circle_icon->getPosition());
            item_layout->addChild(circle_num, kBarZTop);
        }
        circle_num->setString(std::to_string(number));
        circle_num->setVisible(true);
    } else {
        showCirclePoint(false);
        // The label is kept with an empty text for reuse. After 5 the badge reads "5"; a following
        // 0 or -3 hides the point and blanks the number.
        if (circle_num) circle_num->setString("");
    }
}

// One sprite is reused: a new image replaces its texture, while the corner position stays as
// computed from the size of the first image. An empty name hides the sprite but keeps it for the
// next call.
void TabSelectBtn::showActivityIcon(const std::string& image) {
    if (!item_layout) return;
    if (image.empty()) {
        if (activityIcon) activityIcon->setVisible(false);
        return;
    }
    if (!activityIcon) {
        activityIcon = createSprite(image);
        activityIcon->setPosition(cornerFor(activityIcon->getContentSize()));
        item_layout->addChild(activityIcon, kBarZTop);
    } else {
        loadSpriteTexture(activityIcon, image);
    }
    activityIcon->setVisible(true);
}

void TabSelectBtn::createSelectIcon(const std::string& selected, const std::string& unselected) {
    // Both images are required, since setSelected() shows one exactly when it hides the other; a
    // lone icon would vanish in one of the two states.
    if (!item_layout || selected.empty() || unselected.empty()) return;
    select_icon_path = selected;
    unselect_icon_path = unselected;
    // Both icons sit 10 left of the middle: in a 120 x 40 tab they are placed at (50, 20).
    const double x = tabSize_.width / 2 - 10;
    const double y = tabSize_.height / 2;
    select_item_icon = createSprite(selected, x, y, item_layout, {}, {}, kZStateIcon);
    unselect_item_icon = createSprite(unselected, x, y, item_layout, {}, {}, kZStateIcon);
    // Taken from the current state, so icons added to an already selected tab start out right
    // without another setSelected() call.
    select_item_icon->setVisible(select_status);
    unselect_item_icon->setVisible(!select_status);
}

void TabSelectBtn::createTxtIcon(const std::string& image) {
    if (!item_layout || image.empty()) return;
    // Overwriting the pointer alone would leave the former image on screen, because the root also
    // holds its children.
    if (btn_txt_icon) btn_txt_icon->removeFromParent();
    btn_txt_icon = createSprite(image, tabSize_.width / 2, tabSize_.height / 2, item_layout, {}, {},
                                kBarZTxtIcon);
}

void TabSelectBtn::setString(const std::string& text) {
    if (label) label->setString(text);
}

void TabSelectBtn::setTitleColor(const engine::Color4B& color) {
    if (label) label->setTextColor(color);
}

void TabSelectBtn::enableOutline(const engine::Color4B& color, int width) {
    if (label) label->enableOutline(color, width);
}

// The size is remembered even when there is no label. On the label it is changed through its font
// configuration, so the other settings in that configuration are carried over.
void TabSelectBtn::setFontSize(double newSize) {
    font_size = newSize;
    if (!label) return;
    engine::TTFConfig config = label->getTTFConfig();
    config.fontSize = newSize;
    label->setTTFConfig(config);
}

void TabSelectBtn::setTextWidth(double width) {
    if (label) label->setMaxLineWidth(width);
}

// The offset counts from the centre of the tab, not from the current position, so repeated calls
// do not add up. In a 120 x 40 tab (5, -2) puts the title at (65, 18) however often it is set.
void TabSelectBtn::setTitleOffset(double dx, double dy) {
    titleOffset_ = {dx, dy};
    if (label) label->setPosition(centre() + titleOffset_);
}

void TabSelectBtn::setTitleAnchorPoint(double x, double y) {
    if (label) label->setAnchorPoint(x, y);
}

// Has no effect until createTxtIcon() has made the image, and the offset is not stored: an image
// created later starts at the centre again.
void TabSelectBtn::setTxtIconOffset(double dx, double dy) {
    if (btn_txt_icon) btn_txt_icon->setPosition(centre() + engine::Vec2{dx, dy});
}

// Unlike the title and text image offsets, this is an absolute position inside the tab.
void TabSelectBtn::setSelectTabPos(double x, double y) {
    if (select_icon) select_icon->setPosition(x, y);
}

void TabSelectBtn::setVisible(bool visible) {
    if (item_layout) item_layout->setVisible(visible);
}

bool TabSelectBtn::isVisible() const {
    return item_layout && item_layout->isVisible();
}

void TabSelectBtn::setLocalZOrder(int z) {
    if (item_layout) item_layout->setLocalZOrder(z);
}

void TabSelectBtn::setAnchorPoint(double x, double y) {
    if (item_layout) item_layout->setAnchorPoint(x, y);
}

void TabSelectBtn::setPosition(double x, double y) {
    if (item_layout) item_layout->setPosition(x, y);
}

engine::Vec2 TabSelectBtn::getPosition() const {
    return item_layout ? item_layout->getPosition() : engine::Vec2{};
}

void TabSelectBtn::addToParent(const engine::NodePtr& parent) {
    if (!item_layout || !isLive(parent)) return;
    moveToParent(item_layout, parent);
}

void TabSelectBtn::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    if (isLive(item_layout)) {
        // The root stays under its parent after deletion, so its listener has to be removed or the
        // empty widget would go on reacting to touches.
        item_layout->addTouchEventListener(nullptr);
        item_layout->removeAllChildren();
    }
    // With the node pointers null, the setters and show methods that test them do nothing, so a
    // late call on a deleted tab is ignored. isVisible() then answers false and getPosition() the
    // origin.
    item_layout = nullptr;
    select_icon = unselect_icon = nullptr;
    label = circle_num = nullptr;
    select_item_icon = unselect_item_icon = btn_txt_icon = circle_icon = activityIcon = nullptr;
    call_back = nullptr;
}

engine::Sprite* TabSelectBtn::getSelectImage() const {
    return select_icon.get();
}
engine::Sprite* TabSelectBtn::getUnselectImage() const {
    return unselect_icon.get();
}
engine::Sprite* TabSelectBtn::getCircleIcon() const {
    return circle_icon.get();
}
engine::Sprite* TabSelectBtn::getActivityIcon() const {
    return activityIcon.get();
}
engine::Sprite* TabSelectBtn::getSelectItemIcon() const {
    return select_item_icon.get();
}
engine::Sprite* TabSelectBtn::getUnselectItemIcon() const {
    return unselect_item_icon.get();
}
engine::Sprite* TabSelectBtn::getTxtIcon() const {
    return btn_txt_icon.get();
}

// ---- TabSelectBar

std::shared_ptr<TabSelectBar> TabSelectBar::New(
    const engine::NodePtr& parent_wnd, TabSelectBarDirection direction, double space_offset,
    std::vector<TabEntry> tab_array, ChangeFn changeItemByIndex, bool ignoreFirstAndLastOffset) {
    auto bar = std::make_shared<TabSelectBar>(Token{}, parent_wnd, direction, space_offset,
                                              ignoreFirstAndLastOffset);
    // Set before the tabs are built, because building selects tab 1 and reports it. With a
    // non-empty list the callback thus runs inside New(), before the caller has received the bar.
    bar->changeItemByIndex = std::move(changeItemByIndex);
    if (!tab_array.empty()) bar->setTabArray(std::move(tab_array));
    keepAliveWith(bar->tab_bar, bar);
    return bar;
}

TabSelectBar::TabSelectBar(Token, const engine::NodePtr& parent, TabSelectBarDirection dir,
                           double space, bool ignoreEnds)
    : parent_wnd(parent),
      direction(dir),
      space_offset(space),
      ignoreFirstAndLastOffset(ignoreEnds) {
    tab_bar = engine::Widget::create();
    tab_bar->setAnchorPoint(0, 0);
    tab_bar->setCascadeOpacityEnabled(true);
    if (isLive(parent)) parent->addChild(tab_bar);
}

// The entry's width counts for the layout even when its height is missing, although the images are
// stretched just when both are given. An entry of width 120 without a height takes up 120 here
// while its tab keeps the size of its image.
double TabSelectBar::tabWidth(int i) const {
    const TabEntry& entry = tab_array[i - 1];
    return entry.width ? *entry.width : btn_list[i - 1]->getContentSize().width;
}

double TabSelectBar::tabHeight(int i) const {
    const TabEntry& entry = tab_array[i - 1];
    return entry.height ? *entry.height : btn_list[i - 1]->getContentSize().height;
}

// Requires i >= 2, since it reads entry i - 2 of the vector; both callers begin at the second tab.
// With a width of 100 in entry 1 and a spacing of 10, tab 2 starts 110 after tab 1.
double TabSelectBar::stepBefore(int i) const {
    const TabEntry& previous = tab_array[i - 2];
    const double width = previous.width ? *previous.width : btn_list[i - 1]->getContentSize().width;
    return width + space_offset;
}

void TabSelectBar::setTabArray(std::vector<TabEntry> list) {
    // DeleteMe() empties each tab but leaves its root under the bar; the roots go with the removal
    // of the children below.
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->DeleteMe();
    btn_list.clear();
    tab_array = std::move(list);
    // Spares the bar's own holder. Emptying the root completely, as DeleteMe() does, would let
    // that holder go in the middle of the rebuild.
    removeChildrenButOwner(tab_bar);
    // An empty list leaves the bar without tabs, with its former content size and selected index
    // unchanged, and nothing is reported.
    if (tab_array.empty() || !isLive(tab_bar)) return;

    const std::weak_ptr<TabSelectBar> weak = weak_from_this();
    const int n = static_cast<int>(tab_array.size());
    for (int i = 1; i <= n; ++i) {
        const TabEntry& entry = tab_array[i - 1];
        std::optional<engine::Size> size;
        if (entry.width && entry.height) size = engine::Size{*entry.width, *entry.height};
        auto tab = TabSelectBtn::New(
            tab_bar, entry.select_path, entry.unselect_path, entry.icon_path,
            [weak, i](TabSelectBtn*, engine::Widget*, TabSelectBtn::TouchType) {
                if (const auto self = weak.lock()) self->onTabClicked(i);
            },
            font_size, size);
        tab->setAnchorPoint(0, 0);
        tab->setString(entry.label.value_or(""));
        tab->setTitleColor(entry.unselect_color.value_or(white()));
        // An unnamed entry gets its index as a number, so the second such tab is found by the
        // numeric name 2.
        tab->setName(entry.name.isNil() ? engine::Value(i) : entry.name);
        tab->createSelectIcon(entry.select_icon, entry.unselect_icon);
        if (!entry.txt_icon.empty()) tab->createTxtIcon(entry.txt_icon);
        btn_list.push_back(std::move(tab));
    }

    double width = 0;
    double height = 0;
    if (direction == TabSelectBarDirection::vertical) {
        for (int i = 1; i <= n; ++i) {
            const bool last = i == n;
            const double s = (ignoreFirstAndLastOffset && last) ? 0 : space_offset;
            height += tabHeight(i) + s;
            width = std::max(width, tabWidth(i));
        }
        // Positions are lower left corners with y growing upwards, so the column is filled from
        // the top down. Three tabs of height 50 with spacing 10 give a height of 180 and positions
        // 120, 60 and 0. With the end spacing ignored the height is 170 and the positions are the
        // same, the first tab now touching the top edge.
        double top = height;
        for (int i = 1; i <= n; ++i) {
            const double s = (ignoreFirstAndLastOffset && i == 1) ? 0 : space_offset;
            top -= tabHeight(i) + s;
            btn_list[i - 1]->setPosition(0, top);
        }
    } else {
        double x = 0;
        for (int i = 1; i <= n; ++i) {
            // The spacing after the last tab is counted as well, and ignoreFirstAndLastOffset
            // plays no part in a row. Two tabs of width 100 with spacing 10 stand at 0 and 110 in
            // a bar 220 wide.
            width += tabWidth(i) + space_offset;
            height = std::max(height, tabHeight(i));
            if (i > 1) x += stepBefore(i);
            btn_list[i - 1]->setPosition(x, 0);
        }
    }
    tab_bar->setContentSize(width, height);

    // Kept as the last step: the change callback may run inside it and delete or rebuild the bar,
    // so no member may be touched afterwards.
    setSelectByIndex(1);
}

// A refusal leaves the selection and the look untouched. A click on the tab already selected
// passes the check and restyles it, but is not reported.
void TabSelectBar::onTabClicked(int index) {
    if (changItemCheckFunc && !changItemCheckFunc(index)) return;
    setSelectByIndex(index);
}

void TabSelectBar::setSelectByIndex(int index) {
    const int n = static_cast<int>(btn_list.size());
    // The stored index may be beyond the tabs after a rebuild with a shorter list, hence the range
    // test. The old tab is handled before the new one, so that selecting the same index again ends
    // with the tab selected.
    if (per_select_index && inRange(*per_select_index)) {
        const TabSelectBtnPtr& old = btn_list[*per_select_index - 1];
        const TabEntry& entry = tab_array[*per_select_index - 1];
        old->setSelected(false);
        // The selected tab gets the highest order and the one just left comes next, which matters
        // where neighbours overlap. With three tabs these are 3 and 2.
        old->setLocalZOrder(n - 1);
        if (entry.unselect_outline) old->enableOutline(*entry.unselect_outline, 1);
        if (entry.unselect_color) old->setTitleColor(*entry.unselect_color);
        if (entry.label) old->setString(*entry.label);
    }
    if (inRange(index)) {
        const TabSelectBtnPtr& tab = btn_list[index - 1];
        const TabEntry& entry = tab_array[index - 1];
        tab->setSelected(true);
        tab->setLocalZOrder(n);
        // Styles missing from the entry are skipped, so the tab keeps the look it has at that
        // moment.
        if (entry.select_outline) tab->enableOutline(*entry.select_outline, 1);
        if (entry.select_color) tab->setTitleColor(*entry.select_color);
        if (entry.select_label) tab->setString(*entry.select_label);
    }
    // An empty optional differs from any number, so the first selection counts as a change, as
    // does one after per_select_index was cleared.
    const bool changed = per_select_index != index;
    per_select_index = index;
    // Reported last, with the index already taken: the callback may rebuild or delete the bar.
    if (changed && changeItemByIndex) {
        // The copy keeps the function alive while it runs, as the handler may replace
        // changeItemByIndex or clear it through DeleteMe().
        const ChangeFn fn = changeItemByIndex;
        fn(index);
    }
}

void TabSelectBar::setChangeItemByIndex(ChangeFn fn) {
    if (fn) changeItemByIndex = std::move(fn);
}

TabSelectBtnPtr TabSelectBar::getBtnByIndex(int index) const {
    return inRange(index) ? btn_list[index - 1] : nullptr;
}

TabSelectBtnPtr TabSelectBar::getBtnByName(const engine::Value& name) const {
    // With duplicate names the first tab in list order is returned.
    for (const TabSelectBtnPtr& tab : btn_list) {
        const engine::Value& own = tab->getName();
        if (own.isNumber() != name.isNumber()) continue;
        if (own == name) return tab;
    }
    return nullptr;
}

void TabSelectBar::setCircleByName(const engine::Value& name, bool flag) {
    if (const TabSelectBtnPtr tab = getBtnByName(name)) {
        tab->showCirclePoint(flag);
    } else {
        engine::logWarning("icon name==>%snot found!!!", nameText(name).c_str());
    }
}

void TabSelectBar::showActivityIconByName(const engine::Value& name, const std::string& image,
                                          bool flag) {
    if (const TabSelectBtnPtr tab = getBtnByName(name)) {
        // Passing an empty image name is how the tab is told to hide its icon.
        tab->showActivityIcon(flag ? image : std::string());
    } else {
        engine::logWarning("icon name==>%snot found!!!", nameText(name).c_str());
    }
}

void TabSelectBar::setCircleNumByName(const engine::Value& name, int64_t number) {
    // An unknown name is ignored here without a log message.
    if (const TabSelectBtnPtr tab = getBtnByName(name)) tab->showCircleLabel(number);
}

void TabSelectBar::setTitleSize(double size) {
    // Remembered so that tabs built by a later setTabArray() get the same size; until this is set
    // they use the tab's default of 22. The other title setters below reach just the present tabs
    // and are not repeated after a rebuild.
    font_size = size;
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setFontSize(size);
}

void TabSelectBar::setTitleColor(const engine::Color4B& color) {
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setTitleColor(color);
}

void TabSelectBar::enableOutline(const engine::Color4B& color, int width) {
    if (!per_select_index) return;
    for (int i = 1; i <= static_cast<int>(btn_list.size()); ++i) {
        // If the selected index lies beyond the tabs, none is skipped and the outline goes on all
        // of them.
        if (i != *per_select_index) btn_list[i - 1]->enableOutline(color, width);
    }
}

void TabSelectBar::setTextWidth(double width) {
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setTextWidth(width);
}

void TabSelectBar::setTitleOffset(double dx, double dy) {
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setTitleOffset(dx, dy);
}

void TabSelectBar::setTitleAnchorPoint(double x, double y) {
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setTitleAnchorPoint(x, y);
}

void TabSelectBar::setTxtIconOffset(double dx, double dy) {
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setTxtIconOffset(dx, dy);
}

void TabSelectBar::setSelectTabPos(double x, double y) {
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->setSelectTabPos(x, y);
}

void TabSelectBar::setTabButtonVisible(const std::vector<int>& indexes, bool flag) {
    for (int i = 1; i <= static_cast<int>(btn_list.size()); ++i) {
        const bool listed = std::find(indexes.begin(), indexes.end(), i) != indexes.end();
        // With three tabs, indexes {2} and flag false, tabs 1 and 3 are shown and 2 is hidden.
        // Numbers in the list that match no tab have no effect.
        btn_list[i - 1]->setVisible(flag || !listed);
    }
    layoutShown();
}

void TabSelectBar::setTabVisibleState(const std::vector<std::pair<int, bool>>& pairs) {
    for (int i = 1; i <= static_cast<int>(btn_list.size()); ++i) {
        bool visible = true;
        for (const auto& [index, shown] : pairs) {
            // There is no early exit, so the last pair for an index wins: (2, false) followed by
            // (2, true) leaves tab 2 shown.
            if (index == i) visible = shown;
        }
        btn_list[i - 1]->setVisible(visible);
    }
    // Must follow the loop, since the layout reads the visibility just set.
    layoutShown();
}

void TabSelectBar::layoutShown() {
    if (!isLive(tab_bar)) return;
    const int n = static_cast<int>(btn_list.size());
    if (direction == TabSelectBarDirection::vertical) {
        // Full spacing everywhere, so the shown tabs close up from the top.
        double top = tab_bar->getContentSize().height;
        for (int i = 1; i <= n; ++i) {
            if (!btn_list[i - 1]->isVisible()) continue;
            // Hidden tabs were skipped above and use up no space. With three tabs of height 50,
            // spacing 10 and a bar 180 high, hiding the second leaves the first at 120 and moves
            // the third to 60.
            top -= tabHeight(i) + space_offset;
            btn_list[i - 1]->setPosition(0, top);
        }
        return;
    }
    // A hidden first tab keeps its place: the next shown one starts a step after it.
    double lastX = 0;
    if (n > 0 && btn_list[0]->isVisible()) btn_list[0]->setPosition(0, 0);
    for (int i = 2; i <= n; ++i) {
        if (!btn_list[i - 1]->isVisible()) continue;
        // The step still comes from the preceding list entry, even if that tab is hidden. With
        // widths of 100 and spacing 10, hiding tab 2 moves tab 3 from 220 to 110.
        lastX += stepBefore(i);
        btn_list[i - 1]->setPosition(lastX, 0);
    }
}

void TabSelectBar::setVisible(bool visible) {
    if (isLive(tab_bar)) tab_bar->setVisible(visible);
}

void TabSelectBar::setLocalZOrder(int z) {
    if (isLive(tab_bar)) tab_bar->setLocalZOrder(z);
}

void TabSelectBar::setAnchorPoint(double x, double y) {
    if (isLive(tab_bar)) tab_bar->setAnchorPoint(x, y);
}

void TabSelectBar::setPosition(double x, double y) {
    if (isLive(tab_bar)) tab_bar->setPosition(x, y);
}

engine::Size TabSelectBar::getContentSize() const {
    return tab_bar ? tab_bar->getContentSize() : engine::Size{};
}

void TabSelectBar::addToParent(const engine::NodePtr& parent) {
    if (!isLive(tab_bar) || !isLive(parent)) return;
    moveToParent(tab_bar, parent);
}

void TabSelectBar::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    // The tabs are deleted one by one because outside code may still hold pointers to them; each
    // then has its listener and callback removed.
    for (const TabSelectBtnPtr& tab : btn_list)
        tab->DeleteMe();
    btn_list.clear();
    tab_array.clear();
    if (isLive(tab_bar)) tab_bar->removeAllChildren();
    // Later calls to the position, visibility and parent methods find no live root and do nothing,
    // and getContentSize() returns a default size. per_select_index keeps its last value.
    tab_bar = nullptr;
    changeItemByIndex = nullptr;
    changItemCheckFunc = nullptr;
}

}  // namespace common
