#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace common {

// The square skill icon of skill lists: background, icon, kind badge, an optional selection
// mark and an optional cooldown sweep counting the rounds left. Held down it shows the skill's
// tips box (addListener); tapped it can call the owner (addClickCallBack). The root holds the
// cell (keepAliveWith): an owner may drop its pointer; a cell made without a parent waits for it.
class CommonSkill : public std::enable_shared_from_this<CommonSkill> {
  public:
    static constexpr double kSize = 90;

    // The fourth value is unused (callers pass 0). With hideBadge the badge waits for setData.
    static std::shared_ptr<CommonSkill> New(
        const engine::NodePtr& parent = nullptr, const std::string& bgImage = "",
        double iconOffset = 0, double unused = 0, double scale = 1, bool hideBadge = false,
        engine::SourceLocation made = engine::SourceLocation::current());
    CommonSkill(const engine::NodePtr& parent, const std::string& bgImage, double iconOffset,
                double scale, bool hideBadge);
    ~CommonSkill();

    void setData(int64_t skillId, int64_t career);
    void setFreeCell();
    std::optional<int64_t> getSkillBid() const { return bid; }
    void setSkillIndex(int64_t n) { index = n; }
    int64_t getSkillIndex() const { return index; }

    // `where` names the placing call for the place check (engine/widgets/place_check.h).
    void setPosition(engine::Vec2 point,
                     engine::SourceLocation where = engine::SourceLocation::current());
    engine::Vec2 getPosition() const;
    void setAnchorPoint(engine::Vec2 point,
                        engine::SourceLocation where = engine::SourceLocation::current());
    void setVisible(bool visible);
    const std::shared_ptr<engine::Layout>& getRootWnd() const { return root_wnd; }
    // The size of the icon sprite, not of the cell.
    engine::Size getContentSize() const;

    // Touch begins: the skill's tips box beside the touch; touch ends or is cancelled: every
    // tips box closes.
    void addListener();
    // A tap on a cell holding a skill calls back with the cell.
    void addClickCallBack(std::function<void(CommonSkill&)> callback);
    void setSelected(bool selected);
    // The sweep at floor(remaining / total x 100) percent and the rounds left.
    void setCDTime(bool show, double remaining = 0, double total = 0);
    void DeleteMe();

    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<engine::Sprite> bg;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> badge;
    std::shared_ptr<engine::Sprite> select_mark;
    std::shared_ptr<engine::ProgressTimer> cd_sweep;
    std::shared_ptr<base::SizedLabel> cd_label;
    std::optional<int64_t> bid;
    std::optional<int64_t> career;
    int64_t index = 0;

  private:
    std::function<void(CommonSkill&)> click_;
    // The tips this cell opened on a press are up.
    bool tipsShown_ = false;
};

}  // namespace common
