/*
 * Declares the lobby view that works for one DungeonCtrl, held by reference. The chosen entry and
 * difficulty are plain numbers kept beside the entry table, and the const accessors read that
 * state without changing it. Child widgets are held by shared pointers, while the team alert is
 * held weakly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
}

namespace common {
class CommonAlert;
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class DungeonCtrl;
class DungButton;

// The Gao village lobby: a column of level entries, three difficulties per entry, the chosen
// dungeon's description and rewards, the entries left today, entry and team matching.
class GLZMainUI : public base::BaseView, public std::enable_shared_from_this<GLZMainUI> {
  public:
    static constexpr double kWidth = 982;
    static constexpr double kHeight = 594;

    // Use this rather than the constructor: shared_from_this works only once a shared_ptr owns the
    // view.
    static std::shared_ptr<GLZMainUI> New(DungeonCtrl& ctrl);
    explicit GLZMainUI(DungeonCtrl& ctrl);
    ~GLZMainUI() override;

    void initTabs();
    void selectFbItem(int64_t index, bool force = false);
    void selectHard(int64_t hard);
    void showItems(const engine::Value& ids);
    void updateTimes();
    void autoWithTeam();
    void onEnterTapped();
    void openDung(std::optional<int64_t> target);
    static engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text);

    int64_t selectedIndex() const { return _select_index; }
    int64_t selectedHard() const { return _select_hard; }
    // Returns a reference to the member, so it is valid only while the view lives and shows later
    // changes to the table.
    const engine::Value& entries() const { return _dung_list; }
    std::shared_ptr<DungButton> tab(int64_t index) const;
    // Null when no alert was stored or when the alert has since been destroyed, so check it before
    // use.
    std::shared_ptr<common::CommonAlert> teamAlert() const { return team_alert.lock(); }
    // The dungeon of the selected entry and difficulty, when it has one.
    std::optional<int64_t> selectedDung() const;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void addTab(int64_t index);
    std::shared_ptr<common::CustomButton> createHardBtn(const engine::NodePtr& parent, double x,
                                                        double y, int64_t hard);

    // A reference cannot be reseated or empty, so the controller must outlive this view.
    DungeonCtrl& ctrl;
    engine::Value _dung_list;
    std::vector<std::shared_ptr<DungButton>> _tabs;
    int64_t _select_index = 0;
    engine::Value _dung_data;
    int64_t _select_hard = 0;
    std::optional<int64_t> _target_id;
    std::string _map_res = "bg_1";
    std::vector<std::shared_ptr<common::GoodsItem>> _items;
    engine::NodePtr select_icon;
    // Three slots, valid at indexes 0 to 2; each is null until a button is stored in it.
    std::shared_ptr<common::CustomButton> hard_btn[3];
    std::shared_ptr<common::RichLabel> intro_txt;
    std::shared_ptr<common::RichLabel> times_txt;
    std::shared_ptr<common::CustomButton> btn_team;
    std::shared_ptr<engine::ScrollView> tab_list;
    engine::NodePtr item_box;
    engine::NodePtr map_sprite;
    services::GlobalEvent::Handle enter_times_evt = 0;
    // Weak, so this view does not keep an alert alive after its other owners let it go.
    std::weak_ptr<common::CommonAlert> team_alert;
};

}  // namespace game
