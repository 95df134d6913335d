/*
 * Builds and lays out the item tips: a background, a stack of content blocks, a button grid and a
 * ways-to-obtain panel that slides out at the right. A fill enters through setDataVo, which
 * empties main_container, has one method per block create its part, and then stacks the blocks
 * from the bottom up in adjustPosition. The blocks must have their heights before that call, since
 * the total height sizes both the container and the background. Buttons gather in btn_list and are
 * placed as a grid within source_container. The source button toggles is_open, which drives the
 * panel; the panel is built from the item's config row on first opening and kept until the next
 * fill.
 */
#include "game/backpack/tips/goods_base_tips.h"

#include <algorithm>
#include <cmath>

#include "base/base_view.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/tips/goods_source.h"
#include "game/backpack/tips/goods_tips_rules.h"
#include "game/backpack/tips/goods_use.h"

namespace game {

namespace {

using engine::Value;
namespace SC = SourceConstants;

// Background and title band.
constexpr double kInitialHeight = 200;
constexpr uint8_t kBackgroundOpacity = 235;
// The title takes no room of its own in the stack: it lies over the top 45 points of the highest
// block, so that block has to leave this band free.
constexpr double kTitleBandHeight = 45;
constexpr double kLayoutStart = 10;
constexpr double kLayoutEnd = 5;
// Button grid.
constexpr double kBaseBtnWidth = 134;
constexpr double kBaseBtnHeight = 51;
constexpr double kBaseRowStep = 63;  // 51 high, 12 between rows
// The same gap stands left of, between and right of the two columns. With a WIDTH of 400 it would
// be (400 - 268) / 3 = 44, which puts the column centres at 289 and 289 - 178 = 111.
constexpr double kBtnGap = (GoodsBaseTips::WIDTH - 2 * kBaseBtnWidth) / 3;
constexpr double kRightColumnX = GoodsBaseTips::WIDTH - kBtnGap - kBaseBtnWidth / 2;
constexpr double kColumnStep = kBaseBtnWidth + kBtnGap;
constexpr double kGridTopGap = 20;
// Ways-to-obtain panel.
constexpr double kPanelWidth = 255;
constexpr double kRowHeightStep = 50;
// Half of kPanelWidth: rows are anchored at their middle, so this centres them. Change both
// together.
constexpr double kRowX = 127.5;
constexpr double kSlideTime = 0.2;
// Marks the slide actions so that a new one can stop the one still running. The panel and
// main_container share the tag without conflict, because each node is asked to stop its own
// action.
constexpr int kSlideTag = 7101;

}  // namespace

GoodsBaseTips::GoodsBaseTips() = default;
GoodsBaseTips::~GoodsBaseTips() = default;

// ---------------------------------------------------------------- fill and layout

void GoodsBaseTips::setDataVo(const Value& record, bool tabBar, std::optional<int64_t> get_num,
                              bool packNum) {
    // Stored before the fill because openGoodsSource falls back to vo when goods_vo is nil.
    vo = record;
    initMainView(record, tabBar, get_num, packNum);
}

void GoodsBaseTips::initMainView(const Value& record, bool tabBar, std::optional<int64_t> get_num,
                                 bool packNum) {
    // Runs before the null check, so the pointers and button lists of the previous item are
    // dropped even when there is no container to fill.
    clearMainContainer();
    if (!main_container) return;
    is_pack_num = packNum;
    createBackground();
    setsellGoods(record);
    setSourceItems(record, tabBar);
    setCoinGoods(record);
    setContentGoods(record);
    setArtifactContent(record);
    setEpigraphContent(record);
    setDescription(record);
    setBaseMessage(record, get_num, packNum);
    setTitle();
    // Must follow the block setters and setTitle: it reads the final block heights and places the
    // title by their sum.
    adjustPosition();
    if (tabBar && config::ItemTable::get(common::itemBidOf(record))["type"].toInt() == 39) {
        createTFCardTabBar(record);
    }
}

void GoodsBaseTips::createBackground() {
    background = common::createScale9Sprite(common::PathTool::getBgRes("bg_29"));
    background->setName("background");
    background->setOpacity(kBackgroundOpacity);
    // The height is provisional; adjustPosition replaces it once the blocks are measured.
    background->setContentSize({WIDTH, kInitialHeight});
    background->setAnchorPoint(0, 0);
    background->setPosition(0, 0);
    main_container->addChild(background);
}

void GoodsBaseTips::setTitle() {
    title_widget = engine::Widget::create();
    title_widget->setName("title_widget");
    title_widget->setContentSize({WIDTH, kTitleBandHeight});
    title_widget->setAnchorPoint(0, 0);
    main_container->addChild(title_widget);
}

// Stacks the blocks upwards from y = 10, so the first in the list ends up lowest and msg_container
// highest. Blocks of 71, 100 and 120 stand at 10, 81 and 181, the stack ends at 301, the title
// goes to 256 and the container is 306 high. Calling it again after a block changes height is
// fine, but it also puts the tips back at the screen centre, undoing an earlier setPosition.
void GoodsBaseTips::adjustPosition() {
    if (!main_container) return;
    double y = kLayoutStart;
    for (const WidgetPtr& block :
         {sell_container, source_container, coin_container, goods_container, artifact_container,
          epigraph_container, descript_container, msg_container}) {
        // A block that was not created is skipped and leaves no gap.
        if (!block) continue;
        block->setPosition(0, y);
        y += block->getContentSize().height;
    }
    if (title_widget) title_widget->setPosition(0, y - kTitleBandHeight);
    y += kLayoutEnd;
    main_container->setContentSize({WIDTH, y});
    if (background) background->setContentSize({WIDTH, y});
    const auto& g = common::GlobalConstants::getInstance();
    main_container->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    recheckPosition(y);
    fitToScreen();
}

void GoodsBaseTips::fitToScreen() {
    // The screen's rate would put tips taller than 576 (or a button column above their top)
    // past the 720 points of a wide screen's height.
    if (main_container) {
        main_container->setScale(
            base::fittedScale(*main_container, common::GlobalConstants::getInstance().SCALE_RATE));
    }
}

// Takes the height that exceeds the screen out of artifact_container, the one block that gives
// way. With a screen height of 720, tips of 800 cut a 300 high block to 220. Without that block,
// or when it is empty, the tips keep their height and only the scale from fitToScreen can reduce
// them.
void GoodsBaseTips::recheckPosition(double height) {
    if (height_fitted_) return;
    // Set before the layout is run again below: adjustPosition calls back into this method, and
    // the flag makes that nested call return at once instead of recursing.
    height_fitted_ = true;
    const double excess = height - common::GlobalConstants::getInstance().SCREEN_HEIGHT;
    if (excess <= 0 || !artifact_container) return;
    const double blockHeight = artifact_container->getContentSize().height;
    if (blockHeight <= 0) return;
    artifact_container->setContentSize({WIDTH, std::max(0.0, blockHeight - excess)});
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(artifact_container.get())) {
        // The view has just become shorter, so it is put back to the start of its content.
        scroll->jumpToTop();
    }
    adjustPosition();
    if (scrollArrow) {
        // Done after the second adjustPosition, because the arrow sits 10 below the block's bottom
        // edge and that edge is only final then.
        scrollArrow->setPositionY(artifact_container->getPosition().y - 10);
        scrollArrow->setVisible(true);
    }
}

engine::Size GoodsBaseTips::getContentSize() const {
    return main_container ? main_container->getContentSize() : engine::Size{};
}

void GoodsBaseTips::setPosition(const engine::Vec2& point) {
    if (main_container) main_container->setPosition(point);
}

void GoodsBaseTips::clearMainContainer() {
    if (main_container) main_container->removeAllChildren();
    // adjustPosition goes by these pointers, so one left over from the last item would still count
    // towards the height although its node is no longer in the container.
    for (WidgetPtr* block : {&sell_container, &source_container, &coin_container, &goods_container,
                             &artifact_container, &epigraph_container, &descript_container,
                             &msg_container, &title_widget}) {
        block->reset();
    }
    btn_list.clear();
    // A later fill decides its buttons afresh: a stale decompose or sale button would hide the
    // sale or discard of the new item.
    for (ButtonPtr* btn : {&use_btn, &shop_btn, &fenjie_btn, &sell_btn, &remove_btn, &lingqi_btn,
                           &compose_btn, &give_btn}) {
        btn->reset();
    }
    source_btn.reset();
    source_arrow.reset();
    scrollArrow.reset();
    // A null panel is what makes createSoureceContainer build a new one; keeping it would show the
    // sources of the previous item.
    source_panel.reset();
    source_bg.reset();
    source_item_list.clear();
    tfCardBtnList.clear();
    source_rows_.clear();
    // Must agree with the new arrow, which starts in its closed direction.
    is_open = false;
}

// Makes an empty full-width block in main_container, which must exist. Its height is 0, so it
// takes no space in the stack until its setter gives it a size.
GoodsBaseTips::WidgetPtr GoodsBaseTips::makeBlock(const std::string& name) {
    WidgetPtr block = engine::Widget::create();
    block->setName(name);
    block->setAnchorPoint(0, 0);
    block->setContentSize({WIDTH, 0});
    main_container->addChild(block);
    return block;
}

// ---------------------------------------------------------------- factories

GoodsBaseTips::LabelPtr GoodsBaseTips::createLabel(double size, int64_t colour,
                                                   std::optional<double> x,
                                                   std::optional<double> y) {
    LabelPtr label =
        common::createWithSystemFont("", common::GlobalConstants::getInstance().DEFAULT_FONT, size);
    label->setTextColor(config::ConfigColor::labelColor(colour));
    label->setAnchorPoint(0, 1);
    // The position is applied only when both coordinates are given; with just one the label stays
    // where it was created.
    if (x && y) label->setPosition(*x, *y);
    return label;
}

std::pair<GoodsBaseTips::WidgetPtr, GoodsBaseTips::LabelPtr> GoodsBaseTips::createTitleByLabel(
    const engine::NodePtr& parent, const std::string& text, double x, double y,
    std::optional<int64_t> colour) {
    constexpr double kTitleHeight = 20;
    WidgetPtr widget = engine::Widget::create();
    widget->setName("title:" + text);
    widget->setCascadeOpacityEnabled(true);
    widget->setContentSize({WIDTH, kTitleHeight});
    widget->setAnchorPoint(0, 0);
    widget->setPosition(x, y);
    LabelPtr label = createLabel(20, colour.value_or(212));
    // Replaces the top-left anchor set by createLabel, so that the text is centred on the 20 high
    // strip.
    label->setAnchorPoint(0, 0.5);
    label->setPosition(title_space, kTitleHeight / 2);
    label->setString(text);
    widget->addChild(label);
    // The parent may be null; the caller then has to attach the returned widget itself.
    if (parent) parent->addChild(widget);
    return {widget, label};
}

std::string GoodsBaseTips::richtext(const std::string& text, int64_t colour,
                                    std::optional<double> size) {
    return common::tipsFormat("<div fontsize=%s fontcolor=%s>%s</div>",
                              {Value(static_cast<int64_t>(size.value_or(26))),
                               Value(config::ConfigColor::tranformC3bTostr(colour)), Value(text)});
}

// Leftover seconds are dropped and negative input counts as 0. For 93784 the result is 1 day, 2
// hours and 3 minutes, "1天02时03分"; the days are not padded.
std::string GoodsBaseTips::GetTimeFormat(int64_t seconds) {
    const int64_t s = std::max<int64_t>(0, seconds);
    const int64_t days = s / 86400;
    const int64_t hours = s % 86400 / 3600;
    const int64_t minutes = s % 3600 / 60;
    auto two = [](int64_t v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); };
    return std::to_string(days) + "天" + two(hours) + "时" + two(minutes) + "分";
}

std::string GoodsBaseTips::setGoodsNameStr() const {
    const Value row = config::ItemTable::get(common::itemBidOf(goods_vo));
    if (row.isNil()) return "";
    return common::tipsFormat(
        "<div fontcolor=%s>%s</div>",
        {Value(config::ConfigColor::qualityColorStr(row["quality"].toInt(1))), row["name"]});
}

bool GoodsBaseTips::isUseType(const Value& list, int64_t value) {
    if (!list.isTable()) return false;
    // Config lists count from 1, so the loop runs up to and including size().
    for (int64_t i = 1; i <= list.size(); ++i) {
        if (list[i].toInt(-1) == value) return true;
    }
    return false;
}

// Runs tick at once, so the label has its text without waiting a second, and then once per second
// until tick returns true. If the first call already returns true, no timer is started.
void GoodsBaseTips::runCountdown(const LabelPtr& label,
                                 std::function<bool(base::SizedLabel&)> tick) {
    if (!label || tick(*label)) return;
    // The label owns the repeating action and the action owns this callback, so a strong pointer
    // here would form a cycle and keep the label alive.
    std::weak_ptr<base::SizedLabel> weak = label;
    auto step = engine::CallFunc::create([weak, tick] {
        auto self = weak.lock();
        // This ends whatever else is running on the label too, so a counting label should not
        // carry an unrelated action that must outlast the countdown.
        if (self && tick(*self)) self->stopAllActions();
    });
    label->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(1), step})));
}

// ---------------------------------------------------------------- buttons and sources

void GoodsBaseTips::setSourceItems(const Value& record, bool tabBar) {
    source_container = makeBlock("source_container");
    btn_list.clear();
    source_btn.reset();
    const int64_t bid = common::itemBidOf(record);
    const Value row = bid > 0 ? config::ItemTable::get(bid) : Value();
    if (row.isNil()) return;
    const std::vector<int64_t> listed = checkSource(row["source"]);
    if (tabBar) createGoodsBtns(record, is_role, roleVo);
    if (!listed.empty()) addSourceButton();
    const double gridHeight = adjustBtnsPosition();
    source_container->setContentSize({WIDTH, btn_list.empty() ? 0 : gridHeight + kGridTopGap});
}

void GoodsBaseTips::addSourceButton() {
    source_btn = createBtn();
    source_btn->getRoot()->setName("source_btn");
    source_btn->setBtnLabel("获得途径");
    source_btn->setOffsetPos(-5, 0);
    source_arrow =
        common::createSprite(common::PathTool::getCommonRes("arrow6"), 115, kBaseBtnHeight / 2,
                             source_btn->getRoot()->shared_from_this());
    source_arrow->setName("source_arrow");
    // The closed direction; openGoodsSource turns the arrow by 180 on each press.
    source_arrow->setRotation(-90);
    is_open = false;
    // The tips hold the button and the button holds this listener, so a shared pointer would keep
    // the tips alive for good.
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    source_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->openGoodsSource();
    });
    btn_list.push_back(source_btn);
}

// Places the buttons and returns the grid's height. A single one is centred; otherwise they fill
// rows from the top, right column first. Three buttons give a height of 126: the first two stand
// at y = 100.5, right then left, and the third at 37.5 on the right.
double GoodsBaseTips::adjustBtnsPosition() {
    const size_t n = btn_list.size();
    if (n == 0) return 0;
    if (n == 1) {
        btn_list[0]->setPosition(WIDTH / 2, kBaseBtnHeight / 2);
        return kBaseBtnHeight;
    }
    const double height = kBaseRowStep * std::ceil(n / 2.0);
    for (size_t i = 0; i < n; ++i) {
        const double x = kRightColumnX - kColumnStep * static_cast<double>(i % 2);
        const double y = height - kBaseBtnHeight / 2 - kBaseRowStep * static_cast<double>(i / 2);
        btn_list[i]->setPosition(x, y);
    }
    return height;
}

// Creates a button inside source_container, which must exist by then. With a coinKind it gets an
// icon and text in a box of its own instead of the plain button label. The caller has to add the
// result to btn_list, or adjustBtnsPosition will not place it.
GoodsBaseTips::ButtonPtr GoodsBaseTips::createBtn(std::optional<int> coinKind,
                                                  const std::string& text) {
    ButtonPtr btn =
        common::CustomButton::New(source_container, common::PathTool::getBgRes("bg_21"));
    btn->setSize(kBaseBtnWidth, kBaseBtnHeight);
    btn->setAnchorPoint(0.5, 0.5);
    btn->setLabelSize(21);
    btn->setBtnLableColor(config::ConfigColor::labelColor(302));
    if (!coinKind) return btn;
    constexpr double kIconScale = 0.32;
    WidgetPtr box = engine::Widget::create();
    box->setName("coin_box");
    auto icon = common::createSprite(common::PathTool::getMoneyIconRes(*coinKind), 23, 26, box,
                                     engine::Vec2{0, 0.5});
    icon->setScale(kIconScale);
    LabelPtr label = createLabel(21, 302);
    label->setAnchorPoint(0, 0.5);
    label->setString(text);
    label->setPosition(23 + icon->getContentSize().width - 64, 26);
    box->addChild(label);
    btn->getRoot()->addChild(box);
    return btn;
}

// Keeps the config order of the ids and drops those hidden for the region, those without a record
// and those sourceListed rejects. It runs once to decide on the button and again when the panel is
// built, so activities are judged anew at that time.
std::vector<int64_t> GoodsBaseTips::checkSource(const Value& ids) const {
    std::vector<int64_t> listed;
    if (!ids.isTable()) return listed;
    for (int64_t i = 1; i <= ids.size(); ++i) {
        const Value id = ids[i];
        if (SourceCalculate::isRegionHidden(id)) continue;
        const Value record = sourceRecord(id.toInt());
        if (record.isNil()) continue;
        if (sourceListed(record)) listed.push_back(id.toInt());
    }
    return listed;
}

Value GoodsBaseTips::sourceRecord(int64_t id) {
    return base::Config::get("SourceData")[id];
}

// Decides whether a source can be offered now. The activity kinds depend on the activity's state,
// its icon or its day; a kind not named here is listed.
bool GoodsBaseTips::sourceListed(const Value& record) {
    const std::string kind = record["source"].toText();
    const Value limitDay = record["limit"]["limit_day"];
    const auto icon = goods_tips_rules::hasActivityIcon;
    // A lambda, so that the activity data is asked for only in the branches that need it.
    auto status = [&record] {
        return goods_tips_rules::link("ActionCtrl.getActOpenData", {record["args"][1]});
    };
    if (kind == SC::YUNYING || kind == SC::KAIFU || kind == SC::HEFU) {
        if (record["args"][1].isNil()) return true;
        const Value open = status();
        if (open["code"].toInt() != 1) return false;
        if (kind == SC::KAIFU && !icon("11")) return false;
        if (kind == SC::HEFU && !icon("hefu")) return false;
        // Without limit_day any day of the open activity will do; with limit_day 3 the source is
        // listed only while the activity reports day 3.
        return limitDay.isNil() || limitDay.toInt() == open["day"].toInt();
    }
    if (kind == SC::ACTION_ROTATE) {
        // The day is compared only when the icon is present and a limit_day is set.
        if (!icon("action_rotate") || limitDay.isNil()) return true;
        const Value open = status();
        return !open.isNil() && open["day"].toInt() == limitDay.toInt();
    }
    if (kind == SC::SHOUCHONG) return icon("recharge");
    return true;
}

void GoodsBaseTips::openGoodsSource() {
    if (!source_btn || !source_arrow || !engine::isLive(source_arrow)) return;
    // Normalised to 0..360: the starting -90 becomes 90, the next press gives 270, and then 90
    // again.
    double angle = std::fmod(source_arrow->getRotation() + 180, 360);
    if (angle < 0) angle += 360;
    source_arrow->setRotation(angle);
    is_open = !is_open;
    createSoureceContainer(goods_vo.isNil() ? vo : goods_vo, is_open);
}

void GoodsBaseTips::buildSourcePanel(const Value& record) {
    source_panel = engine::Widget::create();
    source_panel->setName("source_panel");
    source_panel->setCascadeOpacityEnabled(true);
    source_panel->setTouchEnabled(true);
    source_panel->setAnchorPoint(0, 0);
    // The order of -1 puts the panel behind the background and blocks, so it can slide out from
    // under them.
    main_container->addChild(source_panel, -1);
    source_bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_29"));
    source_bg->setAnchorPoint(0, 0);
    source_panel->addChild(source_bg);

    const int64_t bid = common::itemBidOf(record);
    const Value row = config::ItemTable::get(bid);
    // h is the top of what has been placed so far, growing upwards, so the first source is the
    // lowest row. One plain source and one dungeon source with two args put the row tops at 55,
    // 110 and 160, the title at 173 and the panel's height at 203.
    double h = 5;
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    for (const int64_t id : checkSource(row["source"])) {
        const Value src = sourceRecord(id);
        if (src.isNil()) continue;
        const std::string kind = src["source"].toText();
        // Captures by reference, which holds because it is called only within this turn of the
        // loop. The click callback inside outlives the loop and therefore copies its values.
        auto addRow = [&](std::optional<int64_t> dungeon) {
            h += kRowHeightStep;
            GoodsSourcePtr cell = GoodsSource::New(source_panel);
            if (dungeon) {
                cell->setFbData(*dungeon, kind);
            } else {
                cell->setOtherData(src["name"].toText(), src);
            }
            cell->setAnchorPoint(0.5, 1);
            cell->setPosition(kRowX, h);
            cell->addCallBack([weak, id, dungeon, bid] {
                // The tips close before the link is followed. The ids are held by value, so the
                // link still works when the tips are already gone.
                if (auto self = weak.lock()) self->close();
                SourceCalculate::clickLinkToFunc(Value(id), dungeon ? Value(*dungeon) : Value(),
                                                 Value(bid));
            });
            if (dungeon) {
                // One dungeon source can give several rows under the same id, so these go into a
                // list; source_item_list has one place per id.
                source_rows_.push_back(cell);
            } else {
                source_item_list[id] = cell;
            }
        };
        // Dungeon sources get a row per entry in args, with the entry passed on as the dungeon id;
        // other kinds get a single row.
        if (kind == SC::DUNG_EASY || kind == SC::DUNG_HARD) {
            const Value args = src["args"];
            for (int64_t i = 1; i <= args.size(); ++i)
                addRow(args[i].toInt());
        } else {
            addRow(std::nullopt);
        }
        h += 5;
    }
    h += 8;
    createTitleByLabel(source_panel, "来源", 0, h);
    h += 30;
    source_panel->setContentSize({kPanelWidth, h});
    source_bg->setContentSize({kPanelWidth, h});
}

void GoodsBaseTips::createSoureceContainer(const Value& record, bool show) {
    if (!main_container) return;
    if (!source_panel) buildSourcePanel(record);
    // Stops an opening slide still under way, so its open_source_callback does not fire after the
    // panel has been closed.
    source_panel->stopActionByTag(kSlideTag);
    if (!show) {
        source_panel->setVisible(false);
        // Goes back to the position saved when the panel was opened.
        if (cur_positionX && cur_positionY) slideMainContainer({*cur_positionX, *cur_positionY});
        return;
    }
    const engine::Vec2 at = main_container->getPosition();
    cur_positionX = at.x;
    cur_positionY = at.y;
    source_panel->setVisible(true);
    source_panel->setPosition(0, 0);
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    auto slide = engine::Sequence::create(
        {engine::MoveTo::create(kSlideTime, {WIDTH, 0}), engine::CallFunc::create([weak] {
             auto self = weak.lock();
             if (self && self->open_source_callback) self->open_source_callback();
         })});
    slide->setTag(kSlideTag);
    source_panel->runAction(slide);

    const auto& g = common::GlobalConstants::getInstance();
    double x = at.x;
    // The exact comparison works because adjustPosition sets this very expression. The tips and
    // panel are then centred as a pair, which moves the tips left by half the panel: on a 1280
    // wide screen from 640 to 512.5. Tips already beyond the left edge match neither branch and
    // stay put.
    if (at.x == g.SCREEN_WIDTH / 2.0) {
        x = (g.SCREEN_WIDTH - WIDTH - kPanelWidth) / 2 + WIDTH / 2;
    } else if (at.x - WIDTH / 2 >= g.SCREEN_X) {
        // Slid left to make room for the panel, but never past the screen's left edge: a tips
        // less than a panel's width from it would stand partly off screen.
        x = std::max(at.x - kPanelWidth, std::ceil(g.SCREEN_X + WIDTH / 2));
    }
    // Rounded down to whole points. The left limit above is rounded up for this reason: a limit of
    // 200.5 becomes 201 and survives the floor, where it would otherwise drop to 200 and cross the
    // edge.
    slideMainContainer({std::floor(x), at.y});
}

void GoodsBaseTips::slideMainContainer(const engine::Vec2& to) {
    // Without this, a quick second press would leave two moves pulling the container to different
    // places.
    main_container->stopActionByTag(kSlideTag);
    auto move = engine::MoveTo::create(kSlideTime, to);
    move->setTag(kSlideTag);
    main_container->runAction(move);
}

}  // namespace game
