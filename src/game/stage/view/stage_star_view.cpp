/*
 * Shows one look's star with the cost of the next one, and sends the star-up request. The cell has
 * to be set before the window opens, because openCallback draws from it at once and draws nothing
 * without it. Presses go to the panel, whose hooks come back here to close, to send or to count
 * pieces in the bag. While the window is open two global events redraw it from the model, so no
 * star value is stored in the view.
 */
#include "game/stage/view/stage_star_view.h"

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/star_up_panel.h"
#include "config/seat_tables.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/stage/stage_ctrl.h"
#include "game/stage/view/stage_look_cell.h"

namespace game {

namespace {

using engine::Value;

// Geometry of the panel (620 x 640, origin bottom left).
common::StarUpGeometry starGeometry() {
    using common::PathTool;
    // Positions are plain numbers that do not follow a change of the size: the close button's
    // point is 25 in from the right and top edges, 620 - 595 and 640 - 615.
    return {.width = StageStarView::kWidth,
            .height = StageStarView::kHeight,
            .background = PathTool::getBgRes("bg_13"),
            .title = PathTool::getTxtRes("chair_star"),
            .titleAt = {24, 610},
            .titleAnchor = {0, 0.5},
            .closeImage = PathTool::getBtnRes("close"),
            .closeAt = {595, 615},
            .namePlate = PathTool::getCommonRes("name_bg"),
            .nameY = 570,
            .iconFrame = PathTool::getCommonRes("vip_icon"),
            .iconAt = {100, 480},
            .effectZ = 2,
            .starAt = {180, 515},
            .powerAt = {200, 465},
            .gainArrowX = 420,
            .headingY = 410,
            .columnTop = 375,
            .curX = 60,
            .nextX = 360,
            .middleX = 230,
            .costHeadingY = 190,
            .maxLevelY = 110,
            .costY = 30,
            .costH = 130,
            .itemAt = {40, 30},
            .barX = 140,
            .barY = 50,
            .barW = 200,
            .barH = 20,
            .buttonAt = {500, 60}};
}

}  // namespace

StageStarView::StageStarView(StageCtrl& ctrl)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

StageStarView::~StageStarView() {
    // Covers a view destroyed without closeCallback; after a normal close both handles are zero
    // and nothing is unbound twice.
    closeView();
}

void StageStarView::createRootWnd() {
    layer_ = common::StarUpPanel::createRootLayer();
    layer_->setName("star_view");
    root_wnd = layer_;
    // shared_from_this needs a shared_ptr to own the view before its root is created.
    common::keepAliveWith(layer_, shared_from_this());
}

void StageStarView::loadCallback() {
    // The view owns panel_, so a strong pointer in the panel's hooks would make the two keep each
    // other alive.
    const std::weak_ptr<StageStarView> weak = weak_from_this();
    common::StarUpPanel::Hooks hooks;
    hooks.close = [weak] {
        if (const auto self = weak.lock(); self && self->isOpen()) self->close();
    };
    hooks.starUp = [weak] {
        if (const auto self = weak.lock()) self->sendStar();
    };
    hooks.owned = [](int64_t bid) {
        return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    };
    panel_ = common::StarUpPanel::New(layer_, starGeometry(), std::move(hooks));
    open_actionUi = panel_->panel();
}

void StageStarView::openCallback() {
    registerEvent();
    updateHorseInfo();
}

void StageStarView::closeCallback() {
    closeView();
}

void StageStarView::registerEvent() {
    auto& events = services::GlobalEvent::getInstance();
    const std::weak_ptr<StageStarView> weak = weak_from_this();
    // A nonzero handle means already bound, so a repeated call adds no second listener.
    if (add_star_result == 0) {
        add_star_result = events.Bind(feature_.events.ADD_STAR_RESULT, [weak](const auto& args) {
            const auto self = weak.lock();
            if (!self || !self->isOpen()) return;
            // The redraw happens whatever the answer's code; the effect is for code 1 and plays
            // over the new star.
            self->updateHorseInfo();
            if (!args.empty() && args[0]["code"].toInt(0) == 1) self->panel_->playEffect();
        });
    }
    if (info_change_event == 0) {
        info_change_event = events.Bind(feature_.events.HALO_UPDATE, [weak](const auto&) {
            if (auto self = weak.lock(); self && self->isOpen()) self->updateHorseInfo();
        });
    }
}

void StageStarView::closeView() {
    auto& events = services::GlobalEvent::getInstance();
    if (add_star_result != 0) events.UnBind(add_star_result);
    if (info_change_event != 0) events.UnBind(info_change_event);
    // Zero lets registerEvent bind again and makes a second closeView do nothing.
    add_star_result = info_change_event = 0;
}

void StageStarView::updateHorseInfo() {
    if (!horseInfo || !root_wnd || !panel_) return;
    // A cell with id 0 shows the look that getUseRes gives; sendStar has no such fallback and
    // sends nothing for it.
    const int64_t id = horseInfo->data.id != 0 ? horseInfo->data.id : model_.getUseRes();
    const std::string res = model_.getChairRes(id);
    int64_t star = 0;
    const Value stars = model_.getStarList();
    // The list is indexed from 1. A look with no record stays at star 0; of two records with the
    // same id the later one counts.
    for (int64_t i = 1; i <= stars.size(); ++i)
        if (stars[i]["surface_id"].toInt() == id) star = stars[i]["star"].toInt(0);
    panel_->show(res.empty() ? std::string() : feature_.nameImage(res),
                 feature_.lookIcon("show" + std::to_string(id)), star,
                 base::Config::get(config::growthTablesOf(feature_.tables).stars)[id],
                 model_.getCfgAttrByJie(id));
}

bool StageStarView::showItemSource() const {
    return panel_ && panel_->showItemSource();
}

int64_t StageStarView::needItem() const {
    return panel_ ? panel_->needItem() : 0;
}

void StageStarView::onStarReleased() {
    if (panel_) panel_->pressStar();
}

void StageStarView::sendStar() {
    if (horseInfo && horseInfo->data.id != 0) ctrl_.sendStar(horseInfo->data.id);
}

}  // namespace game
