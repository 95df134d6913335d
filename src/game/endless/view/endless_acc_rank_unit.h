#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/endless/endless_model.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
}
namespace common {
class PlayerHead;
}

namespace game {

// A row of a settlement ranking, 407 x 94: number (medals for 1 to 3), head with level, name,
// a second label (the wave, or the escort dungeon's score), selection strips and, on the own
// row, the places gained. The escort dungeon's settlement fills it with its own rows, and may
// replace the hooks.
class EndlessAccRankUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 407;
    static constexpr double kHeight = 94;

    static std::shared_ptr<EndlessAccRankUnit> create();
    const char* kind() const override { return "EndlessAccRankUnit"; }

    void setTouchFunc(std::function<void(int64_t no)> fn) { touchFunc = std::move(fn); }
    virtual void showRankData(const EndlessRankRow& row, bool isMe, int64_t rankUp);
    // An escort row: ord, name, score, carrer, sex, srv_id, rid, lev.
    virtual void showEscortData(const engine::Value& row, bool isMe);
    virtual void showRankNo(int64_t no);
    virtual void selectRank(bool on);
    virtual void showRankUp(bool show, int64_t count);
    int64_t getNo() const { return no; }
    bool isSelected() const;

  protected:
    virtual void build();
    // Green for the own row, light blue for the others.
    virtual engine::Color4B labelColour(bool isMe) const;
    virtual void showHead(int64_t career, int64_t sex, const std::string& srvId, int64_t rid,
                          int64_t lev);

    int64_t no = 0;
    std::shared_ptr<engine::Sprite> medal;
    std::shared_ptr<base::SizedLabel> number;
    std::shared_ptr<common::PlayerHead> head;
    std::shared_ptr<base::SizedLabel> lblName;
    std::shared_ptr<base::SizedLabel> lblNums;
    std::shared_ptr<engine::Sprite> selectTop;
    std::shared_ptr<engine::Sprite> selectBottom;
    std::shared_ptr<engine::Sprite> upArrow;
    std::shared_ptr<base::SizedLabel> upNum;
    std::function<void(int64_t)> touchFunc;
};

}  // namespace game
