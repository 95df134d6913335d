#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/paid_requests.h"
#include "game/role/role_attribute_watch.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class ScrollView;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// The lucky turntable: ten prizes round a pointer. One draw spins the pointer onto the server's
// cell and reports the stop (11721), which grants the prize; the multi-draw only adds records.
// Also the base of the lucky-cat wheel, which replaces the wheel, the right side and the draw.
class ActionRotatePanel : public common::CommonBackground,
                          public std::enable_shared_from_this<ActionRotatePanel> {
  public:
    static constexpr double kWidth = 1094, kHeight = 597;
    static constexpr const char* kTipsKey = "actionRotateTableTishi";

    explicit ActionRotatePanel(ActionCtrl* ctrl);
    ~ActionRotatePanel() override;

    void close() override;

    // The steps a derived wheel may replace.
    virtual void initData();
    virtual void createRotatePart();
    virtual void createGoodsItem();
    virtual void createRightPartUi();
    virtual void registerEvents();
    virtual void updateRotatePanelInfo();
    virtual void turnPointerByIndex(int64_t cell);
    // The pointer stopped (or the spin was cut short by a close).
    virtual void onSpinEnd();

    void updateRotateGoods();
    void updateReflashTime();
    void updateGoodsItem(const engine::Value& list);
    void updateAwardList(bool pushMode = false, int64_t count = 0);
    void updateMatrial();
    void setLessTime(int64_t endTime);
    void clickOneTimeBtn();
    void clickTenTimeBtn();
    void clickReflashBtn();
    void flyToBackPack(int64_t cell);
    // Sends the stop report once for the spin in progress; nothing when none is.
    virtual void reportSpinEnd();

    ActionCtrl* ctrl = nullptr;
    // Wheel parameters.
    int64_t socres = 10;
    double radius = 180;
    double rotate_time = 4;
    int64_t min_num = 4;
    int64_t max_num = 7;
    double pointerTarget = 0;  // the rotation the last spin aims at

    bool isRotateTableing = false;
    std::vector<std::shared_ptr<common::AwardItem>> awards_list;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    std::deque<std::shared_ptr<common::RichLabel>> txt_list;
    engine::Value record_server;
    int64_t linesMade = 0;  // record line nodes ever made by this build

    engine::NodePtr wheel;
    std::shared_ptr<engine::ImageView> rotatePoint;
    std::shared_ptr<engine::ImageView> selectBg;
    std::shared_ptr<common::CustomButton> reflashBtn;
    std::shared_ptr<common::RichLabel> reflashLabel;
    std::shared_ptr<base::SizedLabel> titleLabel;
    std::shared_ptr<common::RichLabel> timeLabel;
    std::shared_ptr<engine::ScrollView> recordList;
    std::shared_ptr<base::SizedLabel> emptyLabel;
    engine::NodePtr bestStrip;
    std::shared_ptr<base::SizedLabel> goodMatrial;
    std::shared_ptr<base::SizedLabel> goldMatrial;
    std::shared_ptr<common::CustomButton> oneBtn;
    std::shared_ptr<common::CustomButton> tenBtn;

  protected:
    // What a draw (one or ten) and the refresh cost now; nullopt while nothing can be bought.
    std::optional<PaidRequests::Quote> drawQuote(bool ten) const;
    std::optional<PaidRequests::Quote> refreshQuote() const;
    PaidRequests::Current quoting(bool refresh, bool ten) const;

    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

    void bind(const char* event, std::function<void(const services::EventArgs&)> fn);
    void unbindAll();
    // The clock icon just left of the countdown line that starts at `lineStart`.
    void addClock(engine::Vec2 lineStart);
    std::shared_ptr<base::SizedLabel> createAssetsMatrial(int64_t id, double x, double y,
                                                          double iconScale);
    // The record lines laid out from the bottom, newest on top, scrolled to the top.
    void layoutRecords(size_t shown);
    std::shared_ptr<common::RichLabel> takeLine();
    std::vector<services::GlobalEvent::Handle> handles_;
    RoleAttributeWatch goldWatch_;
    size_t recordCap_ = 20;
};

}  // namespace game
