#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace common {

// The player head of rankings, team lists, chat and results: frame, head picture scaled to a
// fixed width, level badge, name plate, head-wear and a corner icon, each made on first use.
class PlayerHead : public engine::Widget {
  public:
    static constexpr const char* kDefaultFrame = "qualitycell1";

    // No frame for the empty text ""; the default frame otherwise when none is given.
    // `made` names the call for the place check (engine/widgets/place_check.h).
    static std::shared_ptr<PlayerHead> create(
        std::optional<engine::Size> size = {}, std::optional<std::string> frame = {},
        engine::SourceLocation made = engine::SourceLocation::current());

    void showBg(const std::string& image, std::optional<engine::Size> size = {});
    // A new picture, scaled to baseWidth x scale pixels wide.
    void setHeadRes(const std::string& path, double scale = 0.55, double baseWidth = 110);
    void setLev(const std::string& text);
    // Colour, font size, width and dy apply only on the first call.
    void setName(const std::string& text, std::optional<engine::Color4B> colour = {},
                 double fontSize = 18, std::optional<double> width = {}, double dy = 0);
    // id 0 or below removes the head-wear.
    void showHeadwear(int64_t id, double scale = 1, double dx = 0, double dy = 0, int z = 0);
    void showLeftIcon(bool show, const std::string& image = "");
    void setHeadData(const engine::Value& data) { head_data = data; }
    const engine::Value& getData() const { return head_data; }

    engine::Size vSize{74, 74};
    std::shared_ptr<engine::Sprite> icon;
    std::string res;
    std::shared_ptr<engine::Sprite> headbg;
    std::shared_ptr<engine::Sprite> levBg;
    std::shared_ptr<base::SizedLabel> txtLev;
    std::shared_ptr<engine::Scale9Sprite> nameBg;
    std::shared_ptr<base::SizedLabel> txtName;
    std::shared_ptr<engine::Sprite> wearHead;
    std::string wearRes;
    std::shared_ptr<engine::Sprite> leader_icon;
    engine::Value head_data;

  private:
    void build(std::optional<engine::Size> size, std::optional<std::string> frame);
};

}  // namespace common
