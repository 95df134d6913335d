#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/dungeon/gang/gang_dung_const.h"
#include "game/dungeon/gang/gang_dung_window.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"

namespace common {
class CommonAlert;
class CustomButton;
class TabSelectBar;
}  // namespace common

namespace game {

class GangDungModel;
class GangDungSideUI;
class GangDungBannerUI;
class GangDungSmallMapUI;
class GangDungSkillBarUI;
class FbUINode;

// The guild defence: its messages 21100 to 21112 and 21202 into GangDungModel and the events of
// GangDungEvents, the join gate and dialog, and every screen of the feature (the openers in
// gang_dung_ctrl_screens.cpp). Leader-only requests (21101, 21109) go out for any member: the
// server checks the post and answers with its msg.
class GangDungCtrl : public base::Controller<GangDungCtrl> {
  public:
    GangDungModel& getModel() const;
    // The feature's modules by class, for the module loader.
    static std::map<std::string, std::string> getFiles();

    // ---- requests
    void send21100();
    void send21101(const std::vector<std::pair<int64_t, int64_t>>& hours);  // {weekday, hour}
    void send21102();
    void send21103();
    void send21104();
    void send21105();
    void send21107();
    void send21109(int64_t hard);
    void send21110();
    void send21111(int64_t id);
    void send21112(int64_t ord, int64_t num);
    void send21202(int64_t ord, int64_t num);

    // ---- handlers
    void on21100(const engine::Value& msg);
    void on21101(const engine::Value& msg);
    void on21102(const engine::Value& msg);
    void on21103(const engine::Value& msg);
    void on21104(const engine::Value& msg);
    void on21105(const engine::Value& msg);
    void on21106(const engine::Value& msg);
    void on21107(const engine::Value& msg);
    void on21108(const engine::Value& msg);
    void on21109(const engine::Value& msg);
    void on21110(const engine::Value& msg);
    void on21111(const engine::Value& msg);
    void on21112(const engine::Value& msg);
    void on21202(const engine::Value& msg);

    // ---- operations other features call
    void showJoinDialog(int64_t status);
    void joinDung();
    bool joinActivity();
    // The leave question (its confirm sends 21103).
    std::shared_ptr<common::CommonAlert> exitDung();
    // The activity hub holds a state of the guild defence (its last state was 1 or 2).
    bool isActiOpen() const;

    // ---- screens (gang_dung_ctrl_screens.cpp)
    void checkUIEnable();
    void openSideUI(bool show);
    void openBannerUI(bool show);
    void openSmalMapUI(bool show, bool toggle = false);
    void showSkillUI(bool show);
    void showReliveTime(bool show, int64_t seconds = 0);
    void showButtons(bool show);
    void showWeekTips(engine::Vec2 point);
    void showNavView(bool show);
    void openSelectPanel(bool show);
    void GangDungRankPanel(bool show, const engine::Value& tab = {});
    void openAwardPanel(bool show, const std::vector<GangDungConst::PanelTab>& group = {});
    void openScoreShopPanel(bool show, const std::vector<GangDungConst::PanelTab>& group = {});
    void openGangSettingView(const std::vector<GangDungConst::PanelTab>& group = {});
    void closeGangSettingView();
    // The side tab bar of a window; null when the parent is gone.
    std::shared_ptr<common::TabSelectBar> createTabBar(
        const engine::NodePtr& parent, double x, double y,
        const std::vector<GangDungConst::PanelTab>& group, int64_t ownCode,
        std::function<void()> onSwitched);
    // The tab groups as lists (an empty group: no side tab bar).
    static std::vector<GangDungConst::PanelTab> awardGroup();
    static std::vector<GangDungConst::PanelTab> setGroup();

    // ---- fields
    // The difficulty each 21109 asked for.
    PendingRequests<int64_t> useHard{21109};
    HeldScreen<common::CommonAlert> alert;
    HeldScreen<common::CustomButton> alert_btn;

    GangDungWindowPtr settingView, selectPanel, awardPanel, shopUi, rankPanel, weekUi;
    HeldScreen<GangDungSideUI> sideUi;
    HeldScreen<GangDungBannerUI> bannerUi;
    HeldScreen<GangDungSmallMapUI> mapUi;
    HeldScreen<GangDungSkillBarUI> skillUI;
    HeldScreen<engine::Node> reliveCt;
    HeldScreen<FbUINode> navN;
    std::vector<engine::NodePtr> buttons;
    HeldScreen<engine::Node> weekBtn;

  private:
    friend class base::Controller<GangDungCtrl>;
    GangDungCtrl() = default;
    ~GangDungCtrl() override;
    void config() override;
    void registerProtocals() override;
    void fillLinks();
    void dropScreens();
    // Patches the side record with {key, val} pairs; fires SideBarInfo with `fired`.
    void patchSide(const engine::Value& list, const engine::Value& fired);
    void judgeFrozen();
    // The lobby window of a kind, made on first use; null without a maker.
    GangDungWindowPtr& lobbyWindow(GangDungWindow::Kind kind);
    void addTabBar(const GangDungWindowPtr& window,
                   const std::vector<GangDungConst::PanelTab>& group, int64_t ownCode,
                   std::function<void()> onSwitched);
};

}  // namespace game
