/*
 * Builds a page with a horizontal strip of entries and shows the chosen one in detail, with
 * buttons to activate it, put it on or open its star window. Creation lays out the fixed widgets
 * and then starts the strip, whose cells each schedule the next and whose last cell makes the
 * selection. A selection goes through selectHandler, which moves the highlight, scrolls, sets the
 * star bar and calls update. update redraws the detail area from the model, using curItem or,
 * while nothing is selected, the model's look in use. cur_state carries the chosen id across a
 * strip rebuild, during which curItem is empty.
 */
#include "game/stage/view/stage_fashion_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/custom_button.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/pieces_bar.h"
#include "common/spine_pool.h"
#include "common/star_item_bar.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/stage/stage_ctrl.h"
#include "game/stage/view/stage_look_cell.h"
#include "game/stage/view/stage_spine.h"
#include "game/stage/view/stage_star_view.h"
#include "services/game_net.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Geometry (523 x 519, origin bottom left).
constexpr double kCentreX = 261.5;
constexpr double kTitleY = 490, kBadgeX = 380, kBadgeY = 500;
constexpr double kDisplayX = 20, kDisplayY = 300, kDisplayW = 160, kDisplayH = 200;
constexpr double kSpineX = 64;
constexpr double kAttrX = 200, kAttrHeadingY = 440, kAttrTop = 410, kAttrW = 454, kAttrH = 284;
constexpr double kAttrColumn = 276, kAttrLine = 32;
constexpr int kAttrPerColumn = 6;
constexpr double kHeadingY = 232;
constexpr double kMainX = 258, kButtonsY = 178, kPairMainX = 158, kPairStarX = 358;
constexpr double kCountdownY = 140;
constexpr double kStripX = 43.5, kStripY = 14;
constexpr double kCellY = 77, kFirstCellX = 52;
constexpr double kFrameScale = 0.6727, kIconScale = 1.45;
constexpr double kFashionBarY = 26;
constexpr double kDescY = 2;
constexpr double kScrollSeconds = 0.1;
constexpr double kPressScale = 1.1;

int64_t bagCount(int64_t bid) {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
}

// Stages and looks share one id range: ids up to kMaxStageAppearance are stages, and higher ones
// are looks. The badge, attributes, star bar and activation route all branch on this test.
bool isLook(int64_t id) {
    return id > config::kMaxStageAppearance;
}

}  // namespace

// Building is kept out of the constructor because the layout code calls shared_from_this, which
// needs a shared_ptr that already owns the page.
std::shared_ptr<StageFashionView> StageFashionView::create(StageCtrl& ctrl, engine::Size size) {
    auto page = make<StageFashionView>(ctrl, size);
    page->build();
    return page;
}

// The model and feature are held as references obtained from ctrl, so the page must not outlive
// them.
StageFashionView::StageFashionView(StageCtrl& ctrl, engine::Size size)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()), size_(size) {
    // A starting value for the strip's first selection; show and update replace it with the look
    // in use.
    cur_state = model_.getOwnState();
}

// Defined here rather than in the header, where StarItemBar is only forward declared: the
// unique_ptr member needs the complete type to delete it.
StageFashionView::~StageFashionView() = default;

// Virtual, so a derived page can supply its own window; openStarView calls it while starView is
// empty and keeps the result.
std::shared_ptr<StageStarView> StageFashionView::createStarView() {
    return std::make_shared<StageStarView>(ctrl_);
}

// The layout must come first, since renderItems uses strip_ at once, and a list of a single entry
// reaches selectHandler, and so every detail widget, within the same call.
void StageFashionView::build() {
    buildLayout();
    renderItems();
}

void StageFashionView::buildLayout() {
    setContentSize(size_);
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    common::createImage(self, common::PathTool::getCommonRes("title_bg"), kCentreX, kTitleY);
    nameImage_ = common::createImage(self, "", kCentreX, kTitleY);
    nameImage_->setName("nameImage");
    badge_ = engine::Node::create();
    badge_->setName("badge");
    badge_->setPosition(kBadgeX, kBadgeY);
    addChild(badge_);

    display_ = engine::Node::create();
    display_->setName("display");
    display_->setContentSize({kDisplayW, kDisplayH});
    display_->setPosition(kDisplayX, kDisplayY);
    addChild(display_);

    attrHeading_ = common::createLabel2(22, 301, {}, kAttrX, kAttrHeadingY, "激活属性", self);
    attrHeading_->setName("attr_heading");
    attrArea_ = engine::Node::create();
    attrArea_->setName("attr_area");
    attrArea_->setContentSize({kAttrW, kAttrH});
    attrArea_->setPosition(kAttrX, kAttrTop);
    addChild(attrArea_);

    for (const double x : {kCentreX - 150, kCentreX + 150})
        common::createImage(self, common::PathTool::getCommonRes("line"), x, kHeadingY + 11);
    common::createLabel2(22, 301, {}, kCentreX - 44, kHeadingY, feature_.looks.heading, self)
        ->setName("looks_heading");

    mainBtn_ = common::createButton(self, "幻化", kMainX, kButtonsY, engine::Size{150, 50},
                                    common::PathTool::getBtnRes("btn30_unselect"), 26);
    mainBtn_->getRoot()->setName("main_btn");
    starBtn_ = common::createButton(self, "升星", kPairStarX, kButtonsY, engine::Size{150, 50},
                                    common::PathTool::getBtnRes("btn30_unselect"), 26);
    starBtn_->getRoot()->setName("star_btn");
    starBtn_->setVisible(false);
    countdown_ = common::createLabel(20, config::ConfigColor::fromColorText("#00ff00"), {},
                                     kCentreX, kCountdownY, "", self, 2, {0.5, 0});
    countdown_->setName("countdown");
    countdown_->setVisible(false);

    strip_ = common::createScrollView(kStripW, kStripH, kStripX, kStripY, self,
                                      engine::ScrollView::Direction::HORIZONTAL);
    strip_->setName("strip");
    strip_->setScrollBarEnabled(false);
    common::createImage(self, common::PathTool::getCommonRes("arrow_left"), kStripX - 14,
                        kStripY + kCellY);
    common::createImage(self, common::PathTool::getCommonRes("arrow_right"), kStripX + kStripW + 14,
                        kStripY + kCellY);
    desc_ = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kCentreX, kDescY, "",
                                self, 2, {0.5, 0});
    desc_->setName("desc");

    // The buttons belong to the page, so a listener holding a strong pointer back to it would keep
    // both alive for ever. The weak pointer also turns a late touch into a no-op.
    const std::weak_ptr<StageFashionView> weak =
        std::static_pointer_cast<StageFashionView>(shared_from_this());
    mainBtn_->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto page = weak.lock(); page && type == TouchType::ENDED) page->onMainReleased();
    });
    // The first event of a touch opens the window; the later ones find it open.
    starBtn_->addTouchEventListener([weak](engine::Button*, TouchType) {
        if (auto page = weak.lock()) page->openStarView(true);
    });
}

// ---- showing

void StageFashionView::show(bool visible) {
    setVisible(visible);
    if (!visible) {
        model_.setSelectSurface(std::nullopt);
        return;
    }
    cur_state = model_.getUseRes();
    // Shown again over a built strip: the page comes back on the look picked or in use.
    for (const auto& cell : items) {
        // Equal sizes mean the strip is finished. During a build this loop picks nothing, and the
        // last buildCell selects from the cur_state set above. A cell that is already selected is
        // skipped, so it is neither scrolled nor redrawn again.
        if (items.size() == entries_.size() && cell->data.id == cur_state && cell != curItem) {
            selectHandler(cell);
            break;
        }
    }
}

// update must run before the rebuild: it copies the selected id into cur_state while curItem still
// exists. In the reverse order curItem would already be reset, and cur_state would fall back to
// the look in use, losing the player's choice.
void StageFashionView::autoUpdate() {
    update();
    renderItems();
}

// ---- the strip

void StageFashionView::renderItems() {
    const uint64_t serial = ++buildSerial_;
    strip_->stopAllActions();
    strip_->removeAllChildren();
    starBar_.reset();
    items.clear();
    curItem.reset();
    entries_ = model_.getAllFashionList();
    const size_t n = entries_.size();
    // The content is never narrower than the view. Four entries need 360 and get 436, so nothing
    // scrolls; five need 450, and scrolling begins.
    maxW = std::max(kStripW, kCellStep * static_cast<double>(n));
    strip_->setInnerContainerSize({maxW, kContentH});
    // With no entries there is no selection and no call to update, so the detail area keeps what
    // it last showed.
    if (n == 0) return;
    buildCell(0, serial);
}

// The next cell is built from an action on the strip instead of a direct call, which spreads the
// work over frames. As the action belongs to strip_, stopAllActions in renderItems also cancels
// it.
void StageFashionView::scheduleNext(size_t index, uint64_t serial) {
    const std::weak_ptr<StageFashionView> weak =
        std::static_pointer_cast<StageFashionView>(shared_from_this());
    strip_->runAction(engine::CallFunc::create([weak, index, serial] {
        if (auto page = weak.lock()) page->buildCell(index, serial);
    }));
}

// Builds one cell, then either schedules the next or, after the last, selects the entry matching
// cur_state. Cells are appended in the order of entries_, so an index means the same entry in both
// lists.
void StageFashionView::buildCell(size_t index, uint64_t serial) {
    if (serial != buildSerial_ || index >= entries_.size()) return;
    auto cell = std::make_shared<StageLookCell>();
    cell->data = entries_[index];
    const int64_t id = cell->data.id;
    cell->active = model_.isActiveFashion(id);

    auto conn = engine::Layout::create();
    conn->setName("cell_" + std::to_string(id));
    conn->setContentSize({kCellSize, kCellSize});
    conn->setAnchorPoint(0.5, 0.5);
    // The anchor is the cell's middle, so this x is its centre: index 2 sits at 90 * 2 + 52 = 232.
    // selectHandler relies on that when it centres the cell.
    conn->setPosition(kCellStep * static_cast<double>(index) + kFirstCellX, kCellY);
    conn->setTouchEnabled(true);
    // Touches are passed on so that a drag starting on a cell can still scroll the strip.
    conn->setSwallowTouches(false);
    strip_->addChild(conn);
    cell->conn = conn;
    const double mid = kCellSize / 2;
    auto bg = common::createImage(conn, common::PathTool::getCommonRes("vip_icon"), mid, mid);
    bg->setName("bg");
    bg->setScale(kFrameScale);
    cell->bg = bg;
    auto icon = common::createImage(conn, feature_.lookIcon("show" + std::to_string(id)), mid, mid);
    icon->setName("icon");
    icon->setScale(kIconScale);
    cell->icon = icon;
    if (isLook(id)) {
        common::createImage(conn, common::PathTool::getActionRes("huo"), 12, kCellSize - 12)
            ->setName("flame");
        // The star count is drawn for activated permanent looks only. It is written once here, so
        // a new star count appears when the strip is rebuilt, not through update.
        if (cell->active && !isTimed(id)) {
            auto mark = common::createImage(conn, common::PathTool::getEquipRes("equip_star"),
                                            kCellSize - 24, 12);
            mark->setName("star_mark");
            mark->setScale(0.6);
            common::createLabel(16, config::ConfigColor::labelColor(5),
                                config::ConfigColor::labelColor(6), kCellSize - 10, 12,
                                std::to_string(starOf(id)), conn, 1, {0.5, 0.5})
                ->setName("star_count");
        }
    }
    auto frame = common::createImage(conn, common::PathTool::getBgRes("cell_select2"), mid, mid);
    frame->setName("selected");
    frame->setVisible(false);
    cell->selected = frame;
    common::setChildUnEnabled(!cell->active, cell->bg);
    common::setChildUnEnabled(!cell->active, cell->icon);

    const std::weak_ptr<StageFashionView> weak =
        std::static_pointer_cast<StageFashionView>(shared_from_this());
    // The listener holds the cell weakly, so it does not keep a cell alive after a rebuild has
    // dropped it from items.
    const std::weak_ptr<StageLookCell> weakCell = cell;
    conn->addTouchEventListener([weak, weakCell](engine::Widget* w, TouchType type) {
        if (type == TouchType::BEGAN) {
            w->setScale(kPressScale);
            return;
        }
        // A finger still down keeps the cell raised; only the lift or a cancel lowers it.
        if (type == TouchType::MOVED) return;
        w->setScale(1);
        const auto page = weak.lock();
        const auto picked = weakCell.lock();
        if (page && picked && type == TouchType::ENDED) page->selectHandler(picked);
    });
    items.push_back(cell);

    if (index + 1 < entries_.size()) {
        scheduleNext(index + 1, serial);
        return;
    }
    // The first entry is the fallback when cur_state is not in the list, so a finished strip
    // always has a selection.
    std::shared_ptr<StageLookCell> chosen = items.front();
    for (const auto& c : items)
        if (c->data.id == cur_state) {
            chosen = c;
            break;
        }
    selectHandler(chosen);
}

// The old highlight is cleared before curItem changes, because afterwards the page no longer knows
// the previous cell. A null cell leaves the selection as it was.
void StageFashionView::selectHandler(const std::shared_ptr<StageLookCell>& cell) {
    if (!cell) return;
    if (curItem && curItem->selected) curItem->selected->setVisible(false);
    curItem = cell;
    if (cell->selected) cell->selected->setVisible(true);
    // Scrolls so that the cell's centre meets the middle of the view, clamped at both ends. With
    // 10 entries maxW is 900; index 3 has its centre at 322, giving (322 - 218) / 464 * 100, about
    // 22.4 percent. The width test also avoids dividing by zero when the content just fills the
    // view.
    if (maxW > kStripW && cell->conn) {
        const double c = cell->conn->getPositionX();
        const double percent = std::clamp((c - kStripW / 2) / (maxW - kStripW) * 100, 0.0, 100.0);
        strip_->scrollToPercentHorizontal(percent, kScrollSeconds, true);
    }
    showStarBar(*cell);
    update();
}

// Shows the owned and needed item counts under a look that can still gain a star. A row for star +
// 1 must exist, so a look at the last configured star has no bar.
void StageFashionView::showStarBar(const StageLookCell& cell) {
    const int64_t id = cell.data.id;
    const Value rows = base::Config::get(config::growthTablesOf(feature_.tables).stars)[id];
    const int64_t star = starOf(id);
    const bool shown =
        isLook(id) && model_.isActiveFashion(id) && rows.isTable() && rows[star + 1].isTable();
    if (!shown) {
        if (starBar_) starBar_->hide();
        return;
    }
    if (!starBar_) starBar_ = std::make_unique<common::StarItemBar>(strip_, "star_bar");
    // The cost of the next star is stored in the row of the current one: going from 2 to 3 reads
    // row 2.
    const Value& row = rows[star];
    starBar_->show(cell.conn ? cell.conn->getPositionX() : 0, kFashionBarY,
                   bagCount(row["item_bid"].toInt(0)), row["item_num"].toInt(0));
}

// ---- the selected entry

bool StageFashionView::isTimed(int64_t id) const {
    if (!isLook(id)) return false;
    return base::Config::get(config::growthTablesOf(feature_.tables).surfaces)[id]["is_time"].toInt(
               0) == 1;
}

// Model lists are indexed from 1. A look without an entry counts as star 0, which updateAttr
// treats as having no star bonus.
int64_t StageFashionView::starOf(int64_t id) const {
    const Value list = model_.getStarList();
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["surface_id"].toInt() == id) return list[i]["star"].toInt(0);
    return 0;
}

// Returns 0 when the look is not listed or has no time, and update then shows no countdown.
int64_t StageFashionView::expiryOf(int64_t id) const {
    const Value list = model_.getActiveFashionList();
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["surface_id"].toInt() == id) return list[i]["surface_time"].toInt(0);
    return 0;
}

// Redraws everything that depends on the selected id except the star bar, which selectHandler
// sets. The active flags are refreshed first, since the description's visibility below reads
// curItem->active.
void StageFashionView::update() {
    const int64_t id = curItem ? curItem->data.id : model_.getUseRes();
    cur_state = id;
    updateAttr(id);
    for (const auto& cell : items) {
        cell->active = model_.isActiveFashion(cell->data.id);
        common::setChildUnEnabled(!cell->active, cell->bg);
        common::setChildUnEnabled(!cell->active, cell->icon);
    }

    std::string desc;
    if (curItem && !curItem->data.isStage) desc = curItem->data.record["desc"].toText();
    desc_->setString(desc);
    desc_->setVisible(!curItem || !curItem->active);

    // Each call starts from one centred button and no countdown, then adds what the entry needs.
    // An active permanent look gets the two-button pair, an active timed look may get a countdown,
    // and an active stage keeps the single button.
    mainBtn_->setPosition(kMainX, kButtonsY);
    countdown_->setVisible(false);
    starBtn_->setVisible(false);
    if (model_.isActiveFashion(id)) {
        mainBtn_->setBtnLabel("幻化");
        if (isLook(id) && !isTimed(id)) {
            starBtn_->setVisible(true);
            mainBtn_->setPosition(kPairMainX, kButtonsY);
            starBtn_->setPosition(kPairStarX, kButtonsY);
        } else if (isLook(id)) {
            const int64_t expiry = expiryOf(id);
            const auto now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
            // The remaining time is the difference to the server clock: expiry 5000 at time 1400
            // passes 3600 to the formatter. An expiry already reached leaves the label hidden.
            if (expiry != 0 && expiry > now) {
                countdown_->setString("倒计时：" +
                                      common::TimeTool::GetTimeFormatDayII(expiry - now));
                countdown_->setVisible(true);
            }
        }
    } else {
        mainBtn_->setBtnLabel("激活");
    }

    const std::string res = model_.getChairRes(id);
    showSpine(res);
    badge_->removeAllChildren();
    badge_->setVisible(!isLook(id));
    if (!isLook(id)) {
        // Stage 0 is shown with the numeral for 1. The column length below counts characters
        // rather than bytes, as each Chinese character takes several bytes in UTF-8.
        const std::string numeral =
            common::StringUtil::numToChinese(std::max<int64_t>(1, id)) + "阶";
        // One column holding every character: the badge reads downwards.
        common::createVLabel(numeral, 0, 0, badge_, static_cast<int>(engine::utf8Length(numeral)),
                             26);
    }
    // Without a resource name the previous name image stays, while showSpine has already removed
    // the skeleton.
    if (!res.empty()) common::updateImage(nameImage_, feature_.nameImage(res), kCentreX, kTitleY);
}

// update calls this on every refresh, so an unchanged name returns early and the running skeleton
// is not restarted. The name is stored before building; if makeStageSpine yields nothing, the same
// name is not tried again until another one has been shown.
void StageFashionView::showSpine(const std::string& res) {
    if (res == spine) return;
    spine = res;
    if (skeleton_) skeleton_->removeFromParent();
    skeleton_.reset();
    if (res.empty()) return;
    skeleton_ = makeStageSpine(feature_, res, display_);
    ++spineBuilds_;
    if (skeleton_) skeleton_->setPosition(kSpineX, feature_.looks.spineBottom);
}

// Lists a look's activation attributes with its star bonus merged in; stages show none. Rows are
// matched by attribute code, so 100 from activation and 50 from stars become one row of 150.
void StageFashionView::updateAttr(int64_t id) {
    attrArea_->removeAllChildren();
    if (!isLook(id)) {
        attrHeading_->setVisible(false);
        return;
    }
    const int64_t star = starOf(id);
    attrHeading_->setString(star == 0 ? "激活属性" : "升星属性");
    Value starAttrs = Value::table();
    const Value row = base::Config::get(config::growthTablesOf(feature_.tables).stars)[id][star];
    if (star != 0 && row.isTable()) starAttrs = row["attr"];
    auto rows = common::sortedAttrRows(common::managerAttr(model_.getCfgAttrByJie(id)));
    attrHeading_->setVisible(!rows.empty());
    for (const common::AttrRow& extra : common::sortedAttrRows(common::managerAttr(starAttrs))) {
        const auto partner = std::find_if(rows.begin(), rows.end(), [&](const common::AttrRow& r) {
            return r.code == extra.code;
        });
        if (partner != rows.end()) {
            partner->value += extra.value;
        } else {
            rows.push_back(extra);
        }
    }
    // Codes found only in the star bonus were appended at the end, so the merged list is sorted
    // again.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const common::AttrRow& a, const common::AttrRow& b) { return a.code < b.code; });
    // Fills downwards, six rows to a column: row 7 is the second of the second column, at x 276
    // and y -32 within the area.
    for (size_t k = 0; k < rows.size(); ++k) {
        const double x = kAttrColumn * static_cast<double>(k / kAttrPerColumn);
        const double y = -kAttrLine * static_cast<double>(k % kAttrPerColumn);
        auto name = common::createLabel2(20, 308, {}, x, y, common::attrRowName(rows[k].key) + ":",
                                         attrArea_);
        name->setName("name_" + std::to_string(k));
        std::string value = common::attrNumber(rows[k].value);
        value.insert(value.begin(), '+');
        common::createLabel2(20, 310, {}, x + name->getContentSize().width + 6, y, value, attrArea_)
            ->setName("value_" + std::to_string(k));
    }
}

// ---- the buttons

void StageFashionView::onMainReleased() {
    if (!model_.isActiveFashion(cur_state)) {
        if (!isLook(cur_state)) {
            common::message(std::string("需要先激活后才能幻化哦！"));
            FeatureLinks::call("RoleCtrl.openRoleHeroPanel",
                               {Value(feature_.roleTab), Value("state")});
            return;
        }
        activate(cur_state);
        return;
    }
    // Against the look the feature shows, not the one picked through an item: a look just
    // activated is put on with one press.
    if (model_.getUseStage() != cur_state) {
        ctrl_.changeSurface(cur_state);
    } else {
        common::message(std::string("您正在使用该外形，无需再次幻化"));
    }
}

// The model maps the look to its item, and requests carry the item id rather than the look id. A
// shortage opens the item's source tips but does not hold back the request.
void StageFashionView::activate(int64_t id) {
    const int64_t bid = model_.getPieces(id);
    if (isTimed(id)) {
        if (bagCount(bid) <= 0) common::showGoodsTipsWithSources(bid);
        ctrl_.sendActivateTimed(bid);
        return;
    }
    // A permanent look whose item has no configuration sends nothing.
    const Value item = config::ItemTable::get(bid);
    if (item.isNil()) return;
    const Value effect = item["effect"];
    // The needed amount is the second value of whichever effect the item has. A need of 50 with 30
    // in the bag opens the tips; without a numeric need the comparison is skipped.
    Value need;
    if (effect.isTable() && effect["chair_surface"].isTable()) {
        need = effect["chair_surface"][2];
    } else if (effect.isTable() && effect["chair_surface_time"].isTable()) {
        need = effect["chair_surface_time"][2];
    }
    if (need.isNumber() && need.toInt() > bagCount(bid)) common::showGoodsTipsWithSources(bid);
    ctrl_.sendActivate(bid);
}

void StageFashionView::openStarView(bool open) {
    if (!open) {
        if (starView && starView->isOpen()) starView->close();
        return;
    }
    if (!starView) starView = createStarView();
    // One touch delivers several events to this method, so an open window is left alone instead of
    // being given its data and opened again. The selected cell is handed over before open.
    if (starView->isOpen()) return;
    starView->setHorseInfo(curItem);
    starView->open();
}

}  // namespace game
