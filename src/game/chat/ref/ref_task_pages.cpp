/*
 * Three pages that let the player pick a mission, an achievement or a partner on the right, read
 * its details on the left and send it to the current chat channel through RefCtrl. Each page
 * stores its choice when an entry is chosen, and sendHandle sends that stored choice, or nothing
 * if there is none. A tap chooses first and then asks doubleTap_ whether to send at once. Entries
 * are created a few frames apart through delayRun. The constructors bind no callbacks to the page;
 * New() does that once a shared pointer owns it, so pages should be made through New().
 */
#include "game/chat/ref/ref_task_pages.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_head.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "config/chengjiu_tables.h"
#include "config/config_color.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_goods_ui.h"
#include "game/chat/ref/ref_view_consts.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

using ref_view::kFrame;
constexpr double kListX = 652;  // the right-hand panel
// The right-hand panel stands 75 up and 267 high: its rows hang from its top, and the send
// button below it stays clear.
constexpr double kPanelBottom = 75;
constexpr double kPanelHeight = 267;
constexpr double kPanelTop = kPanelBottom + kPanelHeight;
constexpr double kRowStep = 53;
constexpr double kPagesHeight = 280;
// The partner pages' arrows: 20 outside the view, the previous one 8 back towards it.
constexpr double kArrowGap = 20;
constexpr double kPrevArrowBack = 8;
using ref_view::kMissionColor;

// Script lists count from 1, so entry i of the list lands at out[i - 1].
std::vector<Value> asList(const Value& list) {
    std::vector<Value> out;
    for (int64_t i = 1; i <= list.size(); ++i)
        out.push_back(list[i]);
    return out;
}

// Handles "%s" and nothing else: the first one takes a, each later one takes b, and other
// characters are copied as they stand. "(%s/%s)" with 3 and 10 gives "(3/10)".
std::string printf2(const char* fmt, const std::string& a, const std::string& b) {
    std::string out;
    int n = 0;
    for (const char* p = fmt; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            out += n++ == 0 ? a : b;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Integers are printed in plain decimal; other values use their own text form.
std::string numText(const Value& v) {
    return v.isInt() ? std::to_string(v.toInt()) : v.toText();
}

}  // namespace

// ---------------------------------------------------------------- cell

RefTaskUI::RefTaskUI() {
    bg = engine::ImageView::create(common::PathTool::getBgRes("bg_9"));
    common::sizeImage(*bg, {275, 45});
    bg->setName("task_cell");
    content = common::createLabel(18, {}, {}, 137.5, 22.5, std::string(), bg, 2, {0.5, 0.5});
}

void RefTaskUI::setText(const std::string& text) {
    text_ = text;
    content->setString(text);
}

void RefTaskUI::setMisData(const Value& mission) {
    mis_data = mission;
    const std::string type =
        FeatureLinks::call("MissionTitleII.get", {mission["mis_type"]}).toText();
    setText(type + "-" + mission["mis_config"]["name"].toText());
}

// The early return spares a texture load when the state does not change.
void RefTaskUI::selected(bool flag) {
    if (flag == is_selected) return;
    is_selected = flag;
    bg->loadTexture(common::PathTool::getBgRes(flag ? "bg_9_1" : "bg_9"));
}

// current may be null before the first choice, but cell must not be. The old cell is cleared
// before the new one is set, so choosing the same cell again leaves it selected.
void RefTaskUI::moveSelection(RefTaskUI*& current, RefTaskUI* cell) {
    if (current) current->selected(false);
    cell->selected(true);
    current = cell;
}

void RefTaskUI::addCallBack(std::function<void()> fn) {
    bg->setTouchEnabled(true);
    bg->addTouchEventListener(
        common::bindAlive(this, [fn](RefTaskUI& self, engine::Widget*, TouchType t) {
            // Every event but BEGAN restores the normal size, so a press that ends outside the
            // cell does not leave it enlarged.
            const double scale = t == TouchType::BEGAN ? 1.1 : 1;
            self.bg->setScale(scale);
            // The text keeps its font size's own scale under the press.
            self.content->setScale(scale * self.content->getConstScale());
            if (t == TouchType::ENDED) fn();
        }));
}

// Lays out three rows at y 260, 200 and 140. Captions stay hidden until show(), so a page with
// nothing chosen has no bare headings.
void RefTaskDetails::build(const engine::NodePtr& parent, const char* const names[3]) {
    task_name = common::createLabel(22, {}, {}, 40, 300, std::string(), parent, 2, {0, 0.5});
    task_name->setName("task_name");
    for (int i = 0; i < 3; ++i) {
        const double y = 260 - 60 * i;
        auto caption =
            common::createLabel(20, {}, {}, 40, y, std::string(names[i]), parent, 2, {0, 0.5});
        caption->setVisible(false);
        captions.push_back(caption);
        // Anchored by its top left corner, 10 above the caption's middle, so text that wraps grows
        // downwards.
        auto value = common::createRichLabel(20, 1, {0, 1}, {140, y + 10}, 8, 1, 436);
        value->setName("value_" + std::to_string(i + 1));
        parent->addChild(value);
        values.push_back(value);
    }
}

void RefTaskDetails::show() {
    for (const auto& caption : captions)
        caption->setVisible(true);
}

// ---------------------------------------------------------------- missions

RefMissionUI::RefMissionUI() {
    root_ = engine::Layout::create();
    root_->setName("ref_mission");
    static const char* const names[3] = {"任务目标：", "任务描述：", "任务奖励："};
    details_.build(root_, names);
    // Awards are nodes, not text, so they get a parent of their own, and the third value label
    // stays empty on this page.
    award_node = engine::Node::create();
    root_->addChild(award_node);
}

std::shared_ptr<RefMissionUI> RefMissionUI::New() {
    auto page = std::make_shared<RefMissionUI>();
    page->createTask();
    return page;
}

// Makes at most kMaxCells cells, the i-th after i frame steps, to spread the cost of building
// them.
void RefMissionUI::createTask() {
    const std::vector<Value> missions = asList(FeatureLinks::call("MissionCtrl.getAccessed"));
    const size_t n = std::min(missions.size(), kMaxCells);
    // Each delayed call captures its own copy of the mission, because the local list is gone by
    // the time it runs.
    for (size_t i = 1; i <= n; ++i)
        common::delayRun(
            root_, kFrame * static_cast<double>(i),
            common::bindAlive(this, [i, mission = missions[i - 1]](RefMissionUI& self) {
                self.addCell(i, mission);
            }));
}

// Fills a column of five before starting the next: i = 7 is column 1, row 1, at x 1082, y 262.5.
void RefMissionUI::addCell(size_t i, const Value& mission) {
    auto cell = std::make_shared<RefTaskUI>();
    cell->setMisData(mission);
    // Five rows 53 apart fill the panel's 267 from its top; a cell hangs from its middle.
    cell->root()->setPosition(kListX + 140 + 290 * static_cast<double>((i - 1) / 5),
                              kPanelTop - kRowStep * (static_cast<double>((i - 1) % 5) + 0.5));
    root_->addChild(cell->root());
    // Taken before the cell is moved into cells_, because choose() below still needs it. cells_
    // keeps the cell alive, so the pointer also serves as select_unit.
    RefTaskUI* raw = cell.get();
    // The cell calls back from its own touch, so it lives for the call.
    cell->addCallBack(common::bindAlive(
        this, [raw](RefMissionUI& self) { self.onTaskTouch(raw, raw->mis_data); }));
    cells_.push_back(std::move(cell));
    // The page's own choice selects; only the player's taps count towards the second tap.
    if (i == 1) choose(raw, mission);
}

// Moves the highlight, the mission to send and the details together; changing one alone would let
// the page show one mission and send another.
void RefMissionUI::choose(RefTaskUI* cell, const Value& mission) {
    RefTaskUI::moveSelection(select_unit, cell);
    select_mis_vo = mission;
    showMission(mission);
}

void RefMissionUI::onTaskTouch(RefTaskUI* cell, const Value& mission) {
    choose(cell, mission);
    // Runs after choose(), so the mission sent is the one just tapped.
    if (doubleTap_.tap(mission["mis_bid"].toInt(0))) sendHandle();
}

void RefMissionUI::showMission(const Value& mission) {
    // Choosing the mission already shown leaves the details alone, which spares rebuilding the
    // award nodes on the second tap.
    if (mission["mis_bid"].toInt(0) == mis_bid) return;
    mis_bid = mission["mis_bid"].toInt(0);
    details_.show();
    std::string name = mission["mis_config"]["name"].toText();
    // Progress is added only when there is a target: 3 of 10 appends "(3/10)" to the name.
    if (mission["mis_target_value"].toInt(0) > 0)
        name += printf2("(%s/%s)", numText(mission["mis_cur_value"]),
                        numText(mission["mis_target_value"]));
    details_.task_name->setString(name);
    details_.values[0]->setString(FeatureLinks::call("MissionUtil.replaceColor",
                                                     {mission["mis_content"], Value(kMissionColor)})
                                      .toText());
    details_.values[1]->setString(mission["mis_config"]["desc"].toText());
    // Clears the previous mission's awards, which would otherwise stay under the new ones.
    award_node->removeAllChildren();
    award_node->setPosition(148, 140);
    const Value& awards = mission["mis_config"]["award_assets"];
    for (int64_t i = 1; i <= awards.size(); ++i) {
        const Value row =
            FeatureLinks::call("MissionAsset.New", {Value(1), awards[i][1], awards[i][2]});
        // An award that yields no node is skipped, but its place stays empty, since the position
        // comes from i: the third award stands at -80 either way.
        if (auto node = row.toObject<engine::Node>()) {
            node->setScale(0.9);
            node->setPosition(0, -40 * static_cast<double>(i - 1));
            award_node->addChild(node);
        }
    }
}

void RefMissionUI::sendHandle() {
    // Before the first cell is made, or with no missions at all, there is nothing to send.
    if (!select_mis_vo.isTable()) return;
    RefCtrl& ref = RefCtrl::getInstance();
    ref.showMission(select_mis_vo, ref.getChannel());
}

// ---------------------------------------------------------------- achievements

RefAchieveUi::RefAchieveUi() {
    root_ = engine::Layout::create();
    root_->setName("ref_achieve");
    static const char* const names[3] = {"成就描述：", "获得时间：", "全服比例："};
    details_.build(root_, names);
    scroll_view = engine::ScrollView::create();
    scroll_view->setName("achieve_list");
    scroll_view->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll_view->setContentSize(605, 260);
    scroll_view->setInnerContainerSize({605, 260});
    scroll_view->setPosition(kListX + 5, 78);
    root_->addChild(scroll_view);

    achieve_list = asList(FeatureLinks::call("AchieveCtrl.getChatRefAchieveArray"));
    const auto n = static_cast<int64_t>(achieve_list.size());
    // Rounds up: a full page exactly gives 1, one more entry gives 2. The empty list is split off
    // because (0 - 1) / one_page_num + 1 would give 1 for any page size above 1.
    pages_num = n == 0 ? 0 : (n - 1) / one_page_num + 1;
}

// Listens for the list reaching its bottom, where the next page is added while any remain, and
// then makes the first page itself.
std::shared_ptr<RefAchieveUi> RefAchieveUi::New() {
    auto page = std::make_shared<RefAchieveUi>();
    page->scroll_view->addEventListener(common::bindAlive(
        page, [](RefAchieveUi& self, engine::ScrollView*, engine::ScrollView::EventType t) {
            if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM &&
                self.cur_page < self.pages_num)
                self.createOnePageItem();
        }));
    page->createOnePageItem();
    return page;
}

// Adds one page by growing the scroll area and placing every cell from the first up to the new
// end, not just the new ones.
void RefAchieveUi::createOnePageItem() {
    if (cur_page + 1 > pages_num) return;
    ++cur_page;
    const auto n = static_cast<int64_t>(achieve_list.size());
    const int64_t m = std::min(n, cur_page * one_page_num);
    // Two cells to a row, 55 per row plus 10, but never less than the view's 260. Ten cells need 5
    // rows and 285; seven need 230 and get 260.
    const double height = std::max(static_cast<double>((m + 1) / 2) * 55 + 10, 260.0);
    scroll_view->setInnerContainerSize({605, height});
    for (int64_t k = 1; k <= m; ++k) {
        const int64_t fresh = k - (cur_page - 1) * one_page_num;
        // Cells are placed from the top of the inner container, so a new height moves the old ones
        // too. Those with a negative number are moved at once; the new ones follow one frame step
        // apart.
        if (fresh < 0) {
            layoutCell(k, height);
        } else {
            common::delayRun(scroll_view, kFrame * static_cast<double>(fresh),
                             common::bindAlive(this, [k, height](RefAchieveUi& self) {
                                 self.layoutCell(k, height);
                             }));
        }
    }
}

// Places cell k, creating it if needed, and fills it from the k-th achievement. It runs again for
// the same k whenever a page is added.
void RefAchieveUi::layoutCell(int64_t k, double height) {
    // The operands are integers, so 55 / 3 is cut to 18 before it becomes a double.
    constexpr double gap = (605 - 2 * 275) / 3;  // 18
    const auto index = static_cast<size_t>(k - 1);
    // Grows the list until the index exists; a cell made for an earlier page is reused, not added
    // twice.
    while (item_list.size() <= index) {
        item_list.push_back(std::make_shared<RefTaskUI>());
        scroll_view->addChild(item_list.back()->root());
    }
    RefTaskUI& cell = *item_list[index];
    cell.root()->setVisible(true);
    // Odd k goes left at x 155.5, even k right at 448.5. The first row's middle is 32.5 below the
    // top, which leaves a margin of 10 above a cell 45 high.
    cell.root()->setPosition(gap + 137.5 + (gap + 275) * static_cast<double>((k - 1) % 2),
                             height + 22.5 - 55 * static_cast<double>((k - 1) / 2 + 1));
    const Value record = achieve_list[index];
    cell.mis_data = record;
    cell.setText(config::achievementName(record["bid"].toInt(0)));
    RefTaskUI* raw = &cell;
    cell.addCallBack(common::bindAlive(
        this, [raw](RefAchieveUi& self) { self.onTaskTouch(raw, raw->mis_data); }));
    // Every page added chooses the first again, as the page's own choice, never a tap.
    if (k == 1) choose(raw, record);
}

// The record stored here is what sendHandle sends, so it has to change together with the
// highlight.
void RefAchieveUi::choose(RefTaskUI* cell, const Value& record) {
    RefTaskUI::moveSelection(select_unit, cell);
    select_mis_vo = record;
    showMission(record);
}

void RefAchieveUi::onTaskTouch(RefTaskUI* cell, const Value& record) {
    choose(cell, record);
    if (doubleTap_.tap(record["bid"].toInt(0))) sendHandle();
}

void RefAchieveUi::showMission(const Value& record) {
    const int64_t bid = record["bid"].toInt(0);
    // Adding a page chooses the first cell again; if it is already shown, its texts are not
    // rebuilt.
    if (bid == achieve_bid) return;
    achieve_bid = bid;
    details_.show();
    const Value row = base::Config::get("ChengJiuData")[bid];
    if (!row.isTable()) return;
    std::string name = config::achievementName(bid);
    // A missing value reads as -1 and adds no progress, while a value of 0 still shows as 0 out of
    // the target.
    if (record["val"].toNumber(-1) >= 0)
        name = common::StringFormat(
            "{0}  {1}", {Value(name),
                         Value(printf2("  (%s/%s)", numText(record["val"]), numText(row["val"])))});
    details_.task_name->setString(name);
    details_.values[0]->setString(row["desc"].toText());
    const std::time_t when = static_cast<std::time_t>(record["time_out"].toInt(0));
    // Zeroed first, so the label gets an empty string if localtime returns null.
    char gained[32] = {0};
    if (const std::tm* local = std::localtime(&when))
        std::strftime(gained, sizeof gained, "%Y.%m.%d %H:%M:%S", local);
    details_.values[1]->setString(gained);
    const Value& rate = record["rate"];
    // A rate of 12 shows as "12%"; zero, or no number at all, shows as "<1%".
    details_.values[2]->setString(rate.toNumber(0) > 0 ? numText(rate) + "%" : "<1%");
}

void RefAchieveUi::sendHandle() {
    if (!select_mis_vo.isTable()) return;
    RefCtrl& ref = RefCtrl::getInstance();
    ref.showAchieve(select_mis_vo, ref.getChannel());
}

// ---------------------------------------------------------------- partners

RefPartnerUI::RefPartnerUI() {
    root_ = engine::Layout::create();
    root_->setName("ref_partner");
    const Value& partners = HeroEquipCtrl::getInstance().getPartnerList();
    // Entries that are not tables are left out here, so the code below can index hero_data_list
    // without checking again.
    if (partners.isTable())
        partners.forEach([this](const engine::Key&, const Value& p) {
            if (p.isTable()) hero_data_list.push_back(p);
        });
    hero_name = common::createLabel(20, {}, {}, 320, 300, std::string(), root_, 2, {0.5, 0.5});
    hero_name->setName("hero_name");
    use_tips = RefGoodsUI::showTips(root_, "请选择右边伙伴进行展示", 319, 200);
    apt_ui = std::make_unique<RefAptitudeUI>();
    // The shift of 50 puts the bars' left end at x 50 instead of 100.
    apt_ui->setBarSize(168, 22, 50);
    apt_ui->root()->setPosition(30, 40);
    apt_ui->root()->setVisible(false);
    root_->addChild(apt_ui->root());
    skill_ui = std::make_unique<RefPartnerSkillUi>();
    skill_ui->setSkillScale(0.9);
    skill_ui->root()->setPosition(270, 30);
    skill_ui->root()->setVisible(false);
    root_->addChild(skill_ui->root());
    // With no partners the page view is never made. scroll_view stays null, and New() tests it
    // before binding pages.
    if (hero_data_list.empty()) {
        common::createLabel(22, engine::Color4B{102, 102, 102, 255}, {}, 957, 200,
                            std::string("暂无伙伴可展示"), root_, 2, {0.5, 0.5})
            ->setName("no_partner");
        return;
    }
    // Pages of eighteen heads; the view makes the first two pages and each next one when the
    // last page made is reached.
    scroll_view = common::CustomPageView::create({560, kPagesHeight}, true, false);
    scroll_view->setName("partner_pages");
    scroll_view->per_page = static_cast<int>(per_page);
    scroll_view->adjustArrowGap(kArrowGap);
    scroll_view->adjustArrowPos(kPrevArrowBack, 0, 0);
    // A little taller than the panel: centred on it, it keeps off the send button below.
    scroll_view->setPosition(kListX + 20, kPanelBottom + (kPanelHeight - kPagesHeight) / 2);
    root_->addChild(scroll_view);
    // One empty place per partner, because heads are made page by page and each is stored under
    // its partner's index.
    heads_.assign(hero_data_list.size(), nullptr);
}

std::shared_ptr<RefPartnerUI> RefPartnerUI::New() {
    auto page = std::make_shared<RefPartnerUI>();
    if (page->scroll_view) page->bindPages();
    return page;
}

// The callback is registered before the data is set, so that pages made while setViewData runs
// already reach createPage.
void RefPartnerUI::bindPages() {
    scroll_view->addCreatePageCallBack(common::bindAlive(
        this,
        [](RefPartnerUI& self, const Value&, int page,
           const std::shared_ptr<engine::Layout>& layout) { self.createPage(page, layout); }));
    Value list = Value::table();
    for (const Value& partner : hero_data_list)
        list.append(partner);
    scroll_view->setViewData(list);
}

void RefPartnerUI::createPage(int page, const std::shared_ptr<engine::Layout>& layout) {
    // Pages count from 1: with eighteen to a page, page 2 starts at index 18.
    const size_t first = static_cast<size_t>(page - 1) * per_page;
    // Held weakly so that the delayed calls, which run on the layout, do not keep it alive; a head
    // due after the layout has gone is not made.
    const std::weak_ptr<engine::Layout> weak = layout;
    for (size_t i = first; i < hero_data_list.size() && i < first + per_page; ++i) {
        // The k-th head of a page comes three frames after the one before it.
        const size_t k = i - first;
        common::delayRun(layout, 3 * kFrame * static_cast<double>(k),
                         common::bindAlive(this, [weak, i, k](RefPartnerUI& self) {
                             if (auto live = weak.lock()) self.makeHead(i, k, live);
                         }));
    }
}

// index is the place in the whole list, slot the place on this page. Six heads to a row: slot 7 is
// column 1, row 1, at x 145, y 148.
void RefPartnerUI::makeHead(size_t index, size_t slot,
                            const std::shared_ptr<engine::Layout>& page) {
    const Value& partner = hero_data_list[index];
    auto head = common::CommonHead::create();
    head->setName("head_" + std::to_string(index + 1));
    head->setHeroData(partner["bid"].toInt(0));
    head->setPosition(50 + 95 * static_cast<double>(slot % 6),
                      280 - 45 - 87 * static_cast<double>(slot / 6));
    head->addTouchFunc(
        common::bindAlive(this, [index](RefPartnerUI& self) { self.onTouchHead(index); }));
    page->addChild(head);
    heads_[index] = head;
}

void RefPartnerUI::onTouchHead(size_t index) {
    if (index >= hero_data_list.size()) return;
    const auto mark = [this](size_t i, bool on) {
        // The head may not exist yet, so an empty place is passed over.
        if (i < heads_.size() && heads_[i]) heads_[i]->setScale(on ? 1.05 : 1);
    };
    // The old head shrinks before the new one grows, so tapping the same head twice leaves it
    // enlarged.
    if (select_head) mark(*select_head, false);
    select_head = index;
    mark(index, true);
    const Value& partner = hero_data_list[index];
    showHero(partner["bid"].toInt(0), partner["id"].toInt(0));
    if (doubleTap_.tap(partner["bid"].toInt(0))) sendHandle();
}

// Fetches the partner by id and fills the left side from it. If the lookup fails, it returns
// before the choice is stored, and sendHandle keeps to the partner chosen before.
void RefPartnerUI::showHero(int64_t bid, int64_t id) {
    if (use_tips) use_tips->removeFromParent();
    // The hint is dropped on the first choice and does not come back.
    use_tips.reset();
    const Value partner = HeroEquipCtrl::getInstance().getPartnerById(id);
    if (!partner.isTable()) return;
    select_bid = bid;
    select_id = id;
    chosen_ = true;
    const Value base = base::Config::get("PartnerBase")[bid];
    apt_ui->root()->setVisible(true);
    apt_ui->setDataVo(partner);
    // Measured from the bar's width: 168 + 70 puts the mark at 238, which is 20 past the bar's
    // end, as the bar starts at 50.
    for (auto& bar : apt_ui->bar_list)
        bar.aptitude_icon->setPositionX(bar.exp_bg->getContentSize().width + 70);
    skill_ui->root()->setVisible(true);
    // The slot count comes from the partner's kind, the skills from the partner itself, so
    // unfilled slots show as empty frames.
    skill_ui->setDataVo(partner, base["random_skill"].elements().size(), partner["skill"]);
    std::string name = FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {partner}).toText() +
                       base["name"].toText();
    // Stage 3 adds " +3"; stage 0 adds nothing.
    if (partner["stage"].toInt(0) > 0) name += " +" + std::to_string(partner["stage"].toInt(0));
    hero_name->setString(name);
    // A partner without a colour counts as quality 2. A quality with no colour of its own takes
    // that of quality 1, and if that is missing too, the label keeps the colour it had.
    const int64_t quality = partner["color"].toInt(2);
    const auto color = config::ConfigColor::qualityColor(quality)
                           ? config::ConfigColor::qualityColor(quality)
                           : config::ConfigColor::qualityColor(1);
    if (color) hero_name->setColor(*color);
}

void RefPartnerUI::sendHandle() {
    // chosen_ is set only by showHero after a successful lookup, so select_bid and select_id are
    // filled in whenever this passes.
    if (!chosen_) return;
    RefCtrl& ref = RefCtrl::getInstance();
    ref.showPartner(select_bid, select_id, ref.getChannel());
}

}  // namespace game
