#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/source_location.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}

namespace game {

// The 74 x 74 head cell of a boss: the quality frame and a 62 x 62 clipped head. Touchable;
// callers may add children (a finished mark).
class BossHead : public engine::Layout {
  public:
    static constexpr double kSize = 74;
    static constexpr double kClip = 62;

    // `made` names the call for the place check (engine/widgets/place_check.h).
    static std::shared_ptr<BossHead> create(
        int64_t quality = 1, engine::SourceLocation made = engine::SourceLocation::current());
    const char* kind() const override { return "BossHead"; }

    // {face_res} (and career 100 for the guild cave's head).
    void setVo(const engine::Value& vo);
    // The head image last asked for.
    const std::string& headPath() const { return head_path; }

  private:
    void init(int64_t quality);

    engine::LayoutPtr clip;
    std::shared_ptr<engine::ImageView> head;
    std::string head_path;
    // The image is loaded only when the record asks for another one.
    bool loaded = false;
    bool last_cave = false;
    std::string last_asked;
};

}  // namespace game
