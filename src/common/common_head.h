#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

namespace common {

// The head of a monster, a partner or a player by career: background, picture, quality frame,
// level badge and a row of stars. Repeated data reloads nothing that did not change.
class CommonHead : public engine::Node {
  public:
    static std::shared_ptr<CommonHead> create();

    void setMonData(int64_t monsterId);
    void setHeroData(int64_t partnerId);
    // {quality, res_id, star_lev}
    void setHeadData(const engine::Value& record);
    void showStar(int64_t count);
    // A role record with career, sex, srv_id and rid.
    void setHeadByCareer(const engine::Value& role);
    void setHeadByFaceID(int64_t faceId);
    void setLev(const std::string& text);
    void addTouchFunc(std::function<void(engine::Node&)> fn,
                      engine::Widget::TouchEventType kind = engine::Widget::TouchEventType::ENDED);
    engine::Size getHeadSize() const;
    // Forgets what was shown, so the next data call reloads it.
    void dispose();

    // The picture shown when a head has none of its own.
    static std::string defaultImage();

    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<engine::Sprite> head_icon;
    std::shared_ptr<engine::Sprite> quality_bg;
    std::optional<int64_t> quality;
    std::optional<int64_t> res_id;
    std::optional<int64_t> star_num;
    std::vector<std::shared_ptr<engine::Sprite>> star_list;
    std::shared_ptr<engine::Sprite> levBg;
    std::shared_ptr<base::SizedLabel> txtLev;
    engine::Value mon_data;
    engine::Value hero_data;

  private:
    void build();
    void showPicture(const std::string& path, double scale);
};

}  // namespace common
