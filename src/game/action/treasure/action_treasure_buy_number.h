/*
 * Declares the page that lists the numbers of one period: updateTreasureVo names the period,
 * updateAwardList takes its answer and createTxtOnePageItem adds the labels a page at a time.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/treasure/action_treasure_buy_page.h"
#include "game/action/view/kit/page_kit.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

class ActionCtrl;

// The player's treasure numbers in one period, 50 a page, the next page at a bounce at the
// bottom; "......" ends a list the server says goes on.
class ActionTreasureBuyNumber : public ActionTreasureBuyPage,
                                public std::enable_shared_from_this<ActionTreasureBuyNumber> {
  public:
    static constexpr int txt_one_page_num = 50;
    static constexpr double kListHeight = 278;

    static std::shared_ptr<ActionTreasureBuyNumber> New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent);
    ~ActionTreasureBuyNumber() override;
    // Only stores the period; numbers already listed stay until an answer for the new one reaches
    // updateAwardList.
    void updateTreasureVo(const ActionTreasureVoPtr& vo) override { treasureVo = vo; }
    void updateAwardList(const engine::Value& answer);
    void createTxtOnePageItem();
    void DeleteMe() override;
    engine::NodePtr getRoot() const override { return root; }

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr treasureVo;
    engine::Value number_data;
    // Display strings counted from 0, possibly with "......" last, so the size can be one more
    // than the count of numbers.
    std::vector<std::string> record_server;
    // Labels by position from 1, so txt_list[i] shows record_server[i - 1]; hidden ones are kept
    // for reuse.
    std::map<int, std::shared_ptr<base::SizedLabel>> txt_list;
    kit::Pager txt_pages{txt_one_page_num, 0, std::nullopt};
    engine::ScrollViewPtr scroll;

  private:
    void build(const engine::NodePtr& parent);

    engine::LayoutPtr root;
    std::shared_ptr<common::RichLabel> summary;
    std::shared_ptr<base::SizedLabel> empty_label;
    services::GlobalEvent::Handle number_evt = 0;
};

}  // namespace game
