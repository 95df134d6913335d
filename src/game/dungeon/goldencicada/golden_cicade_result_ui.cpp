/*
 * Runs the end screen of a run, from the card slots appearing one by one to the moment the player
 * leaves. loadCallback resets the state and schedules the slots, and the last slot calls
 * setAccData, which fills in the result, the buttons and the countdown. The first flip is free and
 * shown at once; each later one goes through a price question, pay and chooseCard to the
 * controller, and its answer returns as an event to onOpenCard. A slot's is_touch tells whether it
 * can still be turned, while first, is_open_all and exit_status decide what a tap means. Slots are
 * numbered from 1, so slot n is card_cache[n - 1].
 */
#include "game/dungeon/goldencicada/golden_cicade_result_ui.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/tips_help.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicade_view_consts.h"
#include "game/paid_requests.h"
#include "game/team/team_ctrl.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

constexpr double kResultPanelWidth = 1278;
constexpr double kResultPanelHeight = 557;
constexpr double kResultCardPitch = 180;
// The close button's middle in from the panel's top right corner.
constexpr double kCloseInset = 30;
// The four cards end 20 in from the panel's right edge.
constexpr double kCardX = kResultPanelWidth - 20 - 75 - 3 * kResultCardPitch;
constexpr double kResultCardY = 300;
constexpr size_t kCards = GoldenCicadaConst::kResultCards;
constexpr double kLeaveDelay = 2;
constexpr double kTurn = 0.4;
using cicada_view::kExtraTicks;
constexpr const char* kLeaving = "退出状态中~";
constexpr double kRewardLeft = 150;
constexpr double kCurrencyY = kResultPanelHeight - 230;
constexpr double kCurrencyStep = 200;
constexpr double kCurrencyHeight = 40;
// The currency row ends before the cards: two lines as they stand, more scroll.
constexpr double kCurrencyRowWidth = 2 * kCurrencyStep;
constexpr double kCellY = kResultPanelHeight - 320;
constexpr double kCellStep = 110;
// The row of cells: four 110 apart from the left edge fit before the cards.
constexpr double kRowCellWidth = 74;
constexpr double kRowHeight = 140;
constexpr double kRowCellY = 85;
// The last term is the gap before the first cell: 330 + 74 + 36 = 440, four steps in all. The row
// begins at 150 - 37 - 36 = 77 and so ends at 517, short of the first card's left edge at 643 - 75
// = 568.
constexpr double kRewardRowWidth = 3 * kCellStep + kRowCellWidth + (kCellStep - kRowCellWidth);
// Seconds between two cards. The fourth appears after 4/15, about 0.27 seconds, and the result is
// filled in at that moment.
constexpr double kCardDelay = 1.0 / 15;
constexpr double kInfoX = 200;
constexpr double kInfoBarWidth = 358;
// The info column's lines stand centred on their y; the bar (30 high) hangs from its top.
constexpr double kInfoBarY = kResultPanelHeight - 70, kInfoBarHeight = 30;
constexpr double kWaveY = kResultPanelHeight - 125;
constexpr double kScoreY = kResultPanelHeight - 170;
constexpr double kWaveScale = 0.85;
constexpr uint32_t kFlipRequest = 19811;
// The revealed front of a 150 x 220 card: the prize cell, its name under it.
constexpr double kCardFrontX = 75, kCardCellY = 120, kCardNameY = 60;
constexpr engine::Size kCardSize{150, 220};
constexpr double kRibbonX = 110, kRibbonY = 190;
constexpr int64_t kPriceColour = 310;

// Whole seconds, rounded down, so the number shown and the test for the end use the same value.
int64_t serverNow() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

std::string assetIcon(int64_t code) {
    return common::PathTool::getCommonRes(config::EnumsTables::assetKey(code));
}

// The number of a price question.
std::string priceColour() {
    return config::ConfigColor::tranformC3bTostr(kPriceColour);
}

// A card picture of the card's size, centred on the slot.
engine::ImageViewPtr cardPicture(const engine::LayoutPtr& slot, const char* name) {
    auto picture = engine::ImageView::create(common::PathTool::getFbCommon(name));
    common::sizeImage(*picture, kCardSize, common::SizedFill::Stretch);
    picture->setAnchorPoint(0.5, 0.5);
    picture->setPosition(kCardSize.width / 2, kCardSize.height / 2);
    picture->setName(name);
    slot->addChild(picture);
    return picture;
}

// A corner ribbon: the text on "bg_label2", turned 45 degrees.
engine::NodePtr ribbon(const engine::NodePtr& card, const char* name, const std::string& text) {
    auto mark =
        common::createSprite(common::PathTool::getBgRes("bg_label2"), kRibbonX, kRibbonY, card);
    mark->setRotation(45);
    mark->setName(name);
    const engine::Size size = mark->getContentSize();
    common::createLabel2(12, 302, {}, size.width / 2, size.height / 2, text, mark)
        ->setAnchorPoint({0.5, 0.5});
    return mark;
}

}  // namespace

// Shared ownership is required, since listeners and timers get their pointer from weak_from_this.
std::shared_ptr<GoldenCicadeResultUI> GoldenCicadeResultUI::New(GoldenCicadeCtrl& ctrl) {
    return std::make_shared<GoldenCicadeResultUI>(ctrl);
}

GoldenCicadeResultUI::GoldenCicadeResultUI(GoldenCicadeCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

GoldenCicadeResultUI::~GoldenCicadeResultUI() {
    if (open_evt) services::GlobalEvent::getInstance().UnBind(open_evt);
}

void GoldenCicadeResultUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("golden_cicade_result");
    root_wnd = root;
    panel_ = dungeon_ui::createCentrePanel(root, kResultPanelWidth, kResultPanelHeight, "panel");
    panel_->setBackGroundImage(common::PathTool::getFbCommon("com_acc_bg"));
}

// Builds what does not depend on the result and clears the state of an earlier showing. While
// first is false and no slot has a price, tapCard does nothing, so touches made before setAccData
// has run are without effect.
void GoldenCicadeResultUI::loadCallback() {
    // A fresh screen on every build.
    card_cache.clear();
    first = false;
    costList.clear();
    firstVo_index.reset();
    choose_index = 0;
    is_open_all = false;
    open_all_ids_.clear();
    exit_status = false;
    const engine::NodePtr panel = panel_;
    count_label = common::createLabel2(20, 44, {}, kResultPanelWidth / 2 - 60, 30, "", panel);
    count_label->setName("count_down");
    common::createLabel2(18, 159, {}, kResultPanelWidth / 2 - 20, 30, "秒后界面自动关闭", panel)
        ->setName("count_tail");
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    auto close = common::CustomButton::New(panel, common::PathTool::getBtnRes("btn_close"));
    // Inside the panel's corner: the panel is all but the screen's width.
    close->setPosition(kResultPanelWidth - kCloseInset, kResultPanelHeight - kCloseInset);
    close->getRoot()->setName("close_btn");
    close->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = weak.lock()) s->onTouchCloseBtn();
    });
    auto title = common::createSprite(common::PathTool::getFbCommon("cross_win_title"),
                                      kResultPanelWidth / 2, kResultPanelHeight - 10, panel);
    title->setName("cross_win_title");
    title->setVisible(false);
    // The cards come one after another; the result shows once the fourth is there.
    for (size_t i = 1; i <= kCards; ++i)
        common::delayRun(panel, kCardDelay * static_cast<double>(i),
                         common::bindAlive(this, [this, i] { makeCard(i); }));
    // The handle guards against a second binding if the content is loaded again before a close;
    // with two bindings one answer would take two prices off costList.
    if (!open_evt) {
        open_evt = services::GlobalEvent::getInstance().Bind(
            GoldenCicadeEvents::OPENCARD, [weak](const services::EventArgs& a) {
                const auto s = weak.lock();
                if (!s || a.empty()) return;
                // The event carries the reply and then the slot. Without a slot 0 is passed on,
                // which onOpenCard ignores.
                s->onOpenCard(a[0], a.size() > 1 ? static_cast<size_t>(a[1].toInt(0)) : 0);
            });
    }
    // A refused flip ends "open all": later cards are asked for one by one again.
    if (!refused_evt) {
        refused_evt = services::GlobalEvent::getInstance().Bind(
            GoldenCicadeEvents::OPENCARD_REFUSED, [weak](const services::EventArgs&) {
                if (const auto s = weak.lock()) s->is_open_all = false;
            });
    }
}

void GoldenCicadeResultUI::makeCard(size_t index) {
    // A slot is accepted only as the next in line, so its number and its place in card_cache
    // agree. With one card present, a call for index 3 is dropped because 1 + 1 is not 3.
    if (!engine::isLive(panel_) || card_cache.size() + 1 != index) return;
    Slot slot;
    // Slot centres stand at 643, 823, 1003 and 1183. The last one's right edge is 1183 + 75 =
    // 1258, which is 20 short of the panel's 1278.
    slot.back =
        common::createLayout(panel_, kCardX + kResultCardPitch * static_cast<double>(index - 1),
                             kResultCardY, kCardSize, 0.5, 0.5, true);
    slot.back->setName("card_" + std::to_string(index));
    slot.card_bg = cardPicture(slot.back, "card_bg");
    slot.front = cardPicture(slot.back, "card_blue");
    // The front waits hidden and with no width, because the second half of the turn in reveal
    // widens it from 0 to 1.
    slot.front->setVisible(false);
    slot.front->setScaleX(0);
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    slot.back->addTouchEventListener(
        [weak, index](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (const auto s = weak.lock()) s->tapCard(index);
        });
    card_cache.push_back(std::move(slot));
    if (index == kCards) setAccData();
}

// Stops the timer while its label is at hand and unbinds the events before the slots are cleared.
// The strips' views are taken off the panel before clear(), as they are reached through the
// strips. If the controller started the close, it has already moved its pointer out and the last
// line does nothing.
void GoldenCicadeResultUI::closeCallback() {
    countDown(false);
    if (open_evt) services::GlobalEvent::getInstance().UnBind(open_evt);
    open_evt = 0;
    if (refused_evt) services::GlobalEvent::getInstance().UnBind(refused_evt);
    refused_evt = 0;
    card_cache.clear();
    if (const auto& view = reward_row.view()) view->removeFromParent();
    reward_row.clear();
    row_entries.clear();
    if (const auto& view = currency_row.view()) view->removeFromParent();
    currency_row.clear();
    currency_entries.clear();
    costList.clear();
    is_open_all = false;
    if (ctrl.resultUI() == this) ctrl.openResultUI(false);
}

// Sets first, which is what makes the cards react to a tap. Without a result it returns early: no
// buttons or countdown are made and only the close button works.
void GoldenCicadeResultUI::setAccData() {
    const Value result = ctrl.getData().getResultData();
    if (result.isNil()) return;
    first = true;
    cards_rewards = result["rewards2"];
    show_rewards = ctrl.getData().getShowRewars();
    // An entry with a positive bid is the free prize; the others are cards to pay for, kept in
    // order as a queue of prices. With bids 7, 0, 0, 0 the queue holds entries 2, 3 and 4, and its
    // front is the price the captions show.
    for (int64_t i = 1; i <= cards_rewards.size(); ++i)
        if (cards_rewards[i]["bid"].toInt(0) <= 0) costList.push_back(cards_rewards[i]);
    showInfo(result);
    const engine::NodePtr panel = panel_;
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    auto leave = common::createButton(panel, "立即离开", 300, 80, engine::Size{160, 60},
                                      common::PathTool::getBtnRes("btn_yellow"), 24);
    leave->getRoot()->setName("leave_btn");
    leave->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = weak.lock()) s->onTouchCloseBtn();
    });
    auto all =
        common::createButton(panel, "全部翻牌", kCardX + kResultCardPitch * 1.5, 80,
                             engine::Size{160, 60}, common::PathTool::getBtnRes("btn_yellow"), 24);
    all->getRoot()->setName("open_all_btn");
    all->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = weak.lock()) s->pressOpenAll();
    });
    showRewards(result);
    countDown(true, result["end_time"].toInt(0));
}

void GoldenCicadeResultUI::showInfo(const Value& result) {
    const engine::NodePtr panel = panel_;
    if (const auto title = panel->getChildByName("cross_win_title")) title->setVisible(true);
    common::headingBar("信息", kInfoBarWidth, kInfoX - 50, kInfoBarY + kInfoBarHeight / 2, panel);
    auto score = common::createRichLabel(24, 302, {0, 0.5}, {kInfoX, kScoreY});
    score->setName("score");
    score->setString("<img src='" + common::PathTool::getCommonRes("goldencicada_socre") +
                     "' scale=0.36 />  " + std::to_string(result["score"].toInt(0)));
    panel->addChild(score);
    // "本次挑战" <waves in the digits> "波".
    auto head = common::createLabel2(24, 302, {}, kInfoX, kWaveY, "本次挑战", panel);
    head->setAnchorPoint({0, 0.5});
    head->setName("wave_head");
    const engine::Size glyph = common::getNumberSize("num6");
    auto wave = engine::TextAtlas::create(
        std::to_string(result["wave"].toInt(0)), common::PathTool::getNumberRes("num6"),
        static_cast<int>(glyph.width), static_cast<int>(glyph.height), ".");
    wave->setName("wave");
    wave->setScale(kWaveScale);
    wave->setAnchorPoint({0, 0.5});
    // The digits follow the measured width of the heading, with 6 between them.
    const double waveX = kInfoX + head->getContentSize().width + 6;
    wave->setPosition({waveX, kWaveY});
    panel->addChild(wave);
    // The content size does not include the scale, so it is applied here: digits 40 wide take up
    // 40 * 0.85 = 34, and the unit starts 6 after that.
    auto unit = common::createLabel2(
        24, 302, {}, waveX + wave->getContentSize().width * kWaveScale + 6, kWaveY, "波", panel);
    unit->setAnchorPoint({0, 0.5});
    unit->setName("wave_unit");
}

void GoldenCicadeResultUI::showRewards(const Value& result) {
    const Value& rewards = result["rewards"];
    if (rewards.size() == 0) return;
    // Leader rewards stand first, marked; assets other than those are currency lines.
    std::vector<std::pair<Value, bool>> list;
    const Value& leader = result["leader_rewards"];
    for (int64_t i = 1; i <= leader.size(); ++i)
        list.emplace_back(leader[i], true);
    for (int64_t i = 1; i <= rewards.size(); ++i)
        list.emplace_back(rewards[i], false);
    const engine::NodePtr panel = panel_;
    row_entries.clear();
    currency_entries.clear();
    for (const auto& [entry, isLeader] : list) {
        const int64_t bid = entry["bid"].toInt(0);
        // An asset goes to the currency lines unless it is a leader reward, which stays a marked
        // cell in the row. So the same bid can appear in both places, once as a cell and once as a
        // line.
        if (!isLeader && !config::EnumsTables::assetKey(bid).empty()) {
            currency_entries.push_back(entry);
            continue;
        }
        if (common::AwardItem::canShow(bid, "golden cicada rewards"))
            row_entries.push_back({entry, isLeader, false});
    }
    // Each gained item shows its own record, and its tips what was received; the items continue
    // the row of reward cells.
    const Value& items = result["items"];
    for (int64_t i = 1; i <= items.size(); ++i)
        if (common::GoodsItem::canShow(items[i], "golden cicada items"))
            row_entries.push_back({items[i], false, true});
    // The row starts at the reward cells' left edge and ends before the cards; a longer one
    // scrolls, its cells made as they come into view.
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    const double gap = kCellStep - kRowCellWidth;
    // A strip from an earlier call is removed before the new one is built, otherwise both would
    // stand on the panel.
    if (const auto& view = reward_row.view()) view->removeFromParent();
    reward_row.clear();
    // The left end lies half a cell and one gap before kRewardLeft, which puts the centre of the
    // first cell at 150. The strip asks for rows as they are needed and gives fillReward a
    // position counted from 1.
    reward_row.createStrip(
        panel, kRewardLeft - kRowCellWidth / 2 - gap, kCellY - kRowCellY,
        engine::Size{kRewardRowWidth, kRowHeight}, engine::Size{kRowCellWidth, kRowHeight}, gap,
        [](const engine::NodePtr& parent) {
            auto row = std::make_shared<RewardCell>();
            row->parent = parent.get();
            return row;
        },
        [weak](RewardCell& row, size_t pos) {
            if (const auto s = weak.lock()) s->fillReward(row, pos);
        });
    reward_row.view()->setName("reward_row");
    reward_row.show(row_entries.size(), true);

    // The currency lines 200 apart from the same left edge, in a row that ends before the cards:
    // a longer one scrolls, its lines made as they come into view.
    if (const auto& view = currency_row.view()) view->removeFromParent();
    currency_row.clear();
    // Without currencies no strip is made, and currency_row stays cleared.
    if (currency_entries.empty()) return;
    currency_row.createStrip(
        panel, kRewardLeft, kCurrencyY - kCurrencyHeight / 2,
        engine::Size{kCurrencyRowWidth, kCurrencyHeight},
        engine::Size{kCurrencyStep, kCurrencyHeight}, 0,
        [](const engine::NodePtr& parent) {
            auto line = std::make_shared<CurrencyLine>();
            line->parent = parent.get();
            return line;
        },
        [weak](CurrencyLine& line, size_t pos) {
            if (const auto s = weak.lock()) s->fillCurrency(line, pos);
        });
    currency_row.view()->setName("currency_row");
    currency_row.show(currency_entries.size(), true);
}

void GoldenCicadeResultUI::fillCurrency(CurrencyLine& line, size_t pos) const {
    if (pos == 0 || pos > currency_entries.size() || line.parent == nullptr) return;
    const Value& entry = currency_entries[pos - 1];
    const int64_t bid = entry["bid"].toInt(0);
    // A line is reused for other positions while scrolling: the label is made once, and its name
    // and content are set again on each fill.
    if (!line.label) {
        line.label = common::createRichLabel(22, 302, {0, 0.5}, {0, kCurrencyHeight / 2});
        line.parent->addChild(line.label);
    }
    line.label->setName("currency_" + std::to_string(bid));
    line.label->setString("<img src='" + assetIcon(bid) + "' scale=0.45 /> " +
                          std::to_string(entry["cnt"].toInt(0)));
}

GoldenCicadeResultUI::RewardCell::~RewardCell() {
    drop();
}

// A cell needs DeleteMe before its pointer is released. Called before each refill and from the
// destructor; a second call finds both pointers empty.
void GoldenCicadeResultUI::RewardCell::drop() {
    if (award) award->DeleteMe();
    award.reset();
    if (goods) goods->DeleteMe();
    goods.reset();
}

void GoldenCicadeResultUI::fillReward(RewardCell& row, size_t pos) const {
    if (pos == 0 || pos > row_entries.size() || row.parent == nullptr) return;
    const RowEntry& e = row_entries[pos - 1];
    // A reused row may have shown the other kind of cell, so both are dropped before the new one
    // is made.
    row.drop();
    // The row stores its parent as a raw pointer and so does not keep it alive; a shared pointer
    // is taken just for making the cell.
    const engine::NodePtr parent = row.parent->shared_from_this();
    if (e.item) {
        auto vo = common::GoodsVo::New();
        vo->initAttrData(e.entry);
        vo->id = 1;
        auto cell = common::GoodsItem::New(parent);
        cell->setData(common::GoodsVo::wrap(vo));
        cell->addCallBack([](const Value& shown, common::GoodsItem&) {
            common::TipsHelp::showGoodsTipsByVo(shown);
        });
        cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
        cell->setPosition(kRowCellWidth / 2, kRowCellY);
        cell->getRootWnd()->setName("item_cell");
        row.goods = std::move(cell);
        return;
    }
    // The plain branch, for leader rewards and items given by bid and count. A bid found neither
    // among the items nor the assets takes the colour of quality 1.
    const int64_t bid = e.entry["bid"].toInt(0);
    auto cell = common::AwardItem::New(parent);
    cell->setData(bid, e.entry["cnt"].toInt(0));
    cell->addDefaultTip(true);
    // An item's name in its quality's colour, an asset's in the cell's own.
    const Value item = config::ItemTable::get(bid);
    if (item.isNil() && !config::EnumsTables::assetKey(bid).empty())
        cell->setName(cell->name, 75);
    else
        cell->setName(cell->name, 93,
                      config::ConfigColor::quality4BColor(item["quality"].toInt(1)));
    cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
    cell->setPosition(kRowCellWidth / 2, kRowCellY);
    if (const auto& root = cell->getRoot()) root->setName("reward_cell");
    if (e.leader) {
        cell->addItemEffect("E60542", true);
        cell->showMark(true, "", "队长奖励", 11);
    }
    row.award = std::move(cell);
}

// Returns the cells of the rows now in view. Items scrolled out of sight have no cell and are
// missing from the list.
std::vector<std::shared_ptr<common::GoodsItem>> GoldenCicadeResultUI::itemCells() const {
    std::vector<std::shared_ptr<common::GoodsItem>> out;
    for (const auto& [pos, row] : reward_row.shownRows())
        if (row->goods) out.push_back(row->goods);
    return out;
}

// Expects a slot number that exists, as it does no range check. The backing and the label are made
// on the first call and found again by name, so later calls only change the text: the word for
// free without a price, otherwise the amount, the asset's icon and the word for turning over.
void GoldenCicadeResultUI::setCaption(size_t index) {
    Slot& slot = card_cache[index - 1];
    auto caption =
        std::dynamic_pointer_cast<common::RichLabel>(slot.card_bg->getChildByName("caption"));
    if (!caption) {
        common::createSprite(common::PathTool::getBgRes("bg_jianbian_blue"), 75, 20, slot.card_bg);
        caption = common::createRichLabel(18, 302, {0.5, 0.5}, {75, 20});
        caption->setName("caption");
        slot.card_bg->addChild(caption);
    }
    caption->setString(
        !slot.price ? std::string("免费")
                    : std::to_string((*slot.price)["asset_cnt"].toInt(0)) + "<img src='" +
                          assetIcon((*slot.price)["assets"].toInt(0)) + "' scale=0.35 />翻开");
}

// Ribbons are made when first shown and from then on switched on or off; a card already turned has
// its ribbon hidden in either case. Slot numbers start at 1, so an except of 0 leaves out no card.
void GoldenCicadeResultUI::showDiscount(bool show, size_t except) {
    for (size_t i = 1; i <= card_cache.size(); ++i) {
        if (i == except) continue;
        const engine::ImageViewPtr& back = card_cache[i - 1].card_bg;
        engine::NodePtr half = back->getChildByName("half");
        if (!half && show) half = ribbon(back, "half", "半价");
        if (half) half->setVisible(show && card_cache[i - 1].is_touch);
    }
}

// The order of the tests matters. A turned card is ignored silently, a tap while leaving gets a
// message, and the free flip comes before the price test because slots have no price until it is
// done. Only then does a tap lead to payment.
void GoldenCicadeResultUI::tapCard(size_t index) {
    if (index < 1 || index > card_cache.size() || !card_cache[index - 1].is_touch) return;
    if (exit_status) {
        common::message(kLeaving);
        return;
    }
    Slot& slot = card_cache[index - 1];
    if (first) {
        choose_index = index;
        chooseCard(index);
        return;
    }
    if (!slot.price) return;  // a free caption takes no touch
    choose_index = index;
    // The price of all the cards was agreed to in the open-all question, so no further one is
    // asked. chooseCard still refuses a card that question did not include.
    if (is_open_all) {
        pay(index);
        return;
    }
    // The question shows what its tap buys: the card after any still waiting for its answer.
    const auto quote = cardQuote();
    if (!quote || !PaidRequests::canShow(*quote, "a golden cicada card")) return;
    askCard(index, *quote);
}

// PaidRequests::onTap gets the quote on display, a way to read the current one, the payment, and a
// last callback that goes back through tapCard to ask again. The dialog may outlast the screen, so
// each callback locks a weak pointer first.
void GoldenCicadeResultUI::askCard(size_t index, const PaidRequests::Quote& quote) {
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    question_ = common::CommonAlert::show(
        "是否花费 <div fontcolor=" + priceColour() + ">" + std::to_string(quote.price) +
            "</div><img src='" + assetIcon(quote.goods[0]) + "' scale=0.35 /> 翻开牌面?",
        "确定",
        PaidRequests::onTap(
            quote,
            [weak, index]() -> std::optional<PaidRequests::Quote> {
                const auto s = weak.lock();
                return s ? s->quoteAt(index) : std::nullopt;
            },
            [weak, index](const PaidRequests::Quote&) {
                if (const auto s = weak.lock()) s->pay(index);
            },
            [weak, index] {
                if (const auto s = weak.lock()) s->tapCard(index);
            }),
        "取消", {}, common::CommonAlert::type::rich);
}

Value GoldenCicadeResultUI::nextPaidCard() const {
    // Walks rewards2 in the server's order and passes over the free entry, cards already opened,
    // and cards whose flip still waits. If entry 1 is the free one and entry 2 has been opened,
    // entry 3 is returned; nil means that nothing is left to buy.
    const auto& opened = ctrl.openedCards();
    for (int64_t i = 1; i <= cards_rewards.size(); ++i) {
        if (firstVo_index && i == *firstVo_index) continue;
        const Value& card = cards_rewards[i];
        const Value& id = card["id"];
        if (!id.isNumber() || opened.contains(id.toInt()) || ctrl.flipWaits(id.toInt())) continue;
        return card;
    }
    return Value();
}

// goods holds the asset and then the card id. With the id in it, two cards of equal price still
// give different quotes. askCard and pay read the asset from goods[0].
std::optional<PaidRequests::Quote> GoldenCicadeResultUI::cardQuote() const {
    const Value card = nextPaidCard();
    if (card.isNil()) return std::nullopt;
    return PaidRequests::Quote{card["asset_cnt"].toInt(0),
                               {card["assets"].toInt(0), card["id"].toInt(0)}};
}

// The quote as it stands when the question is answered. It is empty once the screen has closed,
// the player is leaving, the slot has been turned, or a flip is still waiting.
std::optional<PaidRequests::Quote> GoldenCicadeResultUI::quoteAt(size_t index) const {
    if (!isOpen() || exit_status || index < 1 || index > card_cache.size() ||
        !card_cache[index - 1].is_touch || PaidRequests::getInstance().waiting(kFlipRequest))
        return std::nullopt;
    return cardQuote();
}

std::optional<PaidRequests::Quote> GoldenCicadeResultUI::openAllQuote() const {
    // Each card is paid in its own asset: amounts of different assets are never added up.
    std::vector<std::pair<int64_t, int64_t>> costs;  // asset, amount
    std::vector<int64_t> ids;
    int64_t total = 0;
    const auto& opened = ctrl.openedCards();
    for (int64_t i = 1; i <= cards_rewards.size(); ++i) {
        const Value& card = cards_rewards[i];
        const Value& id = card["id"];
        // The free card is told by its bid and not by firstVo_index, because open-all can be
        // pressed before the free flip has set that index.
        if (card["bid"].toInt(0) > 0 || !id.isNumber() || opened.contains(id.toInt()) ||
            ctrl.flipWaits(id.toInt()))
            continue;
        const int64_t asset = card["assets"].toInt(0), amount = card["asset_cnt"].toInt(0);
        auto at = std::find_if(costs.begin(), costs.end(),
                               [asset](const auto& cost) { return cost.first == asset; });
        if (at == costs.end()) at = costs.insert(costs.end(), {asset, 0});
        at->second += amount;
        total += amount;
        ids.push_back(id.toInt());
    }
    if (ids.empty()) return std::nullopt;
    // goods starts with the number of assets, then holds an asset and an amount for each, then the
    // card ids. Cards 11, 12 and 13 costing 10 and 20 of asset 3 and 5 of asset 8 give a price of
    // 35 and goods {2, 3, 30, 8, 5, 11, 12, 13}. pressOpenAll reads this layout back, so both must
    // change together.
    PaidRequests::Quote quote{total, {static_cast<int64_t>(costs.size())}};
    for (const auto& [asset, amount] : costs) {
        quote.goods.push_back(asset);
        quote.goods.push_back(amount);
    }
    quote.goods.insert(quote.goods.end(), ids.begin(), ids.end());
    return quote;
}

// Takes the quote afresh, since the next card may have changed since the question. Too little of
// the asset, or no card left, ends open-all instead of trying the following slots.
void GoldenCicadeResultUI::pay(size_t index) {
    const auto quote = cardQuote();
    if (!quote || !common::isMoneyIn(quote->goods[0], Value(quote->price))) {
        is_open_all = false;
        return;
    }
    choose_index = index;
    chooseCard(index);
}

void GoldenCicadeResultUI::chooseCard(size_t index) {
    // The free flip. The prize is already known from the result, so it is shown on whichever slot
    // was tapped and nothing is sent.
    if (first) {
        for (int64_t i = 1; i <= cards_rewards.size(); ++i)
            if (cards_rewards[i]["bid"].toInt(0) > 0) firstVo_index = i;
        if (!firstVo_index) return;
        const Value& free = cards_rewards[*firstVo_index];
        reveal(index, free, true);
        const Value item = config::ItemTable::get(free["bid"].toInt(0));
        common::message("恭喜你获得<div fontcolor=" +
                        config::ConfigColor::qualityColorStr(item["quality"].toInt(0)) + ">" +
                        common::escapeRichText(item["name"].toText()) + "</div>X" +
                        std::to_string(free["cnt"].toInt(0)));
        // The remaining slots all get the same price, the front of the queue, because any of them
        // will turn up the next card in line.
        for (size_t i = 1; i <= card_cache.size(); ++i) {
            if (!card_cache[i - 1].is_touch) continue;
            if (!costList.empty()) card_cache[i - 1].price = costList.front();
            setCaption(i);
        }
        showDiscount(true, index);
        // Must be cleared before openAllCard runs: with no price set, that method would take the
        // free branch again and come straight back here.
        first = false;
        if (is_open_all) openAllCard();
        updateBtnStatus();
        return;
    }
    // One request at a time, and never a card already opened; its answer shows on this slot.
    if (PaidRequests::getInstance().waiting(kFlipRequest)) return;
    const Value card = nextPaidCard();
    // "Open all" opens only the cards its question showed.
    if (is_open_all && !card.isNil() && !open_all_ids_.contains(card["id"].toInt(0))) {
        engine::logWarning("golden cicada: card %lld was not among those open-all showed",
                           static_cast<long long>(card["id"].toInt(0)));
        is_open_all = false;
        return;
    }
    // Open-all also ends when nothing is left to buy or the request did not go out; otherwise it
    // would wait for an answer that is not coming.
    if (card.isNil() || !ctrl.sender19811(card["id"].toInt(), index)) is_open_all = false;
}

// Expects a valid slot number. is_touch is cleared at once and not after the animation, so a
// second tap or a price update during the turn passes this slot by. With gained false the card is
// merely shown and gets no ribbon.
void GoldenCicadeResultUI::reveal(size_t index, const Value& card, bool gained) {
    Slot& slot = card_cache[index - 1];
    slot.is_touch = false;
    slot.shown = card;
    slot.gained = gained;
    slot.back->setTouchEnabled(false);
    // The card turns: the back narrows to nothing, then the front, with the prize on it, widens
    // from nothing.
    const engine::ImageViewPtr front = slot.front;
    // Each half takes 0.4 seconds, 0.8 in all. The callback belongs to an action running on
    // card_bg, so it holds the pictures weakly; a strong pointer would make the back keep itself
    // alive through its own action.
    slot.card_bg->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kTurn, 0, 1),
         engine::CallFunc::create([turned = std::weak_ptr<engine::ImageView>(front),
                                   away = std::weak_ptr<engine::ImageView>(slot.card_bg)] {
             const auto face = turned.lock();
             if (!face) return;
             if (const auto back = away.lock()) back->setVisible(false);
             face->setVisible(true);
             face->runAction(engine::ScaleTo::create(kTurn, 1, 1));
         })}));
    // The front: the prize's item cell (a fate stone with its star and quality) and its name in
    // its quality colour.
    const int64_t bid = card["bid"].toInt(0);
    auto vo = common::GoodsVo::New();
    vo->bid = bid;
    vo->quantity = card["cnt"].toInt(0);
    const int64_t star = card["star"].toInt(0), quality = card["quality"].toInt(0);
    // The extra attributes are set as a pair, and only when both are positive.
    if (star > 0 && quality > 0) {
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::fateStoneStarLev, star);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::fateStoneQuality, quality);
    }
    auto cell = common::GoodsItem::New(front);
    cell->setAnchorPoint(0.5, 0.5);
    cell->setPosition(kCardFrontX, kCardCellY);
    cell->setData(common::GoodsVo::wrap(vo));
    cell->addCallBack(
        [](const Value& shown, common::GoodsItem&) { common::TipsHelp::showGoodsTipsByVo(shown); });
    cell->getRootWnd()->setName("prize_cell");
    slot.prize = cell;
    // If the item table has no name for the prize, its bid is printed instead, so the card does
    // not stay without a label.
    const Value item = config::ItemTable::get(bid);
    auto name = common::createLabel2(19, 302, {}, kCardFrontX, kCardNameY,
                                     item["name"].toText(std::to_string(bid)), front);
    if (const auto colour = config::ConfigColor::qualityColor(item["quality"].toInt(0)))
        name->setTextColor({colour->r, colour->g, colour->b, 255});
    name->setName("prize");
    if (gained) ribbon(front, "gained", "已获得");
}

void GoldenCicadeResultUI::onOpenCard(const Value& reply, size_t slot) {
    // The slot the card was asked from; an answer nobody here asked for shows nowhere.
    if (reply.isNil() || slot == 0 || slot > card_cache.size()) return;
    // One price is used up per answer, and the next one moves onto the slots still closed. With
    // costs 10, 20 and 30 the captions read 20 after the first paid flip and 30 after the second.
    if (!costList.empty()) costList.erase(costList.begin());
    updateCost();
    const Value& card = reply["rewards2"][1];
    // The slot may have been turned since the request was sent, and it is not turned a second
    // time.
    if (!card.isNil() && card_cache[slot - 1].is_touch) reveal(slot, card, true);
    // The half-price ribbons last until the first paid card has been opened.
    showDiscount(false, 0);
    updateBtnStatus();
    if (!is_open_all) return;
    // The next step after this answer has ended the paid wait (its handler runs after ours).
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    panel_->scheduleOnce(
        [weak](double) {
            if (const auto s = weak.lock(); s && s->is_open_all) s->openAllCard();
        },
        0);
}

void GoldenCicadeResultUI::updateCost() {
    // With an empty queue the captions keep their last price.
    if (costList.empty()) return;
    for (size_t i = 1; i <= card_cache.size(); ++i) {
        if (!card_cache[i - 1].is_touch) continue;
        card_cache[i - 1].price = costList.front();
        setCaption(i);
    }
}

// Returns at the first slot that can still be turned. Once none is left, open-all ends and its
// button is disabled.
void GoldenCicadeResultUI::updateBtnStatus() {
    for (const auto& slot : card_cache)
        if (slot.is_touch) return;
    is_open_all = false;
    if (const auto btn = panel_->getChildByName("open_all_btn")) {
        if (auto w = std::dynamic_pointer_cast<engine::Widget>(btn)) w->setEnabled(false);
    }
}

void GoldenCicadeResultUI::pressOpenAll() {
    if (exit_status) {
        common::message(kLeaving);
        return;
    }
    const auto quote = openAllQuote();
    if (!quote || !PaidRequests::canShow(*quote, "the golden cicada's open-all")) return;
    // Each asset's amount, as the cards are paid.
    std::string costs;
    // Reads back the layout made by openAllQuote: pair k has its asset at 1 + 2k and its amount at
    // 2 + 2k, and the ids follow the pairs. With two assets the amounts are at 2 and 4 and the ids
    // start at 5.
    const auto assets = static_cast<size_t>(quote->goods[0]);
    for (size_t k = 0; k < assets; ++k) {
        if (k > 0) costs += " + ";
        costs += "<div fontcolor=" + priceColour() + ">" +
                 std::to_string(quote->goods[1 + 2 * k + 1]) + "</div><img src='" +
                 assetIcon(quote->goods[1 + 2 * k]) + "' scale=0.35 />";
    }
    // The ids are copied into the callback, so open-all later keeps to the cards this question
    // listed.
    const std::set<int64_t> shownIds(quote->goods.begin() + 1 + 2 * static_cast<long>(assets),
                                     quote->goods.end());
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    question_ =
        common::CommonAlert::show("是否花费 " + costs + " 翻开全部牌面?", "确定",
                                  PaidRequests::onTap(
                                      *quote,
                                      [weak]() -> std::optional<PaidRequests::Quote> {
                                          const auto s = weak.lock();
                                          if (!s || !s->isOpen() || s->exit_status ||
                                              PaidRequests::getInstance().waiting(kFlipRequest))
                                              return std::nullopt;
                                          return s->openAllQuote();
                                      },
                                      [weak, shownIds](const PaidRequests::Quote&) {
                                          const auto s = weak.lock();
                                          if (!s) return;
                                          // The flag and the ids are set before the first card is
                                          // asked for, since chooseCard checks both.
                                          s->is_open_all = true;
                                          s->open_all_ids_ = shownIds;
                                          s->openAllCard();
                                      },
                                      [weak] {
                                          if (const auto s = weak.lock()) s->pressOpenAll();
                                      }),
                                  "取消", {}, common::CommonAlert::type::rich);
}

// Handles one slot per call, the first that can still be turned; onOpenCard calls it again after
// each answer. Pressed before the free flip, it finds no price, turns slot 1 for free, and
// chooseCard calls back in here to pay for slot 2.
void GoldenCicadeResultUI::openAllCard() {
    for (size_t i = 1; i <= card_cache.size(); ++i) {
        Slot& slot = card_cache[i - 1];
        if (!slot.is_touch) continue;
        if (slot.price) {
            choose_index = i;
            pay(i);
        } else if (first) {
            choose_index = 1;
            chooseCard(1);
        } else {
            is_open_all = false;
        }
        return;
    }
    is_open_all = false;
}

void GoldenCicadeResultUI::onTouchCloseBtn() {
    bool faceDown = false;
    for (const auto& slot : card_cache)
        faceDown = faceDown || slot.is_touch;
    // With no result or no card left to turn, there is nothing to show first and the screen closes
    // directly.
    if (ctrl.getData().getResultData().isNil() || !faceDown) {
        close();
        return;
    }
    if (exit_status) {
        common::message(kLeaving);
        return;
    }
    // Set before the cards turn: from here on taps and open-all get the leaving message, and
    // quoteAt gives no quote to a question still on display.
    exit_status = true;
    is_open_all = false;
    // A card whose flip waits shows what its answer brings, not a shown entry.
    int64_t next = 1;
    // next moves on only for slots turned here. If slot 1 is open and slot 3 waits for its answer,
    // slot 2 shows entry 1 and slot 4 shows entry 2.
    for (size_t i = 1; i <= card_cache.size(); ++i) {
        if (!card_cache[i - 1].is_touch || ctrl.slotWaits(i)) continue;
        const Value entry = show_rewards[next++];
        if (!entry.isNil()) reveal(i, entry, false);
    }
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    // The delay gives the cards time to turn, which takes 0.8 of the 2 seconds. Only the leader
    // asks to exit the dungeon; a member's screen just closes.
    count_label->scheduleOnce(
        [weak](double) {
            const auto s = weak.lock();
            if (!s) return;
            if (TeamCtrl::getInstance().isLeader()) DungeonCtrl::getInstance().exitDung();
            if (s->isOpen()) s->close();
        },
        kLeaveDelay);
}

void GoldenCicadeResultUI::countDown(bool on, int64_t endTime) {
    if (!on) {
        if (count_down_evt && engine::isLive(count_label)) count_label->unschedule(count_down_evt);
        count_down_evt = 0;
        return;
    }
    // A running countdown keeps its end time. Stopping sets the handle to 0, which allows a new
    // start.
    if (count_down_evt) return;
    end_time = endTime;
    const int64_t remaining = end_time - serverNow();
    showRemaining(remaining);
    const int64_t ticks = remaining + kExtraTicks;
    if (ticks <= 0) {
        // Long past: nothing to count down.
        const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
        // Closing waits for the next step because this call comes from setAccData, inside the
        // making of the last card; closing here would clear card_cache and the rows under that
        // code.
        count_label->scheduleOnce(
            [weak](double) {
                if (const auto s = weak.lock(); s && s->isOpen()) s->close();
            },
            0);
        return;
    }
    const std::weak_ptr<GoldenCicadeResultUI> weak = weak_from_this();
    // The tick count is a ceiling, as tick() normally stops earlier. With 30 seconds left there
    // are 35 ticks, which leaves room for a timer running ahead of the server clock. The bound of
    // 1 << 20 keeps the cast to unsigned in range.
    count_down_evt = count_label->schedule(
        [weak](double) {
            if (const auto s = weak.lock()) s->tick();
        },
        1, static_cast<unsigned>(std::min<int64_t>(ticks, 1 << 20)));
}

// Reads the server clock each time, so a delayed tick corrects the number. The timer is stopped
// before the close, and the stop in closeCallback then finds the handle at 0.
void GoldenCicadeResultUI::tick() {
    const int64_t remaining = end_time - serverNow();
    showRemaining(remaining);
    if (remaining <= 0) {
        countDown(false);
        if (isOpen()) close();
    }
}

// The number, and the words following it.
void GoldenCicadeResultUI::showRemaining(int64_t remaining) {
    const auto label = std::dynamic_pointer_cast<base::SizedLabel>(count_label);
    if (!label) return;
    label->setString(std::to_string(remaining));
    // The words are moved on every update because the number's width changes, for instance when 10
    // becomes 9.
    if (const auto tail = panel_->getChildByName("count_tail"))
        tail->setPositionX(label->getPositionX() + label->getContentSize().width);
}

}  // namespace game
