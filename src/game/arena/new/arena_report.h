#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/arena/new/arena_model.h"

namespace engine {
class Layout;
class PageView;
}  // namespace engine

namespace game {

// The ranked arena's "个人战报": the player's recent fights, eight to a page, on the layer
// "top". Made shown; close() hides it, open() shows it again and rebuilds. Rows are made a
// page at a time: a rebuild makes the first page's, a page turned to for the first time its
// own. Reports whose type is not 1 to 4 are left out.
//
// Life: the popup lives as long as its root (keepAliveWith); the arena page that made it lets
// it go with DeleteMe().
class ArenaReport : public std::enable_shared_from_this<ArenaReport> {
  public:
    static constexpr int kPerPage = 8;
    static constexpr double kPanelWidth = 651;
    static constexpr double kPanelHeight = 466;
    static constexpr double kPageWidth = 630;
    static constexpr double kPageHeight = 345;
    static constexpr double kRowWidth = 620;
    static constexpr double kRowHeight = 41;
    static constexpr double kRowStep = 43;
    static constexpr double kRowLeft = 8;
    static constexpr double kTextWidth = 596;
    static constexpr double kDotStep = 18;
    static constexpr double kTurnThreshold = 10;

    static std::shared_ptr<ArenaReport> New();

    void open();
    void close();
    bool isOpen() const { return isOpen_; }
    void update();
    // Makes the rows of the page holding position `start` (from 0) that do not exist yet.
    void render(int start);
    // Takes the popup off its layer and drops its binding.
    void DeleteMe();

    // "{0}天前", "{0}小时前", "半小时前" or "刚刚" for a fight that many seconds ago.
    static std::string ageText(int64_t seconds);
    // The row text of a report at the server time `now`; empty for a type outside 1 to 4.
    static std::string reportText(const ArenaReportVo& report, int64_t now);

    int getCurPage() const { return curPage; }
    size_t rowCount() const { return items.size(); }
    const std::map<int, engine::NodePtr>& getItems() const { return items; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    const std::shared_ptr<engine::Layout>& getPanel() const { return panel; }
    const std::shared_ptr<engine::PageView>& getPageView() const { return pageView; }
    const engine::NodePtr& getDots() const { return dots; }

  private:
    struct Key {};

  public:
    explicit ArenaReport(Key) {}

  private:
    void build();
    void bind();
    void onTurning();
    void drawDots(int current, int pages);

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::Layout> panel;
    std::shared_ptr<engine::PageView> pageView;
    engine::NodePtr dots;
    int curPage = 0;
    std::vector<ArenaReportVo> reports;
    std::map<int, engine::NodePtr> items;  // by position in the list, from 1
    bool isOpen_ = false;
};

}  // namespace game
