/*
 * Builds radio buttons from a list of descriptions, places them in a row or column and keeps one
 * of them ticked. tab_array and btn_list run in parallel: entry i describes button i, and public
 * indexes are one higher. A tap goes through onRadioClicked, where the check function may refuse
 * it, and then, like a call from outside, through setSelectByIndex, which restyles the old and the
 * new radio, stores the index and reports a change. per_select_index survives a rebuild, so it is
 * range-checked before it picks a button.
 */
#include "common/radio_group.h"

#include <algorithm>

#include "config/config_color.h"
#include "engine/core/log.h"

namespace common {

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr int kOutlineWidth = 2;

}  // namespace

std::shared_ptr<RadioGroup> RadioGroup::create(const engine::NodePtr& parent,
                                               std::optional<RadioGroupDir> direction,
                                               std::optional<double> space_offset,
                                               std::vector<RadioEntry> radio_array,
                                               ChangeFn changeItemByIndex) {
    auto group = engine::Node::make<RadioGroup>();
    group->direction = direction.value_or(RadioGroupDir::horizontal);
    group->space_offset = space_offset.value_or(kDefaultSpace);
    group->changeItemByIndex = std::move(changeItemByIndex);
    group->setAnchorPoint(0, 0);
    if (engine::isLive(parent)) {
        parent->addChild(group);
    } else {
        engine::logError("RadioGroup: no live parent; the group is not shown");
    }
    if (!radio_array.empty()) group->setRadioArray(std::move(radio_array));
    return group;
}

RadioGroup::RadioGroup() = default;
RadioGroup::~RadioGroup() = default;

void RadioGroup::setRadioArray(std::vector<RadioEntry> list) {
    tab_array = std::move(list);
    btn_list.clear();
    removeAllChildren();
    if (tab_array.empty()) return;

    const engine::NodePtr self = shared_from_this();
    // The group owns the buttons and they own their listeners; a strong pointer captured there
    // would form a cycle and keep the group alive for good.
    const std::weak_ptr<RadioGroup> weak = std::static_pointer_cast<RadioGroup>(shared_from_this());
    for (size_t i = 0; i < tab_array.size(); ++i) {
        const RadioEntry& entry = tab_array[i];
        const int index = static_cast<int>(i) + 1;
        RadioButtonPtr radio =
            RadioButton::create(self, entry.background, entry.select_path, entry.label,
                                entry.font_offset, entry.dir, font_size);
        radio->addTouchEventListener([weak, index](engine::Widget*, TouchEventType type) {
            if (type != TouchEventType::ENDED) return;
            if (auto group = weak.lock()) group->onRadioClicked(index);
        });
        radio->setAnchorPoint(0, 0);
        radio->setTitleColor(
            entry.unselect_color.value_or(config::ConfigColor::color4(5).value_or(kWhite)));
        radio->setName(entry.name.isNil() ? std::to_string(index) : entry.name.toText());
        btn_list.push_back(std::move(radio));
    }

    // An entry's width or height replaces the button's own only for spacing; the button itself is
    // not resized.
    auto slotW = [this](size_t i) {
        return tab_array[i].width.value_or(btn_list[i]->getContentSize().width);
    };
    auto slotH = [this](size_t i) {
        return tab_array[i].height.value_or(btn_list[i]->getContentSize().height);
    };
    const size_t n = btn_list.size();
    // Positions count from the bottom, so the first radio stands highest. Heights 40 and 30 with
    // space 10 give a total of 50 + 40 = 90; the radios land at y = 40 and y = 0, each with its
    // gap above it.
    if (direction == RadioGroupDir::vertical) {
        double height = 0, width = 0;
        for (size_t i = 0; i < n; ++i) {
            height += slotH(i) + space_offset;
            width = std::max(width, slotW(i));
        }
        setContentSize(width, height);
        double top = height;
        for (size_t i = 0; i < n; ++i) {
            top -= slotH(i) + space_offset;
            btn_list[i]->setPosition(0, top);
        }
    } else {
        // Widths 100 and 80 with space 10 give x = 0 and x = 110 and a total of 200, which
        // includes a gap after the last radio.
        double width = 0, height = 0;
        for (size_t i = 0; i < n; ++i) {
            width += slotW(i) + space_offset;
            height = std::max(height, slotH(i));
        }
        setContentSize(width, height);
        double x = 0;
        for (size_t i = 0; i < n; ++i) {
            btn_list[i]->setPosition(x, 0);
            x += slotW(i) + space_offset;
        }
    }
    setSelectByIndex(1);
}

void RadioGroup::onRadioClicked(int index) {
    if (changItemCheckFunc && !changItemCheckFunc(index)) return;
    setSelectByIndex(index);
}

// Choosing the ticked radio again repaints it but reports nothing. An index outside the list
// unticks the old radio and ticks none, but is stored and reported like any other.
void RadioGroup::setSelectByIndex(int index, bool silent) {
    const int count = static_cast<int>(btn_list.size());
    // After a rebuild with fewer radios the stored index may lie past the end: with 3 stored and
    // two radios left, this step is skipped.
    if (per_select_index && inRange(*per_select_index)) {
        const RadioButtonPtr& old = btn_list[*per_select_index - 1];
        const RadioEntry& entry = tab_array[*per_select_index - 1];
        old->setSelected(false);
        // The ticked radio lies above its neighbours: of three, it gets order 3 and the one it
        // replaces gets 2.
        old->setLocalZOrder(count - 1);
        if (entry.unselect_outline) old->enableOutline(*entry.unselect_outline, kOutlineWidth);
        if (entry.unselect_color) old->setTitleColor(*entry.unselect_color);
    }
    if (inRange(index)) {
        const RadioButtonPtr& radio = btn_list[index - 1];
        const RadioEntry& entry = tab_array[index - 1];
        radio->setSelected(true);
        radio->setLocalZOrder(count);
        if (entry.select_outline) radio->enableOutline(*entry.select_outline, kOutlineWidth);
        if (entry.select_color) radio->setTitleColor(*entry.select_color);
    }
    // Compared before the index is overwritten; the index is stored before the callback runs, so
    // the callback reads the new one from getSelectIndex.
    const bool changed = !per_select_index || *per_select_index != index;
    per_select_index = index;
    if (!silent && changed && changeItemByIndex) {
        // A copy, since the callback may call setChangeItemByIndex and replace the function that
        // is still running.
        const ChangeFn callback = changeItemByIndex;
        callback(index);
    }
}

void RadioGroup::setChangeItemByIndex(ChangeFn fn) {
    if (fn) changeItemByIndex = std::move(fn);
}

void RadioGroup::setTitleSize(double size) {
    font_size = size;
    for (const RadioButtonPtr& radio : btn_list)
        radio->setFontSize(size);
}

void RadioGroup::setTitleColor(const engine::Color4B& color) {
    for (const RadioButtonPtr& radio : btn_list)
        radio->setTitleColor(color);
}

RadioButtonPtr RadioGroup::getBtnByIndex(int index) const {
    return inRange(index) ? btn_list[index - 1] : nullptr;
}

// A radio without a name answers to its index as a number, e.g. 2 for the second; if names repeat,
// the first radio wins.
RadioButtonPtr RadioGroup::getBtnByName(const engine::Value& name) const {
    for (size_t i = 0; i < btn_list.size(); ++i) {
        const engine::Value own = tab_array[i].name.isNil()
                                      ? engine::Value(static_cast<int64_t>(i + 1))
                                      : tab_array[i].name;
        if (own.isNumber() != name.isNumber()) continue;
        if (own == name) return btn_list[i];
    }
    return nullptr;
}

RadioButtonPtr RadioGroup::getSelectedRadio() const {
    return per_select_index ? getBtnByIndex(*per_select_index) : nullptr;
}

void RadioGroup::unSelectedRadio() {
    if (RadioButtonPtr radio = getSelectedRadio()) radio->setSelected(false);
    // With no index stored, ticking the same radio again counts as a change and is reported.
    per_select_index.reset();
}

}  // namespace common
