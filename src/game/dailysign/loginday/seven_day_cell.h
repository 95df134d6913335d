#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}
namespace engine {
class ImageView;
class Layout;
class Sprite;
}  // namespace engine

namespace game {

// One day of the seven-day login: the background by its claim state, the day, the first
// reward with its name, the claimed mark and the red dot of a reached unclaimed day.
class SevenDayCell : public std::enable_shared_from_this<SevenDayCell> {
  public:
    static constexpr double kWidth = 137;
    static constexpr double kHeight = 202;

    // The day's items for the own role's career (kept on the record as careerList).
    static engine::Value careerList(const engine::Value& record);
    static std::shared_ptr<SevenDayCell> New(const engine::NodePtr& parent, double x, double y,
                                             const engine::Value& record, int64_t day = 100000,
                                             int64_t type = 0);

    void addCallBack(std::function<void(SevenDayCell&)> fn);
    void setSelected(bool flag);
    bool getSelected() const;
    void update(int64_t type);
    const engine::Value& getData() const { return data; }
    int64_t getDay() const { return day; }
    bool isGot() const { return state == 1; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    bool redDotShown() const;
    bool nameShown() const;
    bool gotShown() const;
    bool effectShown() const;

    struct Token {
      private:
        Token() = default;
        friend class SevenDayCell;
    };
    explicit SevenDayCell(Token) {}

  private:
    void build(const engine::NodePtr& parent, double x, double y);

    engine::Value data;
    int64_t day = 100000;
    int64_t state = 0;
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<engine::ImageView> select;
    std::shared_ptr<base::SizedLabel> name;
    std::shared_ptr<engine::ImageView> got;
    std::shared_ptr<engine::ImageView> dot;
    std::shared_ptr<common::AwardItem> reward;
};

using SevenDayCellPtr = std::shared_ptr<SevenDayCell>;

}  // namespace game
