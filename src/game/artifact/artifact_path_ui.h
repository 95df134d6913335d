#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/artifact/artifact_icon.h"

namespace base {
class SizedLabel;
}

namespace common {
class RichLabel;
}

namespace game {

// The stars of the selected artifact's current layer on the upgrade view: circles set along the
// career's path and joined by lines, each coloured by the layer at which it was last lit; the
// next star carries a turning shine, a bobbing arrow and a callout with its layer and the value
// that lighting it adds. A touch on a circle shows that star's attributes at its layer and the
// next. Its places are page coordinates: the page adds it at its origin.
class ArtifactPathUI : public engine::Node {
  public:
    static std::shared_ptr<ArtifactPathUI> create(std::vector<std::string> attr_vals,
                                                  std::vector<std::string> attr_vals_all);
    ArtifactPathUI(std::vector<std::string> attr_vals, std::vector<std::string> attr_vals_all);
    const char* kind() const override { return "ArtifactPathUI"; }

    void showPath(int64_t career);
    void showData(int64_t id);
    void showTips(int64_t pos, engine::Widget* sender, engine::Widget::TouchEventType type);
    // The text showTips shows for a position of the artifact last given to showData.
    std::string tipsText(int64_t pos) const;

    ArtifactIcon* circleAt(int64_t pos) const;
    const std::vector<engine::NodePtr>& lineNodes() const { return lines; }
    engine::Node* callout() const { return tips_node.get(); }
    engine::Node* arrowNode() const { return arrow.get(); }
    engine::Node* shineNode() const { return shine.get(); }

  private:
    struct Callout {
        int64_t id = 0;
        int64_t layer = 0;
        int64_t pos = 0;
        std::string name;
    };
    void showLine(const engine::Vec2& from, const engine::Vec2& to);
    void showEffect(bool show, const ArtifactIcon* circle);
    void showAttrs(bool show, const ArtifactIcon* circle, const Callout& data);
    std::string shortName(int64_t pos) const;
    std::string fullName(int64_t pos) const;

    std::vector<std::string> attr_vals;
    std::vector<std::string> attr_vals_all;
    std::map<int64_t, ArtifactIconPtr> circles;
    std::vector<engine::NodePtr> lines;
    int64_t starId = 0;
    int64_t star = 0;
    int64_t starLv = 0;
    engine::NodePtr tips_node;
    std::shared_ptr<engine::Sprite> leader;
    std::shared_ptr<base::SizedLabel> layer_label;
    std::shared_ptr<common::RichLabel> value_label;
    std::shared_ptr<engine::Sprite> arrow;
    // Where the arrow's bob is based, while it runs.
    std::optional<engine::Vec2> arrowBase;
    std::shared_ptr<engine::Sprite> shine;
};

using ArtifactPathUIPtr = std::shared_ptr<ArtifactPathUI>;

}  // namespace game
