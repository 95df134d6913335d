#include "file_update/update_scene.h"

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/director.h"
#include "engine/drawing/sprite.h"

namespace file_update {

namespace {}  // namespace

std::shared_ptr<UpdateScene> UpdateScene::create() {
    auto scene = make<UpdateScene>();
    scene->build();
    return scene;
}

UpdateScene::UpdateScene() = default;

void UpdateScene::build() {
    setName("update_scene");
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    root_ = engine::Layout::create();
    root_->setName("update_root");
    root_->setContentSize(kWidth, kHeight);
    root_->setAnchorPoint(0.5, 0.5);
    root_->setPosition(visible.width / 2, visible.height / 2);
    addChild(root_);

    const double cx = kWidth / 2;
    const double cy = kHeight / 2;
    auto bg = common::createSprite(common::PathTool::getLoadingRes("bg_2_1"), cx, cy, root_);
    bg->setName("loading_bg");
    const std::string& logoImage = common::GlobalConstants::getInstance().LOGO_PNG;
    auto logo = common::createSprite(
        common::PathTool::getLoginRes(logoImage.empty() ? "logo" : logoImage), cx, cy + 100, root_);
    logo->setName("logo");

    versionView_ = VersionView::create();
    versionView_->setPosition(cx, 100);
    root_->addChild(versionView_);
}

void UpdateScene::showSplash(const std::string& image, double seconds) {
    auto flash = common::createSprite(common::PathTool::getLoginRes(image), kWidth / 2, kHeight / 2,
                                      root_, {}, {}, 999);
    flash->setName("flash");
    splash_ = flash;
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [weak = splash_](double) {
            if (auto node = weak.lock()) node->removeFromParent();
        },
        this, seconds);
}

bool UpdateScene::isSplashShown() const {
    const auto node = splash_.lock();
    return node && node->getParent() != nullptr;
}

}  // namespace file_update
