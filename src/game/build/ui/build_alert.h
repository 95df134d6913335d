#pragma once

#include <memory>
#include <string>

#include "base/base_view.h"
#include "base/label_sizing.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"

namespace engine {
class Sprite;
}

namespace game {

// A small notice whose button leads to the daily vitality list; it grows for a long text.
class BuildAlert : public base::BaseView, public std::enable_shared_from_this<BuildAlert> {
  public:
    static constexpr double WIDTH = 466;
    static constexpr double HEIGHT = 302;
    static constexpr double offset_height = 95;

    static std::shared_ptr<BuildAlert> show(const std::string& text);
    BuildAlert();
    void setText(const std::string& text);
    void close() override;

    engine::LayoutPtr panel;
    std::shared_ptr<engine::Scale9Sprite> background, inner_bg;
    std::shared_ptr<engine::Sprite> zhuangshi, title;
    base::SizedLabelPtr alert_txt;

  protected:
    void createRootWnd() override;
};

}  // namespace game
