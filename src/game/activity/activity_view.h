#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/activity/activity_item.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

class ActivityCtrl;

// The activity icon bar of the main screen: the fixed icons at the top left (the names of
// ActivityContants::STATIC) and the rows of the other icons at the top right, which the fold
// button slides away and back. Made once by the hub controller and kept for the run.
class ActivityView : public std::enable_shared_from_this<ActivityView> {
  public:
    static constexpr int rLineCount = 8;
    static constexpr int lLineCount = 3;
    static constexpr double kStep = 90;
    static constexpr double kRowStep = 100;

    // Its handlers reach it weakly, so it is made owned.
    static std::shared_ptr<ActivityView> New(ActivityCtrl* ctrl);
    explicit ActivityView(ActivityCtrl* ctrl);
    ~ActivityView();
    ActivityView(const ActivityView&) = delete;
    ActivityView& operator=(const ActivityView&) = delete;

    // Adds both roots to the ui layer.
    void open();
    void setVisible(bool show);
    void iconHandler(const engine::Value& record, bool show);
    // Folds or unfolds the right-hand rows; no duration is the fold button's 0.1 s base.
    void manageShowIcons(std::optional<double> duration = std::nullopt);
    bool getIsShowRUIcon() const { return isShowRUIcon; }
    bool getIsOpen() const { return isOpen; }
    ActivityItemPtr getItem(const std::string& name) const;
    std::optional<engine::Vec2> getItemPos(const std::string& name) const;
    static bool isOnStatic(const std::string& name);
    void adjustItemPos(int64_t slot, const ActivityItemPtr& icon);

    const std::vector<ActivityItemPtr>& items() const { return activities; }
    const std::vector<ActivityItemPtr>& getStaticList() const { return staticList; }
    const std::vector<ActivityItemPtr>& getNormalList() const { return normalList; }
    const engine::NodePtr& rightRoot() const { return rightRoot_; }
    const engine::NodePtr& staticRoot() const { return staticRoot_; }
    const std::shared_ptr<engine::Button>& foldButton() const { return foldBtn_; }

  private:
    void build();
    void layout();
    void foldDone(uint64_t serial);

    ActivityCtrl* ctrl;
    std::vector<ActivityItemPtr> activities;
    std::vector<ActivityItemPtr> staticList;
    std::vector<ActivityItemPtr> normalList;
    bool isOpen = true;
    bool isShowRUIcon = true;
    bool isCanHandle = true;
    uint64_t foldSerial_ = 0;
    engine::NodePtr rightRoot_;
    engine::NodePtr container_;
    engine::NodePtr staticRoot_;
    std::shared_ptr<engine::Button> foldBtn_;
    std::shared_ptr<engine::Sprite> arrow_;
};

}  // namespace game
