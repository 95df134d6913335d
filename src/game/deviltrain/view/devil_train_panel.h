#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/common_background.h"
#include "engine/core/value.h"

namespace game {

class DevilTrainCtrl;
class DevilTrainPage;
class DeviltrainMsgView;

// The devil train's event window: a frame with three vertical tabs, "信息" (the stage page of
// the stage `type`), "资格" (the qualification ranks) and "排行" (leaves for the ranking
// window). A team leader's window announces its "信息" tab and its close to the members
// (21908), unless it was itself opened on the server's word.
class DevilTrainPanel : public common::CommonBackground,
                        public std::enable_shared_from_this<DevilTrainPanel> {
  public:
    static constexpr double kWidth = 1086;
    static constexpr double kHeight = 660;

    static std::shared_ptr<DevilTrainPanel> New(DevilTrainCtrl& ctrl);
    explicit DevilTrainPanel(DevilTrainCtrl& ctrl);
    ~DevilTrainPanel() override;

    void openTabByName(int64_t stage, const std::string& tabName = "",
                       std::optional<int64_t> guardBid = std::nullopt);
    void changeTabBarIndex(int position);
    engine::Value getCurSubTabIndex() const override;

    DeviltrainMsgView* msgPage() const { return msgView.get(); }
    DevilTrainPage* page(const std::string& name) const;
    DevilTrainPage* currentPage() const { return pre_panel.get(); }

    DevilTrainCtrl& ctrl;
    std::optional<int64_t> type;
    std::optional<int64_t> subName;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void closePages();

    std::map<std::string, std::shared_ptr<DevilTrainPage>> panel_lists;
    std::shared_ptr<DevilTrainPage> pre_panel;
    std::shared_ptr<DeviltrainMsgView> msgView;
    std::shared_ptr<engine::Layout> panelContainer;
};

}  // namespace game
