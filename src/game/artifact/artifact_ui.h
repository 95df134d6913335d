#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/artifact/artifact_model.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ArtifactPathUI;
class ArtifactPropItem;

// The artifact page of the role window's artifact tab: the own career's artifacts with their
// layers, the selected one's attributes, power, description and look, the total power, the
// medals and the marks; activation with its item (or the way to it), use, and the upgrade of the
// next star with its cost. It sends through ArtifactCtrl, reads ArtifactModel and redraws on the
// artifact, bag and coin events. The owner calls openCustomTag after building it and DeleteMe
// before removing it.
class ArtifactUI : public engine::Layout {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;

    static std::shared_ptr<ArtifactUI> create();
    ArtifactUI();
    ~ArtifactUI() override;
    const char* kind() const override { return "ArtifactUI"; }

    void openCustomTag(std::optional<int64_t> id, bool flag = false);
    void DeleteMe();
    // The role window reaches the page through these links.
    static void fillLinks();

    // The row of each artifact.
    struct Tag {
        engine::LayoutPtr btn;
        std::shared_ptr<engine::Sprite> bg;
        std::shared_ptr<base::SizedLabel> layer;
        int64_t index = 0;
    };

    // ---- what tests and the owner read
    const std::vector<engine::Value>& list() const { return sqList; }
    std::optional<int64_t> selectedId() const;
    bool upgradeViewShown() const;
    const std::vector<std::string>& starNames() const { return attr_vals; }
    const std::vector<std::string>& starFullNames() const { return attr_vals_all; }
    ArtifactPathUI* pathView() const { return path_ui.get(); }
    const Tag* tagOf(int64_t id) const;
    bool badgeEarned(int64_t medalId) const;
    int64_t needPrice() const { return need_price; }
    // "激活" or "注能".
    const std::string& activationLabel() const { return acti_label; }

    void onTouchTag(int64_t index);

  protected:
    void onRelease() override { registerEvent(false); }

  private:
    void initView();
    void initCtrl();
    void createTab(int64_t index, double x, double y, const engine::Value& row);
    void createAttr(const std::string& key, const std::string& name, double x, double y);
    void createBadges();
    void createActiView();
    void createZNView();
    void registerEvent(bool on);
    void updateTabData();
    void checkTag(int64_t id);
    void readStarNames();

    void showActiUI();
    void showZNUI();
    void showWeapon();
    void showCircle();
    void showCostUI();
    void analyseCostItem();
    void analyseCostCoin();
    void initSH();
    void showUseFlag();
    void showAttrVals();
    void showActiState();

    void onActiBtn();
    void onUpgradeBtn();
    // What the purchase question of an upgrade shows: the ingots and the goods (the artifact,
    // the star lit, the stone, the count bought); none when nothing is bought or no price is
    // known.
    std::optional<PaidRequests::Quote> upgradeQuote() const;
    void askUpgrade(const PaidRequests::Quote& shown);
    // Buying: the missing stones are paid in ingots at the price a tap released.
    void sendUpgrade(bool buying = false);
    void onPutOn();
    void onKeYin(engine::Widget* sender, engine::Widget::TouchEventType type);
    void onHelp(engine::Widget* sender, engine::Widget::TouchEventType type);

    const ArtifactRecord* ownRecord() const;
    bool alive() const;
    std::weak_ptr<ArtifactUI> weakSelf();

    int64_t career = 0;
    std::vector<engine::Value> sqList;
    std::set<int64_t> ownList;
    std::map<int64_t, Tag> tags;
    std::optional<int64_t> select_i;
    engine::Value select_cfg;
    std::optional<int64_t> first_id;
    std::vector<std::string> attr_vals;
    std::vector<std::string> attr_vals_all;
    std::map<std::string, std::shared_ptr<common::RichLabel>> attrs;
    std::map<int64_t, std::shared_ptr<common::CustomButton>> badges;
    std::map<int64_t, int64_t> badgesVal;
    int64_t costItemBid = 0;
    int64_t costItemNum = 0;
    int64_t costCoin = 0;
    int64_t need_price = 0;
    std::string weapon_res;

    std::shared_ptr<base::SizedLabel> total_power;
    std::shared_ptr<base::SizedLabel> cur_power;
    std::shared_ptr<common::CustomButton> help_btn;
    engine::ScrollViewPtr tab_list;
    engine::ScrollViewPtr attr_list;
    std::shared_ptr<engine::Sprite> select_highlight;
    std::shared_ptr<engine::Sprite> use_flag;
    engine::LayoutPtr keyin;
    std::shared_ptr<base::SizedLabel> keyin_num;
    std::shared_ptr<common::CustomButton> put_on;

    engine::LayoutPtr acti_view;
    std::shared_ptr<engine::Sprite> title_name;
    std::shared_ptr<common::CustomButton> acti_btn;
    std::string acti_label;
    std::shared_ptr<common::RichLabel> desc;
    std::shared_ptr<engine::SkeletonAnimation> weapon;

    engine::LayoutPtr zn_view;
    std::shared_ptr<base::SizedLabel> floor_num;
    std::shared_ptr<engine::Sprite> weapon_big;
    std::shared_ptr<ArtifactPathUI> path_ui;
    std::shared_ptr<common::CustomButton> zn_btn;
    std::shared_ptr<base::SizedLabel> state_msg;
    engine::LayoutPtr cost_area;
    std::shared_ptr<ArtifactPropItem> cost_item;
    std::shared_ptr<ArtifactPropItem> cost_coin;
    std::shared_ptr<base::SizedLabel> rate;
    std::shared_ptr<base::SizedLabel> lucky_note;

    std::vector<services::GlobalEvent::Handle> events;
    int64_t coin_evt = 0;
};

using ArtifactUIPtr = std::shared_ptr<ArtifactUI>;

}  // namespace game
