#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace engine {
class Sprite;
}

namespace game {

class FateStoneCtrl;

// The strengthening window of one fate stone, worn or in the bag: the success rate of the next
// attempt with the failure bonus, the crystal cost, the attributes with what a success adds,
// one attempt or a run of up to ten. The server decides; the controller updates the shown
// record in place before the answer event reaches the window.
class FateStoneStrengthPanel : public common::CommonBackground,
                               public std::enable_shared_from_this<FateStoneStrengthPanel> {
  public:
    static constexpr int64_t kLuckyDayActivity = 5084;
    static constexpr double kRunStep = 1.2;
    static constexpr double kLineGap = 32;

    // One attribute line: its key (empty for the placeholder), value shown, order and state.
    struct AttrLine {
        std::string key;
        double value = 0;
        int64_t order = 0;
        int64_t state = 0;
        bool placeholder = false;
    };
    struct AttrLines {
        std::vector<AttrLine> major;
        std::vector<AttrLine> assist;
        std::optional<size_t> nextGrant;  // the assist position (from 1) the next level grants
    };
    // The lines of a stone: the base lists with what strengthening added, by order.
    static AttrLines buildAttrLines(const common::GoodsVo& vo);
    // Tenths as shown: 800 -> "80", 35 -> "3.5".
    static std::string shortNum(double value);

    explicit FateStoneStrengthPanel(FateStoneCtrl* ctrl);
    ~FateStoneStrengthPanel() override;

    void openPanel(const common::GoodsVoPtr& stone, std::optional<bool> isRole,
                   const engine::Value& roleVo, std::optional<int64_t> bagCode = {});
    void updateViewInfo();
    void updateStrengthFailRate();
    void updateStrengthCost();
    void updateAttrsInfo(const common::GoodsVo& vo);
    void setStarLev(int64_t n);
    void clearAllLabel();
    // One attempt; true when a request went out.
    bool clickOneBtnFunc();
    void clickTenBtnFunc(int n);
    void playStrengthEffect(int64_t level);
    // Whether the next attempt has a cost row (a stone without one cannot be strengthened).
    bool hasCostRow() const;
    bool canPress() const;

    FateStoneCtrl* ctrl = nullptr;
    common::GoodsVoPtr equipVo;
    bool isRole = true;
    engine::Value roleVo;
    std::optional<int64_t> bagCode;
    std::string gooddaylabel;

    std::shared_ptr<engine::Sprite> item_icon;
    std::shared_ptr<engine::Sprite> suit_icon;
    std::vector<std::shared_ptr<engine::Sprite>> equipList;
    base::SizedLabelPtr equipNameLabel;
    std::shared_ptr<common::RichLabel> succLabel;
    // The crystal box: its icon and "own/cost" (its add button hidden).
    std::shared_ptr<common::CommonAssetItem> costItem;
    base::SizedLabelPtr costLabel;
    std::shared_ptr<common::CustomButton> tipsBtn;
    std::shared_ptr<common::CustomButton> oneBtn;
    std::shared_ptr<common::CustomButton> tenBtn;
    engine::LayoutPtr rightPanel;
    std::map<int, base::SizedLabelPtr> cur_attrs;
    std::map<int, base::SizedLabelPtr> add_attrs;
    std::map<int, std::shared_ptr<engine::Sprite>> arrows_up;
    // The effects played, in order (the look is the effect layer's).
    std::vector<std::string> played_effects;
    bool running = false;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void overrideView();
    void registerEvents();
    void setButtonsEnabled(bool on);
    void runStep(int n, uint64_t serial);
    void onStrengthAnswer(const services::EventArgs& args);
    base::SizedLabelPtr lineLabel(std::map<int, base::SizedLabelPtr>& labels, int index);

    services::GlobalEvent::Handle updateStrengthEvt = 0;
    // The run whose steps may go on; each press of the run button starts a new one.
    uint64_t runSerial = 0;
};

}  // namespace game
