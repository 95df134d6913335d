/*
 * Carries out a press on an item's use button. The item row's client_effect is split on "|"; its
 * first part picks a handler from a table, and the later parts are that handler's arguments. The
 * handler opens a screen, sends a use or shows a message, and its End answer tells useGoodsFunc
 * whether to close the tips and whether the default path still follows. That path tries the
 * gift-pack checks, then two special item groups, then useGoods, which hands a batch-usable stack
 * to a count dialog or sends one unit. Item, target and host travel together in UseCall, which
 * dialogs copy because they are answered later.
 */
#include "game/backpack/tips/goods_use.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_tool.h"
#include "game/backpack/tips/dialog_parts.h"
#include "game/backpack/tips/goods_use_kinds.h"
#include "game/backpack/tips/goods_use_view.h"
#include "game/equip_open_type.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/paid_requests.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/time_zone.h"

namespace game {

using engine::Value;

namespace goods_use {

// ---- the shared helpers

Value link(const std::string& name, const std::vector<Value>& args) {
    return base::FeatureLinks::call(name, args);
}

void fireCloseOtherView() {
    services::GlobalEvent::getInstance().Fire(base::BaseView::CLOSE_OTHER_VIEW, {});
}

void fireCloseOtherPanel() {
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel, {});
}

std::string palette(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

// The colour text of the quality's palette entry (qualityColor), quality 1's outside 1..6.
std::string qualityColour(int64_t quality) {
    auto colour = config::ConfigColor::qualityColor(quality);
    if (!colour) colour = config::ConfigColor::qualityColor(1);
    // White is the last resort, reached when quality 1 has no palette entry either.
    return colour ? config::ConfigColor::colorText(*colour) : std::string("#ffffff");
}

int64_t itemQuality(const Value& row) {
    return row["quality"].toInt(1);
}

std::string itemName(const Value& row) {
    return row["name"].toText();
}

Value roleRecord() {
    return common::GameData::getInstance().getRoleVo();
}

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

// Accepts both shapes a constants table may have: an entry that is a record with its value under
// "val", or the bare value itself.
Value tableConst(const std::string& table, const std::string& key) {
    const Value entry = base::Config::get(table)[key];
    return entry.isTable() ? entry["val"] : entry;
}

// Reads a field from either form an item comes in: a wrapped GoodsVo answers through getGoodsAttr,
// a plain record is indexed directly. The gift checks rely on this for id and ctime.
Value itemField(const Value& goodsVo, const char* key) {
    if (const common::GoodsVo* vo = common::GoodsVo::of(goodsVo)) return vo->getGoodsAttr(key);
    return goodsVo[key];
}

void openRoleWindow(const std::vector<Value>& args) {
    link("RoleCtrl.openRoleHeroPanel", args);
}

void closeRoleWindow() {
    link("RoleCtrl.closeHeroPanel");
}

// The text is shown as rich text, so names placed in it must not bring markup of their own.
// Cancelling has no callback: declining leaves everything as it was.
void confirmRich(const std::string& text, std::function<void()> onConfirm) {
    common::CommonAlert::show(
        text, std::string("确定"),
        [fn = std::move(onConfirm)](common::CommonAlert&) {
            if (fn) fn();
        },
        std::string("取消"), {}, common::CommonAlert::type::rich);
}

std::string featureLevelText(int64_t lev) {
    return common::StringFormat("功能 <div fontcolor={0}>{1}级</div> 开启，请努力升级吧！",
                                {Value(palette(310)), Value(lev)});
}

// Parts count from 1, the kind itself being part 1. For "partner|atlas|5", part(2) is "atlas" and
// part(3) is "5"; index 0 or one past the end gives "" instead of reading outside the vector.
std::string UseCall::part(size_t i) const {
    return i >= 1 && i <= parts.size() ? parts[i - 1] : std::string();
}

// The whole part must be a number: "12" and "-3" are read, while "", "12a", " 12", "+12" and a
// value beyond 64 bits give nothing. Handlers can thus tell an absent argument from a real 0.
std::optional<int64_t> UseCall::num(size_t i) const {
    const std::string text = part(i);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Part 1 is the kind, so a career's argument sits one place further on: career 1 reads part 2,
// career 3 reads part 4. Nothing is returned without a career of at least 1 or when its part is
// empty.
std::optional<std::string> UseCall::careerPart() const {
    const Value career = roleRecord()["career"];
    if (!career.isNumber() || career.toInt() < 1) return std::nullopt;
    const std::string text = part(static_cast<size_t>(career.toInt()) + 1);
    if (text.empty()) return std::nullopt;
    return text;
}

// Goes to useGoods, not useDefault, so the gift-pack checks and special items are not run for a
// handler's use. A batch-usable stack still gets the count dialog here, in which case no request
// is sent yet.
void UseCall::use() const {
    GoodsUse::useGoods(goodsVo, isRole, targetVo, host);
}

void UseCall::close() const {
    if (host.close) host.close();
}

namespace {

// ---- the partner kinds

bool partnerScreenOpen() {
    return link("HeroEquipCtrl.isMainPanelOpen").truthy();
}

void openPartnerScreen(const std::vector<Value>& args) {
    link("HeroEquipCtrl.openMainPanel", args);
}

Value partnerBase(int64_t partnerBid) {
    return base::Config::get("PartnerBase")[partnerBid];
}

// The partner's shown name: the design's, else the record's own (escaped: it may be named).
std::string partnerName(const Value& partner) {
    const Value row = partnerBase(partner["bid"].toInt());
    if (row["name"].isText()) return row["name"].toText();
    return common::escapeRichText(partner["name"].toText());
}

// The atlas opens from ten levels below the partner's take_lev: with take_lev 50, a role of level
// 40 gets in, and one of 39 gets the message, which quotes 50. A missing partner number or design
// row opens nothing.
void openAtlas(const UseCall& c) {
    const auto partnerBid = c.num(3);
    if (!partnerBid) return;
    const Value row = partnerBase(*partnerBid);
    if (row.isNil()) return;
    const int64_t takeLev = row["take_lev"].toInt();
    if (roleLev() >= takeLev - 10) {
        // The nil holds the place of the sub-page argument, so that the partner id arrives third.
        openPartnerScreen({Value("ATLAS"), Value(), Value(*partnerBid)});
    } else {
        common::message2(
            common::StringFormat("<div fontcolor={0}>{1}级</div>方可招募该伙伴，请努力升级！",
                                 {Value(palette(310)), Value(takeLev)}));
    }
}

void openGrowth(const UseCall& c) {
    link("HeroEquipCtrl.openGrowPanel", {c.targetVo, Value(c.bid)});
}

void openXiSui() {
    openPartnerScreen({Value("PRACTICE"), Value("xiSui")});
}

void openReferrSkill(const UseCall& c) {
    link("HeroEquipCtrl.openReferrSkillPanel", {c.targetVo, Value(c.bid)});
}

// The life elixir: refused for a partner that already lives forever or is carried too low.
void longLife(const UseCall& c) {
    const int64_t partnerBid = c.targetVo["bid"].toInt();
    const Value longLife = link("HeroConstants.LONG_LIFE_VALUE");
    // Both sides must be numbers before they are compared. Otherwise a missing constant and a
    // missing lifetime could count as equal and refuse an ordinary partner.
    const bool unlimited = longLife.isNumber() && c.targetVo["lifttime"].isNumber() &&
                           c.targetVo["lifttime"].toInt() == longLife.toInt();
    if (link("HeroCalculate.isShenOrLingJiang", {Value(partnerBid)}).truthy() || unlimited) {
        common::message("我已长生，无需使用！");
        return;
    }
    // Part 3 is the highest take_lev the elixir serves: with 60, a partner of take_lev 60 goes on
    // to the question and one of 61 is refused. Without the number or the partner's design row,
    // nothing is asked.
    const auto carry = c.num(3);
    const Value row = partnerBase(partnerBid);
    if (!carry || row.isNil()) return;
    if (*carry < row["take_lev"].toInt()) {
        common::message(
            common::StringFormat("<div fontcolor={0}>{1}</div>只能对携带等级<div "
                                 "fontcolor={2}>{3}</div>的伙伴进行使用！",
                                 {Value(qualityColour(itemQuality(c.row))), Value(itemName(c.row)),
                                  Value(palette(310)), Value(*carry)}));
        return;
    }
    // The callback holds its own copy of the call, since the player answers after this function
    // has returned.
    confirmRich(
        common::StringFormat(
            "确定要对 <div fontcolor={0}>{1}</div> 使用 <div "
            "fontcolor={2}>{3}</div>？使用后该伙伴寿命将变为永生！",
            {Value(qualityColour(c.targetVo["color"].toInt(1))), Value(partnerName(c.targetVo)),
             Value(qualityColour(itemQuality(c.row))), Value(itemName(c.row))}),
        [c] { c.use(); });
}

// A skill book taught to the shown partner; a locked skill is asked about by name.
End skillBook(const UseCall& c) {
    const Value base = partnerBase(c.targetVo["bid"].toInt());
    // Without the item's row or the partner's design there is nothing to ask about; the tips stay
    // open and nothing is sent.
    if (c.row.isNil() || base.isNil()) return End::Stay;
    const Value locked = link("PartnerExtConstants.lockSkill");
    // The locked skill's id is an extended attribute of the partner, looked up by a code. If the
    // code is unavailable the id is 0, and the book takes the ordinary question below.
    const int64_t lockedSkill =
        locked.isNumber() ? HeroEquipCtrl::getAttrExtByCode(c.targetVo, locked.toInt()).toInt() : 0;
    const std::string itemColour = qualityColour(itemQuality(c.row));
    if (lockedSkill > 0) {
        const Value skill = base::Config::get("Skill")[lockedSkill];
        confirmRich(common::StringFormat("确定使用 <div fontcolor={0}>{1}</div> 顶替天工锁状态下的 "
                                         "<div fontcolor={2}>{3}</div>吗？",
                                         {Value(itemColour), Value(itemName(c.row)),
                                          Value(palette(318)), Value(skill["name"].toText())}),
                    [c] { c.use(); });
        // The tips close as soon as the question is up; the use itself waits for the confirm
        // button.
        return End::Close;
    }
    std::string text = "确定让<div fontcolor=" + qualityColour(c.targetVo["color"].toInt(1)) + ">" +
                       partnerName(c.targetVo) + "</div>使用<div fontcolor=" + itemColour + ">" +
                       itemName(c.row) + "</div>吗？\n<div fontcolor=" + palette(310) +
                       " fontsize=20>(学习新技能有概率覆盖已有技能)</div>";
    // Cancel is the first button here and confirm the second, the reverse of confirmRich, so the
    // use belongs to the second callback. No dialog comes back when the question is muted, and the
    // use then has to go out directly.
    auto dialog = common::CommonAlert::showUnpaidCheckApply(
        text, std::string("取消"), {}, std::string("确定"), [c](common::CommonAlert&) { c.use(); },
        common::CommonAlert::type::rich, {}, "partner_skill_book");
    if (!dialog) c.use();  // ticked "今日不再提示" today
    return End::Close;
}

End partnerOther(const UseCall& c) {
    // The lock is tested before any use: a skill-teaching item on a locked partner leads to the
    // unlock view and is not spent. cli_ext has to be a table before it is searched for the key.
    if (link("PartnerVo.isLock", {c.targetVo}).truthy() && c.row["cli_ext"].isTable() &&
        c.row["cli_ext"].has("partner_learn_skill")) {
        link("PartnerUnLockView.show", {c.targetVo});
        return End::Close;
    }
    // Type 4 items with a partner as target take the skill book questions. Any other item is used
    // on the partner at once and the tips stay open; with the role as target there is only a hint
    // to choose a partner.
    if (c.row["type"].toInt() == 4 && !c.isRole) return skillBook(c);
    if (!c.isRole) {
        c.use();
        return End::Stay;
    }
    common::message("请选择伙伴使用！");
    return End::Close;
}

// The sub-kinds that act alike whether the partner screen was open or not ("zizhi" tests
// isRole only when the screen had to be opened first); false for any other.
bool commonPartnerSubKind(const UseCall& c, const std::string& sub, bool screenWasOpen) {
    // The answer tells whether the sub-kind was recognised, not whether a panel opened: "skill"
    // with the role as target opens nothing and still gives true, which keeps partnerKind from
    // treating the item as an ordinary one.
    if (sub == "zizhi") {
        if (screenWasOpen || !c.isRole) openGrowth(c);
    } else if (sub == "xisui") {
        openXiSui();
    } else if (sub == "skill") {
        if (!c.isRole) openReferrSkill(c);
    } else if (sub == "atlas") {
        openAtlas(c);
    } else {
        return false;
    }
    return true;
}

// Works in two stages. With the partner screen closed, it is opened on "LINGWU" and only the
// common sub-kinds act; "longlife", "lockSkill" and ordinary partner items send nothing on that
// press. With the screen already open, those are handled as well, against the target the tips were
// given.
End partnerKind(const UseCall& c) {
    const std::string sub = c.part(2);
    if (!partnerScreenOpen()) {
        fireCloseOtherPanel();
        openPartnerScreen({Value("LINGWU")});
        commonPartnerSubKind(c, sub, false);
        return End::Close;
    }
    if (commonPartnerSubKind(c, sub, true)) return End::Close;
    if (sub == "longlife") {
        if (!c.isRole) longLife(c);
    } else if (sub == "lockSkill") {
        link("HeroEquipCtrl.openLockSkillPanel", {c.targetVo, Value(c.bid)});
    } else {
        return partnerOther(c);
    }
    return End::Close;
}

// ---- the role window and growth kinds

KindFn roleTab(const char* tab, const char* subTab = nullptr) {
    // The handler stores the pointers, not copies of the text, and lives in a static table, so
    // both names must last as long as the program does. String literals meet this.
    return [tab, subTab](const UseCall&) {
        if (subTab) {
            openRoleWindow({Value(tab), Value(subTab)});
        } else {
            openRoleWindow({Value(tab)});
        }
        return End::Close;
    };
}

// Fires CLOSE_OTHER_VIEW, then opens the link with the given arguments.
KindFn closeOthersThen(const char* linkName, std::vector<Value> args = {}) {
    // linkName is kept as a pointer and must be a literal or otherwise outlive the table; the
    // arguments are copied into the handler.
    return [linkName, args](const UseCall&) {
        fireCloseOtherView();
        link(linkName, args);
        return End::Close;
    };
}

std::string levelGateText(const char* fmt, int64_t lev) {
    return common::StringFormat(fmt, {Value(palette(310)), Value(lev)});
}

void addRoleKinds(KindTable& t) {
    t["ride"] = roleTab("ride");
    t["chair"] = roleTab("chair");
    t["beast"] = roleTab("beast");
    t["animaequip"] = roleTab("AnimaEquip", "state");
    t["chibang"] = roleTab("chibang");
    t["guanghuan1"] = roleTab("shinering");
    // The artifact number is read as a number; a part that is none reads as absent.
    t["artifact"] = [](const UseCall& c) {
        // "artifact|3" opens the window on artifact 3 and also uses the item. Without a readable
        // number the window opens with no artifact chosen and the item is not used.
        const auto artifact = c.num(2);
        openRoleWindow({Value("artifact"), artifact ? Value(*artifact) : Value()});
        if (artifact) c.use();
        return End::Close;
    };
    t["artifact2"] = [](const UseCall& c) {
        // Picks the artifact by the role's career: "artifact2|11|12|13" gives 12 for career 2.
        // When the career has no whole number, ThenDefault sends the item down the default path
        // without opening the window.
        const auto arg = c.careerPart();
        const auto artifact = arg ? config::cellWholeNumber(Value(*arg)) : std::nullopt;
        if (!artifact) return End::ThenDefault;
        openRoleWindow({Value("artifact"), Value(*artifact)});
        return End::Close;
    };
    t["guanghuan"] = [](const UseCall& c) {
        openRoleWindow({Value("shinering")});
        c.use();
        return End::Close;
    };
    t["fabao"] = [](const UseCall& c) {
        openRoleWindow({Value("weapon")});
        if (c.part(2) != "shengji") link("RoleCtrl.openWeaponRefinePanel", {Value("activatetype")});
        return End::Close;
    };
    t["footmark"] = [](const UseCall&) {
        const int64_t lev = tableConst("FPConstant", "open_lev").toInt();
        // The opening level itself is enough: with an open_lev of 40, a role of level 40 gets the
        // page and one of 39 the message. The tips close either way.
        if (roleLev() < lev) {
            common::message2(
                levelGateText("等级达到<div fontcolor={0}>{1}级</div>开启足迹功能!", lev));
        } else {
            openRoleWindow({Value("footprint"), Value("state")});
        }
        return End::Close;
    };
    t["fateweapon"] = [](const UseCall& c) {
        const int64_t lev = tableConst("DestinyInstrumentCosntant", "lev_limit").toInt();
        if (roleLev() < lev) {
            common::message2(
                levelGateText("等级达到<div fontcolor={0}>{1}级</div>开启圣器功能!", lev));
        } else {
            // Both numbers are optional; a part that is missing or no number is passed as nil in
            // its place, so the second argument does not slip into the first.
            const auto a = c.num(2), b = c.num(3);
            link("FateWeaponCtrl.openMainPanel",
                 {a ? Value(*a) : Value(), b ? Value(*b) : Value()});
        }
        return End::Close;
    };
    t["mingge"] = [](const UseCall& c) {
        // The level tested is the target's: a partner's when the tips serve one.
        const int64_t lev = tableConst("MinggeOther", "open_lev").toInt();
        if (c.targetVo["lev"].toInt() < lev) {
            common::message2(
                common::StringFormat("命格功能{0}级开启，请努力升级吧！", {Value(lev)}));
            // A refusal here leaves the tips open, unlike the level refusals of "footmark" and
            // "fateweapon", which close them.
            return End::Stay;
        }
        if (c.part(2) == "jingjie") link("YuanShenCtrl.openPanelByName", {Value("JingJie")});
        return End::Close;
    };
    t["feisheng"] = [](const UseCall&) {
        fireCloseOtherView();
        link("FlyUpCtrl.openMainPanel", {Value("FlyUp"), Value("Refining")});
        link("FlyUpSelectMatrial.show");
        return End::Close;
    };
    t["poursoul"] = [](const UseCall&) {
        fireCloseOtherPanel();
        link("FlyUpCtrl.openMainPanel", {Value("PourSoul"), Value("PourSoul")});
        return End::Close;
    };
    t["godsoul"] = [](const UseCall& c) {
        const auto type = c.num(2);
        // The same type, or nil when part 2 is no number, goes to the gate question and to the
        // panel, so what was tested is what gets opened.
        const Value typeArg = type ? Value(*type) : Value();
        const Value answer = link("GodSoulCalculate.isOpenGodSoulFunc", {typeArg});
        // The answer is {open, text}.
        if (!answer[1].truthy()) {
            common::message(answer[2].toText());
        } else {
            fireCloseOtherPanel();
            link("GodSoulCtrl.openGodSoulPanel", {typeArg});
        }
        return End::Close;
    };
    t["guanxingquan"] = closeOthersThen("SoulStarCtrl.openStarPanel");
    t["skill"] = closeOthersThen("SkillCtrl.openPanel");
    t["pengren"] = closeOthersThen("SkillCtrl.openPanelByName", {Value("PengRen")});
    t["dujie"] = closeOthersThen("GradeBreakCtrl.openSealPanel");
    t["bianshen"] = [](const UseCall& c) {
        fireCloseOtherView();
        link("TFCardCtrl.openMainPanel", {Value(true), Value("Card"), Value(c.bid)});
        return End::Close;
    };
}

// ---- the partner feature kinds

void addPartnerKinds(KindTable& t) {
    t["partner"] = partnerKind;
    t["zhenfa"] = [](const UseCall& c) {
        fireCloseOtherView();
        openPartnerScreen({Value("FORM")});
        const auto type = c.num(2);
        link("FormCtrl.openUpGradePanel", {type ? Value(*type) : Value()});
        return End::Close;
    };
    t["shengjie"] = [](const UseCall&) {
        // This gate is answered by the partner rules and not by a level comparison here; the
        // constant read below only fills the number into the refusal. A refused player keeps the
        // tips open.
        if (!link("HeroCalculate.isOpenPartnerArtifact").truthy()) {
            common::message2(
                common::StringFormat("玩家等级达到{0}级开启伙伴神器，请努力升级！",
                                     {tableConst("PartnerShenqiConst", "partner_shenqi_lev")}));
            return End::Stay;
        }
        fireCloseOtherPanel();
        const Value artifacts = link("HeroCalculate.getPartnerArtifactArray");
        // A missing answer and an empty list both count as owning no artifact. The player is then
        // led to the partner page, with the tips of the configured item and a hint to get one
        // first.
        if (artifacts.isTable() && !artifacts.empty()) {
            link("HeroEquipCtrl.openArtifactPanel", {Value("UPDATELEV")});
        } else {
            openPartnerScreen({Value("MESSAGE"), Value("zizhi")});
            BackPackTool::ShowTips(tableConst("PartnerShenqiConst", "item_bid").toInt(0), true);
            common::message("请先获得伙伴神器方可升阶哟~");
        }
        return End::Close;
    };
    t["zhaomu"] = [](const UseCall& c) {
        fireCloseOtherView();
        const auto entry = c.num(2);
        link("GodRedeemCtrl.openGodRedeemPanel", {entry ? Value(*entry) : Value()});
        return End::Close;
    };
    t["yuanzhulev"] = [](const UseCall&) {
        const int64_t lev = tableConst("FetterConst", "open_lev").toInt();
        if (roleLev() < lev) {
            common::message2(featureLevelText(lev));
        } else {
            link("HeroEquipCtrl.openFetterLevPanel");
        }
        return End::Close;
    };
    t["fuwen"] = [](const UseCall&) {
        const int64_t lev = tableConst("FetterConst", "open_lev").toInt();
        // Three outcomes in order: below the level a message, with a rune in position 1 the rune
        // panel on that position, otherwise the fetter panel. The rune question is asked only once
        // the level is reached.
        if (roleLev() < lev) {
            common::message2(featureLevelText(lev));
        } else if (link("HeroEquipCtrl.isHasRuneInPos", {Value(1)}).truthy()) {
            link("HeroEquipCtrl.openRunePanel", {Value("CommonType"), Value(1)});
        } else {
            link("HeroEquipCtrl.openFetterPanel", {Value("CommonType")});
        }
        return End::Close;
    };
    t["fightRing"] = [](const UseCall&) {
        fireCloseOtherView();
        openPartnerScreen({Value("FIGHT_RING"), Value("INFO")});
        return End::Close;
    };
    // "partner_gain|7" shows partner 7 in the atlas; a plain "partner_gain" falls back to the
    // partner named in the constants table.
    t["partner_gain"] = [](const UseCall& c) {
        fireCloseOtherPanel();
        const auto partner = c.num(2);
        openPartnerScreen(
            {Value("ATLAS"), Value(),
             partner ? Value(*partner) : tableConst("PartnerGainStatic", "partner_id")});
        return End::Close;
    };
}

// ---- the equipment kinds

struct ForgePage {
    // Part 2 of the item's client_effect, matched exactly.
    const char* arg;
    // Serves three purposes: the tab asked about in the level gate, the key of the opening level
    // in EqmMiscConstant, and the panel name to open. A new row needs a value valid for all three.
    const char* page;
    // Takes the level at %s and is filled by tipsFormat; the {0} form that StringFormat fills
    // elsewhere does not apply to it.
    const char* closedText;
};
constexpr std::array<ForgePage, 7> kForgePages{{
    {"lianshen", EQUIP_OPEN_TYPE::QUALITY, "炼神升级%s级开启，请努力升级！"},
    {"shengji", EQUIP_OPEN_TYPE::UPDATE_LEV, "装备升级%s级开启，请努力升级！"},
    {"qianghua", EQUIP_OPEN_TYPE::STRENGTHEN, "装备强化%s级开启，请努力升级！"},
    {"xilian", EQUIP_OPEN_TYPE::XI_LIAN, "装备洗练%s级开启，请努力升级！"},
    {"xiangqian", EQUIP_OPEN_TYPE::INLAY, "装备镶嵌%s级开启，请努力升级！"},
    {"shengxing", EQUIP_OPEN_TYPE::UPDATE_STAR, "装备升星%s级开启，请努力升级！"},
    {"red", EQUIP_OPEN_TYPE::RESONANCE, "装备聚灵%s级开启，请努力升级！"},
}};

void forgeKind(const UseCall& c) {
    const std::string arg = c.part(2);
    // Handled ahead of the page table, as it has no page of its own: it opens the strengthen page
    // on the equipment whose record is the second element of the answer. The level gate below is
    // not applied to it.
    if (arg == "tupo") {
        const Value breach = link("EquipForgeCalculate.isRoleEquipUpToBreakUp");
        link("EquipForgeCtrl.openPanelByName",
             {Value(EQUIP_OPEN_TYPE::STRENGTHEN), breach[2]["id"]});
        return;
    }
    const auto page = std::find_if(kForgePages.begin(), kForgePages.end(),
                                   [&](const ForgePage& p) { return arg == p.arg; });
    // An argument without a row opens nothing; the caller still closes the role window and the
    // tips.
    if (page == kForgePages.end()) return;
    if (!link("EquipCalculate.isOpenTabByLev", {Value(page->page)}).truthy()) {
        const Value lev = tableConst("EqmMiscConstant", page->page);
        common::message2(common::tipsFormat(page->closedText, {lev}));
        return;
    }
    // The star page is opened on one piece of equipment, found by the type in part 3:
    // "dazao|shengxing|2" asks for the piece of type 2. The other pages open by name alone.
    if (arg == "shengxing") {
        const auto type = c.num(3);
        const Value equip =
            link("EquipForgeCalculate.getEquipVoByType", {type ? Value(*type) : Value()});
        link("EquipCtrl.openPanelByName", {Value(page->page), equip["id"]});
    } else {
        link("EquipCtrl.openPanelByName", {Value(page->page)});
    }
}

void addEquipKinds(KindTable& t) {
    t["dazao"] = [](const UseCall& c) {
        forgeKind(c);
        closeRoleWindow();
        return End::Close;
    };
    t["zhizuo"] = [](const UseCall& c) {
        fireCloseOtherView();
        if (c.part(2) == "chongzhu") {
            // The recast page needs the weapon, not the item, so the weapon's id is looked up from
            // the item's bid first.
            const Value weapon = link("WeaponCtrl.getWeaponIdByGoodsBid", {Value(c.bid)});
            link("WeaponCtrl.openMainPanel", {Value("RECAST"), weapon});
        } else if (c.part(2) == "hecheng") {
            link("WeaponCtrl.openMainPanel", {Value("COMPOSITE")});
        }
        return End::Close;
    };
}

const KindTable& kinds() {
    // Built once, on first use, and constant afterwards. The groups fill one map by assignment, so
    // a kind named in two groups keeps the handler of the later one; new kinds need a name of
    // their own.
    static const KindTable table = [] {
        KindTable t;
        addRoleKinds(t);
        addPartnerKinds(t);
        addEquipKinds(t);
        addWorldKinds(t);
        return t;
    }();
    return table;
}

// ---- the default use path

// A gift pack's {{year, month, day}, {hour, minute, second}} as a moment of local time; nothing
// for an empty or malformed cell.
std::optional<int64_t> giftCellMoment(const Value& cell) {
    if (!cell.isTable() || !cell[1].isTable() || !cell[2].isTable()) return std::nullopt;
    const Value& d = cell[1];
    const Value& h = cell[2];
    // Only the three date parts are required to be numbers; for the time it is enough that the
    // cell is a table. Indices count from 1, as in the design data.
    if (!d[1].isNumber() || !d[2].isNumber() || !d[3].isNumber()) return std::nullopt;
    return services::TimeZone::getInstance().fromCalendar(
        static_cast<int>(d[1].toInt()), static_cast<int>(d[2].toInt()),
        static_cast<int>(d[3].toInt()), static_cast<int>(h[1].toInt()),
        static_cast<int>(h[2].toInt()), static_cast<int>(h[3].toInt()));
}

// True when the gift-pack checks decided (a refusal, an at-once use, or a cost question).
bool giftPackChecks(const Value& goodsVo, bool isRole, const Value& targetVo,
                    const GoodsUseHost& host, int64_t bid) {
    const Value gift = base::Config::get("ItemGift")[bid];
    // False sends the caller on to the ordinary use: the item has no gift row, or it is not an
    // owned instance with an id above 0.
    if (!gift.isTable() || itemField(goodsVo, "id").toInt() <= 0) return false;
    const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    const Value ctime = itemField(goodsVo, "ctime");
    const int64_t createTime = gift["create_time"].toInt();
    // A lifetime counted from the item's creation applies only when both the lifetime and the
    // creation time are above 0.
    const bool fromCreation = createTime > 0 && ctime.isNumber() && ctime.toInt() > 0;

    // A calendar cell wins over the creation time, separately for each bound. With empty cells, a
    // ctime of 1000 and a create_time of 600, the gift runs from 1000 to 1600. A bound that
    // neither source gives is not tested.
    std::optional<int64_t> start = giftCellMoment(gift["begin_time"]);
    if (!start && fromCreation) start = ctime.toInt();
    std::optional<int64_t> end = giftCellMoment(gift["end_time"]);
    if (!end && fromCreation) end = ctime.toInt() + createTime;

    if (start && now < *start) {
        common::message2("未在活动时间内");
        return true;
    }
    // The end moment itself already counts as over: in the example, 1599 goes on to the cost
    // question, while 1600 is used at once without it.
    if (end && *end - now <= 0) {
        GoodsUse::useGoods(goodsVo, isRole, targetVo, host);
        return true;
    }
    // Only the first entry of the cost list is read. Without one the gift has no price, and the
    // ordinary use follows.
    const Value costs = gift["cost"][1];
    if (!costs.isTable()) return false;
    const Value codes = base::Config::get("AssetsEnToCode");
    bool asked = false;
    // Returning true moves on to the next entry and false ends the loop, so at most one known
    // currency is dealt with. Entries whose name has no code are skipped; if all are, the gift
    // counts as unpriced.
    costs.forEach([&](const engine::Key& name, const Value& amount) {
        if (!name.isText() || !codes[name.asText()].isNumber()) return true;  // passed over
        // Set before the checks below, so that every early exit after it still counts as decided.
        // Otherwise a gift with an unreadable amount or too little money would go on to the
        // default path and be used without its question.
        asked = true;
        if (!amount.isNumber()) {
            // No amount to show: the gift is not opened at a price nobody saw.
            engine::logError("gift %lld: its cost in %s is no amount", static_cast<long long>(bid),
                             name.asText().c_str());
            return false;
        }
        const int64_t code = codes[name.asText()].toInt();
        const PaidRequests::Quote shown{amount.toInt(), {bid, code}};
        // The row's amount was read above: a cost of 0 is asked and opens.
        if (!PaidRequests::canShow(shown, "a priced gift", PaidRequests::Zero::shown)) return false;
        // The gift's cost read again from the design data at the tap.
        const auto quoteNow = [bid, code,
                               asset = name.asText()]() -> std::optional<PaidRequests::Quote> {
            const Value cost = base::Config::get("ItemGift")[bid]["cost"][1][asset];
            if (!cost.isNumber()) return std::nullopt;
            return PaidRequests::Quote{cost.toInt(), {bid, code}};
        };
        // The ways to earn a short currency lie over the tips the use was touched in.
        const auto useBtn = host.useButton ? host.useButton() : nullptr;
        // The question appears only when the player has the money. The button's root is passed as
        // the place to build on; it is null when the host offers no button.
        if (common::isMoneyIn(code, amount, false, {}, useBtn ? useBtn->getRoot() : nullptr)) {
            const std::string text = common::StringFormat(
                "是否花费<div fontcolor={0}>{1}<img src='{2}' scale=0.35 /></div>开启{3}？",
                {Value(palette(309)), amount, Value(common::PathTool::getCommonRes(name.asText())),
                 Value(common::GlobalConstants::getInstance().LB)});
            common::CommonAlert::show(
                text, std::string("开启"),
                // The question priced one gift: one is opened, never the batch dialog's count.
                game::PaidRequests::onTap(
                    shown, quoteNow,
                    [goodsVo, isRole, targetVo, host, bid](const PaidRequests::Quote&) {
                        // One priced opening of a gift kind waits at a time.
                        game::PaidRequests::getInstance().run(10505, {bid}, [&] {
                            GoodsUse::useGoodsNext(goodsVo, isRole, targetVo, host);
                            return true;
                        });
                    }),
                std::string("取消"), {}, common::CommonAlert::type::rich);
        }
        return false;
    });
    return asked;
}

// Using this item also opens the skill panel, as long as the role's level lies between the item's
// own and kSkillGuideTopLevel, both included.
constexpr int64_t kSkillGuideItem = 25920;
constexpr int64_t kSkillGuideTopLevel = 34;
// Using one of these sends no request: useDefault closes the tips and leads to the mission
// instead.
constexpr std::array<int64_t, 5> kKillDemonItems{38000, 38005, 38010, 38015, 38020};

// Locks a button for a moment, so a double tap sends one request.
void lockButton(const std::function<std::shared_ptr<common::CustomButton>()>& holder) {
    // The holder is a function and not a button, so the host's current button can be asked for
    // again when the lock ends. No holder, or no button at the moment, means nothing to lock.
    if (!holder) return;
    const std::shared_ptr<common::CustomButton> button = holder();
    if (!button || !button->getButton()) return;
    engine::Button* node = button->getButton();
    button->setTouchEnabled(false);
    // Drops the timer of an earlier lock, which would otherwise re-enable the button before this
    // lock has run its full time.
    node->stopAllActions();
    // The action hangs on the button's own node; a strong pointer in it would keep the button
    // alive after its dialog is gone.
    const std::weak_ptr<common::CustomButton> weak = button;
    node->runAction(
        engine::Sequence::create({engine::DelayTime::create(GoodsUse::kButtonLockSeconds),
                                  engine::CallFunc::create([weak, holder] {
                                      const auto held = weak.lock();
                                      // Re-enabled only if the button still exists and is still
                                      // the one the host shows.
                                      if (held && holder() == held) held->setTouchEnabled(true);
                                  })}));
}

}  // namespace
}  // namespace goods_use

using goods_use::End;
using goods_use::UseCall;

// Judges the first part alone: "dazao" is known even when its second part names no page.
bool GoodsUse::isKnownKind(const std::string& kind) {
    return goods_use::kinds().count(kind) > 0;
}

void GoodsUse::useGoodsFunc(const Value& goodsVo, bool isRole, const Value& targetVo,
                            const GoodsUseHost& host) {
    // The target is required for a use on the role too, so callers pass a record in both cases.
    if (goodsVo.isNil() || targetVo.isNil()) return;
    const int64_t bid = common::itemBidOf(goodsVo);
    if (bid <= 0) return;
    const Value row = config::ItemTable::get(bid);
    // An item without a use_type is not usable, and the press ends here without a message.
    if (!row.isTable() || row["use_type"].isNil()) return;

    const Value effect = row["client_effect"];
    if (effect.isText() && !effect.textRef().empty()) {
        UseCall call{goodsVo, isRole, targetVo, host, common::Split(effect.textRef(), "|"),
                     row,     bid};
        if (call.parts.empty()) return;
        const auto& table = goods_use::kinds();
        const auto kind = table.find(call.parts.front());
        if (kind != table.end()) {
            // The handler runs while the tips are still open, as it may need the host's buttons.
            // Close shuts them and ends the press, Stay ends it with the tips left open, and
            // ThenDefault goes on to the default path. An unknown kind or an empty effect also
            // ends up there.
            const End end = kind->second(call);
            if (end == End::Close) call.close();
            if (end != End::ThenDefault) return;
        }
    }
    useDefault(goodsVo, isRole, targetVo, host);
}

void GoodsUse::useDefault(const Value& goodsVo, bool isRole, const Value& targetVo,
                          const GoodsUseHost& host) {
    const int64_t bid = common::itemBidOf(goodsVo);
    // Comes first because a priced or not yet valid gift must not reach the plain sends below.
    if (goods_use::giftPackChecks(goodsVo, isRole, targetVo, host, bid)) return;
    if (bid == goods_use::kSkillGuideItem) {
        const int64_t lev = goods_use::roleLev();
        // The instance's own level counts, the design row's if it has none. With level 30, a role
        // from 30 to 34 gets the skill panel as well; at 29 or 35 the item is simply used.
        if (goods_use::itemField(goodsVo, "lev")
                    .toInt(config::ItemTable::get(bid)["lev"].toInt()) <= lev &&
            lev <= goods_use::kSkillGuideTopLevel) {
            goods_use::fireCloseOtherView();
            goods_use::link("SkillCtrl.openPanel", {Value(2)});
        }
        useGoods(goodsVo, isRole, targetVo, host);
        return;
    }
    if (std::find(goods_use::kKillDemonItems.begin(), goods_use::kKillDemonItems.end(), bid) !=
        goods_use::kKillDemonItems.end()) {
        if (host.close) host.close();
        goods_use::link("MissionCtrl.gotoKillDemon");
        return;
    }
    useGoods(goodsVo, isRole, targetVo, host);
}

bool GoodsUse::useGoods(const Value& goodsVo, bool isRole, const Value& targetVo,
                        const GoodsUseHost& host) {
    // Returns false when the count dialog took over and nothing has been sent, true when a single
    // use went out. A batch-usable item with a quantity of 1 skips the dialog, as there is no
    // count to choose.
    const Value row = config::ItemTable::get(common::itemBidOf(goodsVo));
    if (config::hasUseCode(row, GoodsUse::kBatchUseCode) && common::itemQuantityOf(goodsVo) > 1) {
        GoodsUseView::New()->setDataVo(goodsVo, isRole, targetVo);
        if (host.close) host.close();
        return false;
    }
    useGoodsNext(goodsVo, isRole, targetVo, host);
    return true;
}

void GoodsUse::useGoodsNext(const Value& goodsVo, bool isRole, const Value& targetVo,
                            const GoodsUseHost& host) {
    // The request names its target by a pair: (0, 0) for the role, (1, partner id) for a partner.
    const int64_t type = isRole ? 0 : 1;
    const int64_t target = isRole ? 0 : targetVo["id"].toInt();
    // One unit of the main bag's instance is used, whatever the stack holds. Callers that need the
    // batch dialog have to come through useGoods.
    BackPackCtrl::getInstance().send_10505(BackPackConst::Bag_Code::BACKPACK,
                                           dialog_parts::itemIdOf(goodsVo), 1, type, target);
    goods_use::lockButton(host.useButton);
}

void GoodsUse::requestSellGoods(const Value& goodsVo, bool /*isRole*/, const Value& /*targetVo*/,
                                const GoodsUseHost& host) {
    // Sells a single unit, named by both its instance id and its item bid. Then the sell button is
    // locked, not the use button.
    BackPackCtrl::getInstance().send_10504(BackPackConst::Bag_Code::BACKPACK,
                                           dialog_parts::itemIdOf(goodsVo),
                                           common::itemBidOf(goodsVo), 1);
    goods_use::lockButton(host.sellButton);
}

}  // namespace game
