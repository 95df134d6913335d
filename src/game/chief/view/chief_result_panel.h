#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace game {

// The contest ranking by career or over all careers, page by page, with the own record. The
// six labels of a row are made once per list index and reused.
class ChiefResultPanel : public common::CommonBackground,
                         public std::enable_shared_from_this<ChiefResultPanel> {
  public:
    static constexpr int64_t one_page_num = 10;
    static constexpr double kListWidth = 739;
    static constexpr double kListHeight = 345;
    static constexpr double kRowStep = 35;

    struct Row {
        base::SizedLabelPtr rank, name, floor, score, dan, total;
        std::shared_ptr<engine::Node> medal, career;
    };

    static std::shared_ptr<ChiefResultPanel> New();
    ChiefResultPanel();
    ~ChiefResultPanel() override;

    void openTabByName(int64_t career);
    void changeTabBarIndex(int index);
    void onBottomBounce();
    void drawRows();

    std::map<int64_t, Row> item_list;
    int64_t start_num = 0;
    int64_t end_num = 0;
    int64_t next_num = 1;
    bool isScrolling = false;
    engine::ScrollViewPtr scroll;
    std::shared_ptr<engine::Node> empty_text, arrow_hint;
    base::SizedLabelPtr my_total, my_score, my_dan;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    Row& rowAt(int64_t index);
    services::GlobalEvent::Handle rank_event = 0;
    bool building = false;
};

}  // namespace game
