/*
 * Builds and drives the window that strengthens one stone. openPanel stores the stone and its
 * context, opens the window if needed and refreshes it; updateViewInfo then redraws the picture,
 * stars, name, rate, cost and attribute lines from the stored record. A press checks the level,
 * the cost row and the crystals before the controller sends a request, and the answer comes back
 * through the global event bus, which triggers another refresh and, on success, the effects. A run
 * repeats single attempts on a timer and is tied to a serial number, so steps of an older run end
 * by themselves.
 */
#include "game/fatestone/strength/fate_stone_strength_panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_asset_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"

namespace game {

using common::GoodsVo;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

// The cost box and the check before an attempt both use this id, while the owned amount on the
// label is read from the "crystal" field of the role record.
constexpr int64_t kCrystal = 44;
// Besides sizing the window, these two stand in for the panel size when an effect has to be
// centred without a panel.
constexpr double kWidth = 862;
constexpr double kHeight = 586;
// The section title "精炼成功时".
constexpr double kTitleWidth = 370;
constexpr double kTitleHeight = 20;
constexpr double kTitleFont = 20;

// The tens digit of a state tells whether the value is a percentage: 21 gives 2 and is one, 11
// gives 1 and is not. The units digit is the order of the line, read separately in linesOf.
bool isPercent(int64_t state) {
    return state / 10 % 10 == 2;
}

// The star level is the second key into DestinyCost, after the target level.
int64_t starOf(const GoodsVo& vo) {
    return vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev);
}

// Base entries, then for each order the first added entry on top of the line of that order.
std::vector<FateStoneStrengthPanel::AttrLine> linesOf(const GoodsVo& vo, int64_t base,
                                                      int64_t added) {
    // Stored values are tenths, so they are divided by ten here and callers get display values.
    // For example, a base entry of 800 with state 21 becomes 80 at order 1; an added entry of 35
    // at order 1 raises it to 83.5.
    std::vector<FateStoneStrengthPanel::AttrLine> lines;
    for (const Value& e : vo.getAttrExtListByCode(base).elements()) {
        if (!e.isTable()) continue;
        const int64_t state = e["state"].toInt(0);
        lines.push_back({config::attrKeyOfId(e["code"].toInt(-1)).toText(),
                         e["value"].toNumber(0) / 10.0, state % 10, state, false});
    }
    // Orders already taken from the added list. A second added entry of the same order is skipped,
    // not summed.
    std::vector<int64_t> seen;
    for (const Value& e : vo.getAttrExtListByCode(added).elements()) {
        if (!e.isTable()) continue;
        const int64_t state = e["state"].toInt(0);
        const int64_t order = state % 10;
        if (std::find(seen.begin(), seen.end(), order) != seen.end()) continue;
        seen.push_back(order);
        const double value = e["value"].toNumber(0) / 10.0;
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [order](const auto& l) { return l.order == order; });
        // An added entry without a base line of its order becomes a line of its own, with its own
        // key and state. When it merges, the base line keeps its key and state and only the value
        // grows.
        if (it != lines.end())
            it->value += value;
        else
            lines.push_back(
                {config::attrKeyOfId(e["code"].toInt(-1)).toText(), value, order, state, false});
    }
    // Appended lines may be out of place, so the list is sorted by order. The stable sort keeps
    // base entries that share an order in their listed sequence.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return lines;
}

}  // namespace

// Rounding to three decimals turns a sum such as 0.30000000000000004 back into 0.3, which then
// prints as "0.3" without trailing zeros.
std::string FateStoneStrengthPanel::shortNum(double value) {
    // Tenths divided by ten: round away the binary noise before printing the shortest form.
    const double rounded = std::round(value * 1000) / 1000;
    // The shortest form of a double takes at most 24 characters, so 32 is enough. to_chars writes
    // no terminator, hence the string is cut at res.ptr.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, rounded);
    return std::string(buf, res.ptr);
}

// Needs nothing but the record and the configuration, so it can be called without a window.
FateStoneStrengthPanel::AttrLines FateStoneStrengthPanel::buildAttrLines(const GoodsVo& vo) {
    AttrLines out;
    out.major = linesOf(vo, GoodsVo::AttrExtList::FateStoneMajorAttr,
                        GoodsVo::AttrExtList::FateStoneStrengthMajor);
    out.assist = linesOf(vo, GoodsVo::AttrExtList::FateStoneAssistAttr,
                         GoodsVo::AttrExtList::FateStoneStrengthAssist);
    const Value names = base::Config::get("DestinyName");
    for (int64_t i = 1; i <= names.size(); ++i) {
        // The index of the matching DestinyName row is itself the assist position, counted from 1.
        // At level 2, a first row with lev 3 gives nextGrant 1. A row without lev reads as -1,
        // which matches no level from 0 up.
        if (names[i]["lev"].toInt(-1) == vo.intensify_lev + 1) {
            out.nextGrant = static_cast<size_t>(i);
            break;
        }
    }
    // When the next level grants a position the stone does not have yet, one placeholder goes at
    // the end. With an empty assist list it gets order 1 and state 11, whose tens digit marks it
    // as no percentage. It lands on the granted position when the list is exactly one short.
    if (out.nextGrant && out.assist.size() < *out.nextGrant) {
        const auto n = static_cast<int64_t>(out.assist.size());
        out.assist.push_back({"", 0, n + 1, 11 + n, true});
    }
    return out;
}

// Only window settings belong here. The listeners need weak_from_this, which stays empty until a
// shared_ptr owns the object, so widgets and bindings wait for loadCallBack.
FateStoneStrengthPanel::FateStoneStrengthPanel(FateStoneCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("fatestone_strength");
    bgReSize = engine::Size{kWidth, kHeight};
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

FateStoneStrengthPanel::~FateStoneStrengthPanel() {
    // The handle is still set only if closeCallBack has not run since the last binding; zero means
    // nothing is bound.
    if (updateStrengthEvt) services::GlobalEvent::getInstance().UnBind(updateStrengthEvt);
}

void FateStoneStrengthPanel::openPanel(const common::GoodsVoPtr& stone, std::optional<bool> role,
                                       const Value& record, std::optional<int64_t> code) {
    // Without a stone, a role flag or a record the call does nothing, and a window already open
    // keeps showing its former stone.
    if (!stone || !role || record.isNil()) return;
    equipVo = stone;
    isRole = *role;
    roleVo = record;
    bagCode = code;
    // The fields are set before opening so that whatever runs during open() already sees the new
    // stone. For a window that is already open, the refresh below is what switches it over.
    if (!isOpen()) open();
    updateViewInfo();
}

void FateStoneStrengthPanel::loadCallBack() {
    overrideView();
    registerEvents();
}

// The left half of the panel gets the picture, rate and cost, the right half the attribute lines
// and buttons. Texts and pictures that depend on the stone start empty and are filled by
// updateViewInfo.
void FateStoneStrengthPanel::overrideView() {
    const auto panel = getPanelContainer();
    if (!panel) return;
    const engine::Size size = panel->getContentSize();
    const double half = size.width / 2;
    item_icon = common::createSprite("", half / 2, size.height - 170, panel);
    suit_icon = common::createSprite("", half / 2, size.height - 170, panel);
    succLabel = common::createRichLabel(20, 301, {0.5, 0.5}, {half / 2, 170}, 0, 0, 400);
    panel->addChild(succLabel);
    auto note =
        common::createLabel2(18, 308, {}, half / 2 - 130, 140,
                             std::string("PS:精炼失败等级也不会下降哟~ 放心大胆的上吧！"), panel);
    note->setDimensions(260, 0);
    common::createLabel2(20, 302, {}, half / 2 - 110, 80, std::string("消耗："), panel);
    costItem = common::CommonAssetItem::New(panel, kCrystal);
    costItem->setPosition({half / 2 - 50, 80 + common::CommonAssetItem::kHeight / 2});
    costItem->getRoot()->setName("cost_box");
    if (costItem->getAddBtn()) costItem->getAddBtn()->setVisible(false);
    // Shares ownership of the label inside the cost box, so updateStrengthCost writes straight
    // into that box. The cast is unchecked: the box's label must really be a SizedLabel held by a
    // shared_ptr.
    costLabel =
        std::static_pointer_cast<base::SizedLabel>(costItem->getLabel()->shared_from_this());
    tipsBtn = common::createButton2(common::PathTool::getTxtRes("refineday"), panel, 60, 60, 20,
                                    302, "", 10, size.height - 70);
    tipsBtn->setScale(0.5);
    tipsBtn->setVisible(false);
    // The window owns the buttons and the buttons own their listeners, so a strong pointer
    // captured here would form a cycle and keep the window alive.
    const std::weak_ptr<FateStoneStrengthPanel> weak = weak_from_this();
    tipsBtn->addTouchEventListener([weak](engine::Button* sender, auto phase) {
        if (!weak.lock() || !sender || phase != engine::Widget::TouchEventType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            "活动期间，晶石精炼成功率+3%", sender->convertToWorldSpace({0, 0}));
    });

    // Children of this layout use its own coordinates, so half / 2 below is the middle of the
    // right half, not of the left one.
    rightPanel = common::createLayout(panel, half, 0, engine::Size{half, size.height});
    equipNameLabel =
        common::createLabel2(24, 302, {}, half / 2, size.height - 40, std::string(), rightPanel);
    equipNameLabel->setAnchorPoint({0.5, 0.5});
    // The decorated section title over the attribute lines.
    const auto title = common::ornamentTitle("精炼成功时", half / 2, size.height - 70,
                                             {kTitleWidth, kTitleHeight}, kTitleFont);
    title.strip->setName("attrs_title");
    title.label->setName("attrs_title_text");
    rightPanel->addChild(title.strip);
    oneBtn = common::createButton2(common::PathTool::getBtnRes("btn_2"), rightPanel, 144, 56, 24,
                                   304, "精炼", half / 2 - 160, 30);
    tenBtn = common::createButton2(common::PathTool::getBtnRes("btn_1"), rightPanel, 144, 56, 24,
                                   304, "精炼10次", half / 2 + 16, 30);
    oneBtn->addTouchEventListener([weak](engine::Button*, auto phase) {
        if (phase != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->clickOneBtnFunc();
    });
    tenBtn->addTouchEventListener([weak](engine::Button*, auto phase) {
        if (phase != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->clickTenBtnFunc(10);
    });
}

void FateStoneStrengthPanel::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Dropping an earlier binding first keeps a repeated load from handling each answer twice.
    if (updateStrengthEvt) bus.UnBind(updateStrengthEvt);
    const std::weak_ptr<FateStoneStrengthPanel> weak = weak_from_this();
    updateStrengthEvt = bus.Bind(FateStoneConst::STRENGTH_FATESTONE_SUCC, [weak](const auto& a) {
        if (const auto self = weak.lock()) self->onStrengthAnswer(a);
    });
}

void FateStoneStrengthPanel::onStrengthAnswer(const services::EventArgs& a) {
    // The second argument is the stone id; answers for a stone other than the one shown are
    // ignored, as are short argument lists.
    if (!equipVo || a.size() < 4 || a[1].toInt(-1) != equipVo->id) return;
    // A failed attempt refreshes too, since the failure bonus and the crystals are shown here. The
    // refresh must come before the effect, which looks up the visible attribute lines by index.
    updateViewInfo();
    if (a[2].toInt(0) == 1) playStrengthEffect(a[3].toInt(0));
}

void FateStoneStrengthPanel::closeCallBack() {
    auto& bus = services::GlobalEvent::getInstance();
    if (updateStrengthEvt) bus.UnBind(updateStrengthEvt);
    // Zeroed so that the destructor does not unbind the same handle again.
    updateStrengthEvt = 0;
    cur_attrs.clear();
    add_attrs.clear();
    arrows_up.clear();
    equipList.clear();
    bagCode.reset();
    // A delayed step of a run tests this flag, so clearing it stops the run.
    running = false;
}

// Redraws everything from equipVo. The event text has to be settled first because
// updateStrengthFailRate appends it to the rate line, and the picture has to be placed before the
// suit mark and the stars, which are positioned relative to it.
void FateStoneStrengthPanel::updateViewInfo() {
    if (!equipVo) return;
    // The timed events stand above: their open state comes through their link.
    if (base::FeatureLinks::call("ActionCtrl.isActOpenStatus", {Value(kLuckyDayActivity)})
            .truthy()) {
        if (tipsBtn) tipsBtn->setVisible(true);
        gooddaylabel = "  +3%";
    } else {
        gooddaylabel.clear();
    }
    const int64_t slot = FateStoneCalculate::getPosByItemBid(equipVo->bid);
    // Kept at 1 or more because the rotation below divides by it.
    const int64_t parts = std::max<int64_t>(config::destinyStatic("part_type"), 1);
    if (item_icon) {
        // The design names the picture; the fate stone folder holds it.
        common::loadSpriteTexture(item_icon, common::PathTool::getFateStoneRes(
                                                 FateStoneCalculate::getItemIconPic(*equipVo)));
        // Slots count from 1 and share the full circle evenly: with 8 parts, slot 3 is turned by
        // 360 / 8 * 2 = 90 degrees.
        item_icon->setRotation(360.0 / parts * (slot - 1));
    }
    if (suit_icon) {
        common::loadSpriteTexture(suit_icon, FateStoneCalculate::getItemSuitIcon(*equipVo));
        // Offset and zoom are looked up by slot. Without a row the suit mark keeps its present
        // position and scale.
        const Value offset = base::Config::get("DestinyOffset")[1][slot];
        if (offset.isTable()) {
            suit_icon->setPosition({item_icon->getPosition().x + offset["offset"][1].toNumber(0),
                                    item_icon->getPosition().y + offset["offset"][2].toNumber(0)});
            suit_icon->setScale(offset["zoom"].toNumber(1));
        }
    }
    setStarLev(FateStoneCalculate::shownStars(*equipVo));
    if (equipNameLabel) {
        const auto [name, grade] = FateStoneCalculate::getFullNameByGoodsVo(*equipVo);
        equipNameLabel->setString(name);
        if (const auto c = config::ConfigColor::quality4BColor(grade))
            equipNameLabel->setTextColor(*c);
    }
    updateStrengthFailRate();
    updateStrengthCost();
    updateAttrsInfo(*equipVo);
}

bool FateStoneStrengthPanel::canPress() const {
    // At the top level a press only says so.
    return equipVo &&
           (equipVo->intensify_lev >= config::destinyStatic("intensify_lev_max") || hasCostRow());
}

// Looks up the row by target level, then by stars: a stone at level 4 with 2 stars needs row
// [5][2]. The success rate is read from the same row.
bool FateStoneStrengthPanel::hasCostRow() const {
    if (!equipVo) return false;
    return base::Config::get("DestinyCost")[equipVo->intensify_lev + 1][starOf(*equipVo)].isTable();
}

// Also decides whether the buttons can be pressed, so it has to run after each change of the
// stone's level or stars.
void FateStoneStrengthPanel::updateStrengthFailRate() {
    if (!equipVo) return;
    const int64_t target = equipVo->intensify_lev + 1;
    std::string line;
    if (target > config::destinyStatic("intensify_lev_max")) {
        line = "已满级";
    } else if (!hasCostRow()) {
        // No cost row: nothing to show as a rate, and the buttons stay off.
        engine::logError("fate stones: no DestinyCost row for level %lld star %lld",
                         static_cast<long long>(target), static_cast<long long>(starOf(*equipVo)));
        line = "本次成功率：--";
    } else {
        // Both numbers are stored in tenths of a percent. A rate of 450 with a bonus of 30 reads
        // 45% followed by a green +3%; the two are shown side by side, not summed. A row without a
        // rate counts as 1000, that is 100%.
        const double bonus =
            equipVo->getAttrExtByCode(GoodsVo::AttrExt::fateStoneStrengthFail) / 10.0;
        const double rate =
            base::Config::get("DestinyCost")[target][starOf(*equipVo)][2].toNumber(1000) / 10.0;
        const std::string green = config::ConfigColor::tranformC3bTostr(310);
        // gooddaylabel carries a percent sign of its own, which prints unchanged because it is
        // passed as an argument and not as part of the format.
        if (bonus > 0)
            line = engine::formatText("本次成功率：%s%% <div fontcolor=%s>+%s%%%s</div>",
                                      shortNum(rate).c_str(), green.c_str(),
                                      shortNum(bonus).c_str(), gooddaylabel.c_str());
        else
            line = engine::formatText("本次成功率：%s%% <div fontcolor=%s>%s</div>",
                                      shortNum(rate).c_str(), green.c_str(), gooddaylabel.c_str());
    }
    if (succLabel) succLabel->setString(line);
    // Answers arrive in the middle of a run and refresh the window; the buttons must stay off
    // then, and runStep turns them back on when the run ends.
    if (!running) setButtonsEnabled(canPress());
}

void FateStoneStrengthPanel::updateStrengthCost() {
    if (!equipVo || !costLabel) return;
    const int64_t cost = FateStoneCalculate::getStrengthAssetsByVo(*equipVo);
    const int64_t own = common::GameData::getInstance().getRoleVo()["crystal"].toInt(0);
    costLabel->setString(
        engine::formatText("%lld/%lld", static_cast<long long>(own), static_cast<long long>(cost)));
    // Colour 302 when the crystals cover the cost, an exact match included, and 311 when they fall
    // short.
    costLabel->setTextColor(config::ConfigColor::labelColor(own >= cost ? 302 : 311));
}

// Labels are created on first use and then reused for the same index, with their visibility
// restored here. The result is null only when there is no rightPanel to hold a new label, a case
// updateAttrsInfo rules out before it calls.
base::SizedLabelPtr FateStoneStrengthPanel::lineLabel(std::map<int, base::SizedLabelPtr>& labels,
                                                      int index) {
    auto& label = labels[index];
    if (!label && rightPanel)
        label = common::createLabel2(20, 308, {}, 0, 0, std::string(), rightPanel);
    if (label) label->setVisible(true);
    return label;
}

void FateStoneStrengthPanel::updateAttrsInfo(const GoodsVo& vo) {
    // Rows are reused between refreshes, so all are hidden first; otherwise a stone with fewer
    // lines would still show the tail of the previous one.
    for (auto* labels : {&cur_attrs, &add_attrs})
        for (auto& [i, l] : *labels)
            if (l) l->setVisible(false);
    for (auto& [i, a] : arrows_up)
        if (a) a->setVisible(false);
    if (!rightPanel) return;

    const AttrLines lines = buildAttrLines(vo);
    const double gain = FateStoneCalculate::getAddStrengthValueByVo(vo);
    const bool canGrow = vo.intensify_lev < config::destinyStatic("intensify_lev_max");
    const engine::Size area = rightPanel->getContentSize();
    const double mid = area.width / 2;
    double y = area.height - 130;
    // Runs on through the major and the assist lines. With one major line the first assist line
    // gets index 2, and playStrengthEffect relies on that numbering.
    int index = 0;
    const auto put = [&](const AttrLine& line, const std::string& extra, bool arrow) {
        ++index;
        const std::string pct = isPercent(line.state) ? "%" : "";
        auto label = lineLabel(cur_attrs, index);
        label->setString(line.placeholder
                             ? std::string("???  +???")
                             : engine::formatText("%s  +%s%s",
                                                  FateStoneCalculate::getAttrName(line.key).c_str(),
                                                  shortNum(line.value).c_str(), pct.c_str()));
        // The attribute ends at the middle of the panel and the gain starts 35 to the right of it,
        // so the two columns stay aligned whatever the text length.
        label->setAnchorPoint({1, 0.5});
        label->setPosition({mid, y});
        if (!extra.empty()) {
            auto add = lineLabel(add_attrs, index);
            add->setString(extra);
            add->setTextColor(config::ConfigColor::labelColor(310));
            add->setAnchorPoint({0, 0.5});
            add->setPosition({mid + 35, y});
            if (arrow) {
                auto& up = arrows_up[index];
                if (!up)
                    up = common::createSprite(common::PathTool::getCommonRes("green_up"), 0, 0,
                                              rightPanel);
                up->setVisible(true);
                // Placed after the measured width of the gain text, so the text must be set before
                // this point.
                up->setPosition({mid + 35 + add->getContentSize().width + 12, y});
            }
        }
        y -= kLineGap;
    };
    for (const AttrLine& line : lines.major) {
        const std::string pct = isPercent(line.state) ? "%" : "";
        // No gain is shown at the top level or when the calculated gain is zero, and the arrow
        // goes with it.
        const bool grows = canGrow && gain > 0;
        put(line, grows ? "+" + shortNum(gain) + pct : "", grows);
    }
    // Half a line of extra space separates the groups. In a panel 586 high, one major line sits at
    // 456 and the first assist line at 456 - 32 - 16 = 408.
    y -= kLineGap / 2;
    for (size_t k = 0; k < lines.assist.size(); ++k) {
        const AttrLine& line = lines.assist[k];
        std::string extra;
        // nextGrant counts from 1 and k from 0. The granted line shows question marks in place of
        // an amount, or the text for a new attribute if it is the placeholder.
        if (lines.nextGrant && *lines.nextGrant == k + 1)
            extra = line.placeholder ? "追加属性"
                                     : std::string("+???") + (isPercent(line.state) ? "%" : "");
        put(line, extra, !extra.empty());
    }
}

void FateStoneStrengthPanel::setStarLev(int64_t n) {
    // Each refresh draws the stars anew, so the old sprites have to leave the panel first or they
    // would pile up. A count of zero or less just leaves none.
    for (auto& s : equipList)
        if (s) s->removeFromParent();
    equipList.clear();
    const auto panel = getPanelContainer();
    if (!panel || n <= 0 || !item_icon) return;
    const double step = 16.8;
    // Centres the row under the picture: three stars stand at -16.8, 0 and +16.8 from its x.
    const double x0 = item_icon->getPosition().x - step * static_cast<double>(n - 1) / 2;
    for (int64_t i = 0; i < n; ++i) {
        auto star = common::createSprite(common::PathTool::getCommonRes("star"),
                                         x0 + step * static_cast<double>(i),
                                         item_icon->getPosition().y - 90, panel);
        star->setScale(0.7);
        equipList.push_back(star);
    }
}

void FateStoneStrengthPanel::clearAllLabel() {
    for (auto* labels : {&cur_attrs, &add_attrs})
        for (auto& [i, l] : *labels)
            if (l) l->setString("");
}

void FateStoneStrengthPanel::setButtonsEnabled(bool on) {
    for (const auto& btn : {oneBtn, tenBtn})
        if (btn) btn->setGrayAndUnClick(!on);
}

// The checks run locally before anything is sent, and any that fails returns false, which also
// ends a run in runStep. The level is tested before the cost row, so a full stone gets its
// message.
bool FateStoneStrengthPanel::clickOneBtnFunc() {
    if (!equipVo) return false;
    if (equipVo->intensify_lev >= config::destinyStatic("intensify_lev_max")) {
        common::message2("已满级！");
        return false;
    }
    if (!hasCostRow()) return false;
    const int64_t cost = FateStoneCalculate::getStrengthAssetsByVo(*equipVo);
    if (!common::isMoneyIn(kCrystal, Value(cost))) return false;
    // A bag code given to openPanel wins; otherwise the role flag chooses between the role pack
    // and the hero pack.
    const int64_t bag = bagCode  ? *bagCode
                        : isRole ? Bag_Code::FATESTONE_ROLEPACK
                                 : Bag_Code::FATESTONE_HEROPACK;
    if (!ctrl) return false;
    return ctrl->sender21434(bag, equipVo->id);
}

void FateStoneStrengthPanel::clickTenBtnFunc(int n) {
    // A new run: a step still waiting from an earlier one belongs to that run and ends there.
    runStep(n, ++runSerial);
}

// Makes one attempt, then schedules itself with n - 1 after kRunStep. The pace is set by the
// timer, not by the answer. Starting with 10, attempts go out at n = 10 down to 1, and the call
// with 0 only ends the run and restores the buttons.
void FateStoneStrengthPanel::runStep(int n, uint64_t serial) {
    if (n <= 0) {
        running = false;
        setButtonsEnabled(canPress());
        return;
    }
    running = true;
    setButtonsEnabled(false);
    // A refused attempt, for instance for lack of crystals or at the top level, ends the run at
    // once instead of repeating the message for the remaining steps.
    if (!clickOneBtnFunc()) {
        running = false;
        setButtonsEnabled(canPress());
        return;
    }
    const auto panel = getPanelContainer();
    const std::weak_ptr<FateStoneStrengthPanel> weak = weak_from_this();
    common::delayRun(panel, kRunStep, [weak, n, serial] {
        const auto self = weak.lock();
        // A newer run took its place, or the window closed.
        if (self && self->running && self->runSerial == serial) self->runStep(n - 1, serial);
    });
}

// Expects the level reached by the success. Levels outside 1 to 15 play nothing; within them the
// name runs from E60681 for level 1 to E60695 for level 15.
void FateStoneStrengthPanel::playStrengthEffect(int64_t level) {
    if (level < 1 || level > 15) return;
    const std::string name = engine::formatText("E606%02lld", static_cast<long long>(80 + level));
    played_effects.push_back(name);
    const auto panel = getPanelContainer();
    const engine::Size s = panel ? panel->getContentSize() : engine::Size{kWidth, kHeight};
    common::playEffectOnce(name, s.width / 2, s.height / 2, engine::NodePtr(panel), {}, true, true);
    const auto lineEffect = [&](int index) {
        const auto it = cur_attrs.find(index);
        // Labels outlive the lines they showed, so a hidden one counts as absent.
        if (it == cur_attrs.end() || !it->second || !it->second->isVisible()) return;
        played_effects.push_back("E60509@" + std::to_string(index));
        common::playEffectOnce("E60509", it->second->getPosition().x,
                               it->second->getPosition().y - 12, engine::NodePtr(rightPanel), {},
                               true, true);
    };
    lineEffect(1);
    const Value names = base::Config::get("DestinyName");
    for (int64_t j = 1; j <= names.size(); ++j)
        if (names[j]["lev"].toInt(-1) == level) lineEffect(static_cast<int>(j) + 1);
}

}  // namespace game
