/*
 * Builds the auction page and keeps its scrolling list in step with AuctionModel. A full list
 * becomes a snapshot that createOnePage works through page by page, while pushes place or remove
 * listings directly. placed_ holds the status each listing was sorted under, order_ the sorted
 * (status, id) pairs, and rows_ only the rows that exist as nodes. Every change of places ends in
 * adjustPos, which sorts if needed, sizes the container and has near_ make the rows around the
 * visible part. The rows' data is read from the model by id, so the model must be updated before
 * the page hears of it.
 */
#include "game/auction/components/auction_main_ui.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/rows_near_view.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/auction/auction_const.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/auction_events.h"
#include "game/backpack/back_pack_ctrl.h"

namespace game {

using AuctionConst::kWhite;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

constexpr double kListX = 2;
constexpr double kListY = 100;
// Derived from the list's top edge, so the column titles follow a change of kListY or kListHeight.
constexpr double kTitleRowY = kListY + AuctionMainUI::kListHeight + 22;
constexpr double kBarY = 40;

constexpr const char* kHelpText =
    "1.拍卖时间为每天18点-20点\n"
    "2.每拍卖成功一个物品会有分红，多参加帮会相关活动可获得更高的拍卖分红\n"
    "3.可通过参加帮会神兽、帮会攻城战、帮会战、王者帮会战、平顶山斗法增加拍卖行商品";

bool hasItemRow(int64_t itemBid) {
    return config::ItemTable::get(itemBid).isTable();
}

}  // namespace

// The steps depend on their order. build and bindEvents call shared_from_this and so need a page
// already owned by a shared_ptr; showAssets writes to a label that build makes; and the request
// goes out last, when the page is already listening for ItemList.
std::shared_ptr<AuctionMainUI> AuctionMainUI::create() {
    auto page = engine::Node::make<AuctionMainUI>();
    page->build();
    page->bindEvents();
    page->showAssets();
    AuctionCtrl::getInstance().getAuctionInfo();  // every new page reloads the whole auction
    return page;
}

AuctionMainUI::~AuctionMainUI() {
    unbindEvents();
}

void AuctionMainUI::build() {
    setName("auction_main_ui");
    setAnchorPoint({0, 0});
    setContentSize({kWidth, kFrameHeight});
    const auto self = shared_from_this();
    auto frame =
        common::createImage(self, common::PathTool::getBgRes("bg_1"), kWidth / 2, kFrameHeight / 2);
    common::sizeImage(*frame, {kWidth, kFrameHeight});

    common::createImage(self, common::PathTool::getTxtRes("guild_auction_title"), 110,
                        kFrameHeight + 25);
    common::createLabel(20, kWhite, {}, 260, kFrameHeight + 25,
                        std::string("拍卖剩余时间结束，竞价最高者获得物品"), self, 2, {0, 0.5})
        ->setName("strip");

    const std::pair<const char*, double> titles[] = {
        {"物品名字", 200}, {"当前竞价", 465}, {"一口价", 730}, {"剩余时间", 950}};
    for (const auto& [text, x] : titles)
        common::createLabel(22, kWhite, {}, x, kTitleRowY, std::string(text), self, 2, {0.5, 0.5});

    scroll_ = common::createScrollView(kListWidth, kListHeight, kListX, kListY, self);
    scroll_->setName("list");
    scroll_->setBounceEnabled(true);
    // The page owns scroll_ and near_, which own the callbacks below; a strong pointer in them
    // would be a cycle and keep the page alive for ever.
    const std::weak_ptr<AuctionMainUI> weak =
        std::static_pointer_cast<AuctionMainUI>(shared_from_this());
    scroll_->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        const auto page = weak.lock();
        if (!page) return;
        // Reaching the bottom places the next page of listings, while mere movement only makes
        // rows for listings already placed.
        if (type == engine::ScrollView::EventType::SCROLL_TO_BOTTOM) page->createOnePage();
        if (type == engine::ScrollView::EventType::CONTAINER_MOVED) page->makeNearRows();
    });
    common::NearViewRows::Hooks hooks;
    // The listing may have left the model since its key was set; then no row is made. rows_ takes
    // the new row here and loses it in the dropped hook, so it names just the rows that exist.
    hooks.make = [weak](size_t at, int64_t id) -> engine::NodePtr {
        const auto page = weak.lock();
        if (!page) return nullptr;
        const auto listing = AuctionCtrl::getInstance().getModel().getAuctionData(id);
        if (!listing) return nullptr;
        auto row = page->makeRow(listing);
        row->setPosition(0, page->rowBottom(at));
        page->rows_[id] = row;
        return row;
    };
    hooks.refill = [](engine::Node& row, int64_t id) {
        auto* unit = dynamic_cast<AuctionMainUnit*>(&row);
        const auto listing = AuctionCtrl::getInstance().getModel().getAuctionData(id);
        if (unit && listing) unit->setData(listing);
    };
    // Also runs for a row made anew after scrolling back, so selected_ points at the current node
    // of the selected listing.
    hooks.mark = [weak](engine::Node& row, bool on) {
        const auto page = weak.lock();
        auto* unit = dynamic_cast<AuctionMainUnit*>(&row);
        if (!page || !unit) return;
        unit->selectUI(on);
        if (on)
            page->selected_ = std::static_pointer_cast<AuctionMainUnit>(unit->shared_from_this());
    };
    hooks.dropped = [weak](size_t, int64_t id) {
        if (const auto page = weak.lock()) page->rows_.erase(id);
    };
    // Finds a listing's index by binary search. The key uses the status in placed_, not the
    // model's, because order_ is sorted by the former; with the fresh status the search would miss
    // a listing whose status changed since the last sort.
    hooks.placeOf = [weak](int64_t id) -> std::optional<size_t> {
        const auto page = weak.lock();
        if (!page) return std::nullopt;
        const auto placed = page->placed_.find(id);
        if (placed == page->placed_.end()) return std::nullopt;
        const auto it = std::ranges::lower_bound(page->order_, std::pair{placed->second, id});
        if (it == page->order_.end() || it->second != id) return std::nullopt;
        return static_cast<size_t>(it - page->order_.begin());
    };
    hooks.moved = [weak](engine::Node& row, size_t at) {
        if (const auto page = weak.lock()) row.setPosition(0, page->rowBottom(at));
    };
    // The second argument gives the bottom and top edge of the row at an index, computed without
    // the row itself, so near_ can choose which rows to make.
    near_ = std::make_unique<common::NearViewRows>(
        *scroll_,
        [weak](size_t at) {
            const auto page = weak.lock();
            const double bottom = page ? page->rowBottom(at) : 0;
            return std::pair{bottom, bottom + AuctionMainUnit::kHeight};
        },
        std::move(hooks));
    common::createSizedImage(self, common::PathTool::getCommonRes("line3"), {kListWidth, 2},
                             kWidth / 2, kListY - 4, {0.5, 0.5}, common::SizedFill::Stretch)
        ->setName("list_line");
    common::createImage(self, common::PathTool::getCommonRes("arrow_down"), kWidth / 2,
                        kListY - 14);

    // The separator heads tomorrow's listings.
    separator_ = engine::Widget::create();
    separator_->setName("separator");
    separator_->setContentSize({AuctionMainUnit::kWidth, kSeparatorHeight});
    separator_->setAnchorPoint({0, 0});
    // Hidden until adjustPos finds enough rows placed.
    separator_->setVisible(false);
    common::createLabel(22, kWhite, {}, AuctionMainUnit::kWidth / 2, kSeparatorHeight / 2,
                        std::string("明日开拍"), separator_, 2, {0.5, 0.5});
    common::createImage(separator_, common::PathTool::getCommonRes("line7"),
                        AuctionMainUnit::kWidth / 2 - 160, kSeparatorHeight / 2);
    common::createImage(separator_, common::PathTool::getCommonRes("line7"),
                        AuctionMainUnit::kWidth / 2 + 160, kSeparatorHeight / 2)
        ->setScaleX(-1);
    // A child of the scroll container, so it moves with the rows and is placed in the same
    // coordinates.
    scroll_->addChild(separator_);

    // The bottom bar.
    auto tip =
        common::createButton(self, "", 40, kBarY, {}, common::PathTool::getCommonRes("tanhao2"));
    tip->getRoot()->setName("tip_btn");
    tip->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto page = weak.lock()) page->showWorldHelp(true);
    });
    // Kept because showWorldHelp reads the touch position from it.
    tipBtn_ = tip;
    common::createLabel(22, kWhite, {}, 80, kBarY, std::string("我的帮贡："), self, 2, {0, 0.5});
    auto box = common::createImage(self, common::PathTool::getBgRes("bg_2"), 300, kBarY);
    common::sizeImage(*box, {201, 37});
    common::createImage(self, AuctionCtrl::contribIcon(), 215, kBarY)->setScale(0.4);
    contribLabel_ =
        common::createLabel(22, kWhite, {}, 240, kBarY, std::string("0"), self, 2, {0, 0.5});
    contribLabel_->setName("contrib");
    auto add =
        common::createButton(self, "", 385, kBarY, {}, common::PathTool::getCommonRes("add4"));
    add->getRoot()->setName("add_btn");
    add->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            BackPackCtrl::showAssetsLess(AuctionCtrl::kContribCode);
    });
    // Builds one of the two record buttons. The tag is copied into the listener, which outlives
    // this call; it is the tab that openRecordPanel shows, 1 for the player's bids and 2 for the
    // guild's sales.
    const auto entry = [&](const char* label, const char* icon, double x, const char* name,
                           int64_t tag) {
        auto btn = common::createButton(self, label, x, kBarY, engine::Size{160, 56},
                                        common::PathTool::getBtnRes("btn2"), 24);
        btn->getRoot()->setName(name);
        common::createImage(btn->getRoot()->shared_from_this(),
                            common::PathTool::getCommonRes(icon), 30, 28);
        btn->addTouchEventListener([tag](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED)
                AuctionCtrl::getInstance().openRecordPanel(true, tag);
        });
    };
    entry("     我的拍卖", "auction", 770, "my_btn", 1);
    entry("     拍卖记录", "record", 945, "record_btn", 2);
}

// A handle of 0 means not bound, so a second call adds no second listener and can't make a push
// run twice.
void AuctionMainUI::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<AuctionMainUI> weak =
        std::static_pointer_cast<AuctionMainUI>(shared_from_this());
    if (listHandle_ == 0)
        listHandle_ = bus.Bind(AuctionEvent::ItemList, [weak](const services::EventArgs&) {
            if (const auto page = weak.lock()) page->initAuction();
        });
    if (crudHandle_ == 0)
        crudHandle_ = bus.Bind(AuctionEvent::ItemCrud, [weak](const services::EventArgs& a) {
            const auto page = weak.lock();
            if (page && a.size() >= 2) page->onUnitCRUD(a[0].toInt(0), a[1]);
        });
    contrib_.watch("guild_contrib", [weak] {
        if (const auto page = weak.lock()) page->showAssets();
    });
}

// Runs from the destructor too, where shared_from_this no longer works, so it must not be used
// here. The handles go back to 0, which lets bindEvents bind again.
void AuctionMainUI::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(std::exchange(listHandle_, 0));
    bus.UnBind(std::exchange(crudHandle_, 0));
    contrib_.stop();
}

// Besides unbinding, this drops the player's bid records from the model; the guild's sales, the
// listings and the follows stay. Until the next record list arrives, getMyAuctionData finds
// nothing.
void AuctionMainUI::DeleteMe() {
    unbindEvents();
    AuctionCtrl::getInstance().getModel().cleanRecordData();
}

// Starts the list over from the model. Pending row steps are cancelled first, since they would
// otherwise place listings by the old page's numbers in the new snapshot.
void AuctionMainUI::initAuction() {
    nextIndex_ = 0;
    count_ = 0;
    scroll_->stopAllActions();  // paging still pending
    near_->clear();
    rows_.clear();
    placed_.clear();
    order_.clear();
    selectedId_ = 0;  // the rows are gone, the selection with them
    orderStale_ = restatus_ = false;
    snapshot_ = AuctionCtrl::getInstance().getModel().getAuctionSource();
    count_ = static_cast<int64_t>(snapshot_->size());
    stopAllActions();
    // The cancelled steps included the one that clears this flag; left set, it would make
    // createOnePage refuse every later page.
    inProgress_ = false;
    adjustPos();
    createOnePage();
    // adjustPos has just shown the empty text, as no listing is placed yet; this takes it away
    // when the snapshot has listings to come.
    showEmpty(count_ == 0);
}

// Places the next kPageSize listings of the snapshot, one per kRowDelay, the first without delay.
// nextIndex_ moves on at once, and inProgress_ holds back further pages until the last step has
// run.
void AuctionMainUI::createOnePage() {
    if (inProgress_) {
        engine::logInfo("队列创建中... ");
        return;
    }
    if (nextIndex_ >= count_) {
        engine::logInfo("已经创建完毕... ");
        return;
    }
    const int64_t first = nextIndex_ + 1;
    const int64_t last = std::min(first + kPageSize - 1, count_);
    inProgress_ = true;
    nextIndex_ = last;
    const std::weak_ptr<AuctionMainUI> weak =
        std::static_pointer_cast<AuctionMainUI>(shared_from_this());
    for (int64_t i = first; i <= last; ++i)
        common::delayRun(scroll_, kRowDelay * static_cast<double>(i - first),
                         [weak, i, first, last] {
                             const auto page = weak.lock();
                             if (!page || !page->snapshot_) return;
                             const auto n = static_cast<int64_t>(page->snapshot_->size());
                             // i counts from 1 and the snapshot has its largest status and id
                             // first, so it is read from the end. With three listings, i = 1 takes
                             // index 2, the smallest status and id, which belongs at the top of
                             // the page.
                             if (first <= n && n - i >= 0)
                                 page->createUnit((*page->snapshot_)[n - i]->id);
                             if (i == last) page->inProgress_ = false;
                         });
}

// Gives whether the listing was newly placed. One that left the model after the snapshot, or that
// a push placed already, is refused, so paging and pushes can overlap without double rows.
bool AuctionMainUI::place(int64_t id, bool batch) {
    const auto listing = AuctionCtrl::getInstance().getModel().getAuctionData(id);
    if (!listing || placed_.contains(id)) return false;
    placed_[id] = listing->status;
    // A batch only marks the order as stale and leaves one sort to adjustPos, instead of shifting
    // the vector for each listing. The same holds while a sort is due anyway.
    if (batch || orderStale_ || restatus_) {
        orderStale_ = true;
        return true;
    }
    const std::pair key{listing->status, id};
    order_.insert(std::ranges::lower_bound(order_, key), key);
    return true;
}

// order_ still holds the listing afterwards, so the caller has to finish with adjustPos. An id
// that was never placed is ignored.
void AuctionMainUI::unplace(int64_t id) {
    const auto it = placed_.find(id);
    if (it == placed_.end()) return;
    placed_.erase(it);
    orderStale_ = true;
    if (id == selectedId_) selectedId_ = 0;
    if (const auto row = rows_.find(id); row != rows_.end()) {
        row->second->removeFromParent();
        rows_.erase(row);
    }
}

void AuctionMainUI::createUnit(int64_t id) {
    if (place(id, false)) adjustPos();
}

AuctionMainUnitPtr AuctionMainUI::makeRow(const AuctionVoPtr& listing) {
    // An item kind without a row still shows, under its fallback name: members bid on it.
    if (!hasItemRow(listing->item_bid))
        engine::logWarning("AuctionMainUI: listing %lld names item %lld without a row",
                           static_cast<long long>(listing->id),
                           static_cast<long long>(listing->item_bid));
    auto row = AuctionMainUnit::create();
    row->setTouchEnabled(true);
    row->setData(listing);
    const std::weak_ptr<AuctionMainUI> weakPage =
        std::static_pointer_cast<AuctionMainUI>(shared_from_this());
    const std::weak_ptr<AuctionMainUnit> weakRow = row;
    // The row owns this listener, so a strong pointer to itself would keep it alive after its
    // removal; hence both pointers are weak.
    row->addTouchEventListener([weakPage, weakRow](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        const auto page = weakPage.lock();
        const auto r = weakRow.lock();
        if (page && r) page->selectAuctionUnit(r);
    });
    scroll_->addChild(row);
    return row;
}

// Moves the selection to `row`, or just clears it for a null one. The selection is held as an id
// because the row node may be destroyed by scrolling, while selected_ only helps to reach a node
// that still exists.
void AuctionMainUI::selectAuctionUnit(const AuctionMainUnitPtr& row) {
    if (const auto previous = selected_.lock()) {
        previous->selectUI(false);
    } else if (selectedId_ != 0) {
        // The row left with the part shown: its listing loses the mark as the row would.
        auto& model = AuctionCtrl::getInstance().getModel();
        const auto listing = model.getAuctionData(selectedId_);
        // Say listing 7 was selected and scrolled out of reach, and 9 is now tapped: there is no
        // row of 7 to deselect, so its mark is cleared in the model, which fires VOArgs.
        if (listing && listing->is_new > 0) model.setItemNewFlag(selectedId_, 0);
    }
    selectedId_ = 0;
    selected_.reset();
    if (!row) {
        near_->select(std::nullopt);
        return;
    }
    selectedId_ = row->getUniqId();
    // The helper marks the row, and marks it again when it is made anew.
    near_->select(selectedId_);
    row->selectUI(true);
    selected_ = row;
}

void AuctionMainUI::onUnitCRUD(int64_t type, const Value& records) {
    // The model holds the push already: the places change in one step, then the rows near the
    // part shown are drawn again.
    if (type == 0) {
        for (const Value& record : records.elements())
            unplace(record["id"].toInt(0));
        adjustPos();
        return;
    }
    if (type == 1) {
        bool added = false;
        // place stands left of the || on purpose: the other way round, the first success would
        // short-circuit and the remaining listings would never be placed.
        for (const Value& record : records.elements())
            added = place(record["id"].toInt(0), true) || added;
        if (added) adjustPos();
        return;
    }
    if (type != 2) return;
    // A refilled listing keeps its place until the next row is placed or removed.
    const auto& model = AuctionCtrl::getInstance().getModel();
    for (const Value& record : records.elements()) {
        const int64_t id = record["id"].toInt(0);
        const auto listing = model.getAuctionData(id);
        if (rows_.contains(id) && listing) near_->refresh(id);
        // Only the need for a sort is noted. placed_ keeps the old status, since order_ is still
        // sorted by it and the placeOf hook searches with it.
        const auto placed = placed_.find(id);
        if (listing && placed != placed_.end() && placed->second != listing->status)
            restatus_ = true;
    }
}

// Needs contribLabel_, so it can't run before build.
void AuctionMainUI::showAssets() {
    contribLabel_->setString(std::to_string(RoleAttributeWatch::amount("guild_contrib")));
}

// Brings the list in line with placed_: sorts if due, sizes the container, then positions the
// separator and rows. The size has to be set before showNearRows, which measures every position
// from the container's height.
void AuctionMainUI::adjustPos() {
    if (orderStale_ || restatus_) {
        // Every placed listing takes its status as it stands now, sorted in once.
        const auto& model = AuctionCtrl::getInstance().getModel();
        order_.clear();
        order_.reserve(placed_.size());
        for (auto& [id, status] : placed_) {
            // The status is taken by reference, so placed_ and order_ get the same value and agree
            // again. A listing no longer in the model keeps its last status until it is unplaced.
            if (const auto listing = model.getAuctionData(id)) status = listing->status;
            order_.emplace_back(status, id);
        }
        std::ranges::sort(order_);
        orderStale_ = restatus_ = false;
    }
    const size_t count = order_.size();
    const auto n = static_cast<double>(count);
    const double rowsHeight =
        n * AuctionMainUnit::kHeight + n * kRowGap + (count == 0 ? 0 : kSeparatorHeight);
    // Never smaller than the view, so a short list still starts at the top edge. Each row counts
    // with its gap, and the separator once if there are any rows.
    scroll_->setInnerContainerSize({kListWidth, std::max(rowsHeight, kListHeight)});
    if (snapshot_) {
        // With a snapshot of 8 the separator stays hidden until five listings are placed; with one
        // of 3 it shows from the first.
        const size_t needed = snapshot_->size() >= 5 ? 5 : 1;
        separator_->setVisible(count >= needed);
    }
    showNearRows();
    showEmpty(count == 0);
}

void AuctionMainUI::showNearRows() {
    // height_ and before_ must both be set before near_ is called, because its hooks compute
    // positions from them through rowBottom.
    height_ = scroll_->getInnerContainerSize().height;
    const double pitch = AuctionMainUnit::kHeight + kRowGap;
    // The places above the separator: every status before 2.
    before_ = static_cast<size_t>(
        std::ranges::lower_bound(order_, std::pair<int64_t, int64_t>{2, INT64_MIN}) -
        order_.begin());
    // y grows upwards, so places are subtracted from the height. For the order (0, 5), (1, 3), (2,
    // 1), before_ is 2: the probe with INT64_MIN sorts ahead of any id of status 2, and the
    // separator comes below two rows.
    separator_->setPosition(0, height_ - pitch * static_cast<double>(before_) - kSeparatorHeight);
    // The order as it stands: the rows made keep their listing and move to its place.
    std::vector<int64_t> ids;
    ids.reserve(order_.size());
    for (const auto& [status, id] : order_)
        ids.push_back(id);
    near_->setKeys(std::move(ids));
    makeNearRows();
}

void AuctionMainUI::makeNearRows() {
    // Rows within a view of the part shown are made; the others go.
    near_->show(1, 1);
}

// Rows from before_ on are pushed down by the separator and one more gap. With before_ = 2, row 1
// has its top at height_ - pitch, and row 2 at height_ - 2 * pitch - kSeparatorHeight - kRowGap.
// Valid only after showNearRows has set height_ and before_.
double AuctionMainUI::rowBottom(size_t at) const {
    const double pitch = AuctionMainUnit::kHeight + kRowGap;
    const double top = height_ - pitch * static_cast<double>(at) -
                       (at >= before_ ? kSeparatorHeight + kRowGap : 0);
    return top - AuctionMainUnit::kHeight;
}

// Can be called with the same value again and again, as adjustPos does: the labels are made once
// and hiding absent ones changes nothing.
void AuctionMainUI::showEmpty(bool show) {
    if (!show) {
        for (const auto& label : emptyLabels_)
            label->removeFromParent();
        emptyLabels_.clear();
        return;
    }
    if (!emptyLabels_.empty()) return;
    const auto colour = config::ConfigColor::labelColor(308);
    const auto self = shared_from_this();
    const double midY = kListY + kListHeight / 2;
    auto first = common::createLabel(24, colour, {}, kWidth / 2, midY + 20,
                                     std::string("暂无拍卖商品"), self, 2, {0.5, 0.5});
    first->setName("empty_label");
    auto second = common::createLabel(20, colour, {}, kWidth / 2, midY - 20,
                                      std::string("可通过参加帮会神兽、帮会战、帮会攻城战、王者帮会"
                                                  "战、平顶山斗法、洞天福地等活动中增加商品！"),
                                      self, 2, {0.5, 0.5});
    second->setName("empty_hint");
    emptyLabels_ = {first, second};
}

// False does nothing here; it does not close a tip already shown.
void AuctionMainUI::showWorldHelp(bool show) {
    if (!show || !tipBtn_ || !tipBtn_->getButton()) return;
    // Beside where the touch began.
    const engine::Vec2 at = tipBtn_->getButton()->getTouchBeganPosition();
    common::CommonTipsManager::getInstance().showCommonTipsII(kHelpText, at, 20, 5.0);
}

}  // namespace game
