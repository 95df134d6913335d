/*
 * Lists the purchase records of a treasure order as paged text lines in a scroll view. Callers get
 * the page from New, because build is private, then hand it the order through updateTreasureVo and
 * the records through updateAwardList.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/treasure/action_treasure_buy_page.h"
#include "game/action/view/kit/paged_lines.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

class ActionCtrl;

// The purchases of one crowd treasure period, 12 lines a page, the next at a bounce at the
// bottom. Buyers' names are shown as text.
class ActionTreasureBuyRecord : public ActionTreasureBuyPage,
                                public std::enable_shared_from_this<ActionTreasureBuyRecord> {
  public:
    static constexpr int txt_one_page_num = 12;
    static constexpr double kListHeight = 288;

    static std::shared_ptr<ActionTreasureBuyRecord> New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent);
    ~ActionTreasureBuyRecord() override;
    // Stores the order and redraws nothing. A null order replaces the held one here, whereas the
    // buy page's override ignores null.
    void updateTreasureVo(const ActionTreasureVoPtr& vo) override { treasureVo = vo; }
    void updateAwardList(const engine::Value& answer);
    void createTxtOnePageItem();
    void DeleteMe() override;
    engine::NodePtr getRoot() const override { return root; }
    // One purchase's line.
    static std::string lineText(const engine::Value& purchase);

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr treasureVo;
    engine::Value record_server;
    // The page size comes from txt_one_page_num and the x from half the page's WIDTH, so changing
    // either constant carries through to the lines.
    kit::PagedLines txt_lines{{txt_one_page_num, WIDTH / 2, {0.5, 1}, 2000, 5, 5, "record_"}};
    engine::ScrollViewPtr scroll;

  private:
    void build(const engine::NodePtr& parent);

    engine::LayoutPtr root;
    std::shared_ptr<base::SizedLabel> empty_label, foot_label;
    services::GlobalEvent::Handle record_evt = 0;
};

}  // namespace game
