/*
 * Declares the award preview and the score shop, two windows that are created through New and
 * driven by the callbacks of their base classes. The preview owns its whole layout and a list that
 * showAwards refills from its selection. The shop inherits its frame and adds a page kept as an
 * opaque Value. Both offer the same three calls, afterOpen, tabBarParent and tabBarPosition, so
 * that a caller can treat them alike.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/base_view.h"
#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class ScrollVerticalView;
}

namespace game {

class GangDungCtrl;

// The guild defence's award preview: the reward rows of difficulty 1, group Base.
class GangDungAwardPreviewPanel : public base::BaseView,
                                  public std::enable_shared_from_this<GangDungAwardPreviewPanel> {
  public:
    // Values for the group argument of getHardAwardData; selectGroup starts with Base.
    struct Tag {
        static constexpr int64_t Base = 1;
        static constexpr int64_t Pass = 2;
        static constexpr int64_t Rank = 3;
    };
    // The size of the centred panel. Positions of the title, separators, list and close button are
    // computed from it.
    static constexpr double kWidth = 560;
    static constexpr double kHeight = 488;

    static std::shared_ptr<GangDungAwardPreviewPanel> New(GangDungCtrl& ctrl);
    explicit GangDungAwardPreviewPanel(GangDungCtrl& ctrl);
    ~GangDungAwardPreviewPanel() override;

    void showAwards();
    void closeView();

    // For the window seam.
    void afterOpen(const engine::Value&) {}
    // Null until createRootWnd has run and again after closeView.
    engine::NodePtr tabBarParent() const { return root_panel; }
    engine::Vec2 tabBarPosition() const { return {kWidth - 4, kHeight - 40}; }
    // Null outside the time between createRootWnd and closeView, so check it before use.
    const std::shared_ptr<common::ScrollVerticalView>& list() const { return scroll; }

  protected:
    void createRootWnd() override;
    void closeCallback() override { closeView(); }

  private:
    GangDungCtrl& ctrl;
    engine::NodePtr root_panel;
    std::shared_ptr<common::ScrollVerticalView> scroll;
    // Difficulty and group that showAwards asks the model for; createRootWnd sets them again on
    // each build.
    int64_t selectHard = 1;
    int64_t selectGroup = Tag::Base;
};

// The score shop: the frame around the guild-defence shop's exchange page.
class GangDungScoreShopPanel : public common::CommonBackground,
                               public std::enable_shared_from_this<GangDungScoreShopPanel> {
  public:
    // The shop type of the guild defence in the shop feature.
    static constexpr const char* kShopType = "GUILD_DUNG_SHOP";

    static std::shared_ptr<GangDungScoreShopPanel> New(GangDungCtrl& ctrl);
    explicit GangDungScoreShopPanel(GangDungCtrl& ctrl);
    ~GangDungScoreShopPanel() override;

    void afterOpen(const engine::Value&) {}
    engine::NodePtr tabBarParent() const { return getRootPanel(); }
    // Measured from the live root panel, unlike the preview's fixed size, so it depends on the
    // panel being there.
    engine::Vec2 tabBarPosition() const;
    const engine::Value& shopPage() const { return shopV; }

  protected:
    void loadCallBack() override;
    void openCallBack() override {}
    void closeCallBack() override;

  private:
    GangDungCtrl& ctrl;
    // Handle of the exchange page; nil before loading and after closing, which closeCallBack
    // relies on.
    engine::Value shopV;
};

}  // namespace game
