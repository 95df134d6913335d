#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/custom_scroll_view.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
}
namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// One place of the recharge or spending ranking: medal and title for places 1 to 3, the place
// number after them, the name with the sex icon, the ingots and the place's minimum. A reused
// row is filled again in full.
class RankActionRankItem : public common::CustomScrollItem {
  public:
    static constexpr double kWidth = 436;
    static constexpr double kHeight = 80;

    static std::shared_ptr<RankActionRankItem> New();
    const char* kind() const override { return "RankActionRankItem"; }

    void updateTargetInfo(const engine::Value& record);
    const engine::Value& getTargetInfo() const { return targetInfo; }
    void setSelected(bool flag) override;
    void addClickCallBack(ClickFn fn) { call_back = std::move(fn); }
    void autoClickCallBack();

    void updateItem(const engine::Value& entry, const engine::Value&) override {
        updateTargetInfo(entry);
    }
    engine::Value getItemInfo() const override { return targetInfo; }
    void setClickCallBack(ClickFn fn) override { addClickCallBack(std::move(fn)); }
    void virtualClick() override { autoClickCallBack(); }

    engine::Value targetInfo;
    int64_t limitVal = 0;
    std::optional<int64_t> titleType;
    ClickFn call_back;

  private:
    void build();
    bool built = false;
    std::shared_ptr<engine::Sprite> select_bg, medal_bg, medal, title_img, sex_icon;
    std::shared_ptr<base::SizedLabel> rank_num, name_label, limit_label;
    std::shared_ptr<common::RichLabel> val_label;
};

}  // namespace game
