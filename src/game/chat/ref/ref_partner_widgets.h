#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"

namespace base {
class SizedLabel;
}

namespace game {

// What the partner link page shows of a partner's aptitudes: one bar per aptitude, its name,
// the value against its cap and the aptitude mark at the end of the bar.
class RefAptitudeUI {
  public:
    struct Bar {
        engine::NodePtr root;
        std::shared_ptr<engine::ImageView> exp_bg;
        std::shared_ptr<engine::ImageView> exp;
        std::shared_ptr<engine::ImageView> aptitude_icon;
        std::shared_ptr<base::SizedLabel> name;
        std::shared_ptr<base::SizedLabel> value;
    };
    static constexpr size_t kBars = 5;

    RefAptitudeUI();
    const engine::NodePtr& root() const { return root_; }
    // Each bar's size and the shift of its bar to the left.
    void setBarSize(double width, double height, double shift);
    // The partner's aptitude list ({code, val, val_max} entries), in order.
    void setDataVo(const engine::Value& partner);
    std::vector<Bar> bar_list;

  private:
    engine::NodePtr root_;
};

// What the partner link page shows of a partner's skills: the random-skill slots of the
// partner's kind, each with the skill it holds, in a row.
class RefPartnerSkillUi {
  public:
    RefPartnerSkillUi();
    const engine::NodePtr& root() const { return root_; }
    void setSkillScale(double scale) { scale_ = scale; }
    // slots: the number of random skills of the partner's kind; skills: {skill_bid} entries.
    void setDataVo(const engine::Value& partner, size_t slots, const engine::Value& skills);
    const std::vector<std::shared_ptr<engine::ImageView>>& icons() const { return icons_; }

  private:
    engine::NodePtr root_;
    double scale_ = 1;
    std::vector<std::shared_ptr<engine::ImageView>> icons_;
};

}  // namespace game
