/*
 * Fills one record list, bids or guild sales, from the auction model and adds its rows page by
 * page as the player scrolls. A Records event leads to initRecordList, which turns the model's
 * list into keys, gives the first page of them to near_ and resets the scroll; loadDown adds
 * further keys. near_ calls back through hooks that make, refill, mark and drop rows, and these
 * share rows_ and height_ with the page. layList has to run before near_->show(), because rows are
 * placed by the height it stores.
 */
#include "game/auction/components/auction_record_ui.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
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
// The titles stand above the list at 20 + 415 + 20 = 455. The contribution line and the page
// height are counted from here, so both follow a change of kListHeight.
constexpr double kTitleY = kRecordUiListY + AuctionRecordUI::kListHeight + 20;
constexpr double kRowDelay = 0.1;       // between two rows of a later page
constexpr double kFirstPageRest = 0.1;  // after the first page, scrolling loads nothing

// Records naming an item kind without a row are not shown (logged).
template <class R>
bool shown(const R& r, const char* what) {
    // Checked while the list of keys is built, not when a row is made, so a hidden record takes no
    // place and leaves no gap between rows.
    if (config::ItemTable::get(r.item_bid).isTable()) return true;
    engine::logError("AuctionRecordUI: a %s names item %lld without a row; not shown", what,
                     static_cast<long long>(r.item_bid));
    return false;
}

}  // namespace

// Any style but 2 becomes 1. build and registerEvents call shared_from_this, which needs a
// shared_ptr that already owns the node, so they run here and not in the constructor. showAssets
// comes after build because it writes to the label made there.
std::shared_ptr<AuctionRecordUI> AuctionRecordUI::create(int64_t style) {
    auto page = engine::Node::make<AuctionRecordUI>(style == 2 ? 2 : 1);
    page->build();
    page->registerEvents(true);
    page->showAssets();
    return page;
}

// Takes only the off branch of registerEvents, which returns before shared_from_this; that call
// would throw here, as no owner is left.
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
    // Only the bids page has the contribution line. On the sales page contribLabel_ stays null,
    // and showAssets does nothing there.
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
    // The page owns near_, and near_ holds the hooks made below. A shared pointer to the page in
    // them would close a cycle, and the page would never be destroyed.
    const std::weak_ptr<AuctionRecordUI> weak =
        std::static_pointer_cast<AuctionRecordUI>(shared_from_this());
    list_ = common::createScrollView(kListWidth, kListHeight, kRecordUiListX, kRecordUiListY, self);
    list_->setName("list");
    list_->setBounceEnabled(true);
    list_->setPropagateTouchEvents(true);
    list_->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        const auto page = weak.lock();
        if (!page) return;
        // Reaching the bottom asks for more records; a plain move only changes which of the paged
        // records need a row.
        if (type == engine::ScrollView::EventType::SCROLL_TO_BOTTOM) page->loadDown();
        if (type == engine::ScrollView::EventType::CONTAINER_MOVED) page->showNearRows();
    });
    const std::weak_ptr<AuctionRecordUI> weakRows = weak;
    common::NearViewRows::Hooks hooks;
    hooks.make = [weakRows](size_t at, int64_t key) -> engine::NodePtr {
        const auto page = weakRows.lock();
        return page ? page->createRecordUnit(at, key) : nullptr;
    };
    // The index counts only for a delayed fill, so 0 will do: a refill is drawn at once. When the
    // model no longer has the record, the row keeps what it showed.
    hooks.refill = [weakRows](engine::Node& row, int64_t key) {
        const auto page = weakRows.lock();
        auto* unit = dynamic_cast<AuctionRecordUnit*>(&row);
        if (!page || !unit) return;
        if (const auto record = page->recordOf(key)) unit->checkDelayData(0, *record, false);
    };
    hooks.mark = [](engine::Node& row, bool on) {
        if (auto* unit = dynamic_cast<AuctionRecordUnit*>(&row)) unit->selected(on);
    };
    // near_ counts places from 0 and rows_ from 1, so place 4 is entry 5. An entry left behind
    // would keep the dropped row alive, and layList would go on moving it.
    hooks.dropped = [weakRows](size_t at, int64_t) {
        if (const auto page = weakRows.lock()) page->rows_.erase(static_cast<int64_t>(at) + 1);
    };
    // The second argument tells near_ the vertical span of a place, lower edge first. It is worked
    // out from height_ at each call, so it follows a list that has grown.
    near_ = std::make_unique<common::NearViewRows>(
        *list_,
        [weakRows](size_t at) {
            const auto page = weakRows.lock();
            const double y = page ? page->rowY(at) : 0;
            return std::pair{y, y + kRowHeight};
        },
        std::move(hooks));
    common::createSizedImage(self, common::PathTool::getCommonRes("line3"), {kListWidth, 2},
                             kRecordUiListX + kListWidth / 2, kRecordUiListY - 4, {0.5, 0.5},
                             common::SizedFill::Stretch)
        ->setName("list_line");
    common::createImage(self, common::PathTool::getCommonRes("arrow_down"),
                        kRecordUiListX + kListWidth / 2, kRecordUiListY - 12);
}

void AuctionRecordUI::registerEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    // The handles are set to 0 as they are unbound, so a later call with true can bind again. The
    // checks for 0 further down keep a repeated call from binding twice.
    if (!on) {
        bus.UnBind(std::exchange(recordsHandle_, 0));
        bus.UnBind(std::exchange(crudHandle_, 0));
        contrib_.stop();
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
        contrib_.watch("guild_contrib", [weak] {
            if (const auto page = weak.lock()) page->showAssets();
        });
}

void AuctionRecordUI::DeleteMe() {
    registerEvents(false);
}

void AuctionRecordUI::showAssets() {
    if (!contribLabel_) return;
    contribLabel_->setString(std::to_string(RoleAttributeWatch::amount("guild_contrib")));
}

// Kind 0 belongs to the bids page and kind 1 to the sales page. A kind for the other page, or a
// list the model does not hold yet, returns early and leaves the present rows as they are.
void AuctionRecordUI::initRecordList(int64_t kind) {
    const auto& model = AuctionCtrl::getInstance().getModel();
    std::vector<int64_t> next;
    if (kind == 0 && style_ == 1 && model.selfRecord()) {
        const auto& records = *model.selfRecord();
        // A key is the record's place in the model's list, not on the page: if the second of three
        // records is hidden, listed_ is {0, 2}, and entry 2 on the page has key 2.
        for (size_t i = 0; i < records.size(); ++i)
            if (shown(records[i], "bid record")) next.push_back(static_cast<int64_t>(i));
    } else if (kind == 1 && style_ == 2 && model.guildRecord()) {
        const auto& records = *model.guildRecord();
        for (size_t i = 0; i < records.size(); ++i)
            if (shown(records[i], "sale")) next.push_back(static_cast<int64_t>(i));
    } else {
        return;
    }
    listed_ = std::move(next);
    list_->stopAllActions();  // a page still coming
    // A new list: its places are not the last list's, nor is the selection.
    near_->select(std::nullopt);
    // Twelve records give a first page of 5 keys, three give 3, and none gives an empty page.
    const auto paged = std::min<size_t>(kRowsPerPage, listed_.size());
    near_->setKeys({listed_.begin(), listed_.begin() + static_cast<std::ptrdiff_t>(paged)});
    // Emptied before layList, which would otherwise move the last list's rows to places of the new
    // one.
    rows_.clear();
    layList();
    list_->jumpToTop();
    showNearRows(true);
    // Scrolling loads nothing for a moment after the first page.
    loading_ = paged > 0;
    // loading_ is set anew above because a page cancelled by stopAllActions never reaches the step
    // that clears it. An empty list starts no timer, so it must not leave the flag on.
    if (loading_)
        common::delayRun(list_, kFirstPageRest,
                         common::bindAlive(this, [this] { loading_ = false; }));
    showEmpty(listed_.empty());
}

int64_t AuctionRecordUI::pagedCount() const {
    return near_ ? static_cast<int64_t>(near_->keys().size()) : 0;
}

// Adds the next page one key at a time. With 12 records and 5 paged, entries 6 to 10 come after 0,
// 0.1, 0.2, 0.3 and 0.4 s; the next call adds 11 and 12, and the one after finds last 12 below
// first 13 and stops.
void AuctionRecordUI::loadDown() {
    if (loading_) return;
    const int64_t first = pagedCount() + 1;
    const int64_t last =
        std::min<int64_t>(pagedCount() + kRowsPerPage, static_cast<int64_t>(listed_.size()));
    if (last < first) return;
    loading_ = true;
    for (int64_t n = first; n <= last; ++n)
        common::delayRun(list_, static_cast<double>(n - first) * kRowDelay,
                         common::bindAlive(this, [this, n, last] {
                             // A key goes in only when it is the very next entry, so no step can
                             // leave a gap or add one twice. The size check guards the index into
                             // listed_.
                             if (pagedCount() + 1 == n && n <= static_cast<int64_t>(listed_.size()))
                                 near_->addKeys({listed_[static_cast<size_t>(n - 1)]});
                             showNearRows();
                             // Cleared by the last step only, so reaching the bottom again while a
                             // page is coming in does not start another.
                             if (n == last) loading_ = false;
                         }));
}

// Lower edge of a row, counted down from the top of the list. At height 415 the first row is at
// 415 - 79 = 336 and the second at 336 - 83 = 253.
double AuctionRecordUI::rowY(size_t at) const {
    return height_ - kRowHeight - (kRowHeight + kRowGap) * static_cast<double>(at);
}

// near_ hands the make hook only a place and a key, so delayedFill_ carries the flag to
// createRecordUnit. It is cleared afterwards, so rows made by later scrolling fill at once.
void AuctionRecordUI::showNearRows(bool delayed) {
    layList();
    delayedFill_ = delayed;
    near_->show();
    delayedFill_ = false;
}

void AuctionRecordUI::layList() {
    const auto n = static_cast<double>(pagedCount());
    // Five rows need 5 × 79 + 4 × 4 = 411, less than the view's 415, so the view's height is kept;
    // ten rows need 826. With no rows the sum is -4 and the same minimum holds.
    const double height = std::max(n * kRowHeight + (n - 1) * kRowGap, kListHeight);
    // Scroll moves come through here too, so an unchanged height costs only this comparison.
    if (height != height_ || list_->getInnerContainerSize().height != height) {
        height_ = height;
        list_->setInnerContainerSize({kListWidth, height});
        // The places are counted from the list's top, which moved.
        for (const auto& [number, row] : rows_)
            row->setPosition(0, rowY(static_cast<size_t>(number - 1)));
    }
}

std::optional<AuctionRecordUnit::Record> AuctionRecordUI::recordOf(int64_t key) const {
    const auto& model = AuctionCtrl::getInstance().getModel();
    // The key is checked against the model's list as it is now, so a list that became shorter
    // gives no record instead of a read past its end.
    if (key < 0) return std::nullopt;
    const auto at = static_cast<size_t>(key);
    if (style_ == 1) {
        const auto& records = model.selfRecord();
        if (records && at < records->size()) return (*records)[at];
    } else {
        const auto& records = model.guildRecord();
        if (records && at < records->size()) return (*records)[at];
    }
    return std::nullopt;
}

engine::NodePtr AuctionRecordUI::createRecordUnit(size_t at, int64_t key) {
    const auto record = recordOf(key);
    if (!record) return nullptr;
    auto row = AuctionRecordUnit::create(style_);
    row->setTouchEnabled(true);
    // Entry 3 with a draw of 4 fills after 3 × 4 × 0.01 = 0.12 s. On the first page the longest
    // wait is entry 5 with a draw of 5, 0.25 s.
    row->checkDelayData(static_cast<int64_t>(at) + 1, *record, delayedFill_, drawDelay());
    const std::weak_ptr<AuctionRecordUI> weakPage =
        std::static_pointer_cast<AuctionRecordUI>(shared_from_this());
    // The tap carries the key, not the row, so the choice outlives this node. The page is held
    // weakly because it holds the row in rows_.
    row->addTouchEventListener([weakPage, key](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (const auto page = weakPage.lock()) page->selectRecordUnit(key);
    });
    row->setPosition(0, rowY(at));
    list_->addChild(row);
    rows_[static_cast<int64_t>(at) + 1] = row;
    return row;
}

void AuctionRecordUI::selectRecordUnit(int64_t key) {
    near_->select(key);
}

void AuctionRecordUI::onUnitCRUD(int64_t type, const Value& records) {
    // Only the bids page follows pushed changes, and only those of type 2.
    if (style_ != 1 || type != 2) return;
    // The model took the push already: the rows on screen of its listings show it, and a row
    // made later reads it there.
    std::set<int64_t> pushed;
    for (const Value& record : records.elements())
        pushed.insert(record["id"].toInt(0));
    if (pushed.empty()) return;
    // near_ knows rows by key, while the push names listings by id, so each key is turned into its
    // bid record before the ids are compared.
    near_->refreshIf([this, &pushed](int64_t key) {
        const auto record = recordOf(key);
        const auto* bid = record ? std::get_if<AuctionBidRecord>(&*record) : nullptr;
        return bid && pushed.contains(bid->id);
    });
}

// Keeps at most one label: showing it again changes nothing, and hiding it also drops the pointer,
// so the next empty list makes a new one.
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
