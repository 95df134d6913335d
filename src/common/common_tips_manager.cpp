/*
 * Opens tips boxes, places them beside a touch point and keeps them in one list until they are
 * closed together. Boxes of known classes are made directly, the others through a named feature
 * link, and both ways end in remember, which places the box and lists it. Placement reads the
 * box's size, so a box has to be filled before it gets there. The placement arithmetic is kept in
 * static functions that work on plain points and sizes, apart from the boxes themselves.
 */
#include "common/common_tips_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "common/common_qimidu_tips.h"
#include "common/common_skill_tips.h"
#include "common/common_tips.h"
#include "common/common_tips_ii.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {

using engine::Size;
using engine::Value;
using engine::Vec2;

// The gap between the touch point and the box in tipsPosition. It is added after the size is
// scaled, so it stays 10 at every scale rate.
constexpr double kMargin = 10;
constexpr double kCommonTipsWidth = 350;

// The view-based text box: it may already be closed (by hideTips) when the next showCommonTips
// closes it again, and a second close of a view would play the close sound and fire the
// popup-closed event once more.
class CommonTipsBox : public TipsBox {
  public:
    // The view must not be null, as the methods below use it unchecked.
    explicit CommonTipsBox(std::shared_ptr<CommonTips> view) : view_(std::move(view)) {}
    void close() override {
        if (view_->isOpen()) view_->close();
    }
    void setPosition(double x, double y) override { view_->setPosition(x, y); }
    Size getContentSize() const override { return view_->getContentSize(); }
    // Reading the flag also clears it, so setting not_close on the view spares it from one
    // hideTips and not from the next.
    bool takeNotClose() override { return std::exchange(view_->not_close, false); }

  private:
    std::shared_ptr<CommonTips> view_;
};

double delayOf(std::optional<double> delay) {
    // 0 makes the box take its class default.
    return delay.value_or(0);
}

// Boxes report their size before the screen scaling, while the touch point and screen edges are
// compared with the size as drawn. At a rate of 1.5, a 200 by 100 box counts as 300 by 150.
Size scaled(Size size) {
    const double rate = GlobalConstants::getInstance().SCALE_RATE;
    return {size.width * rate, size.height * rate};
}

}  // namespace

Value CommonTipsManager::defineModule() {
    KESTRAVA_REGISTER_CONTROLLER(CommonTipsManager);
    return {};
}

void CommonTipsManager::config() {
    // A director reset took every box off the screen.
    tips_list.clear();
    // Dropped without a close, so the next showCommonTips does not try to close a box from before
    // the reset.
    common_tips.reset();
    // Lets code that does not include this header close the boxes by name. The instance is looked
    // up at each call instead of being captured.
    base::FeatureLinks::fill("CommonTipsManager.hideTips", [](const std::vector<Value>&) {
        CommonTipsManager::getInstance().hideTips();
        return Value();
    });
}

// The last step of the show methods. A null box passes through as null and is not listed.
// Place::Not skips the placement only: the box is still listed, so hideTips closes it like the
// rest.
TipsBoxPtr CommonTipsManager::remember(TipsBoxPtr box, Vec2 pos, Place place) {
    if (!box) return nullptr;
    if (place == Place::Beside) adjustTipsPosition(*box, pos);
    tips_list.push_back(box);
    return box;
}

// Makes a box through its link. A nil result is the quiet case and gives null without a log, while
// a result that holds no TipsBox is logged as an error. Either way nothing is listed.
TipsBoxPtr CommonTipsManager::showLinked(const std::string& link, std::vector<Value> args, Vec2 pos,
                                         Place place) {
    const Value made = base::FeatureLinks::call(link, args);
    if (made.isNil()) return nullptr;
    TipsBoxPtr box = made.toObject<TipsBox>();
    if (!box) {
        engine::logError("tips: %s gave no tips box", link.c_str());
        return nullptr;
    }
    return remember(std::move(box), pos, place);
}

std::shared_ptr<CommonTips> CommonTipsManager::showCommonTips(const std::string& text, Vec2 pos,
                                                              double fontSize) {
    // Keeps one plain text box open at a time. The old wrapper stays in tips_list until hideTips,
    // which is why CommonTipsBox checks isOpen before closing.
    if (common_tips) common_tips->close();
    auto view = CommonTips::New();
    // showTips does nothing while the view has no root, so the view is opened before it is filled.
    view->open();
    view->showTips(text, kCommonTipsWidth, fontSize);
    // One wrapper serves both common_tips and tips_list. The caller gets the view itself, on which
    // it can set not_close.
    common_tips = std::make_shared<CommonTipsBox>(view);
    remember(common_tips, pos);
    return view;
}

std::shared_ptr<CommonTipsII> CommonTipsManager::showCommonTipsII(const std::string& text, Vec2 pos,
                                                                  double fontSize,
                                                                  std::optional<double> delay,
                                                                  double maxWidth) {
    // A delay left out becomes 0 here, and New turns that into the class default, so leaving it
    // out and passing 0 mean the same.
    auto box = CommonTipsII::New(delayOf(delay));
    box->open();
    box->showTips(text, maxWidth, fontSize);
    remember(box, pos);
    return box;
}

std::shared_ptr<CommonTipsII> CommonTipsManager::showCommonTipsTwo(
    const std::string& text, Vec2 pos, double fontSize, std::optional<double> delay,
    double maxWidth, const std::string& bgPath, const engine::Rect& capInsets) {
    auto box = CommonTipsII::New(delayOf(delay));
    if (box->background) {
        // The image is changed before showTips, because fillTipsBox takes the smallest box size
        // from the background's original size.
        loadScale9SpriteTexture(box->background, bgPath);
        box->background->setCapInsets(capInsets);
    }
    box->open();
    box->showTips(text, maxWidth, fontSize);
    remember(box, pos);
    return box;
}

std::shared_ptr<CommonQimiduTips> CommonTipsManager::showQimiduTips(Vec2 pos,
                                                                    const engine::Node* opener) {
    auto box = CommonQimiduTips::New();
    box->open(opener);
    remember(box, pos);
    return box;
}

TipsBoxPtr CommonTipsManager::showSkillTips(const Value& skill, const Value& careerSkills, Vec2 pos,
                                            const engine::Node* opener) {
    auto box = CommonSkillTips::New();
    // Filled before it is opened and placed last, since the box gets its size from the
    // description.
    box->updateVo(skill, careerSkills);
    box->open(opener);
    return remember(box, pos);
}

TipsBoxPtr CommonTipsManager::showHeroSkillTips(const Value& skill, const Value& kind, Vec2 pos,
                                                const Value& extra) {
    // The leading nil stands in the delay slot, which comes first in the arguments of a link.
    // Entry points without a delay parameter pass it to leave the class default.
    return showLinked("PartnerSkillTips.updateVo", {Value(), skill, kind, extra}, pos);
}

TipsBoxPtr CommonTipsManager::showEquipJewelsTips(const Value& data, Vec2 pos, const Value& extra) {
    return showLinked("EquipJewelTips.setDataVo", {Value(), data, extra}, pos);
}

TipsBoxPtr CommonTipsManager::showEquipLevTips(const Value& data, Vec2 pos, const Value& extra) {
    return showLinked("EquipLevTips.setDataVo", {Value(), data, extra}, pos);
}

TipsBoxPtr CommonTipsManager::showEquipXilianTips(const Value& data, Vec2 pos, const Value& extra,
                                                  const Value& suitLev, const Value& nextSuitLev) {
    // All five arguments are passed even when the last ones are nil, so each keeps its position.
    return showLinked("EquipXilianTips.setDataVo", {Value(), data, extra, suitLev, nextSuitLev},
                      pos);
}

TipsBoxPtr CommonTipsManager::showEquipStrengthTips(const Value& data, Vec2 pos,
                                                    const Value& extra) {
    return showLinked("EquipStrengthTips.setDataVo", {Value(), data, extra}, pos);
}

TipsBoxPtr CommonTipsManager::showEquipArtifactTips(Vec2 pos, const Value& data) {
    return showLinked("EquipArtifactTips.setDataVo", {Value(), data}, pos);
}

TipsBoxPtr CommonTipsManager::showDailySignTips(const Value& id, const Value& passed,
                                                const Value& signCount, Vec2 pos,
                                                const Value& delay) {
    // The order differs from the parameters: the delay moves from last to first, ahead of the fill
    // arguments.
    return showLinked("DailySignTips.showTips", {delay, id, passed, signCount}, pos);
}

TipsBoxPtr CommonTipsManager::showAutomateTips(const Value& mapRecord, Vec2 pos,
                                               const Value& delay) {
    return showLinked("AutomateTips.showTips", {delay, mapRecord}, pos);
}

TipsBoxPtr CommonTipsManager::showPartnerMsgTips(Vec2 pos, const Value& delay) {
    return showLinked("PartnerMsgTips.open", {delay}, pos);
}

TipsBoxPtr CommonTipsManager::showRoleDrugTips(const Value& data, Vec2 pos, const Value& delay,
                                               const Value& extra) {
    return showLinked("RoleDrugTips.updateDrugData", {delay, data, extra}, pos);
}

TipsBoxPtr CommonTipsManager::showRolePowerTips(Vec2 pos, const Value& delay) {
    return showLinked("RolePowerTips.open", {delay}, pos);
}

TipsBoxPtr CommonTipsManager::showIntensifyRankTips(Vec2 pos, const Value& delay) {
    return showLinked("ActionNewIntensifyTips.open", {delay}, pos);
}

TipsBoxPtr CommonTipsManager::showSwornSkillTips(Vec2 pos, const Value& delay) {
    return showLinked("SwornSkillTips.open", {delay}, pos);
}

TipsBoxPtr CommonTipsManager::showPartnerSkillList(const Value& data, Vec2 pos,
                                                   const Value& delay) {
    // The position is handed on, but Place::Not keeps remember from using it.
    return showLinked("PartnerSkillListTips.setDataVo", {delay, data}, pos, Place::Not);
}

TipsBoxPtr CommonTipsManager::showRaceGradeTips(const Value& data, Vec2 pos, const Value& delay) {
    return showLinked("RaceGradeTips.showTips", {delay, data}, pos);
}

TipsBoxPtr CommonTipsManager::showWingGradeTips(const Value& data, Vec2 pos, const Value& delay) {
    return showLinked("WingGradeTips.showTips", {delay, data}, pos);
}

TipsBoxPtr CommonTipsManager::showXilianSkillTips(const Value& skillIds, Vec2 pos,
                                                  const Value& delay) {
    return showLinked("XilianSkillTips.open", {delay, skillIds}, pos);
}

TipsBoxPtr CommonTipsManager::showBuffTianfuTips(const Value& data, Vec2 pos) {
    return showLinked("BuffTianFuTips.setDataVo", {Value(), data}, pos);
}

TipsBoxPtr CommonTipsManager::showCrossAwardTips(const Value& rewards, const Value& title, Vec2 pos,
                                                 const Value& delay, const Value& a,
                                                 const Value& b) {
    // The values a and b go through untouched as the fourth and fifth arguments, nil when the
    // caller left them out.
    return showLinked("CrossAwardTips.showTips", {delay, rewards, title, a, b}, pos);
}

TipsBoxPtr CommonTipsManager::showSpecicalAwardTips(const Value& rewards, const Value& title,
                                                    Vec2 pos, const Value& delay, const Value& a,
                                                    const Value& b) {
    // Same box class as showCrossAwardTips and showMultiTips. Only the fill name after the dot
    // selects the layout, so a link must be registered for each of the three names.
    return showLinked("CrossAwardTips.showSpecicalTips", {delay, rewards, title, a, b}, pos);
}

TipsBoxPtr CommonTipsManager::showMultiTips(const Value& data, Vec2 pos, const Value& delay) {
    return showLinked("CrossAwardTips.showMultiTips", {delay, data}, pos);
}

TipsBoxPtr CommonTipsManager::showBattleBuffTips(const Value& fighter, Vec2 pos,
                                                 const Value& delay) {
    return showLinked("BattleBuffTips.showTipsByVo", {delay, fighter}, pos);
}

TipsBoxPtr CommonTipsManager::showActionTreasureRuleTips(const Value& rule, Vec2 pos,
                                                         const Value& delay) {
    return showLinked("ActionTreasureRuleTips.updateRuleData", {delay, rule}, pos);
}

TipsBoxPtr CommonTipsManager::showAchieveDescTips(const Value& record, Vec2 pos, const Value& delay,
                                                  const engine::Node* opener) {
    // Without an opener the link gets two arguments, not a third one that is nil.
    std::vector<Value> args{delay, record};
    // The link takes the opener as a node object after the record.
    if (opener)
        args.push_back(
            Value::object(std::const_pointer_cast<engine::Node>(opener->shared_from_this())));
    return showLinked("AchieveDescTips.updateAchieveData", std::move(args), pos);
}

TipsBoxPtr CommonTipsManager::showPGWarUnionTips(const Value& data, Vec2 pos, const Value& delay) {
    return showLinked("PGWarUnionTips.updateTipsVo", {delay, data}, pos);
}

TipsBoxPtr CommonTipsManager::showSoulStarSuitTips(const Value& data, Vec2 pos) {
    return showLinked("SoulStarSuitTips.setDataVo", {Value(), data}, pos);
}

TipsBoxPtr CommonTipsManager::showGuildCaveTitleTips(const Value& data, Vec2 pos,
                                                     const Value& delay) {
    return showLinked("GuildCaveTitleTips.updateViewInfo", {delay, data}, pos);
}

TipsBoxPtr CommonTipsManager::showGuildCaveIconTips(const Value& data, Vec2 pos,
                                                    const Value& delay) {
    return showLinked("GuildCaveIconRuleTips.updateViewInfo", {delay, data}, pos);
}

TipsBoxPtr CommonTipsManager::showGodSoulStrengthTips(const Value& data, Vec2 pos,
                                                      const Value& extra1, const Value& extra2) {
    return showLinked("GodSoulStrengthSuitTips.setDataVo", {Value(), data, extra1, extra2}, pos);
}

TipsBoxPtr CommonTipsManager::showStrengthSysTips(const std::string& text, Vec2 pos,
                                                  double fontSize, const Value& delay,
                                                  double maxWidth) {
    // The width goes before the font size, the reverse of the parameter order here. Swapping them
    // would still compile, as both are numbers.
    return showLinked("StrengthsysTips.showTips",
                      {delay, Value(text), Value(maxWidth), Value(fontSize)}, pos);
}

// Closes the listed boxes in opening order. With A, B and C listed, B marked to stay and D opened
// while C closes, the list ends as B, D. common_tips is left alone, so showCommonTips may later
// call close on a wrapper whose view is already closed.
void CommonTipsManager::hideTips() {
    // A box's close may reach back here (a view's close callback): work on a taken list.
    std::vector<TipsBoxPtr> open = std::move(tips_list);
    tips_list.clear();
    std::vector<TipsBoxPtr> kept;
    for (const TipsBoxPtr& box : open) {
        if (!box) continue;
        // Asking clears the request as well, so it must be asked once per box and pass. A kept box
        // is closed by the next hideTips unless it is marked again.
        if (box->takeNotClose()) {
            kept.push_back(box);
        } else {
            box->close();
        }
    }
    // Boxes opened by a close keep their place after the kept ones.
    kept.insert(kept.end(), tips_list.begin(), tips_list.end());
    tips_list = std::move(kept);
}

// Gives the top-left corner, with y growing upwards, so the box reaches from top down to top minus
// its height. The examples below take a rate of 1, a right edge of 720 and a screen height of
// 1280.
Vec2 CommonTipsManager::tipsPosition(Vec2 point, Size size) {
    const GlobalConstants& k = GlobalConstants::getInstance();
    const Size s = scaled(size);
    // A 200 wide box at x 600 would end at 810, past 720, so it goes to the left at 390. At x 100
    // it fits and starts at 110. Touching the edge exactly already counts as crossing.
    const double left = point.x + s.width + kMargin >= k.SCREEN_RIGHT_X
                            ? point.x - s.width - kMargin
                            : point.x + kMargin;
    double top;
    if (point.y + s.height + kMargin <= k.SCREEN_HEIGHT) {
        // A 100 high box at y 200 gets its top at 310 and its bottom at 210, which is 10 above the
        // point.
        top = point.y + s.height + kMargin;
    } else if (point.y - kMargin - s.height > 0) {
        // At y 1200 the same box would reach 1310, so it hangs below the point with its top at
        // 1190.
        top = point.y - kMargin;
    } else {
        // Reached when the box fits neither above nor below. The difference is then zero or
        // negative, and adding its absolute value makes top equal the scaled height, so the bottom
        // lies at 0. A 1000 high box at y 300 gives 290 + 710 = 1000.
        top = point.y - kMargin + std::abs(point.y - kMargin - s.height);
    }
    return {left, top};
}

// The mirrored placement: it tries the left side only and takes its margin from the caller,
// unscaled like kMargin.
Vec2 CommonTipsManager::tipsPositionII(Vec2 point, Size size, double margin) {
    const GlobalConstants& k = GlobalConstants::getInstance();
    const Size s = scaled(size);
    // With a margin of 10, a 200 wide box at x 100 would start at -110 and is moved to SCREEN_X.
    // It may then cover the point.
    const double left = std::max(point.x - s.width - margin, k.SCREEN_X);
    double top;
    if (point.y + s.height + margin > k.SCREEN_HEIGHT) {
        // The same two fallbacks as in tipsPosition: below the point if the bottom stays above 0,
        // else standing on 0.
        top = point.y - margin - s.height > 0
                  ? point.y - margin
                  : point.y - margin + std::abs(point.y - margin - s.height);
    } else {
        // The box sits 74 lower than tipsPosition would put it: 100 high at y 200 with a margin of
        // 10 gives 236, not 310. The test for the screen top above does not count the 74.
        top = point.y + s.height + margin - 74;
    }
    return {left, top};
}

void CommonTipsManager::adjustTipsPosition(TipsBox& box, Vec2 point,
                                           std::optional<Size> size) const {
    // A size passed in replaces the box's own and must be unscaled too, since tipsPosition scales
    // it. Passing a size already scaled would apply the rate twice.
    const Vec2 corner = tipsPosition(point, size ? *size : box.getContentSize());
    box.setPosition(corner.x, corner.y);
}

void CommonTipsManager::adjustTipsPositionII(TipsBox& box, Vec2 point, std::optional<Size> size,
                                             double margin) const {
    // remember does not use this placement, so a caller that wants it applies it to a box that is
    // already open, replacing the corner set there.
    const Vec2 corner = tipsPositionII(point, size ? *size : box.getContentSize(), margin);
    box.setPosition(corner.x, corner.y);
}

}  // namespace common
