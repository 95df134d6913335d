#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "game/achieve/achieve_vo.h"

namespace engine {
class ImageView;
class Layout;
class LoadingBar;
class Sprite;
class Widget;
}  // namespace engine

namespace common {
class CustomButton;
}

namespace game {

// One achievement row: stage stars, name, description, progress, rate, points, date and a
// share button. In toast mode a touch on it reports the record and its stars pop.
class AchieveItem : public std::enable_shared_from_this<AchieveItem> {
  public:
    static constexpr double WIDTH = 790;
    static constexpr double HEIGHT = 122;

    static std::shared_ptr<AchieveItem> New(const engine::NodePtr& parent = nullptr,
                                            std::optional<double> x = {},
                                            std::optional<double> y = {}, bool toastMode = false);

    void setData(const AchieveVoPtr& record);
    void updatePercent(int64_t rate);
    void updateBarNum(int64_t value);
    void showPercentTips();
    void playSatrAction();
    void addCallBack(std::function<void(const AchieveVoPtr&)> fn) { call_back = std::move(fn); }
    AchieveVoPtr getAchieveVo() const { return achieve_vo; }
    std::optional<int64_t> getAchieveBid() const;

    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    void setVisible(bool visible);
    bool isVisible() const;
    const engine::NodePtr& getRoot() const { return root; }
    // Sets the row's body background (the toast's own).
    void setBackground(const std::string& path);

    // Reached by the touch handlers.
    void onRateTap();
    void onPointsTouch(const engine::Vec2& at);
    void onShare();

    struct Token {};
    AchieveItem(Token, bool toastMode);

  private:
    void build();
    void setStar(int index, bool lit);

    bool is_float = false;
    bool is_get_rate = false;
    AchieveVoPtr achieve_vo;
    std::function<void(const AchieveVoPtr&)> call_back;

    engine::NodePtr root;
    std::shared_ptr<engine::Layout> bg;
    std::shared_ptr<engine::Sprite> star_bg;
    std::shared_ptr<engine::Sprite> stars[3];
    base::SizedLabelPtr title, desc, bar_num, percent, lev, date;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<engine::Layout> percent_target;
    std::shared_ptr<engine::ImageView> emblem;
    std::shared_ptr<common::CustomButton> share_btn;
};

}  // namespace game
