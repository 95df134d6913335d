#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace game {

class StageCtrl;
class StageModel;
class StageSubShow;
class StageSubTabUI;
struct StageFeature;

// The window of a staged feature, a tab of the role window: the interactive show panel on the
// left and the tab bar with its pages on the right, made on first use. It binds the feature's
// events and relays them: new data reaches the show panel and the pages, the devour target the
// devour page, the opened devour page the show panel's slots. The role window calls
// openSubTab, createLeadV, stopAutoUpStateAction and DeleteMe.
class StageView : public engine::Layout {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;
    static constexpr double kTabX = 522;

    static std::shared_ptr<StageView> create(StageCtrl& ctrl);
    explicit StageView(StageCtrl& ctrl);
    ~StageView() override;
    const char* kind() const override { return "StageView"; }

    // None: the advance page once a stage is owned, else the info page.
    void openSubTab(std::optional<std::string> name = std::nullopt);
    // A new panel for a player who has not opened the feature, added to no parent.
    engine::LayoutPtr createLeadV();
    // Binds (true) or unbinds (false) the window's events; binding asks for the record where
    // the feature's window does.
    void registerEvents(bool on);
    void stopAutoUpStateAction();
    void DeleteMe();

    const std::shared_ptr<StageSubShow>& showV() const { return showV_; }
    const std::shared_ptr<StageSubTabUI>& tabV() const { return tabV_; }
    const std::optional<std::string>& subName() const { return subName_; }

  protected:
    void build();
    virtual std::shared_ptr<StageSubShow> createShowView();
    virtual std::shared_ptr<StageSubTabUI> createTabUI();

    StageCtrl& ctrl_;

  private:
    void onHaloUpdate();

    StageModel& model_;
    const StageFeature& feature_;
    std::shared_ptr<StageSubShow> showV_;
    engine::NodePtr viewN;
    std::shared_ptr<StageSubTabUI> tabV_;
    std::optional<std::string> subName_;
    services::GlobalEvent::Handle update_evt = 0;
    services::GlobalEvent::Handle select_evt = 0;
    services::GlobalEvent::Handle auto_select_evt = 0;
    // The bag's changes, which the advance page's material count follows.
    std::array<services::GlobalEvent::Handle, 3> bag_evts{};
};

}  // namespace game
