#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "services/global_event.h"

namespace common {
class ScrollVerticalView;
}

namespace game {

// The content under both tabs of the guide window: the power header and the rise or resource
// list. Each list asks its data the first time it shows in an opening.
class AdvanceResourceUI : public std::enable_shared_from_this<AdvanceResourceUI> {
  public:
    static std::shared_ptr<AdvanceResourceUI> New(const engine::NodePtr& parent);
    void setViewFlag(int64_t tag);
    void onDataUpdate();
    void placeJi();
    void DeleteMe();

    int64_t curFlag = 0;
    std::map<int64_t, std::shared_ptr<common::ScrollVerticalView>> views;
    int64_t rangeRes = 1;
    engine::LayoutPtr root;
    std::shared_ptr<engine::Node> grade_image, ji_image;
    std::shared_ptr<engine::TextAtlas> recommend_label, power_label;

  private:
    void build(const engine::NodePtr& parent);
    std::shared_ptr<common::ScrollVerticalView> makeList(int64_t tag);
    void onRiseInfo();
    // The rise list from the rise data, once this opening's answer came.
    void fillRiseList();
    services::GlobalEvent::Handle rise_evt = 0;
    bool rise_answered = false;
    bool rise_stale = false;
};

// The guide window: the "我要提升" and "我要资源" tabs over the power header.
class AdvanceMainPanel : public common::CommonBackground,
                         public std::enable_shared_from_this<AdvanceMainPanel> {
  public:
    struct Tag {
        static constexpr int64_t Rise = 1;
        static constexpr int64_t Assets = 2;
    };

    static std::shared_ptr<AdvanceMainPanel> New();
    AdvanceMainPanel();
    ~AdvanceMainPanel() override;

    void openTagByName(const engine::Value& tabName);
    void changeTabBarIndex(int index);
    std::shared_ptr<AdvanceResourceUI> resourceUi;

  protected:
    void loadCallBack() override;
    void viewAutoSize() override;
    void closeCallBack() override;
};

}  // namespace game
