#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/build/ui/build_page.h"

namespace game {

class BuildCtrl;
class BuildMainUI;

// What the four skill pages share: title, level and description, the window's cost rows, the
// make button's checks and the make answer. The pages differ in what they show and make.
class BuildSkillPage : public BuildPage, public std::enable_shared_from_this<BuildSkillPage> {
  public:
    static constexpr double kWidth = 956;
    static constexpr double kHeight = 516;
    static constexpr double kRightX = 478;

    struct Look {
        int64_t skill;
        const char* title;
        const char* background;
        const char* description;
        const char* effect;
        double effectDelay;
    };

    engine::NodePtr getRoot() const override { return root; }
    int64_t skill() const override { return view_flag; }
    void setVisible(bool flag) override;
    void updateLev() override;
    void updateAssets() override;
    void checkLevelUp() override;
    void onTouchBuildBtn() override;
    void updateResult(int64_t skill, int64_t code, int64_t itemBid) override;
    void DeleteMe() override;

    int64_t level() const;
    bool isBusy() const { return busy; }

    std::weak_ptr<BuildMainUI> ref_view;
    BuildCtrl* ctrl = nullptr;
    int64_t view_flag = 0;
    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> background;
    base::SizedLabelPtr name_label, lev_label, lev_num_label, desc_label;
    std::optional<int64_t> effect_lev;
    int64_t effect_bid = 0;

  protected:
    BuildSkillPage(const Look& look, BuildMainUI& window);
    // Builds the common parts in parent; the page's own follow in buildPage.
    void build(const engine::NodePtr& parent);
    virtual void buildPage() {}
    virtual void refresh(int64_t level) = 0;
    virtual int64_t makeCost() const = 0;
    virtual void sendMake() = 0;
    virtual void onShown(bool) {}
    virtual void playEffect();
    // The row's vitality through the vitality buff, shown in the window's cost row.
    int64_t buffedHuoli(int64_t huoli) const;
    std::shared_ptr<BuildMainUI> window() const { return ref_view.lock(); }

    Look look;
    bool busy = false;  // the design's `building` (`cooking` on the cooking page)
};

}  // namespace game
