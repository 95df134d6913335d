#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace common {

class RichLabel;

// The tips box of one skill: icon, name, level, kind, cooldown and description, sized to the
// description. On the top layer, or over its opener (the touched cell) where that lies higher,
// until the tips manager's next hideTips.
class CommonSkillTips : public TipsBox {
  public:
    static constexpr double kWidth = 320;

    static std::shared_ptr<CommonSkillTips> New();
    CommonSkillTips();
    ~CommonSkillTips() override;

    // A skill record of the skill table and the caller's career skill table (rows by skill
    // group: `type`, `quality`). Nothing without a skill record.
    void updateVo(const engine::Value& skill, const engine::Value& careerSkills);
    void open(const engine::Node* opener = nullptr);
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y);
    engine::Size getContentSize() const override;

    double max_height = 0;
    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Sprite> skill_bg;
    std::shared_ptr<engine::Sprite> skill_icon;
    std::shared_ptr<engine::Sprite> badge;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<base::SizedLabel> type_label;
    std::shared_ptr<RichLabel> cd_label;
    std::shared_ptr<engine::Scale9Sprite> line;
    std::shared_ptr<RichLabel> desc_label;
};

// One coloured run of rich text: the text in the Color3 colour of the index.
std::string richtext(const std::string& text, int64_t colorIndex);

}  // namespace common
