#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Button;
class Layout;
class PageView;
class Sprite;
}  // namespace engine

namespace common {

// Entries shown as pages swiped sideways, with optional arrows and page dots. Pages are made
// lazily by the caller's create callback, at most one beyond the furthest page shown. Pages are
// counted from 1.
class CustomPageView : public engine::Node {
  public:
    using CreateFn = std::function<void(const engine::Value& list, int page,
                                        const std::shared_ptr<engine::Layout>& layout)>;
    using TurnFn = std::function<void(int page)>;
    static constexpr double kDotWidth = 12;

    static std::shared_ptr<CustomPageView> create(const engine::Size& view_size,
                                                  bool is_arrow = false, bool is_light = false,
                                                  double light_gap = 20, double light_y = 20);
    CustomPageView() = default;
    const char* kind() const override { return "CustomPageView"; }

    void addCreatePageCallBack(CreateFn fn) { create_call_back = std::move(fn); }
    void addTurnCallBack(TurnFn fn) { turn_call_back = std::move(fn); }
    void setViewData(const engine::Value& list);
    void showPage(int page);
    void adjustArrowGap(double gap);
    void adjustArrowPos(double prevDx, double nextDx, double dy);
    void adjustLightPos(std::optional<double> gap = {}, std::optional<double> height = {},
                        double offsetX = 0);
    void removeAllLayouts();
    void dispose();

    // Entries per page; callers set it after creating the view (below 1 counts as 1).
    int per_page = 1;
    int getCurPage() const { return cur_page; }
    int getTotPage() const { return tot_page; }
    engine::PageView* getPageView() const { return page_view.get(); }
    engine::Button* getLeftBtn() const { return left_btn.get(); }
    engine::Button* getRightBtn() const { return right_btn.get(); }
    const std::vector<std::shared_ptr<engine::Sprite>>& getLights() const { return lights; }

  private:
    void build(const engine::Size& size, bool arrow, bool light, double gap, double y);
    void createPage(int page);
    void onTurning();
    void showLight();
    void setArrowState(const std::shared_ptr<engine::Button>& button, bool usable);
    void onArrow(int delta);
    int perPage() const;

    engine::Size view_size;
    bool is_arrow = false;
    bool is_light = false;
    double light_gap = 20;
    double light_y = 20;
    double light_x = 0;
    int cur_page = 1;
    int tot_page = 2;
    int turns = 0;  // the player's turns (arrows, swipes) so far
    engine::Value data_list;
    std::shared_ptr<engine::PageView> page_view;
    std::shared_ptr<engine::Button> left_btn;
    std::shared_ptr<engine::Button> right_btn;
    std::vector<std::shared_ptr<engine::Sprite>> lights;
    std::vector<bool> lightOn;
    CreateFn create_call_back;
    TurnFn turn_call_back;
};

using CustomPageViewPtr = std::shared_ptr<CustomPageView>;

}  // namespace common
