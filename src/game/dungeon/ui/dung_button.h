#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace game {

// The choice button of the team dungeon lobbies: one dungeon or one level bracket, with a
// selected look and a red dot.
class DungButton : public engine::Layout {
  public:
    static constexpr double kWidth = 182;
    static constexpr double kHeight = 84;

    static std::shared_ptr<DungButton> create(int64_t index, std::function<void()> on_click = {});
    DungButton(int64_t index, std::function<void()> on_click);
    const char* kind() const override { return "DungButton"; }

    void selected(bool flag);
    std::optional<bool> isSelected() const { return selected_; }
    // entry: {lev, data = dungeon bids by difficulty}.
    void setDungList(const engine::Value& entry);
    void setData(int64_t bid);
    void showFireIcon(bool flag);
    int64_t getIndex() const { return index_; }
    const engine::Value& getDung() const { return dung_data_; }
    int64_t getOpenLev() const;

  private:
    void init();
    engine::NodePtr addBackground(const char* image, const char* name, int z);

    int64_t index_;
    std::function<void()> on_click;
    std::optional<bool> selected_;
    engine::Value _dung_list;
    int64_t dung_bid = 0;
    engine::Value dung_data_;
    engine::NodePtr normal_bg;
    engine::NodePtr select_bg;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> lev_label;
    engine::NodePtr red_dot;
};

}  // namespace game
