#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/widgets/widget.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}
namespace common {
class CommonNumBar;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// A lucky stone the player may put into a strengthen attempt.
struct StoneCandidate {
    int64_t bid = 0;
    int64_t quantity = 0;
    bool operator==(const StoneCandidate&) const = default;
};

// One row of the lucky-stone picker: the stone, the rate it adds and a count bar.
class EquipForgeStoneItem : public engine::Widget {
  public:
    static constexpr double kWidth = 616;
    static constexpr double Height = 121;
    static constexpr const char* kTooManyToast = "一次至多放入4个幸运石头";

    // (candidate, count, rate per stone × count in per mille)
    using ChooseFn = std::function<void(const StoneCandidate&, int64_t, int64_t)>;
    using ChangeFn = std::function<void(EquipForgeStoneItem&)>;

    static std::shared_ptr<EquipForgeStoneItem> create();

    void setDataVo(const StoneCandidate& candidate);
    void resetNum();
    void addCallBack(ChooseFn fn) { call_back = std::move(fn); }
    void addSmallCallBakc(ChangeFn fn) { small_call_back = std::move(fn); }
    // What the "选择" button does.
    void choose();

    StoneCandidate goodsVo;
    int64_t success_rate = 1000;
    int64_t max_limit = 1;
    std::shared_ptr<common::CommonNumBar> num_bar;
    ForgeTopRows::StoneRowParts parts;
    std::shared_ptr<base::SizedLabel> rate_label;
    std::shared_ptr<common::CustomButton> select_btn;
    ChooseFn call_back;
    ChangeFn small_call_back;

  private:
    void build();
    void onCountChanged(int64_t count);
    void showRate(int64_t count);
};

}  // namespace game
