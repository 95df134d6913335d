#include "game/auction/components/auction_record_ui.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/rows_near_view.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/auction/auction_const.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/auction_events.h"
#include "game/backpack/back_pack_ctrl.h"

namespace game {

using AuctionConst::kWhite;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

constexpr double kRecordUiListX = 8;
constexpr double kRecordUiListY = 20;
constexpr double kTitleY = kRecordUiListY + AuctionRecordUI::kListHeight + 20;
constexpr double kRowDelay = 0.1;       // between two rows of a later page
constexpr double kFirstPageRest = 0.1;  // after the first page, scrolling loads nothing

// Records naming an item kind without a row are not shown (logged).
template <class R>
bool shown(const R& r, const char* what) {
    if (config::ItemTable::get(r.item_bid).isTable()) return true;
    engine::logError("AuctionRecordUI: a %s names item %lld without a row; not shown", what,
                     static_cast<long long>(r.item_bid));
    return false;
}

}  // namespace

std::shared_ptr<AuctionRecordUI> AuctionRecordUI::create(int64_t style) {
    auto page = engine::Node::make<AuctionRecordUI>(style == 2 ? 2 : 1);
    page->build();
    page->registerEvents(true);
    page->showAssets();
    return page;
}

AuctionRecordUI::~AuctionRecordUI() {
    registerEvents(false);
}

void AuctionRecordUI::build() {
    setName(style_ == 1 ? "auction_record_self" : "auction_record_guild");
    setAnchorPoint({0, 0});
    setContentSize({kListWidth + 2 * kRecordUiListX, kTitleY + 60});
    const auto self = shared_from_this();
    const std::vector<std::pair<const char*, double>> titles =
        style_ == 1 ? std::vector<std::pair<const char*, double>>{{"拍卖品", 120},
                                                                  {"当前竞价", 340},
                                                                  {"剩余时间", 480}}
                    : std::vector<std::pair<const char*, double>>{
                          {"拍卖品", 120}, {"成交时间", 340}, {"成交价", 540}};
    for (const auto& [text, x] : titles)
        common::createLabel(22, kWhite, {}, x, kTitleY, std::string(text), self, 2, {0.5, 0.5});
    if (style_ == 1) {
        const double y = kTitleY + 36;
        common::createLabel(20, kWhite, {}, 330, y, std::string("我的帮贡："), self, 2, {0, 0.5});
        common::createImage(self, AuctionCtrl::contribIcon(), 440, y)->setScale(0.4);
        contribLabel_ =
            common::createLabel(20, kWhite, {}, 460, y, std::string("0"), self, 2, {0, 0.5});
        contribLabel_->setName("contrib");
        auto add =
            common::createButton(self, "", 600, y, {}, common::PathTool::getCommonRes("add4"));
        add->getRoot()->setName("add_btn");
        add->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED)
                BackPackCtrl::showAssetsLess(AuctionCtrl::kContribCode);
        });
    }
    const std::weak_ptr<AuctionRecordUI> weak =
        std::static_pointer_cast<AuctionRecordUI>(shared_from_this());
    list_ = common::createScrollView(kListWidth, kListHeight, kRecordUiListX, kRecordUiListY, self);
    list_->setName("list");
    list_->setBounceEnabled(true);
    list_->setPropagateTouchEvents(true);
    list_->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        const auto page = weak.lock();
        if (!page) return;
        if (type == engine::ScrollView::EventType::SCROLL_TO_BOTTOM) page->loadDown();
        if (type == engine::ScrollView::EventType::CONTAINER_MOVED) page->showNearRows();
    });
    common::createSizedImage(self, common::PathTool::getCommonRes("line3"), {kListWidth, 2},
                             kRecordUiListX + kListWidth / 2, kRecordUiListY - 4, {0.5, 0.5},
                             common::SizedFill::Stretch)
        ->setName("list_line");
    common::createImage(self, common::PathTool::getCommonRes("arrow_down"),
                        kRecordUiListX + kListWidth / 2, kRecordUiListY - 12);
}

void AuctionRecordUI::registerEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        bus.UnBind(std::exchange(recordsHandle_, 0));
        bus.UnBind(std::exchange(crudHandle_, 0));
        contrib_.unbind();
        return;
    }
    const std::weak_ptr<AuctionRecordUI> weak =
        std::static_pointer_cast<AuctionRecordUI>(shared_from_this());
    if (recordsHandle_ == 0)
        recordsHandle_ = bus.Bind(AuctionEvent::Records, [weak](const services::EventArgs& a) {
            const auto page = weak.lock();
            if (page && !a.empty()) page->initRecordList(a[0].toInt(-1));
        });
    if (crudHandle_ == 0)
        crudHandle_ = bus.Bind(AuctionEvent::ItemCrud, [weak](const services::EventArgs& a) {
            const auto page = weak.lock();
            if (page && a.size() >= 2) page->onUnitCRUD(a[0].toInt(-1), a[1]);
        });
    if (style_ == 1)
        contrib_.bind([weak] {
            if (const auto page = weak.lock()) page->showAssets();
        });
}

void AuctionRecordUI::DeleteMe() {
    registerEvents(false);
}

void AuctionRecordUI::showAssets() {
    if (!contribLabel_) return;
    contribLabel_->setString(std::to_string(AuctionContribWatch::amount()));
}

void AuctionRecordUI::initRecordList(int64_t kind) {
    const auto& model = AuctionCtrl::getInstance().getModel();
    std::vector<AuctionRecordUnit::Record> next;
    if (kind == 0 && style_ == 1 && model.selfRecord()) {
        for (const auto& r : *model.selfRecord())
            if (shown(r, "bid record")) next.emplace_back(r);
    } else if (kind == 1 && style_ == 2 && model.guildRecord()) {
        for (const auto& r : *model.guildRecord())
            if (shown(r, "sale")) next.emplace_back(r);
    } else {
        return;
    }
    records_ = std::move(next);
    list_->stopAllActions();  // a page still coming
    for (auto& [number, row] : rows_)
        row->removeFromParent();
    rows_.clear();
    rowsById_.clear();
    paged_ = std::min<int64_t>(kRowsPerPage, static_cast<int64_t>(records_.size()));
    const auto n = static_cast<double>(paged_);
    list_->setInnerContainerSize(
        {kListWidth, std::max(n * kRowHeight + (n - 1) * kRowGap, kListHeight)});
    list_->jumpToTop();
    showNearRows(true);
    // Scrolling loads nothing for a moment after the first page.
    loading_ = paged_ > 0;
    if (loading_)
        common::delayRun(list_, kFirstPageRest,
                         common::bindAlive(this, [this] { loading_ = false; }));
    showEmpty(records_.empty());
}

void AuctionRecordUI::loadDown() {
    if (loading_) return;
    const int64_t first = paged_ + 1;
    const int64_t last =
        std::min<int64_t>(paged_ + kRowsPerPage, static_cast<int64_t>(records_.size()));
    if (last < first) return;
    loading_ = true;
    for (int64_t n = first; n <= last; ++n)
        common::delayRun(list_, static_cast<double>(n - first) * kRowDelay,
                         common::bindAlive(this, [this, n, last] {
                             paged_ = std::max(paged_, n);
                             showNearRows();
                             if (n == last) loading_ = false;
                         }));
}

void AuctionRecordUI::showNearRows(bool delayed) {
    const double pitch = kRowHeight + kRowGap;
    const auto n = static_cast<double>(paged_);
    const double height = std::max(n * kRowHeight + (n - 1) * kRowGap, kListHeight);
    if (list_->getInnerContainerSize().height != height)
        list_->setInnerContainerSize({kListWidth, height});
    // Rows within a view of the part shown are made; the others go.
    constexpr double kViews = 1;
    const common::RowsNearView places(*list_, height, pitch, kRowHeight);
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (it->first <= paged_ && places.near(it->first, kViews)) {
            ++it;
            continue;
        }
        it->second->removeFromParent();
        it = rows_.erase(it);
    }
    if (paged_ == 0) return;
    // Only the places about the part shown are looked at, never the whole list.
    const double shownBottom = -list_->getInnerContainerPosition().y;
    const double view = list_->getContentSize().height;
    const auto placeAt = [&](double fromTop) {
        return std::clamp<int64_t>(static_cast<int64_t>(std::floor(fromTop / pitch)) + 1, 1,
                                   paged_);
    };
    const int64_t lo = placeAt(height - shownBottom - view * (1 + kViews) - pitch);
    const int64_t hi = placeAt(height - shownBottom + view * kViews + pitch);
    for (int64_t p = lo; p <= hi; ++p) {
        if (rows_.contains(p) || !places.near(p, kViews)) continue;
        auto row = createRecordUnit(p, Value(p - 1), delayed);
        if (!row) continue;
        row->setPosition(0, height - kRowHeight - pitch * static_cast<double>(p - 1));
        list_->addChild(row);
        rows_[p] = std::static_pointer_cast<AuctionRecordUnit>(row);
    }
}

engine::NodePtr AuctionRecordUI::createRecordUnit(int64_t index, const Value& entry,
                                                  bool delayFlag) {
    const int64_t at = entry.toInt(-1);
    if (at < 0 || at >= static_cast<int64_t>(records_.size())) return nullptr;
    auto row = AuctionRecordUnit::create(style_);
    row->setTouchEnabled(true);
    row->checkDelayData(index, records_[static_cast<size_t>(at)], delayFlag, drawDelay());
    const std::weak_ptr<AuctionRecordUI> weakPage =
        std::static_pointer_cast<AuctionRecordUI>(shared_from_this());
    const std::weak_ptr<AuctionRecordUnit> weakRow = row;
    row->addTouchEventListener([weakPage, weakRow](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        const auto page = weakPage.lock();
        const auto r = weakRow.lock();
        if (page && r) page->selectRecordUnit(r);
    });
    if (style_ == 1)
        if (const auto* bid = std::get_if<AuctionBidRecord>(&records_[static_cast<size_t>(at)]))
            rowsById_[bid->id] = row;
    return row;
}

void AuctionRecordUI::selectRecordUnit(const AuctionRecordUnitPtr& row) {
    if (const auto previous = selected_.lock()) previous->selected(false);
    if (!row) return;
    row->selected(true);
    selected_ = row;
}

void AuctionRecordUI::onUnitCRUD(int64_t type, const Value& records) {
    if (style_ != 1 || type != 2) return;
    for (const Value& pushed : records.elements()) {
        const int64_t id = pushed["id"].toInt(0);
        const auto it = rowsById_.find(id);
        if (it == rowsById_.end()) continue;
        const auto row = it->second.lock();
        if (!row) continue;
        const std::weak_ptr<AuctionRecordUnit> weakRow = row;
        common::delayRun(row, drawDelay() * 0.01, [weakRow, id] {
            const auto r = weakRow.lock();
            const auto* mine = AuctionCtrl::getInstance().getModel().getMyAuctionData(id);
            if (r && mine) r->checkDelayData(0, *mine, false);
        });
    }
}

void AuctionRecordUI::showEmpty(bool show) {
    if (!show) {
        if (emptyLabel_) emptyLabel_->removeFromParent();
        emptyLabel_.reset();
        return;
    }
    if (emptyLabel_) return;
    emptyLabel_ =
        common::createLabel(24, config::ConfigColor::labelColor(308), {},
                            kRecordUiListX + kListWidth / 2, kRecordUiListY + kListHeight / 2,
                            std::string(style_ == 1 ? "暂无竞价记录" : "暂无拍卖记录"),
                            shared_from_this(), 2, {0.5, 0.5});
    emptyLabel_->setName("empty_label");
}

}  // namespace game
