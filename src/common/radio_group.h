#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/radio_button.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {

enum class RadioGroupDir { vertical = 1, horizontal = 2 };

// One entry of a radio description list; every field is optional.
struct RadioEntry {
    std::string background;
    std::string select_path;
    std::string label;
    std::optional<double> font_offset;
    std::optional<RadioButtonDir> dir;
    engine::Value name;  // nil: the index
    // The radio's slot in the layout instead of its own size.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<engine::Color4B> unselect_color;  // white when absent
    std::optional<engine::Color4B> select_color;
    std::optional<engine::Color4B> unselect_outline;
    std::optional<engine::Color4B> select_outline;
};

// A row or column of RadioButtons of which one is ticked, with a change callback (every real
// change) and a check function consulted on clicks only. Indexes from 1.
class RadioGroup : public engine::Layout {
  public:
    using ChangeFn = std::function<void(int index)>;
    using CheckFn = std::function<bool(int index)>;

    static constexpr double kDefaultSpace = 10;

    // A non-empty list is built at once, with the callback already set (so it hears 1).
    static std::shared_ptr<RadioGroup> create(const engine::NodePtr& parent,
                                              std::optional<RadioGroupDir> direction = {},
                                              std::optional<double> space_offset = {},
                                              std::vector<RadioEntry> radio_array = {},
                                              ChangeFn changeItemByIndex = {});

    RadioGroup();
    ~RadioGroup() override;
    const char* kind() const override { return "RadioGroup"; }

    // Rebuilds the radios and ticks radio 1 (not silently). The ticked index is kept for the
    // comparison, so a rebuild while 1 was ticked reports nothing.
    void setRadioArray(std::vector<RadioEntry> list);
    void setSelectByIndex(int index, bool silent = false);
    std::optional<int> getSelectIndex() const { return per_select_index; }
    // An empty function keeps the old one.
    void setChangeItemByIndex(ChangeFn fn);
    // Spelt as the screens call it.
    void setCheckItemChagneFun(CheckFn fn) { changItemCheckFunc = std::move(fn); }
    void setTitleSize(double size);
    void setTitleColor(const engine::Color4B& color);
    // nullptr when absent. Names compare by type too: 1 never matches "1".
    RadioButtonPtr getBtnByIndex(int index) const;
    RadioButtonPtr getBtnByName(const engine::Value& name) const;
    RadioButtonPtr getSelectedRadio() const;
    // Unticks without a callback and clears the ticked index.
    void unSelectedRadio();

    const std::vector<RadioButtonPtr>& getBtnList() const { return btn_list; }

    std::optional<int> per_select_index;

  private:
    void onRadioClicked(int index);
    bool inRange(int index) const {
        return index >= 1 && index <= static_cast<int>(btn_list.size());
    }

    RadioGroupDir direction = RadioGroupDir::horizontal;
    double space_offset = kDefaultSpace;
    std::vector<RadioEntry> tab_array;
    std::vector<RadioButtonPtr> btn_list;
    ChangeFn changeItemByIndex;
    CheckFn changItemCheckFunc;
    std::optional<double> font_size;
};

using RadioGroupPtr = std::shared_ptr<RadioGroup>;

}  // namespace common
