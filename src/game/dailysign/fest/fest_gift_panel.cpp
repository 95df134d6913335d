/*
 * Lays out the festival page and redraws its rows whenever the claim records change. build makes
 * the frame and binds two events; update chooses the packs for the current server time and hands
 * them with the records to the cells. Both event handlers do nothing while the page is hidden, so
 * a change missed then appears only at the next update. DeleteMe ends the bindings and lets the
 * cells go.
 */
#include "game/dailysign/fest/fest_gift_panel.h"

#include <cmath>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "services/game_net.h"

namespace game {

namespace {

constexpr double kCellWidth = 820;
constexpr double kCellHeight = 120;
constexpr double kCellX = 30;
// One entry per cell, indexed by pack, so there must be at least FestGiftCtrl::kShown of them. The
// first lies above the heading at 345, the other two below it.
constexpr double kCellY[] = {387, 200, 60};

void titleLines(const engine::NodePtr& parent, double y) {
    const std::string line = common::PathTool::getCommonRes("line7");
    common::createImage(parent, line, FestGiftPanel::kWidth / 2 - 150, y);
    // The right-hand line is the same picture mirrored, so the pair is symmetric about the title.
    common::createImage(parent, line, FestGiftPanel::kWidth / 2 + 150, y)->setScaleX(-1);
}

}  // namespace

std::shared_ptr<FestGiftPanel> FestGiftPanel::New(const engine::NodePtr& parent) {
    auto page = std::make_shared<FestGiftPanel>(Token{});
    page->build(parent);
    return page;
}

engine::NodePtr FestGiftPanel::rootWnd() const {
    return root_;
}

std::string FestGiftPanel::title() const {
    return title_label->getString();
}

void FestGiftPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setTouchEnabled(true);
    root_->setName("fest_gift_panel");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    titleLines(root_, kHeight - 30);
    title_label = common::createLabel(20, config::ConfigColor::labelColor(301), {}, kWidth / 2,
                                      kHeight - 30, "", root_, 2, {0.5, 0.5});
    titleLines(root_, 345);
    common::createLabel(20, config::ConfigColor::labelColor(301), {}, kWidth / 2, 345, "即将到来",
                        root_, 2, {0.5, 0.5});
    // The bus holds these handlers until DeleteMe unbinds them; a weak pointer keeps them from
    // prolonging the page's life.
    const std::weak_ptr<FestGiftPanel> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    update_evt = bus.Bind(ReceiveGiftsEvent::UPDATE_GIFT_DATA, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock(); self && self->shown()) self->update();
    });
    success_evt =
        bus.Bind(ReceiveGiftsEvent::DRAW_GIFT_SUCCESS, [weak](const services::EventArgs&) {
            const auto self = weak.lock();
            if (self && self->shown() && !self->items_.empty())
                self->items_.front()->flyToBackPack();
        });
}

bool FestGiftPanel::shown() const {
    return engine::isLive(root_) && root_->isVisible();
}

void FestGiftPanel::update() {
    packs_ = FestGiftCtrl::choosePacks(
        static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime())));
    refreshDataList();
}

void FestGiftPanel::refreshDataList() {
    const engine::Value records = FestGiftCtrl::getInstance().getRemoteData();
    // With no packs the title keeps its last text.
    if (!packs_.empty()) title_label->setString(packs_.front().row["name"].toText(""));
    // Cells are made by the first drawing that has packs, one per pack then chosen.
    if (items_.empty())
        for (size_t i = 0; i < packs_.size(); ++i)
            items_.push_back(FestGiftCell::New(root_, kCellX, kCellY[i], kCellWidth, kCellHeight,
                                               static_cast<int>(i) + 1));
    // Both bounds are needed: the cells were counted at the first drawing, and a later choice may
    // hold more or fewer packs than that.
    for (size_t i = 0; i < packs_.size() && i < items_.size(); ++i)
        items_[i]->setData(packs_[i], records);
}

void FestGiftPanel::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    if (update_evt) bus.UnBind(update_evt);
    if (success_evt) bus.UnBind(success_evt);
    // Zero stands for not bound, so a second DeleteMe unbinds nothing.
    update_evt = success_evt = 0;
    items_.clear();
}

}  // namespace game
