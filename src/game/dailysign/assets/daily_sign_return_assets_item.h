#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/award_item.h"
#include "common/custom_button.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class CommonAlert;
class RichLabel;
}  // namespace common

namespace game {

// A row of the resource recovery page: the activity, how often it can be bought back, its
// rewards, its price and the recover button.
class DailySignReturnAssetsItem : public std::enable_shared_from_this<DailySignReturnAssetsItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 101;
    static std::shared_ptr<DailySignReturnAssetsItem> New();

    void updateDataVo(const engine::Value& entry, int64_t kind);
    const engine::Value& getDataVo() const { return dataVo; }
    int64_t kind() const { return type; }
    void flyToBackPack();
    void DeleteMe();

    const engine::LayoutPtr& root() const { return root_; }
    const common::CustomButtonPtr& button() const { return btn; }
    bool countShown() const;
    double titleY() const;
    std::string priceText() const;
    size_t shownRewards() const;
    // The ingot question last opened, while it is up.
    std::shared_ptr<common::CommonAlert> payAlert() const { return alert_.lock(); }

    struct Token {
      private:
        Token() = default;
        friend class DailySignReturnAssetsItem;
    };
    explicit DailySignReturnAssetsItem(Token) {}

  private:
    void build();
    void onTouch();

    engine::LayoutPtr root_;
    engine::Value dataVo;
    int64_t type = 0;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::RichLabel> count;
    std::shared_ptr<common::RichLabel> price;
    engine::LayoutPtr strip;
    std::map<int64_t, common::AwardItemPtr> items_list;
    common::CustomButtonPtr btn;
    std::weak_ptr<common::CommonAlert> alert_;
};

using DailySignReturnAssetsItemPtr = std::shared_ptr<DailySignReturnAssetsItem>;

}  // namespace game
