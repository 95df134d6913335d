#pragma once

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/widgets/layout.h"
#include "file_update/version_view.h"

namespace file_update {

// The update stage's scene: a design-size root at the screen centre holding the loading
// background, the logo and the update panel (version_view).
class UpdateScene : public engine::Scene {
  public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 720;

    static std::shared_ptr<UpdateScene> create();
    UpdateScene();
    const char* kind() const override { return "UpdateScene"; }

    const VersionViewPtr& version_view() const { return versionView_; }
    const engine::LayoutPtr& root() const { return root_; }

    // The splash image above everything, removed after `seconds`.
    void showSplash(const std::string& image, double seconds);
    bool isSplashShown() const;

  private:
    void build();

    engine::LayoutPtr root_;
    VersionViewPtr versionView_;
    engine::NodeWeak splash_;
};

using UpdateScenePtr = std::shared_ptr<UpdateScene>;

}  // namespace file_update
