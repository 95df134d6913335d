#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/widget.h"
#include "game/endless/endless_model.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class ScrollView;
class Sprite;
}  // namespace engine
namespace common {
class CustomButton;
class PlayerHead;
class TabBarButton;
}  // namespace common

namespace game {

// One row of the friends' ranking: place (a medal for 1 to 3), head with level, name and
// wave. 406 x 87.
class EndlessPartnerRankUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 406;
    static constexpr double kHeight = 87;

    static std::shared_ptr<EndlessPartnerRankUnit> create();
    const char* kind() const override { return "EndlessPartnerRankUnit"; }

    void showRankNo(int64_t no);
    // The place in the list (not the row's rank); without a row only the number.
    void showRankData(int64_t place, const EndlessRankRow* row);
    void selectRank(bool on);
    void setTouchFunc(std::function<void(int64_t no)> fn) { touchFunc = std::move(fn); }
    int64_t getNo() const { return no; }
    bool isSelected() const;

  private:
    void build();

    int64_t no = 0;
    std::shared_ptr<engine::Sprite> medal;
    std::shared_ptr<base::SizedLabel> number;
    std::shared_ptr<common::PlayerHead> head;
    std::shared_ptr<base::SizedLabel> lblName;
    std::shared_ptr<base::SizedLabel> lblWave;
    std::shared_ptr<engine::Sprite> selected;
    std::function<void(int64_t)> touchFunc;
};

// The left half of the trial's main panel: the friends' ranking by today's best wave, shown a
// row every 0.1 seconds in batches, the way to the full ranking window and the help text.
class EndlessPartnerRank : public engine::Widget {
  public:
    static constexpr double kWidth = 440;
    static constexpr double kHeight = 580;
    static constexpr double kListWidth = 422;
    static constexpr double kListHeight = 444;
    static constexpr double kRowGap = 8;
    static constexpr double kRowDelay = 0.1;

    static std::shared_ptr<EndlessPartnerRank> create();
    const char* kind() const override { return "EndlessPartnerRank"; }

    // The friends' tab: the stored list, or the first slice asked.
    void onDataUpdate();
    void InitRank(const std::vector<EndlessRankRow>& list);
    void ShowRank();
    void adjust();
    void onTouchUnit(int64_t no);
    // The list was scrolled to its bottom.
    void onScrollToBottom();

    const std::vector<std::shared_ptr<EndlessPartnerRankUnit>>& shownRows() const { return shows; }
    const std::shared_ptr<engine::ScrollView>& list() const { return scroll; }
    bool isRunning() const { return running; }
    int64_t getEndIndex() const { return endIndex; }
    const std::string& getSelectName() const { return selectName; }

  private:
    void build();
    void showHelp(const engine::Vec2& at);

    std::shared_ptr<common::TabBarButton> tabBar;
    std::shared_ptr<common::CustomButton> rankBtn;
    std::shared_ptr<engine::ImageView> helpBtn;
    std::shared_ptr<engine::ScrollView> scroll;
    std::shared_ptr<engine::Sprite> empty;
    std::string selectName;
    std::vector<EndlessRankRow> dataList;
    int64_t dataLen = 0;
    int64_t useIndex = 1;
    int64_t endIndex = 6;
    int64_t batch = 6;
    bool running = false;
    bool inited = false;
    // Counts the lists given: a row pending from an earlier list is not added.
    uint64_t serial = 0;
    std::vector<std::shared_ptr<EndlessPartnerRankUnit>> shows;
    std::vector<std::shared_ptr<EndlessPartnerRankUnit>> hides;
};

}  // namespace game
