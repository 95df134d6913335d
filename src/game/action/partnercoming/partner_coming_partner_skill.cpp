/*
 * Turns a partner record into a row of skill icons inside a scroll view. setDataVo collects and
 * orders the skills, then updatePartnerSkill drops the old slots, createOnePage builds new ones
 * and checkSkillShow gives them their final places. The flags and counts gathered by setDataVo are
 * read again by createOnePage and onEmptySlot, so they have to be filled before the slots are
 * built. Attribute events reach onPartnerAttr, which either lays the slots out again or runs the
 * whole chain from a fresh record.
 */
#include "game/action/partnercoming/partner_coming_partner_skill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_skill.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/game_events.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The bid of a partner's extra attribute named by the partner screens' constant; 0 without it.
int64_t extAttr(const Value& partner, const char* link) {
    const Value code = FeatureLinks::call(link);
    if (!code.isNumber()) return 0;
    return HeroEquipCtrl::getAttrExtByCode(partner, code.toInt()).toInt(0);
}

// A skill list's element: a bid, or the server's {skill_bid} record.
Value entry(const Value& element, int64_t kind) {
    const Value bid = element.isTable() ? element["skill_bid"] : element;
    Value e = Value::table();
    e.set("skill_bid", bid);
    e.set("type", Value(kind));
    // The sort rank comes from the PartnerSkill config, not from the server's record; setDataVo
    // uses it to order skills of the same kind.
    e.set("sort", base::Config::get("PartnerSkill")[bid.toInt()]["sort"]);
    return e;
}

}  // namespace

PartnerComingPartnerSkill::PartnerComingPartnerSkill(const engine::NodePtr& parent,
                                                     engine::Size size)
    : size_(size) {
    root = common::createLayout(parent, 0, 0, size, 0, 1);
    root->setName("partner_skill");
    // The panel keeps a margin of 10 at each side and 5 above and below: a 376 x 176 view gets a
    // 356 x 166 panel, and the layout formulas work from that size.
    const engine::Size panel{size.width - 20, size.height - 10};
    page_panel = common::createLayout(root, 10, 5, panel);
    page_panel->setName("page_panel");
    scroll = common::createScrollView(panel.width, panel.height, 0, 0, page_panel);
    scroll->setBounceEnabled(false);
    scroll->setName("skill_scroll");
}

// The event is bound here and not in the constructor, because bindAlive needs the shared holder,
// which exists only once make_shared has returned.
std::shared_ptr<PartnerComingPartnerSkill> PartnerComingPartnerSkill::New(
    const engine::NodePtr& parent, engine::Size size) {
    auto view = std::make_shared<PartnerComingPartnerSkill>(parent, size);
    view->update_attr_evt = services::GlobalEvent::getInstance().Bind(
        PartnerEvent::UPDATE_PARTNER_ATTR,
        common::bindAlive(view, &PartnerComingPartnerSkill::onPartnerAttr));
    return view;
}

PartnerComingPartnerSkill::~PartnerComingPartnerSkill() {
    DeleteMe();
}

// A record without an id, or with id 0, counts as not owned: it gets no extra places and no
// touchable empty slots.
bool PartnerComingPartnerSkill::owned() const {
    return partner_vo["id"].toInt(0) > 0;
}

void PartnerComingPartnerSkill::setDataVo(const Value& partner, std::optional<int64_t> randomNum,
                                          const Value& randomSkill, bool isSelf) {
    partner_vo = partner;
    is_self = isSelf;
    // These are cleared on each call because the loops below only ever raise them; leftovers of
    // the previous partner would change the free places and the target of a touch.
    is_jindang_skill = is_zhuangshen_skill = false;
    fuhuSkillNum = 0;
    // extAttr gives 0 for "no such attribute", so only a positive bid is stored and an empty
    // optional means that no skill is locked.
    lockSkillBid.reset();
    if (const int64_t locked = extAttr(partner, "PartnerExtConstants.lockSkill"); locked > 0)
        lockSkillBid = locked;
    // Without randomNum both random fields keep the values of an earlier call. With it, a record
    // with numeric id and type gets one place more, and another if the xiSuiSkillTag attribute is
    // positive: 3 becomes 4 or 5.
    if (randomNum) {
        random_skill = randomSkill;
        random_num = *randomNum;
        if (partner["id"].isNumber() && partner["type"].isNumber()) {
            random_num += 1;
            if (extAttr(partner, "PartnerExtConstants.xiSuiSkillTag") > 0) random_num += 1;
        }
    }
    // The combined list needs every one of these fields in its expected form; if one is missing,
    // only "skill" is shown.
    const bool full = partner["id"].toInt(0) > 0 && partner["innate_skill"].isNumber() &&
                      partner["skill"].isTable() && partner["talisman_skill"].isTable() &&
                      partner["jindan_skill"].isTable() && partner["rebirth_skill"].isTable();
    std::vector<Value> list;
    if (full) {
        list.push_back(entry(partner["innate_skill"], SKILL_CONSTANT::INNATE_SKILL));
        for (const Value& s : partner["skill"].elements())
            list.push_back(entry(s, SKILL_CONSTANT::COMMON_SKILL));
        for (const Value& s : partner["jindan_skill"].elements()) {
            list.push_back(entry(s, SKILL_CONSTANT::JINDAN_SKILL));
            is_jindang_skill = true;
        }
        for (const Value& s : partner["rebirth_skill"].elements()) {
            list.push_back(entry(s, SKILL_CONSTANT::REBIRTH_SKILL));
            is_zhuangshen_skill = true;
        }
        for (const Value& s : partner["talisman_skill"].elements()) {
            list.push_back(entry(s, SKILL_CONSTANT::WEAPON_SKILL));
            // Talisman skills are counted apart so that onEmptySlot can leave them out when it
            // compares the list with random_num.
            ++fuhuSkillNum;
        }
        // Kind decides first, then the config's sort value; the stable sort leaves skills equal in
        // both in the order in which the record lists them.
        std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
            if (a["type"].toInt() != b["type"].toInt())
                return a["type"].toInt() < b["type"].toInt();
            return a["sort"].toInt() < b["sort"].toInt();
        });
    } else {
        // These elements bypass entry() and keep their given order, so they must already be
        // records with a skill_bid, which createOnePage reads.
        for (const Value& s : partner["skill"].elements())
            list.push_back(s);
    }
    updatePartnerSkill(list);
}

// partner_vo must be set before this runs, since createOnePage looks up its bid, and a changed
// skill_scale takes effect only with the next build.
void PartnerComingPartnerSkill::updatePartnerSkill(const std::vector<Value>& skills) {
    scroll->removeAllChildren();
    page_layer.reset();
    skill = skills;
    cur_page = 0;
    skill_list.clear();
    isShowAddClickState = false;
    // Rounds up to whole pages: 4 skills give 3 / 4 + 1 = 1 page, 5 give 4 / 4 + 1 = 2. An empty
    // list gives 0, and createOnePage then builds no slots, not even empty ones.
    sum_page = skills.empty() ? 0 : (static_cast<int64_t>(skills.size()) - 1) / one_page_num + 1;
    createOnePage();
    checkSkillShow();
}

void PartnerComingPartnerSkill::createOnePage() {
    if (!base::Config::get("PartnerBase")[partner_vo["bid"].toInt()].isTable()) return;
    const engine::Size panel = page_panel->getContentSize();
    // With the default size and scale an icon is 47.6 wide, so gapX is ceil((356 - 190.4) / 5) =
    // 34 and gapY is ceil((166 - 119) / 3) = 16. checkSkillShow reuses gapX but works out gapY
    // again.
    const double s = kIconSize * skill_scale;
    gapX = std::ceil((panel.width - 4 * s) / 5);
    gapY = std::ceil((panel.height - 2.5 * s) / 3);
    scrollHeight = std::max(panel.height, s + 2 * gapY);
    scroll->setInnerContainerSize({panel.width, scrollHeight});
    if (cur_page >= sum_page) return;
    ++cur_page;
    page_layer = common::createLayout(scroll, 0, 0, size_);
    page_layer->setName("skill_page");
    const auto n = static_cast<int64_t>(skill.size());
    // Places beyond the random ones, for owned partners only: one if isShenOrLingJiang holds and
    // no jindan skill is listed yet, plus whatever getExtraSkillNumByVo reports.
    const int64_t extra =
        (owned() && !is_jindang_skill &&
                 FeatureLinks::call("HeroCalculate.isShenOrLingJiang", {partner_vo["bid"]}).truthy()
             ? 1
             : 0) +
        (owned() ? FeatureLinks::call("HeroCalculate.getExtraSkillNumByVo", {partner_vo}).toInt(0)
                 : 0);
    // Only random skills still to gain add room. With n = 3, random_num = 4, three entries in
    // random_skill and no extra, room is 3 + 4 - 3 = 4, so slot 4 can be the question slot.
    const int64_t room = n + random_num - static_cast<int64_t>(random_skill.size()) + extra;
    const bool mine = is_self && owned();
    for (int64_t k = 1; k <= one_page_num; ++k) {
        const int64_t index = (cur_page - 1) * one_page_num + k;
        Slot slot;
        if (index <= n) {
            const Value& e = skill[static_cast<size_t>(index - 1)];
            slot.skill_bid = e["skill_bid"].toInt();
            slot.look = SlotLook::Skill;
            // The optional is tested first, so without a locked skill no bid can match.
            slot.locked = lockSkillBid && *lockSkillBid == *slot.skill_bid;
            slot.icon = common::CommonSkill::New(page_layer, "", 0, 0, skill_scale);
            slot.icon->setData(*slot.skill_bid, 0);
            slot.icon->addListener();
            if (slot.locked) {
                auto lock = common::createImage(slot.icon->getRootWnd(),
                                                common::PathTool::getCommonRes("lock"), 20, 20);
                lock->setName("lock");
            }
        } else {
            // At most one slot, the first after the last skill, gets the question look; further
            // empty slots stay plain even when room would allow more. With four or more skills the
            // first page has no empty slot at all.
            const bool question = mine && index <= room && index == n + 1;
            slot.look = question ? SlotLook::Question : SlotLook::Common;
            if (question) isShowAddClickState = true;
            slot.icon = common::CommonSkill::New(
                page_layer,
                common::PathTool::getCommonRes(question ? "skill_question_bg" : "skill_bg"), 0, 0,
                skill_scale);
            slot.icon->setFreeCell();
            slot.touchable = mine;
            if (mine) {
                slot.icon->getRootWnd()->setTouchEnabled(true);
                common::handleTouchEnded(
                    slot.icon->getRootWnd(),
                    common::bindAlive(this, &PartnerComingPartnerSkill::onEmptySlot));
            }
        }
        slot.icon->getRootWnd()->setName(slot.look == SlotLook::Skill ? "skill" : "empty_slot");
        slot.icon->setAnchorPoint({0, 0});
        // A provisional place in a single row; updatePartnerSkill calls checkSkillShow right
        // afterwards, which moves every slot.
        slot.icon->setPosition(
            {gapX + (s + gapX) * static_cast<double>(k - 1), scrollHeight - gapY - s});
        skill_list.push_back(std::move(slot));
    }
}

// Needs gapX from createOnePage, and can run again on its own when the level changes, because it
// only moves existing slots.
void PartnerComingPartnerSkill::checkSkillShow() {
    if (skill_list.empty()) return;
    const engine::Size panel = page_panel->getContentSize();
    const double s = kIconSize * skill_scale;
    const int64_t lev = partner_vo["lev"].toInt(0);
    // The scroll area is sized for this many rows, however many slots exist. At default size, 2
    // rows give a gapY of 24 and a height of 167.2, 2.5 rows give 16 and 206.8, and 3 rows give 6
    // and 166.8.
    const double rows = lev >= kHighLevel ? (referrState ? 3 : 2.5) : 2;
    gapY = rows == 2.5 ? std::ceil((panel.height - 2.5 * s) / 3)
                       : std::ceil((panel.height - rows * s) / (rows + 1));
    scrollHeight = std::max(panel.height, gapY + std::ceil(rows) * (gapY + s));
    scroll->setInnerContainerSize({panel.width, scrollHeight});
    // The page holds the slots placed over the whole scrolled height.
    if (page_layer) page_layer->setContentSize({panel.width, scrollHeight});
    for (size_t i = 0; i < skill_list.size(); ++i) {
        const double column = static_cast<double>(i % static_cast<size_t>(one_row_num));
        const double row = static_cast<double>(i / static_cast<size_t>(one_row_num));
        // Y is measured from the bottom, so row 0 lies one gap and one icon below the top. The
        // column step is 10 less than icon plus gap: 47.6 + 34 - 10 = 71.6 by default.
        skill_list[i].icon->setPosition(
            {gapX + (s + gapX - 10) * column, scrollHeight - (row + 1) * (gapY + s)});
    }
}

void PartnerComingPartnerSkill::setPageViewOffsetY(double offset) {
    // 5 is the panel's resting height from the constructor, so the offset is absolute and repeated
    // calls don't add up.
    page_panel->setPositionY(5 + offset);
}

void PartnerComingPartnerSkill::onEmptySlot() {
    const auto n = static_cast<int64_t>(skill.size());
    // Rebirth is offered once the skills other than talisman ones outnumber random_num. One
    // innate, four common and one talisman skill with random_num = 4 give 6 - 1 = 5 > 4; a rebirth
    // skill already in the list rules this branch out.
    if (referrState && n - fuhuSkillNum > random_num && !is_zhuangshen_skill) {
        const int64_t r = partner_vo["rebirth"].toInt(0);
        const int64_t m =
            FeatureLinks::call("HeroCalculate.getMaxRebirthByVo", {partner_vo}).toInt(0);
        // Checked before the config lookup, so the row for r + 1 is read only up to the maximum:
        // with m = 3, a partner at 3 stops here and one at 2 goes on to row 3.
        if (r + 1 > m) {
            common::message2(std::string("该伙伴已转生至巅峰，快去炫耀吧！"));
            return;
        }
        const Value next = base::Config::get("PartnerRebirthEffect")[r + 1];
        if (partner_vo["lev"].toInt(0) < next["lev"].toInt(0)) {
            common::message2(
                common::StringFormat("{0}级伙伴方可转生，努力升级吧！", {next["lev"]}));
            return;
        }
        FeatureLinks::call("HeroEquipCtrl.openJuLingPanel", {partner_vo});
        FeatureLinks::call("HeroEquipCtrl.closeReferrSkillPanel");
        return;
    }
    FeatureLinks::call("HeroEquipCtrl.openReferrSkillPanel", {partner_vo});
}

void PartnerComingPartnerSkill::onPartnerAttr(const services::EventArgs& a) {
    // The argument count is tested before a[0] is read, and events for other partners are dropped.
    if (a.size() < 2 || !partner_vo["id"].isNumber() || a[0].toInt() != partner_vo["id"].toInt())
        return;
    const std::string attr = a[1].toText();
    // A level changes only the row count, so the slots are moved and not rebuilt; without a
    // numeric third argument the stored level is used.
    if (attr == "lev") {
        if (a.size() >= 3 && a[2].isNumber()) partner_vo.set("lev", a[2]);
        checkSkillShow();
        return;
    }
    if (attr != "skill" && attr != "innate_skill" && attr != "talisman_skill" &&
        attr != "jindan_skill" && attr != "rebirth_skill")
        return;
    // The skill list is taken from the controller's current record and not from the event's
    // arguments; if the partner or its config row is gone, the shown slots stay as they are.
    const Value current = HeroEquipCtrl::getInstance().getPartnerById(a[0].toInt());
    if (!current.isTable()) return;
    const Value base = base::Config::get("PartnerBase")[current["bid"].toInt()];
    if (!base.isTable()) return;
    setDataVo(current, static_cast<int64_t>(base["random_skill"].size()), current["skill"]);
}

void PartnerComingPartnerSkill::DeleteMe() {
    if (update_attr_evt) services::GlobalEvent::getInstance().UnBind(update_attr_evt);
    // Zero marks "not bound", so the destructor can call this again after an explicit DeleteMe
    // without unbinding twice.
    update_attr_evt = 0;
}

}  // namespace game
