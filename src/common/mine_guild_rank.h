#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/base_view.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
}

namespace game {

// A popup frame: a dimmed full-screen layer with a centred panel of WIDTH x HEIGHT, its title
// image, the content node root_panel and the close button close_btn. Each open after a close
// builds the content again (overrideView, then registerEvents).
//
// Set-up is two-phase, so that what the design's initialisers do (set the size and the title,
// then call the overridable initData) reaches the most derived class: construct with create<T>,
// which runs init() once the whole object exists. A derived class extends init() (calling its
// base's first) and overrides any hook; the frame is not built until the first open.
class MineGuildRank : public base::BaseView, public std::enable_shared_from_this<MineGuildRank> {
  public:
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->init();
        return view;
    }
    ~MineGuildRank() override;

    // ---- the hooks a derived window overrides
    virtual void init() {}
    virtual void initData() {}
    virtual void overrideView() {}
    virtual void registerEvents() {}
    virtual void closeCallBack() {}
    // openCallback (each open) is BaseView's.

    const engine::LayoutPtr& getRootPanel() const { return root_panel; }

    double WIDTH = 600;
    double HEIGHT = 400;
    std::string title_assets;
    engine::LayoutPtr root_panel;
    std::shared_ptr<common::CustomButton> close_btn;

  protected:
    MineGuildRank();
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;
};

}  // namespace game
