#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class ParticleSystem;
class ScrollView;
}  // namespace engine

namespace game {

class ActionCtrl;
using SecretEffects = std::map<int64_t, HolidayDetail::ItemEffect>;

// One letter of an order group: sealed, taken (floating), given up or done; a tap takes it,
// opens its letter popup or explains why not.
class ActionSecretLetter : public std::enable_shared_from_this<ActionSecretLetter> {
  public:
    static constexpr double WIDTH = 108;
    static constexpr double HEIGHT = 116;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionSecretLetter> New(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ActionSecretLetter(ActionCtrl* ctrl, const engine::NodePtr& parent);
    // Takes its root off the screen: a dropped row leaves nothing to see or tap.
    ~ActionSecretLetter();
    void updateLetterInfo(const engine::Value& entry, int64_t groupStatus, int64_t missionType);
    void addCallBack(std::function<void(int64_t missionBid)> fn) { callback = std::move(fn); }
    void playEffect();
    void onTap();
    const engine::LayoutPtr& getRoot() const { return root; }

    engine::Value data;
    int64_t status = 0;
    int64_t mission_type = 0;

  private:
    ActionCtrl* ctrl = nullptr;
    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> image;
    std::shared_ptr<engine::ImageView> stateIcon;
    std::function<void(int64_t)> callback;

  private:
    void bindTouch();
};

// One order group: its title, its letters, the goal and progress, and the reward box that
// claims (16627) once the group is done.
class ActionSecretItem : public std::enable_shared_from_this<ActionSecretItem> {
  public:
    static constexpr double WIDTH = 1049;
    static constexpr double HEIGHT = 142;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionSecretItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ActionSecretItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionSecretItem();
    void updateSecretInfo(const engine::Value& group, const SecretEffects& effects);
    const engine::Value& getSecretData() const { return group_; }
    void flyToBackPack();
    void clearGoodsContainerEffect();
    const engine::LayoutPtr& getRoot() const { return root; }
    bool claimable() const;

    std::vector<std::shared_ptr<ActionSecretLetter>> letters;
    std::vector<std::shared_ptr<common::AwardItem>> cells;
    // The cells, centred in the box while they fit it, dragged along it when more.
    kit::CellBand band;
    std::shared_ptr<common::RichLabel> goalLabel;
    std::shared_ptr<common::RichLabel> progressLabel;
    engine::LayoutPtr box;

  private:
    ActionCtrl* ctrl = nullptr;
    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> title;
    engine::Value group_;
    std::optional<int64_t> takenBid;
    std::vector<engine::NodePtr> glow;

  private:
    void bindTouch();
};

// The content of the secret-order window: one row per order group, top to bottom.
class ActionSecretView {
  public:
    static constexpr double WIDTH = 1049;
    static constexpr double HEIGHT = 575;
    ActionSecretView(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionSecretView();
    void updateSecretData(const engine::Value& state);
    void getMissionReward(int64_t missionType);
    void DeleteMe();

    std::vector<std::shared_ptr<ActionSecretItem>> rows;
    std::shared_ptr<engine::ScrollView> scroll;

  private:
    ActionCtrl* ctrl = nullptr;
    std::optional<SecretEffects> effects;
    std::shared_ptr<common::CustomButton> help;
};

}  // namespace game
