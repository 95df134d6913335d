/*
 * Builds a drop-down box: a root with a background, an arrow and the chosen text, and a list panel
 * that a tap on the box opens and closes. The list is built anew for each array, measured from its
 * labels, and ends by choosing row 1. A row tap and that first choice both go through
 * changeIndexHander, which updates the text and highlight, closes the list and then tells the
 * callback. Font, skin and box size are read while the list is built, so they have to be set
 * before the array is given. Rows are counted from 1 throughout.
 */
#include "common/custom_combox.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {

std::string bgRes(const std::string& name) {
    return PathTool::getBgRes(name);
}

// The two label kinds are asked through their own types, since the rich label reports its size by
// getSize; other nodes fall through to the last line.
engine::Size nodeSize(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const base::SizedLabel*>(&node))
        return label->getContentSize();
    if (const auto* rich = dynamic_cast<const RichLabel*>(&node)) return rich->getSize();
    return node.getContentSize();
}

}  // namespace

std::shared_ptr<CustomCombox> CustomCombox::New(const engine::NodePtr& parent,
                                                CustomComboxDirection direction,
                                                std::optional<engine::Size> size,
                                                const std::string& bg_1, const std::string& bg_2,
                                                const std::string& bg_3) {
    auto box = std::make_shared<CustomCombox>(Token{});
    box->parent_wnd = parent;
    box->direction = direction;
    box->bg_1 = bg_1;
    box->bg_2 = bg_2;
    box->bg_3 = bg_3;
    box->root_wnd = engine::Widget::create();
    box->root_wnd->setTouchEnabled(true);
    box->root_wnd->setAnchorPoint(0.5, 0.5);
    // Without a size, combox_size keeps its initial value, and buildBox decides whether the
    // image's own size is used.
    if (size) box->combox_size = *size;
    box->root_wnd->setContentSize(box->combox_size);
    const std::weak_ptr<CustomCombox> weak = box;
    // The root stores this listener, so it captures the box weakly.
    box->root_wnd->addClickEventListener([weak](engine::Widget*) {
        if (auto self = weak.lock()) self->onBoxTouched();
    });
    if (engine::isLive(parent)) parent->addChild(box->root_wnd);
    keepAliveWith(box->root_wnd, box);
    // Comes last, as it adds to the root and reads combox_size. With either name empty, no
    // background or arrow is made until setSkinType.
    if (!bg_1.empty() && !bg_2.empty()) box->buildBox(bg_1, bg_2);
    return box;
}

void CustomCombox::buildBox(const std::string& box, const std::string& arrow) {
    // The old pictures go first, so changing the skin doesn't stack a second pair under the text.
    if (combox_bg) combox_bg->removeFromParent();
    if (combox_right) combox_right->removeFromParent();
    combox_bg = createScale9Sprite(box);
    combox_bg->setScale9Enabled(true);
    // Draw order within the root: background 0, arrow 1, list panel 2, chosen text 3.
    root_wnd->addChild(combox_bg, 0);
    combox_right = createScale9Sprite(arrow);
    root_wnd->addChild(combox_right, 1);
    // With combox_size 0 wide, a 160x40 image makes the box 160x40. A width above 0 is kept and
    // the image stretched to it, so a second skin keeps the size the first one gave.
    setContentSize(combox_size.width > 0 ? std::optional(combox_size) : std::nullopt);
}

void CustomCombox::setSkinType(int n) {
    // Kept for buildList, which picks the list background by it: skin 2 gives combox_bg2 and
    // combox_btn2 here and common_combox_bg2 there. A list already built keeps its picture.
    type_index = n;
    buildBox(bgRes("combox_bg" + std::to_string(n)), bgRes("combox_btn" + std::to_string(n)));
}

// Without a size the background's own is taken, and without a background the old one stays. The
// list panel is not laid out again; it follows at the next array.
void CustomCombox::setContentSize(std::optional<engine::Size> size) {
    if (size)
        combox_size = *size;
    else if (combox_bg)
        combox_size = combox_bg->getContentSize();
    root_wnd->setContentSize(combox_size);
    if (combox_bg) {
        combox_bg->setPreferredSize(combox_size);
        combox_bg->setPosition({combox_size.width / 2, combox_size.height / 2});
    }
    if (combox_right) {
        // Half the arrow's width in from the right edge: in a box 200 wide, an arrow 30 wide goes
        // to x = 185.
        combox_right->setPosition(
            {combox_size.width - combox_right->getContentSize().width / 2, combox_size.height / 2});
    }
}

void CustomCombox::setFontLabel(double size, std::optional<int64_t> color,
                                std::optional<int64_t> outline) {
    // The three values are only stored; buildList applies them when it makes labels.
    font_size = size;
    font_color = color;
    font_outline = outline;
}

void CustomCombox::setComboxArray(const engine::Value& list, const std::string& image,
                                  std::optional<double> leastWidth) {
    buildList(list, image, leastWidth, false, false);
}

void CustomCombox::setComboxRichArray(const engine::Value& list, const std::string& image,
                                      std::optional<double> leastWidth, bool centred) {
    buildList(list, image, leastWidth, true, centred);
}

void CustomCombox::buildList(const engine::Value& list, const std::string& image,
                             std::optional<double> leastWidth, bool rich, bool centred) {
    combox_list = list;
    const std::string listImage =
        !image.empty()
            ? image
            : bgRes("common_combox_bg" + (type_index ? std::to_string(*type_index) : ""));
    // The least width, not a fixed one: a longer label widens the list beyond it.
    bg_width = leastWidth.value_or(combox_size.width);
    if (combox_layout) combox_layout->removeFromParent();
    combox_layout = nullptr;
    menu_list.clear();
    combox_select_bg = nullptr;
    // The old list is gone by now, so a value that is no table leaves the box without one, and a
    // tap then opens nothing.
    if (!list.isTable()) return;

    const int64_t colorIndex = font_color.value_or(1);
    const auto color = config::ConfigColor::color4(colorIndex);
    const auto outline = font_outline ? config::ConfigColor::color4(*font_outline)
                                      : std::optional<engine::Color4B>();
    const std::string font = GlobalConstants::getInstance().DEFAULT_FONT;
    // The rows and the chosen text come from the same maker, so they match in font and colour. It
    // captures locals by reference and must not outlive this call.
    auto makeLabel = [&](const std::string& text) -> engine::NodePtr {
        if (rich) {
            auto label = createRichLabel(font_size, colorIndex, {0, 0}, {0, 0}, 0, 0, 200);
            label->setString(text);
            return label;
        }
        auto label = createWithSystemFont(text, font, font_size);
        if (color) label->setTextColor(*color);
        if (outline) label->enableOutline(*outline, 2);
        return label;
    };

    // Labels are made and measured before the panel, whose size depends on them. With a least
    // width of 150 and labels 120 and 180 wide, the list becomes 180 wide.
    std::vector<engine::NodePtr> labels;
    double width = bg_width;
    for (int64_t i = 1; i <= list.size(); ++i) {
        labels.push_back(makeLabel(list[i]["label"].toText("")));
        width = std::max(width, nodeSize(*labels.back()).width);
    }
    listWidth = width;
    // The first label sets the height for all rows, so entries are expected to be equally high.
    rowHeight = labels.empty() ? 0 : nodeSize(*labels.front()).height + 10;
    const int count = static_cast<int>(labels.size());
    // The extra 10 leaves 5 above the first row and 5 below the last: three labels 20 high give
    // rows of 30 and a list of 100.
    listHeight = rowHeight * count + 10;

    combox_layout = engine::Widget::create();
    // With the anchor in the lower left corner, TOP puts the panel's bottom edge on the box's top
    // edge, and otherwise y = -listHeight brings its top edge to the box's bottom. The arrow is
    // flipped to match.
    combox_layout->setAnchorPoint(0, 0);
    combox_layout->setContentSize({listWidth, listHeight});
    if (direction == CustomComboxDirection::TOP) {
        combox_layout->setPosition({0, combox_size.height});
        if (combox_right) combox_right->setScaleY(-1);
    } else {
        combox_layout->setPosition({0, -listHeight});
        if (combox_right) combox_right->setScaleY(1);
    }
    root_wnd->addChild(combox_layout, 2);
    combox_bg_3 = createScale9Sprite(listImage, listWidth / 2, listHeight / 2);
    combox_bg_3->setScale9Enabled(true);
    combox_bg_3->setPreferredSize({listWidth, listHeight});
    combox_layout->addChild(combox_bg_3, 0);
    if (!select_bg.empty()) {
        // Placed on layer 1, between the list background and the rows, so that the row texts stay
        // readable over it.
        combox_select_bg = createScale9Sprite(select_bg, listWidth / 2, rowCentreY(1));
        combox_select_bg->setScale9Enabled(true);
        combox_select_bg->setPreferredSize({listWidth, rowHeight});
        combox_layout->addChild(combox_select_bg, 1);
    }
    const std::weak_ptr<CustomCombox> weak = weak_from_this();
    for (int i = 1; i <= count; ++i) {
        auto row = engine::Widget::create();
        row->setTouchEnabled(true);
        // Keeps a tap on a row from also reaching what lies under the open list.
        row->setSwallowTouches(true);
        row->setAnchorPoint(0.5, 0.5);
        row->setContentSize({listWidth, rowHeight});
        row->setPosition({listWidth / 2, rowCentreY(i)});
        const engine::NodePtr& label = labels[i - 1];
        label->setAnchorPoint({0.5, 0.5});
        label->setPosition({listWidth / 2, rowHeight / 2});
        row->addChild(label);
        // The row number is captured by value, as the loop variable is gone when the tap comes.
        row->addClickEventListener([weak, i](engine::Widget*) {
            if (auto self = weak.lock()) self->changeIndexHander(i);
        });
        combox_layout->addChild(row, 2);
        menu_list.push_back(row);
    }
    setComboxMenuVisible(false);

    // The chosen text outlives a rebuild and is replaced only when the list changes between plain
    // and rich, which need different label types.
    if (!select_label || richSelectLabel != rich) {
        if (select_label) select_label->removeFromParent();
        select_label = makeLabel("");
        richSelectLabel = rich;
        root_wnd->addChild(select_label, 3);
    }
    if (rich && !centred) {
        select_label->setAnchorPoint({0, 0.5});
        select_label->setPosition({10, combox_size.height / 2});
    } else {
        select_label->setAnchorPoint({0.5, 0.5});
        select_label->setPosition({listWidth / 2, combox_size.height / 2});
    }
    // Forgetting the old choice makes row 1 count as a change, so a callback that is already set
    // is called with 1 during the build, even if row 1 was chosen before.
    pre_select_index.reset();
    changeIndexHander(1);
}

double CustomCombox::rowCentreY(int index) const {
    // Heights count upwards from the panel's bottom, so row 1 is the highest. With a list of 100
    // and rows of 30, row 1 is at 100 - 15 - 0 - 5 = 80 and row 3 at 100 - 15 - 60 - 5 = 20.
    return listHeight - rowHeight / 2 - rowHeight * (index - 1) - 5;
}

void CustomCombox::changeIndexHander(int index) {
    const engine::Value entry = combox_list.isTable() ? combox_list[index] : engine::Value();
    if (entry.isTable() && select_label) {
        const std::string text = entry["label"].toText("");
        if (auto* rich = dynamic_cast<RichLabel*>(select_label.get()))
            rich->setString(text);
        else if (auto* label = dynamic_cast<base::SizedLabel*>(select_label.get()))
            label->setString(text);
    }
    // The highlight exists only if select_bg was named when the list was built.
    if (index >= 1 && index <= static_cast<int>(menu_list.size()) && combox_select_bg)
        combox_select_bg->setPositionY(rowCentreY(index));
    // An empty pre_select_index differs from every number. Tapping the row already chosen closes
    // the list without calling the callback.
    const bool changed = pre_select_index != index;
    pre_select_index = index;
    setComboxMenuVisible(false);
    if (changed && click_call_back) {
        // A copy is called, so the callback may replace click_call_back while it runs. It comes
        // last, so it finds the new choice stored and the list closed.
        const CallBack fn = click_call_back;
        fn(index);
    }
}

void CustomCombox::onBoxTouched() {
    if (!combox_layout) return;
    setComboxMenuVisible(!isComboxMenuVisible());
}

void CustomCombox::setComboxMenuVisible(bool visible) {
    if (!combox_layout) return;
    combox_layout->setVisible(visible);
    // Touch follows visibility, so a closed panel doesn't catch taps meant for what is behind it.
    combox_layout->setTouchEnabled(visible);
}

bool CustomCombox::isComboxMenuVisible() const {
    return combox_layout && combox_layout->isVisible();
}

void CustomCombox::setComboxBgSize(const engine::Size& size) {
    // Resizes the picture alone; the panel and rows keep their sizes, and the next array makes a
    // new picture at the measured size.
    if (combox_bg_3) combox_bg_3->setPreferredSize(size);
}

void CustomCombox::setTouchEnabled(bool enabled) {
    root_wnd->setTouchEnabled(enabled);
    // The helper's flag means disabled, hence the inversion. The rows keep their own touch
    // setting, so a list that is open can still be used.
    if (combox_right) setChildUnEnabled(!enabled, combox_right);
}

void CustomCombox::setVisible(bool visible) {
    root_wnd->setVisible(visible);
    // Showing the box turns its touch on even after setTouchEnabled(false), so a box meant to be
    // seen but not used needs that call again afterwards.
    root_wnd->setTouchEnabled(visible);
}

void CustomCombox::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}
void CustomCombox::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint(x, y);
}
void CustomCombox::setLocalZOrder(int z) {
    root_wnd->setLocalZOrder(z);
}

std::string CustomCombox::getSelectText() const {
    // A rich label, or none at all, fails the cast and gives an empty text.
    if (auto* label = dynamic_cast<base::SizedLabel*>(select_label.get()))
        return label->getString();
    return {};
}

engine::Node* CustomCombox::getRow(int index) const {
    // Row 1 is menu_list[0], and a number outside the list gives nullptr. The box keeps ownership,
    // so the pointer should not be held across a new array, which drops the rows.
    if (index < 1 || index > static_cast<int>(menu_list.size())) return nullptr;
    return menu_list[index - 1].get();
}

}  // namespace common
