#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/widgets/widget.h"
#include "game/alchemy/alchemy_vo.h"

namespace engine {
class ImageView;
}

namespace game {

// The state a furnace cell shows.
namespace AlchemyState {
inline constexpr int help = 1;  // help asked, not filled
inline constexpr int full = 2;  // filled
inline constexpr int need = 3;  // needs goods, the bag holds enough
inline constexpr int less = 4;  // needs goods, the bag holds too few
}  // namespace AlchemyState

// One material slot of the furnace ring: the item icon, a grey strip over a slot that needs
// nothing more, the word of its state, the count held against the need, the selection frame,
// and a floating sign over a slot the bag can fill.
class AlchemyItem : public engine::Widget {
  public:
    static constexpr double kSize = 80;
    using Callback = std::function<void(AlchemyItem& cell, const AlchemyVoPtr& slot)>;

    static std::shared_ptr<AlchemyItem> create();
    const char* kind() const override { return "AlchemyItem"; }

    void setDataVo(const AlchemyVoPtr& slot, bool isSelf);
    const AlchemyVoPtr& getDataVo() const { return data_vo; }
    void setItemBid(int64_t bid);
    void addCallBack(Callback fn) { call_back = std::move(fn); }
    void floatTips(bool flag);
    void setSelected(bool flag);
    bool isSelected() const;
    bool isHelp() const { return item_state == AlchemyState::help; }
    int state() const { return item_state; }
    bool hasFloatTips() const { return float_tips != nullptr; }
    std::string countText() const;
    bool countShown() const;
    void showEffect(std::function<void()> onFinish);

  private:
    void init();

    AlchemyVoPtr data_vo;
    bool is_self = true;
    int item_state = 0;
    std::string item_icon_path;
    Callback call_back;
    std::shared_ptr<engine::ImageView> icon;
    std::shared_ptr<engine::ImageView> gray_strip;
    std::shared_ptr<engine::ImageView> word;
    std::shared_ptr<engine::ImageView> selected;
    std::shared_ptr<engine::ImageView> count_bg;
    base::SizedLabelPtr count_label;
    std::shared_ptr<engine::ImageView> float_tips;
};

}  // namespace game
