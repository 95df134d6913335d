#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "engine/widgets/widget.h"
#include "game/alchemy/alchemy_vo.h"

namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common
namespace engine {
class ScrollView;
}

namespace game {

class AlchemyCrtl;

// The furnace's right column: the record of what was put in, the selected slot with its reward
// and the put-in and help buttons, and the refining area with the elixir and the refine button.
class AlchemyRightView {
  public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 480;
    static constexpr double kRecordHeight = 150;

    // One line of the record: a filled slot, or the refining (ord 0).
    struct Entry {
        int64_t ord = 0;
        int64_t item_bid = 0;
        int64_t item_num = 0;
        int64_t xiu_exp = 0;
        bool is_jingdan = false;
    };

    AlchemyRightView(AlchemyCrtl& ctrl, const engine::NodePtr& container);
    ~AlchemyRightView();
    AlchemyRightView(const AlchemyRightView&) = delete;
    AlchemyRightView& operator=(const AlchemyRightView&) = delete;

    // The shared ornament title strip (common::ornamentTitle) showing the text.
    static std::pair<std::shared_ptr<engine::Widget>, std::shared_ptr<base::SizedLabel>>
    createTitleTxt(const std::string& text, double x, double y);

    void setDataVo(const AlchemyVoPtr& slot);
    void setDataState(bool isSelf);
    void checkAlchemyBtn();
    // A slot number (or 0 after refining) puts additions in front; nullopt appends them.
    void updateAwardList(std::optional<int64_t> ord = std::nullopt);
    bool checkIsHasOrd(int64_t ord) const;

    void pressPutIn();
    void pressHelp();
    void pressRefine();

    const std::vector<Entry>& records() const { return record_server; }
    const engine::NodePtr& root() const { return root_wnd; }
    const AlchemyVoPtr& selected() const { return good_info; }

  private:
    void drawRecords();
    void layExpLine();

    AlchemyCrtl& ctrl;
    engine::NodePtr root_wnd;
    AlchemyVoPtr good_info;
    bool is_self = true;
    std::vector<Entry> record_server;
    std::vector<std::shared_ptr<common::RichLabel>> txt_list;
    std::shared_ptr<engine::ScrollView> record_scroll;
    base::SizedLabelPtr empty_label;
    std::shared_ptr<common::GoodsItem> top_goods;
    std::shared_ptr<common::RichLabel> reward_label;
    base::SizedLabelPtr exp_label;
    base::SizedLabelPtr exp_name;
    std::shared_ptr<common::CustomButton> exp_tips;
    std::shared_ptr<common::CustomButton> put_btn;
    std::shared_ptr<common::CustomButton> help_btn;
    std::shared_ptr<common::GoodsItem> bottom_goods;
    std::shared_ptr<common::CustomButton> refine_btn;
    engine::NodePtr partical;
};

}  // namespace game
