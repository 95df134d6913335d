/*
 * Builds a dialog from a touchable screen layer and a centred panel of the given size; touching
 * the layer closes it. It must be owned by a shared_ptr before createRootWnd runs, and opening
 * calls initView before initEvent.
 */
#include "game/demontower/demon_tower_dialog.h"

#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/screen_root.h"

namespace game {

DemonTowerDialog::DemonTowerDialog(std::string name, double w, double h)
    : width(w), height(h), name_(std::move(name)) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

DemonTowerDialog::~DemonTowerDialog() = default;

void DemonTowerDialog::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto layer = common::ScreenRoot::create(128);
    layer->setName(name_);
    // Held weakly, so a late touch does nothing once the dialog is gone.
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    common::handleTouchEnded(layer, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->close();
    });
    root_wnd = layer;
    // Made per touch and dropped by its maker: the dialog lives as long as its tree.
    common::keepAliveWith(layer, shared_from_this());
    main_container = engine::Layout::create();
    main_container->setName("main_container");
    main_container->setContentSize({width, height});
    main_container->setAnchorPoint({0.5, 0.5});
    main_container->setPosition({g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0});
    // The panel takes touches itself, as the layer behind it closes the dialog when touched.
    main_container->setTouchEnabled(true);
    layer->addChild(main_container);
    open_actionUi = main_container;
}

void DemonTowerDialog::openCallback() {
    initView();
    initEvent();
}

void DemonTowerDialog::closeCallback() {
    closeCallBack();
}

}  // namespace game
