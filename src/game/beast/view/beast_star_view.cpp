/*
 * Runs the window that raises a beast's star, leaving layout and drawing to a StarUpPanel that it
 * configures with a geometry and hooks. createRootWnd makes the panel, openCallback binds the
 * model's events and fills it, and closeCallback unbinds them. Each event redraws from the model,
 * so the window keeps no star count of its own. The entry in beastInfo has to be set before
 * opening, because updateBeastInfo does nothing while it is nil.
 */
#include "game/beast/view/beast_star_view.h"

#include <algorithm>
#include <string>

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/star_up_panel.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_view_consts.h"
#include "game/beast/view/beast_view_util.h"

namespace game {

using engine::Value;

namespace {

// Keys of this window's bindings in the model. clearEvent is given the same strings, so binding
// and removal must keep using these constants.
constexpr const char* kAddStarField = "add_star_result";
constexpr const char* kInfoField = "info_change_event";

using beast_view::model;

// Geometry of the panel (454 x 548, origin bottom left).
common::StarUpGeometry starGeometry(const std::string& title) {
    using common::PathTool;
    return {.width = BeastStarView::WIDTH,
            .height = BeastStarView::HEIGHT,
            .background = {},
            .title = title,
            .titleAt = {BeastStarView::WIDTH / 2, 523},
            .closeImage = PathTool::getBtnRes("close1"),
            .closeAt = {429, 523},
            .namePlate = {},
            .nameY = 478,
            .iconFrame = PathTool::getItemRes("qualitycell1"),
            .iconAt = {80, 418},
            .effectZ = -1,
            .starAt = {140, 438},
            .powerAt = {170, 398},
            .gainArrowX = 340,
            .headingY = 335,
            .columnTop = 300,
            .curX = 40,
            .nextX = 250,
            .middleX = 150,
            .costHeadingY = 125,
            .maxLevelY = 70,
            .costY = 5,
            .costH = 110,
            .itemAt = {30, 15},
            .barX = 130,
            .barY = 40,
            .barW = 150,
            .barH = 20,
            .buttonAt = {370, 45}};
}

}  // namespace

std::shared_ptr<BeastStarView> BeastStarView::New() {
    return std::make_shared<BeastStarView>();
}

BeastStarView::BeastStarView() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    title_assets_ = common::PathTool::getTxtRes("beast_add_star");
}

BeastStarView::~BeastStarView() {
    // Repeats the unbinding for a window destroyed without being closed. The model is touched only
    // if it is initialised, since the window may be destroyed when it is not.
    if (BeastModel::self().isInit()) {
        model().clearEvent(kAddStarField);
        model().clearEvent(kInfoField);
    }
}

void BeastStarView::createRootWnd() {
    auto layer = common::StarUpPanel::createRootLayer();
    root_wnd = layer;
    common::keepAliveWith(layer, shared_from_this());

    // The hooks go to the panel, which this window owns; a strong capture would close a cycle from
    // window to panel and back.
    const std::weak_ptr<BeastStarView> weak = weak_from_this();
    common::StarUpPanel::Hooks hooks;
    hooks.close = [weak] {
        // A tap that comes after the window has closed is ignored, so close is not run twice.
        if (const auto self = weak.lock(); self && self->isOpen()) self->close();
    };
    hooks.starUp = [weak] {
        if (const auto self = weak.lock()) self->sendStar();
    };
    // Reads the bag at each call instead of capturing a count, so the cost display can follow
    // purchases and use.
    hooks.owned = [](int64_t bid) {
        return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    };
    panel_ = common::StarUpPanel::New(layer, starGeometry(title_assets_), std::move(hooks));
}

void BeastStarView::openCallback() {
    registerEvent();
    updateBeastInfo();
}

void BeastStarView::closeCallback() {
    model().clearEvent(kAddStarField);
    model().clearEvent(kInfoField);
}

void BeastStarView::registerEvent() {
    const std::weak_ptr<BeastStarView> weak = weak_from_this();
    model().bindEvent(kAddStarField, BeastEvent::ADD_STAR_RESULT,
                      [weak](const services::EventArgs& a) {
                          const auto self = weak.lock();
                          if (!self || !self->isOpen()) return;
                          // The refresh runs for every result, and before the effect, so that the
                          // effect plays over the new star. Only code 1 plays it; an event without
                          // arguments just refreshes.
                          self->updateBeastInfo();
                          if (!a.empty() && a[0]["code"].toInt(0) == 1) self->panel_->playEffect();
                      });
    model().bindEvent(kInfoField, BeastEvent::INFO_CHANGE, [weak](const services::EventArgs&) {
        const auto self = weak.lock();
        if (self && self->isOpen()) self->updateBeastInfo();
    });
}

void BeastStarView::updateBeastInfo() {
    // Covers a call made before an entry is set or before createRootWnd has run.
    if (beastInfo.isNil() || !root_wnd || !panel_) return;
    const Value record = beastInfo["data"];
    // An entry without a data table shows the look in use instead. sendStar has no such fallback
    // and sends nothing for it.
    const int64_t id = record.isTable() ? record["jie"].toInt(0) : model().getUseRes();
    const std::string idText = std::to_string(id);
    panel_->show(common::PathTool::getBeastRes("beast_name_" + idText),
                 common::PathTool::getBeastRes("beast_show" + idText), model().getStar(id),
                 base::Config::get("LingshouUpstar")[id], BeastModel::getCfgAttrByJie(id));
}

std::optional<int64_t> BeastStarView::needItem() const {
    // The panel reports 0 for no item; nullopt spares callers from knowing that marker.
    if (!panel_ || panel_->needItem() == 0) return std::nullopt;
    return panel_->needItem();
}

bool BeastStarView::showItemSource() const {
    return panel_ && panel_->showItemSource();
}

void BeastStarView::pressStar() {
    // Takes the panel's path; the request itself leaves from sendStar, which the panel holds as
    // its starUp hook.
    if (panel_) panel_->pressStar();
}

void BeastStarView::sendStar() {
    const Value record = beastInfo["data"];
    // Demands a real number in jie, so that no request goes out with a default id.
    if (record.isTable() && record["jie"].isNumber())
        BeastCtrl::getInstance().requestBeastAddStar(record["jie"].toInt());
}

}  // namespace game
