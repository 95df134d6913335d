/*
 * Shows the outcome of an arena battle: a title, a description and two columns comparing the
 * damage of both sides. createRootWnd() builds the empty window and onDataUpdate() fills it from
 * the first usable record. sidesOf() splits that record into two sides, fillColumn() stacks a
 * block for the role and one for each partner, and createHead() sizes a block at once but leaves
 * its contents to a slightly delayed fillBlock(). Both columns read the shared maxPower, which
 * must be set before they are filled. closeCallback() drops the nodes and hands back to the
 * controller.
 */
#include "game/arena/trophy_result_panel.h"

#include <algorithm>
#include <utility>

#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/hero_photo_cell.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/word_censor.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/video/video.h"

namespace game {

using common::PathTool;
using engine::Color4B;
using engine::Value;
using engine::Vec2;

namespace {

// The content's children, in content coordinates (1280 x 720, origin bottom-left).
constexpr Vec2 kTitlePos{640, 650};
constexpr Vec2 kDescPos{640, 592};
constexpr Vec2 kVsPos{640, 350};
constexpr Vec2 kLeftColumn{90, 120};
constexpr Vec2 kRightColumn{670, 120};
constexpr Vec2 kConfirmPos{640, 62};
constexpr Vec2 kSharePos{1150, 62};
constexpr double kDescWidth = 600;
// Stands in for the height of a partner background that did not load.
constexpr double kPartnerFallbackHeight = 90;

// A block's parts, x from its left edge (mirrored blocks take them from the right edge).
constexpr double kHeadX = 56;
// Also used for kPartnerHeadHeight, so the scroll length in fillColumn() follows a change of the
// scale.
constexpr double kPartnerHeadScale = 0.8;
// The partner head, centred on its block, is taller than a block of a thin background image.
constexpr double kPartnerHeadHeight = common::HeroPhotoCell::kSize * kPartnerHeadScale;
constexpr double kResultPanelNameX = 112;
constexpr double kHurtLabelX = 250;
constexpr double kBarX = 310;
// The middle reference of the trophy change: the arrow stands 60 before it and the number 45
// before it.
constexpr double kChangeX = 250;

const Color4B kResultPanelWhite{255, 255, 255};
const Color4B kResultPanelGreen{0, 255, 0};
const Color4B kRed{255, 0, 0};
const Color4B kTrophyColour{251, 241, 176};
const Color4B kBrown{125, 67, 4};

const std::vector<int64_t> kShareOptions = {50, 51, 52, 53};

// The images of kinds PathTool names by folder only.
std::string wulinRes(std::string_view name) {
    return PathTool::getImage("wulin", name);
}
std::string fightingVideoRes(std::string_view name) {
    return PathTool::getImage("fighting_video", name);
}

// A missing or non-numeric field reads as 0, so an incomplete record still gives a drawable panel.
int64_t intOf(const Value& v, const char* name) {
    const Value& f = v[name];
    return f.isNumber() ? f.toInt() : 0;
}

// Gives an empty string for a field that is not text; numbers are not converted.
std::string textOf(const Value& v, const char* name) {
    const Value& f = v[name];
    return f.isText() ? f.toText() : std::string();
}

}  // namespace

// One block of a column. isRole tells which of the two parts is filled; the other keeps its
// defaults and must not be read. hurt() makes that choice for the damage bar.
struct TrophyResultPanel::Entry {
    bool isRole = false;
    RoleEntry role;
    PartnerEntry partner;
    int64_t hurt() const { return isRole ? role.hurt : partner.hurt; }
};

// ---------------------------------------------------------------- rules

TrophyResultPanel::Sides TrophyResultPanel::sidesOf(const Value& record) {
    Sides s;
    // Only a positive result counts as a win for the own side; the enemy's flag is simply the
    // opposite.
    const bool won = intOf(record, "result") > 0;
    const int64_t change = intOf(record, "trophy");
    // The own side from the own role record.
    const Value me = common::GameData::getInstance().getRoleVo();
    // The own name, level and look come from the current role data, while damage and trophies come
    // from the battle record. The enemy has no such local source and is read from the record
    // alone.
    s.own.name = textOf(me, "name");
    s.own.level = intOf(me, "lev");
    s.own.career = intOf(me, "career");
    s.own.sex = intOf(me, "sex");
    s.own.rid = intOf(me, "rid");
    s.own.srv_id = textOf(me, "srv_id");
    s.own.hurt = intOf(record, "my_hurt");
    s.own.trophy = intOf(record, "my_trophy");
    s.own.is_win = won;
    // Both sides carry the same amount; whether it is drawn as a gain or a loss follows from
    // is_win.
    s.own.ext = change;
    for (const Value& h : record["my_hero_hurts"].elements())
        s.ownPartners.push_back(
            {intOf(h, "hero_bid"), intOf(h, "hero_lev"), intOf(h, "hero_hurt")});
    s.enemy.name = textOf(record, "tname");
    s.enemy.level = intOf(record, "tlev");
    s.enemy.career = intOf(record, "tcareer");
    s.enemy.sex = intOf(record, "tsex");
    s.enemy.rid = intOf(record, "trid");
    s.enemy.srv_id = textOf(record, "tsrv_id");
    s.enemy.hurt = intOf(record, "target_hurt");
    s.enemy.trophy = intOf(record, "target_trophy");
    s.enemy.is_win = !won;
    s.enemy.ext = change;
    // The enemy's list uses its own field names, with a leading t, so the two loops cannot share
    // their keys.
    for (const Value& h : record["target_hero_hurts"].elements())
        s.enemyPartners.push_back(
            {intOf(h, "thero_bid"), intOf(h, "thero_lev"), intOf(h, "thero_hurt")});
    return s;
}

// With a maximum of 1000, a damage of 300 gives 30, 20 gives 5 instead of 2, and 950 gives 90. The
// divisor is at least 1, so a battle without damage does not divide by zero.
double TrophyResultPanel::barPercent(int64_t hurt, int64_t maxPower) {
    const double p =
        static_cast<double>(hurt) / static_cast<double>(std::max<int64_t>(maxPower, 1)) * 100;
    // No damage stays at 0 and is kept out of the clamp, which would raise it to 5; fillBlock()
    // hides the fill at 0.
    if (p <= 0) return 0;
    // The bar keeps a tenth of its length free. Above 90 % it stays full at 90: a larger
    // damage never shows a shorter bar than a smaller one.
    return std::clamp(p, 5.0, 90.0);
}

// ---------------------------------------------------------------- the panel

std::shared_ptr<TrophyResultPanel> TrophyResultPanel::New(TrophyArenaCtrl& controller) {
    // The panel must be owned by a shared_ptr, because createRootWnd() takes weak pointers to it
    // for the buttons.
    return std::make_shared<TrophyResultPanel>(controller);
}

// The controller is kept by reference and used again on closing, so it has to outlive the panel.
TrophyResultPanel::TrophyResultPanel(TrophyArenaCtrl& controller) : ctrl(controller) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
    VideoCtrl::getInstance().send20034(3);
}

TrophyResultPanel::~TrophyResultPanel() = default;

void TrophyResultPanel::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    // Takes every touch; a touch outside closes nothing.
    auto layer = common::ScreenRoot::create(128);
    layer->setName("trophy_result");
    root_wnd = layer;

    content = engine::Widget::create();
    content->setName("content");
    content->setContentSize(kContentWidth, kContentHeight);
    content->setAnchorPoint(0.5, 0.5);
    content->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0 + 10);
    content->setTouchEnabled(true);
    layer->addChild(content);
    open_actionUi = content;

    common::createSprite(wulinRes("result_bg"), kContentWidth / 2, kContentHeight / 2, content)
        ->setName("result_bg");
    auto vs = common::createSprite(wulinRes("bg_vs"), kVsPos.x, kVsPos.y, content);
    vs->setScale(0.7);
    vs->setName("bg_vs");

    // Created without an image and hidden: win or lose is known only when onDataUpdate() gets the
    // record.
    title = common::createSprite("", kTitlePos.x, kTitlePos.y, content, std::nullopt, {}, 2);
    title->setName("title");
    title->setVisible(false);

    desc_label = common::createRichLabel(20, 5, {0.5, 0.5}, kDescPos, 0, 0, kDescWidth);
    desc_label->setName("desc");
    content->addChild(desc_label);

    // The buttons belong to the panel, so a strong pointer in their listeners would form a cycle
    // and keep it alive.
    const std::weak_ptr<TrophyResultPanel> weak = weak_from_this();
    confirm_btn = common::CustomButton::New(content, PathTool::getBtnRes("btn1"));
    confirm_btn->setSize(144, 56);
    confirm_btn->setPosition(kConfirmPos);
    confirm_btn->setBtnLabel("确认");
    confirm_btn->setLabelSize(24);
    confirm_btn->setBtnLableColor(kBrown);
    confirm_btn->getRoot()->setName("confirm_btn");
    confirm_btn->addTouchEventListener([weak](engine::Button*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        // The locked pointer holds the panel for the whole call, even if closing releases its last
        // other owner.
        if (auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "close", [&self] { self->close(); });
    });

    share_btn = common::CustomButton::New(content, fightingVideoRes("btn_share"));
    share_btn->setScale(0.8);
    share_btn->setPosition(kSharePos);
    share_btn->getRoot()->setName("share_btn");
    share_btn->addTouchEventListener(
        [weak](engine::Button* sender, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED || !sender) return;
            // The release point is passed on, so the share options open where the button was
            // touched.
            const Vec2 point = sender->getTouchEndPosition();
            if (auto self = weak.lock())
                common::runMethod(common::methodOwnerOf(*self), "share",
                                  [&self, point] { self->share(point); });
        });

    // Both columns differ only in place and name. Clipping cuts off blocks that reach beyond the
    // visible height.
    const auto column = [this](const Vec2& at, const char* name) {
        auto view = common::createScrollView(kColumnWidth, kColumnHeight, at.x, at.y, content);
        view->setClippingEnabled(true);
        view->setSwallowTouches(false);
        view->setName(name);
        return view;
    };
    left_scroll = column(kLeftColumn, "left_scroll");
    right_scroll = column(kRightColumn, "right_scroll");
}

void TrophyResultPanel::share(const Vec2& point) {
    const Value videos = VideoCtrl::getInstance().getModel().getVideoDatas();
    const Value list = videos["replay_list"];
    // Without a replay in the video model the tap does nothing; otherwise the options are opened
    // for the entry at index 1.
    if (!list.isTable() || list.size() == 0) return;
    common::CommonOptions::getInstance().showByTable(kShareOptions, point, list[1], Value(0));
}

void TrophyResultPanel::closeCallback() {
    // Allows a later record to be drawn again. Until createRootWnd() has made a new content,
    // onDataUpdate() still turns records away because content is null.
    isRender = false;
    shown = Value();
    content.reset();
    title.reset();
    desc_label.reset();
    confirm_btn.reset();
    share_btn.reset();
    left_scroll.reset();
    right_scroll.reset();
    // Comes last, when the panel's own state is already cleared, so the controller does not meet a
    // half-closed panel.
    ctrl.backToView();
}

void TrophyResultPanel::onDataUpdate(const Value& record) {
    // Sent on every call, even when the record is then ignored.
    VideoCtrl::getInstance().send20034(3);
    // The first usable record wins; later ones are ignored until the panel is closed. A record
    // arriving before the window is built leaves isRender false, so another can still be drawn.
    if (isRender || !record.isTable() || !content) return;
    isRender = true;
    shown = record;

    common::loadSpriteTexture(
        title, PathTool::getTxtRes(intOf(record, "result") == 0 ? "lose_title" : "win_title"));
    // The title waits 0.2 s unseen at triple size, appears, shrinks to 0.6 within 0.2 s and
    // settles at 1 within 0.4 s.
    title->setScale(3);
    title->setVisible(false);
    title->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2), engine::Show::create(), engine::ScaleTo::create(0.2, 0.6),
         engine::ScaleTo::create(0.4, 1)}));

    desc_label->setString(
        common::WordCensor::getInstance().relapceAssetsTag(textOf(record, "desc")));

    const Sides s = sidesOf(record);
    // The largest damage of any role or partner on either side becomes the common scale, so bars
    // can be compared across columns. If a partner did 1000 and a role 800, the role's bar stands
    // at 80.
    maxPower = std::max(s.own.hurt, s.enemy.hurt);
    for (const auto* side : {&s.ownPartners, &s.enemyPartners})
        for (const PartnerEntry& p : *side)
            maxPower = std::max(maxPower, p.hurt);
    fillColumn(left_scroll, false, s.own, s.ownPartners);
    fillColumn(right_scroll, true, s.enemy, s.enemyPartners);
}

// Adds blocks without removing old ones, so it relies on onDataUpdate() filling a column once per
// opening; a second fill would lie over the first.
void TrophyResultPanel::fillColumn(const engine::ScrollViewPtr& column, bool mirrored,
                                   const RoleEntry& role,
                                   const std::vector<PartnerEntry>& partners) {
    std::vector<Entry> entries;
    // The role always goes first, which also means entries is never empty and back() below is
    // valid.
    entries.push_back({true, role, {}});
    for (const PartnerEntry& p : partners)
        entries.push_back({false, {}, p});
    std::vector<engine::NodePtr> blocks;
    // The stack's own height: every block but the first lies 10 over the one above, so the
    // last block's foot is the content's bottom and a drag can bring it into view.
    double total = kOverlap;
    // The blocks are made before any is placed, because their heights decide the height of the
    // content. Three blocks 100 high that overlap by 10 need 10 + 3 * 90 = 280.
    for (const Entry& e : entries) {
        blocks.push_back(createHead(mirrored, e));
        total += blocks.back()->getContentSize().height - kOverlap;
    }
    // A last partner's head hangs below its block's foot: the content reaches its foot too.
    if (!entries.back().isRole)
        total += std::max(0.0, (kPartnerHeadHeight - blocks.back()->getContentSize().height) / 2);
    // A short stack keeps the full column height, so it starts at the top edge.
    const double height = std::max(kColumnHeight, total);
    column->setInnerContainerSize({kColumnWidth, height});
    double top = height;
    for (const engine::NodePtr& block : blocks) {
        // Anchored at the top left, so top is the block's upper edge. In a content of 280 the
        // three blocks of 100 get 280, 190 and 100, and the last foot lands on 0.
        block->setAnchorPoint(0, 1);
        // Mirrored blocks end at the column's right edge, whatever their width.
        block->setPosition(mirrored ? kColumnWidth - block->getContentSize().width : 0, top);
        column->addChild(block);
        top -= block->getContentSize().height - kOverlap;
    }
    // Only after the content has its final height, so the role block is what the player sees
    // first.
    column->jumpToTop();
}

engine::NodePtr TrophyResultPanel::createHead(bool mirrored, const Entry& entry) {
    auto block = engine::Widget::create();
    const std::string bg = PathTool::getBgRes(mirrored ? "bg_jianbian_red" : "bg_jianbian_blue");
    // The fixed size holds for role blocks, whose background is stretched to it. Partner blocks
    // take the size of their image instead.
    engine::Size size{kRoleWidth, kRoleHeight};
    if (entry.isRole) {
        auto back = common::createScale9Sprite(bg);
        back->setContentSize(size);
        back->setAnchorPoint(0, 0);
        back->setName("bg");
        if (mirrored) back->setFlippedX(true);
        block->addChild(back);
    } else {
        auto back = common::createSprite(bg, 0, 0, block, Vec2{0, 0});
        back->setName("bg");
        if (mirrored) back->setFlippedX(true);
        size = back->getContentSize();
        // An image that did not load has no size: keep the row's place.
        if (size.width <= 0 || size.height <= 0) size = {kRoleWidth, kPartnerFallbackHeight};
    }
    // Must be set before returning: fillColumn() measures the block while its contents are still
    // missing.
    block->setContentSize(size);
    block->setName(entry.isRole ? "role_block" : "partner_block");

    // Each block waits 0, 0.08 or 0.16 s, so the contents do not all appear in the same frame.
    std::uniform_int_distribution<int> steps(0, 2);
    const double delay = 0.08 * steps(random_);
    // The block owns the action, so a strong pointer in its callback would point back at its
    // owner. The entry is captured by value because fillColumn()'s list is gone when the callback
    // runs.
    const engine::NodeWeak weakBlock = block;
    block->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create(
             common::bindAlive(this, [weakBlock, mirrored, entry](TrophyResultPanel& self) {
                 const auto node = weakBlock.lock();
                 if (!node) return;
                 common::runMethod(
                     common::methodOwnerOf(self), "createHead",
                     [&self, &node, mirrored, &entry] { self.fillBlock(*node, mirrored, entry); });
             }))}));
    return block;
}

void TrophyResultPanel::fillBlock(engine::Node& block, bool mirrored, const Entry& entry) {
    const engine::Size size = block.getContentSize();
    // Every x below is counted from the block's outer edge: in a block 500 wide the head at 56
    // moves to 444 when mirrored. The anchor flips too, so texts grow towards the middle on both
    // sides.
    const auto x = [&](double left) { return mirrored ? size.width - left : left; };
    const Vec2 anchor = mirrored ? Vec2{1, 0.5} : Vec2{0, 0.5};
    // Two text lines: in a block 100 high they lie at 68 and 32.
    const double upper = size.height * 0.68;
    const double lower = size.height * 0.32;
    const engine::NodePtr parent = block.shared_from_this();

    auto hurtLabel = common::createLabel(18, kResultPanelWhite, {}, x(kHurtLabelX), lower, "伤害量",
                                         parent, 2, anchor);
    hurtLabel->setName("hurt_label");

    std::string name;
    if (entry.isRole) {
        name = entry.role.name;
    } else {
        // A partner's record carries only an id, so the name comes from the PartnerBase table. An
        // unknown id leaves the name empty instead of stopping the block.
        const Value row = base::Config::get("PartnerBase")[entry.partner.bid];
        if (row.isTable()) name = row["name"].toText();
    }
    common::createLabel(18, kResultPanelGreen, {}, x(kResultPanelNameX), upper, name, parent, 2,
                        anchor)
        ->setName("name");

    // The bar: its background, the fill growing from the block's inner side.
    auto barBg = common::createScale9Sprite(PathTool::getProgressRes("guild_bar_bg"));
    barBg->setContentSize(kBarWidth, kBarHeight);
    barBg->setAnchorPoint(anchor.x, 0.5);
    barBg->setPosition(x(kBarX), lower);
    barBg->setName("bar_bg");
    block.addChild(barBg);
    auto bar = engine::LoadingBar::create(PathTool::getProgressRes("green1"));
    common::sizeBar(*bar, {kBarWidth, kBarHeight});
    bar->setAnchorPoint(0, 0);
    // The fill starts at the same side as the block's other parts, so the two columns mirror each
    // other.
    bar->setDirection(mirrored ? engine::LoadingBar::Direction::RIGHT
                               : engine::LoadingBar::Direction::LEFT);
    bar->setName("bar");
    // maxPower is read here, after the delay, so it has to stay unchanged while blocks are still
    // being filled.
    const double percent = barPercent(entry.hurt(), maxPower);
    bar->setPercent(percent);
    bar->setVisible(percent > 0);
    barBg->addChild(bar);
    // Shows the unscaled damage over the bar, since the clamp hides exact values.
    if (common::GlobalConstants::getInstance().DEBUG_MODE) {
        auto raw = common::createLabel(18, kResultPanelWhite, {}, kBarWidth / 2, kBarHeight / 2,
                                       std::to_string(entry.hurt()), barBg, 2, {0.5, 0.5});
        if (const auto shadow = config::ConfigColor::color4(6)) raw->enableShadow(*shadow);
        raw->setName("raw_hurt");
    }

    // Partners end here; trophies and their change exist for the role alone.
    if (!entry.isRole) {
        auto cell = common::HeroPhotoCell::create();
        cell->setScale(kPartnerHeadScale);
        cell->setPosition(x(kHeadX), size.height / 2);
        cell->setPartnerLev(entry.partner.level);
        cell->setHeroVo(common::PartnerVo::New(entry.partner.bid));
        cell->setName("head");
        block.addChild(cell);
        return;
    }

    const RoleEntry& role = entry.role;
    auto head = common::PlayerHead::create();
    head->setAnchorPoint(0.5, 0.5);
    head->setPosition(x(kHeadX), size.height / 2);
    head->setHeadRes(PathTool::getHeadResPro(role.career, role.sex, role.srv_id, role.rid));
    head->setLev(std::to_string(role.level));
    head->setName("head");
    block.addChild(head);

    auto trophy = common::createLabel(20, kTrophyColour, {}, x(kResultPanelNameX), lower,
                                      std::to_string(role.trophy), parent, 2, anchor);
    trophy->setName("trophy");
    // The cup follows the number: a text 40 wide puts it at 112 + 40 + 16 = 168 from the outer
    // edge.
    const double trophyWidth = trophy->getContentSize().width;
    auto cup = common::createSprite(PathTool::getCommonRes("trophy"),
                                    x(kResultPanelNameX + trophyWidth + 16), lower, parent);
    cup->setScale(0.32);
    cup->setName("cup");

    // Without a positive change neither arrow nor number is drawn. It also keeps the repeat count
    // below positive, as the cast to unsigned needs.
    if (role.ext <= 0) return;
    auto arrow = common::createSprite(PathTool::getCommonRes(role.is_win ? "xiangshang" : "xiayi"),
                                      x(kChangeX - 60), upper, parent);
    arrow->setName("arrow");
    // Shows the full amount at first; the count below replaces it with 1 after 0.1 s. A change of
    // 30 is back at 30 after 3 s.
    auto change =
        common::createLabel(18, role.is_win ? kResultPanelGreen : kRed, {}, x(kChangeX - 45), upper,
                            std::to_string(role.ext) + "杯", parent, 2, anchor);
    change->setName("change");
    // Counts up afresh from 1, a step each 0.1 s, and stops at the change.
    auto shownCount = std::make_shared<int64_t>(0);
    // The label runs the action that holds this callback, so a strong pointer would tie the label
    // to itself.
    const std::weak_ptr<base::SizedLabel> weakChange = change;
    const int64_t ext = role.ext;
    change->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(0.1),
                                  engine::CallFunc::create([weakChange, shownCount, ext] {
                                      auto label = weakChange.lock();
                                      if (!label || *shownCount >= ext) return;
                                      label->setString(std::to_string(++*shownCount) + "杯");
                                  })}),
        static_cast<unsigned>(ext)));
}

}  // namespace game
