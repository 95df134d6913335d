/*
 * Lays out a lobby window of two pages, a ranking on the left and the player's record on the
 * right, and redraws them on the trial's events. EndlessMainPanel makes the window and one
 * EndlessPartner, which makes both pages, binds the events and then asks for the record. The pages
 * draw from the model and not from the event's arguments, so a handler just calls a page's method.
 * Until MINE_RECORD fires, the record page stands with the placeholders from build. Closing the
 * window also clears the model's rank data.
 */
#include "game/endless/view/endless_main_panel.h"

#include <algorithm>
#include <optional>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/hero_photo_cell.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/endless_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/endless/endless_const.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/view/endless_partner_rank.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using engine::Value;
using namespace endless_view;

namespace {

constexpr double kTitleY = 540;
constexpr double kMainWaveY = 480;
constexpr double kRankY = 420;
constexpr double kMainRewardY = 370;
constexpr double kRewardCellsX = 150;
constexpr double kRewardPitch = 70;
constexpr double kRewardScale = 0.7;
constexpr double kFortuneLabelY = 300;
constexpr double kFortuneCellY = 230;
constexpr double kFortunePitch = 100;
constexpr double kFortuneScale = 0.6;
constexpr double kFortuneTextY = 180;
// The fortune row's band: from below the bonus texts to above the heads.
constexpr double kFortuneRowBottom = 160;
constexpr double kFortuneRowTop = 270;
// The lobby's layout: the content inset in the window, the record page right of the rank page.
constexpr double kContentInset = 20;
constexpr double kPageGap = 20;
constexpr double kButtonsY = 100;
constexpr double kTipY = 30;
constexpr const char* kNoReward = "当前奖励：无";
constexpr const char* kRewardHead = "当前奖励：";
constexpr const char* kBought = "已领取";
constexpr const char* kOffer = "渡劫宝物";
constexpr const char* kBoughtToast = "已领取渡劫宝物";

// How many fortune heads stand centred on the record page's middle before the screen's edges:
// from the lobby's layout (the window centred on the screen), not from where the page stands
// now, so a page filled while still moving in lays the same row.
size_t fortuneCellsOnScreen() {
    const auto& g = common::GlobalConstants::getInstance();
    // The window's left edge is half its width left of the screen's middle; from there the inset,
    // the rank page, the gap and half the record page lead to the middle of the row.
    const double middle = g.SCREEN_WIDTH / 2.0 - EndlessMainPanel::kWidth / 2 + kContentInset +
                          EndlessPartnerRank::kWidth + kPageGap + EndlessPartnerInfo::kWidth / 2;
    // The row grows evenly to both sides, so the nearer screen edge sets the room; a middle that
    // lies beyond an edge gives 0.
    const double room = 2 * std::max(0.0, std::min(middle - g.SCREEN_X, g.SCREEN_RIGHT_X - middle));
    const double cell = common::HeroPhotoCell::kSize * kFortuneScale;
    // The first head takes its own width and each further one a pitch: with heads 70 wide and 500
    // of room, 430 / 100 gives 4 more, so 5. Room for less than one head still gives 1, and
    // testing that first keeps a negative number out of the unsigned cast.
    return room < cell ? 1 : static_cast<size_t>((room - cell) / kFortunePitch) + 1;
}

}  // namespace

// ---- the record page

std::shared_ptr<EndlessPartnerInfo> EndlessPartnerInfo::create() {
    // The page is built after it is made, not in a constructor, because build calls
    // shared_from_this and that needs the node to be owned already.
    auto page = engine::Node::make<EndlessPartnerInfo>();
    page->build();
    return page;
}

void EndlessPartnerInfo::build() {
    setName("endless_partner_info");
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0, 0);  // placed by its corner, as the lobby lays it
    const auto self = shared_from_this();
    const auto weak = weakOf(this);
    const double cx = kWidth / 2;

    common::createSprite(PathTool::getTxtRes("top_today"), cx, kTitleY, self,
                         engine::Vec2{0.5, 0.5});
    const engine::Size glyph = common::getNumberSize("num6");
    waveNum = common::createTextAtlas(PathTool::getNumberRes("num6"), static_cast<int>(glyph.width),
                                      static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5}, cx,
                                      kMainWaveY, self);
    waveNum->setName("max_wave");
    waveNum->setString("0");
    common::createSprite(PathTool::getTxtRes("bo"), cx + 80, kMainWaveY, self,
                         engine::Vec2{0, 0.5});
    modeImage = common::createSprite("", cx - 80, kMainWaveY, self, engine::Vec2{1, 0.5});
    modeImage->setName("mode_image");
    modeImage->setVisible(false);

    auto rankHead = common::createLabel2(22, 302, {}, 60, kRankY, "当前排名：", self);
    // The value starts where its heading ends, so the heading's measured width sets the place.
    rankValue =
        common::createLabel2(22, 302, {}, 60 + rankHead->getContentSize().width, kRankY, "0", self);
    rankValue->setName("rank_value");
    rankValue->setTextColor(kGreen);
    rewardLabel = common::createLabel2(22, 302, {}, 60, kMainRewardY, kNoReward, self);
    rewardLabel->setName("reward_label");

    auto preview = common::createButton(self, "", kWidth - 60, kRankY, engine::Size{70, 70},
                                        PathTool::getBtnRes("jianliview"));
    preview->getRoot()->setName("preview_btn");
    preview->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            EndlessCtrl::getInstance().openPreviewPanel(true);
    });

    auto fortune = common::createLabel2(22, 302, {}, cx, kFortuneLabelY, "今日运势伙伴", self);
    fortune->setAnchorPoint({0.5, 0.5});

    // Makes a bottom button that calls a member function on release. The locked pointer keeps the
    // page alive until that function returns, which matters for onHireTouched, as it closes the
    // window the page stands in.
    const auto button = [&](const std::string& label, const std::string& image, double x,
                            const char* name, void (EndlessPartnerInfo::*act)()) {
        auto btn = common::createButton(self, label, x, kButtonsY, engine::Size{150, 64},
                                        PathTool::getBtnRes(image), 26);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener([weak, act](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto page = weak.lock()) ((*page).*act)();
        });
        return btn;
    };
    // This button is kept because analyseHotIcon hangs its dot on it; the other one needs no
    // handle.
    hireBtn = button("", "guyonghuoban", 90, "hire_btn", &EndlessPartnerInfo::onHireTouched);
    button("进入挑战", "btn_yellow", kWidth - 90, "enter_btn", &EndlessPartnerInfo::onEnterTouched);

    auto tip = common::createLabel2(
        18, 302, {}, cx, kTipY, "每天可无限次挑战，记录最高波数，每晚12点按排名结算奖励！", self);
    tip->setAnchorPoint({0.5, 0.5});
    // The status may be stored before the page is made, so the dot is settled now as well as on
    // GAIN_STATUS. The call uses hireBtn and so has to come after the buttons.
    analyseHotIcon();
}

void EndlessPartnerInfo::onDataUpdate() {
    const auto& record = EndlessModel::getInstance().getMyRecord();
    if (!record) return;
    waveNum->setString(std::to_string(record->max_wave));
    // Qualified because the member modeImage hides the function of the same name here. A type
    // without an image hides the sprite and leaves its texture alone.
    const std::string mode = endless_view::modeImage(record->type);
    modeImage->setVisible(!mode.empty());
    if (!mode.empty()) common::loadSpriteTexture(modeImage, PathTool::getTxtRes(mode));
    // A rank of 0 or less reads as unranked.
    rankValue->setString(record->rank > 0 ? std::to_string(record->rank) : "未上榜");
    // A rank without a reward band gives no table: the cells are then filled from an empty list
    // and the label says there is no reward.
    const Value band = EndlessModel::getRankAward(record->rank);
    showAwardList(band.isTable() ? config::endlessBandRewards(band)
                                 : std::vector<config::AwardCell>{});
    rewardLabel->setString(band.isTable() ? kRewardHead : kNoReward);
    showPartnerList(record->partner_list);
    showDujieItem(config::endlessOffer(record->goods_index), record->goods_flag, record->max_wave);
}

// The dot is made or removed only when its state has to change, so repeated events neither stack
// dots nor remove a missing one.
void EndlessPartnerInfo::analyseHotIcon() {
    const bool on = EndlessModel::getInstance().getHireGoldStatus() == 1;
    if (on && !hotIcon) {
        hotIcon = common::createSprite(PathTool::getCommonRes("tishi"), 140, 55,
                                       hireBtn->getRoot()->shared_from_this(),
                                       engine::Vec2{0.5, 0.5}, {}, 10);
        hotIcon->setName("hire_dot");
    } else if (!on && hotIcon) {
        hotIcon->removeFromParent();
        hotIcon.reset();
    }
}

void EndlessPartnerInfo::showAwardList(const std::vector<config::AwardCell>& list) {
    // The end is capped at the list's size, since stepping two past the start of a shorter list
    // would be undefined: a list of 1 gives one cell, a list of 5 gives two.
    const std::vector<config::AwardCell> firstTwo(
        list.begin(),
        list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), kRewardCells)));
    showAwardCells(shared_from_this(), awards, firstTwo, kRewardCellsX, kMainRewardY + 10,
                   kRewardPitch, kRewardScale);
}

// Lays a head and a bonus text per partner in a scrolling row, reusing the cells of earlier calls.
// With room for 5 heads, 3 partners give a row 300 wide at x 240 - 150 = 90 with nothing to
// scroll; 7 partners give one 500 wide at x -10 with 700 of content inside. An empty list keeps
// the width of one pitch and hides the cells.
void EndlessPartnerInfo::showPartnerList(const std::vector<EndlessFortune>& partners) {
    const size_t shown = std::max<size_t>(1, std::min(partners.size(), fortuneCellsOnScreen()));
    const double width = static_cast<double>(shown) * kFortunePitch;
    const double height = kFortuneRowTop - kFortuneRowBottom;
    if (!fortuneRow) {
        fortuneRow =
            common::createScrollView(width, height, 0, kFortuneRowBottom, shared_from_this(),
                                     engine::ScrollView::Direction::HORIZONTAL);
        fortuneRow->setName("fortune_row");
        fortuneRow->setClippingEnabled(true);
        fortuneRow->setSwallowTouches(false);
    }
    // Centred on the page, spilling past it as far as the screen holds; a longer row starts at
    // its left and scrolls, that wide.
    fortuneRow->setContentSize({width, height});
    fortuneRow->setPosition({kWidth / 2 - width / 2, kFortuneRowBottom});
    const double inner = std::max(width, static_cast<double>(partners.size()) * kFortunePitch);
    fortuneRow->setInnerContainerSize({inner, height});
    // A refill may follow a scroll; going back to the left shows the first partners again.
    fortuneRow->jumpToLeft();
    // Positions inside the row count from its own corner, so the page heights lose the row's
    // bottom: heads at 230 - 160 = 70, texts at 180 - 160 = 20. The first head stands half a pitch
    // in, at x 50, and the next at 150.
    const double left = kFortunePitch / 2;
    const double cellY = kFortuneCellY - kFortuneRowBottom;
    const double textY = kFortuneTextY - kFortuneRowBottom;
    for (size_t i = 0; i < partners.size(); ++i) {
        // Cells and labels grow together, so index i means the same partner in both vectors and
        // the last loop can hide the two by one index.
        if (i >= partnerCells_.size()) {
            auto cell = common::HeroPhotoCell::create();
            cell->setScale(kFortuneScale);
            cell->setName("fortune_" + std::to_string(i + 1));
            fortuneRow->addChild(cell);
            partnerCells_.push_back(cell);
            auto label = common::createLabel2(18, 302, {}, 0, textY, "", fortuneRow);
            label->setAnchorPoint({0.5, 0.5});
            label->setName("fortune_text_" + std::to_string(i + 1));
            partnerLabels.push_back(label);
        }
        const EndlessFortune& p = partners[i];
        const double x = left + kFortunePitch * static_cast<double>(i);
        auto& cell = partnerCells_[i];
        cell->setVisible(true);
        cell->setPosition(x, cellY);
        cell->setHeroVo(common::PartnerVo::New(p.partner_bid));
        auto& label = partnerLabels[i];
        label->setVisible(true);
        label->setPosition(x, textY);
        const Value name = config::attrNameOfId(p.attr_id);
        if (!name.isText()) continue;  // the label stays as it was
        // to_string writes a minus by itself, so just this case adds a sign: 12 reads "+12%" in
        // green and -5 reads "-5%" in red.
        if (p.attr_val >= 0) {
            label->setString(name.toText() + "+" + std::to_string(p.attr_val) + "%");
            label->setTextColor(kGreen);
        } else {
            label->setString(name.toText() + std::to_string(p.attr_val) + "%");
            label->setTextColor(kRed);
        }
    }
    // Cells left over from a longer list are hidden and not removed, ready for the next longer
    // one.
    for (size_t i = partners.size(); i < partnerCells_.size(); ++i) {
        partnerCells_[i]->setVisible(false);
        partnerLabels[i]->setVisible(false);
    }
}

// Draws the offer between the two buttons in one of two states: bought, darkened by a mask and
// without the effect, or open, with the effect and no mask. A row that is not a table means there
// is no offer: the cell and its label are taken down, and the next offer makes them anew.
void EndlessPartnerInfo::showDujieItem(const Value& offerRow, int64_t boughtFlag, int64_t) {
    if (!offerRow.isTable()) {
        if (dujieItem) {
            dujieItem->DeleteMe();
            dujieItem.reset();
        }
        if (dujieLabel) {
            dujieLabel->removeFromParent();
            dujieLabel.reset();
        }
        dujieMask.reset();
        return;
    }
    const double x = kWidth / 2;
    const double y = kButtonsY;
    if (!dujieItem) {
        dujieItem = common::GoodsItem::New(shared_from_this());
        dujieItem->setAnchorPoint(0.5, 0.5);
        dujieItem->setPosition(x, y + 10);
        // The page owns the cell and the cell owns the callback, so a strong pointer here would
        // close a cycle.
        const auto weak = weakOf(this);
        dujieItem->addCallBack([weak](const Value&, common::GoodsItem&) {
            if (auto page = weak.lock()) page->onOfferTouched();
        });
        dujieLabel = common::createLabel2(20, 302, {}, x, y - 40, "", shared_from_this());
        dujieLabel->setAnchorPoint({0.5, 0.5});
        dujieLabel->setName("offer_label");
    }
    // A missing number is passed on as no count at all, which is kept apart from a count of 0.
    const Value number = offerRow["number"];
    dujieItem->setData(
        common::plainItem(offerRow["item_bid"].toInt(0),
                          number.isNil() ? std::nullopt : std::optional<int64_t>(number.toInt(0))));
    const bool bought = boughtFlag == 1;
    dujieLabel->setString(bought ? kBought : kOffer);
    if (bought) {
        dujieItem->removeItemEffect();
        // Updates can repeat for a bought offer, and this test keeps a second mask from being laid
        // over the first and darkening the cell further.
        if (!dujieMask) {
            // The mask covers the whole cell, whatever its picture's size.
            dujieMask = common::createSizedSprite(
                PathTool::getCommonRes("common_mask"),
                {common::GoodsItem::GOODS_WIDTH, common::GoodsItem::GOODS_HEIGHT}, x, y + 10);
            dujieMask->setAnchorPoint({0.5, 0.5});
            addChild(dujieMask, 5);
            dujieMask->setName("offer_mask");
            dujieMask->setColor({0, 0, 0});
            dujieMask->setOpacity(160);
        }
    } else {
        if (dujieMask) {
            dujieMask->removeFromParent();
            dujieMask.reset();
        }
        dujieItem->addItemEffect("E60542", true);
    }
}

void EndlessPartnerInfo::onEnterTouched() {
    const auto& record = EndlessModel::getInstance().getMyRecord();
    // Without a record, or for a start mode without a dungeon, nothing is entered.
    const int64_t bid = record ? config::endlessDungeonBid(record->start_type) : 0;
    if (bid > 0) base::FeatureLinks::call("DungeonCtrl.enterDung", {engine::Value(bid)});
}

// The main panel is closed last, since that gives up the window this page belongs to; after it
// none of the page's members are used.
void EndlessPartnerInfo::onHireTouched() {
    EndlessCtrl& ctrl = EndlessCtrl::getInstance();
    ctrl.openPartnerPanel(true);
    ctrl.openMainPanel(false);
}

// Works from the record and the controller's offer at the moment of the tap, not from what the
// cell was drawn with. Without a record, or without an offer now, the tap does nothing.
void EndlessPartnerInfo::onOfferTouched() {
    const auto& record = EndlessModel::getInstance().getMyRecord();
    if (!record) return;
    if (record->goods_flag == 1) {
        common::message(std::string(kBoughtToast));
        return;
    }
    if (const auto offer = EndlessCtrl::getInstance().offerNow())
        EndlessCtrl::getInstance().openDujiePanel(true, *offer);
}

// ---- the content

std::shared_ptr<EndlessPartner> EndlessPartner::create() {
    auto content = engine::Node::make<EndlessPartner>();
    content->build();
    return content;
}

// The order of the steps matters. The record page exists before the events are bound, because two
// handlers use infoUi unchecked; the rank page is made after the binding, so its handler tests
// rankUi first. The record is asked for last, when its answer already has a listener.
void EndlessPartner::build() {
    setName("endless_partner");
    setAnchorPoint(0, 0);  // placed by its corner in the window
    // The inset is taken from both sides: 980 - 2 * 20 = 940.
    setContentSize(EndlessMainPanel::kWidth - 2 * kContentInset, EndlessPartnerRank::kHeight);
    infoUi = EndlessPartnerInfo::create();
    infoUi->setPosition(EndlessPartnerRank::kWidth + kPageGap, 0);
    addChild(infoUi);
    auto& bus = services::GlobalEvent::getInstance();
    const auto weak = weakOf(this);
    events.push_back(bus.Bind(EndLessConst::MINE_RECORD, [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->infoUi->onDataUpdate();
    }));
    events.push_back(bus.Bind(EndLessConst::MERGE_RANK, [weak](const services::EventArgs&) {
        if (auto self = weak.lock(); self && self->rankUi) self->rankUi->onDataUpdate();
    }));
    events.push_back(bus.Bind(EndLessConst::GAIN_STATUS, [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->infoUi->analyseHotIcon();
    }));
    // The weak pointers make a late event do nothing, but the bindings themselves stay on the bus
    // until unbind takes them off.
    common::registerRemmovePointer(shared_from_this(), {}, [weak] {
        if (auto self = weak.lock()) self->unbind();
    });
    // The rank page asks its first slice as it is made.
    rankUi = EndlessPartnerRank::create();
    addChild(rankUi);
    EndlessCtrl::getInstance().send13074();
}

// Clearing the handles makes a second call do nothing.
void EndlessPartner::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto handle : events)
        bus.UnBind(handle);
    events.clear();
}

// ---- the window

std::shared_ptr<EndlessMainPanel> EndlessMainPanel::New(EndlessCtrl& ctrl) {
    return std::make_shared<EndlessMainPanel>(ctrl);
}

EndlessMainPanel::EndlessMainPanel(EndlessCtrl&) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

EndlessMainPanel::~EndlessMainPanel() = default;

void EndlessMainPanel::createRootWnd() {
    const std::weak_ptr<EndlessMainPanel> weak = weak_from_this();
    // Both ways of closing, the dimmed root and the close button, run this one function. It holds
    // the panel weakly because the panel owns the root that holds it.
    const auto closeSelf = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root_wnd = createDimRoot("endless_main_panel", 128, closeSelf);
    window = createWindow(root_wnd, kWidth, kHeight, "window", PathTool::getBgRes("bg_54"));
    auto closeBtn = common::createButton(window, "", kWidth - 20, kHeight - 20,
                                         engine::Size{56, 56}, PathTool::getBtnRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener(
        [closeSelf](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) closeSelf();
        });
    partnerUi = EndlessPartner::create();
    partnerUi->setPosition(kContentInset, kContentInset);
    window->addChild(partnerUi);
}

// With the model's rank data cleared, the next lobby has to ask for the friend list again in
// EndlessPartnerRank::onDataUpdate. The rank page lays its rows from a copy of its own, so
// clearing the model first does not disturb rows still to come.
void EndlessMainPanel::closeCallback() {
    EndlessModel::getInstance().clearRankData();
    partnerUi.reset();
    window.reset();
}

}  // namespace game
