/*
 * Builds the guide window from two parts: the window with its tab bar, and a content object
 * holding the power header and one list per tab. openTagByName selects a tab, which leads to
 * changeTabBarIndex; that creates the content on first use and calls setViewFlag, which makes the
 * tab's list and sends its request. Rise rows wait for the RiseInfo event, which reaches
 * fillRiseList through onRiseInfo, while resource rows are built at once from config. Closing
 * releases the content, so the next opening starts with new lists and new requests.
 */
#include "game/advance/view/advance_main_panel.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/advance/advance_ctrl.h"
#include "game/advance/advance_model.h"
#include "game/advance/view/advance_scroll_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Content under both tabs: the header line, grade and powers above the list of the tab shown.
constexpr double kContentWidth = 1046;
constexpr double kContentHeight = 574;
constexpr double kLineY = 470;
constexpr double kHeaderY = 530;
constexpr double kWordX = 80;
constexpr double kGradeX = 150;
constexpr double kJiGap = 8;
constexpr double kCaptionY = 520;
constexpr double kCaptionFont = 20;
constexpr engine::Color4B kCaptionColour{142, 177, 202, 255};
constexpr double kRecommendX = 500;
constexpr double kPowerX = 750;
// Distance from a caption's x to its digits: the recommended power starts at 600 and the role's
// power at 850.
constexpr double kNumGap = 100;
constexpr const char* kDigitAtlas = "num2";
// Both lists.
constexpr double kListWidth = 1025;
constexpr double kListHeight = 450;
constexpr int kListPage = 4;
constexpr double kListGap = 7;
constexpr double kListDelay = 0.03;
constexpr int kNoBounce = 1;
constexpr double kListX = 12;
constexpr double kListY = 10;
// The vertical tab bar at the frame's right edge.
constexpr double kTabSpace = 5;
constexpr double kTabTitleSize = 21;
constexpr double kTabTextWidth = 25;
constexpr double kTabWidth = 62;
constexpr double kTabHeight = 126;
constexpr double kTabTitleOffsetX = -1;
constexpr int64_t kTabTitleColour = 302;
constexpr double kTabInset = 5;
constexpr double kTabTopOffset = 80;
// A negative z-order draws the inner background and the tab bar before siblings left at 0.
constexpr int kBehindFrame = -1;
// The frame, 10 above the screen's middle, and the inner panel the header and lists stand on.
constexpr double kFrameWidth = 1085;
constexpr double kFrameHeight = 659;
constexpr double kFrameRaise = 10;
constexpr double kLineWidth = 1020;
constexpr double kLineHeight = 2;

// Packs the model's rows into the table form that list units take. AdvanceScrollUnit::setData
// reads the same field names, so both sides must change together.
Value riseEntries() {
    Value list = Value::table();
    for (const auto& r : AdvanceModel::getInstance().getRiseList()) {
        Value e = Value::table();
        e.set("typeS", Value(int64_t(AdvanceModel::Rise)));
        Value conf = Value::table();
        // The fields are copied into a new table because the id is added below, and the config row
        // itself must stay unchanged.
        r.conf.forEach([&](const engine::Key& k, const Value& v) { conf.set(k, v); });
        // The id is the config table's key. The unit needs it to ask the model for the
        // recommendation line.
        conf.set("id", Value(r.id));
        e.set("conf", conf);
        e.set("rate", Value(r.rate));
        list.append(e);
    }
    return list;
}

Value resoEntries() {
    Value list = Value::table();
    for (const auto& r : AdvanceModel::getInstance().getResourceList()) {
        Value e = Value::table();
        e.set("typeS", Value(int64_t(AdvanceModel::Reso)));
        Value conf = Value::table();
        r.conf.forEach([&](const engine::Key& k, const Value& v) { conf.set(k, v); });
        // The go button passes this id to getResourceWays to find the catalog's ways.
        conf.set("id", Value(r.id));
        e.set("conf", conf);
        e.set("desc", Value(r.desc));
        e.set("priority", Value(r.priority));
        list.append(e);
    }
    return list;
}

}  // namespace

// ---- content

std::shared_ptr<AdvanceResourceUI> AdvanceResourceUI::New(const engine::NodePtr& parent) {
    // Building is a separate step because build takes shared and weak pointers to this object,
    // which exist only after make_shared has finished.
    auto ui = std::make_shared<AdvanceResourceUI>();
    ui->build(parent);
    return ui;
}

void AdvanceResourceUI::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kContentWidth, kContentHeight});
    root->setName("advance_resource_ui");
    common::keepAliveWith(root, shared_from_this());
    auto line = common::createSizedImage(root, PathTool::getCommonRes("line1"),
                                         {kLineWidth, kLineHeight}, kContentWidth / 2, kLineY);
    line->setName("line1");
    common::createImage(root, PathTool::getCommonRes("zhuangshi13"), kContentWidth / 2, kLineY)
        ->setName("zhuangshi13");
    common::createImage(root, PathTool::getTxtRes("pingfen1"), kWordX, kHeaderY);
    grade_image = common::createImage(root, PathTool::getTxtRes("letter1"), kGradeX, kHeaderY);
    grade_image->setName("grade");
    grade_image->setTag(1);
    // Matches the letter1 image just created. onDataUpdate swaps the image only when the grade
    // differs from this value, so the two must agree from the start.
    rangeRes = 1;
    ji_image = common::createImage(root, PathTool::getTxtRes("ji"), 0, kHeaderY, {0, 0.5});
    ji_image->setName("ji");
    // The second image is created at x 0 because its place depends on the width of the grade
    // image.
    placeJi();
    const engine::Size glyph = common::getNumberSize(kDigitAtlas);
    const auto digits = [&](double x, const char* name) {
        auto atlas = common::createTextAtlas(
            PathTool::getNumberRes(kDigitAtlas), static_cast<int>(glyph.width),
            static_cast<int>(glyph.height), engine::Vec2{0, 0.5}, x, kCaptionY, root);
        atlas->setName(name);
        return atlas;
    };
    common::createLabel(kCaptionFont, kCaptionColour, {}, kRecommendX, kCaptionY,
                        std::string("推荐战力："), root);
    recommend_label = digits(kRecommendX + kNumGap, "recommend");
    common::createLabel(kCaptionFont, kCaptionColour, {}, kPowerX, kCaptionY,
                        std::string("综合战力："), root);
    power_label = digits(kPowerX + kNumGap, "power");
    // The event binding holds a weak pointer, so it does not keep the content alive, and an event
    // after its release does nothing.
    const std::weak_ptr<AdvanceResourceUI> weak = weak_from_this();
    rise_evt = services::GlobalEvent::getInstance().Bind(AdvanceEvents::RiseInfo,
                                                         [weak](const services::EventArgs&) {
                                                             if (auto self = weak.lock())
                                                                 self->onRiseInfo();
                                                         });
    // Shows the powers at once if an earlier answer is still stored. No tab is set yet, so this
    // call touches no list.
    onDataUpdate();
}

std::shared_ptr<common::ScrollVerticalView> AdvanceResourceUI::makeList(int64_t tag) {
    common::ScrollVerticalParams p;
    p.size = {kListWidth, kListHeight};
    // Both tabs use the same row height, which lets one function build either list.
    p.height = AdvanceScrollUnit::kHeight;
    p.gap = kListGap;
    p.count = kListPage;
    p.delay = kListDelay;
    p.bounced = kNoBounce;
    auto list = common::ScrollVerticalView::create(
        [] {
            return std::static_pointer_cast<common::ScrollVerticalUnit>(
                AdvanceScrollUnit::create());
        },
        p);
    list->setName(tag == AdvanceMainPanel::Tag::Rise ? "rise_list" : "reso_list");
    list->setPosition({kListX, kListY});
    root->addChild(list);
    // The list stores this callback itself, so a strong pointer here would form a cycle and the
    // list would not be freed.
    const std::weak_ptr<common::ScrollVerticalView> weakList = list;
    list->addTouchCallBack([weakList](int64_t n, common::ScrollVerticalUnit*, const Value&) {
        if (auto l = weakList.lock()) l->selectUnit(n);
    });
    return list;
}

void AdvanceResourceUI::setViewFlag(int64_t tag) {
    curFlag = tag;
    // Lists of other tabs are hidden and kept, which preserves their rows for when the player
    // switches back.
    for (auto& [t, v] : views)
        v->setVisible(t == tag);
    // A list that already exists sends no new request. The rise list is refilled here if an answer
    // came while it was hidden.
    if (views.contains(tag)) {
        if (tag == AdvanceMainPanel::Tag::Rise && rise_stale) fillRiseList();
        return;
    }
    views[tag] = makeList(tag);
    if (tag == AdvanceMainPanel::Tag::Rise) {
        // Its rows are built from the answer: none until it comes.
        rise_answered = false;
        // With the flag cleared, fillRiseList refuses to show rows from a previous opening's
        // answer until RiseInfo arrives.
        AdvanceCtrl::getInstance().send20100();
        // Starts the list without rows, so the first answer finds a unit count of 0 and lays the
        // rows out with initView.
        views[tag]->initView(Value::table());
    } else {
        // These rows need only config and the role's state, so they do not wait. The 20101 answer
        // affects the finish flags of the ways, not this list.
        views[tag]->initView(resoEntries());
        AdvanceCtrl::getInstance().send20101();
        // Refreshes the header; the resource tab is current here, so the rise list is left alone.
        onDataUpdate();
    }
}

// Puts the second image 8 to the right of the grade image's right edge. With the grade at x 150, a
// width of 60 and an anchor of 0.5, that edge is 180 and the image goes to 188.
void AdvanceResourceUI::placeJi() {
    const double right = grade_image->getPositionX() + grade_image->getContentSize().width *
                                                           (1 - grade_image->getAnchorPoint().x);
    ji_image->setPositionX(right + kJiGap);
}

void AdvanceResourceUI::onDataUpdate() {
    const AdvanceModel& model = AdvanceModel::getInstance();
    // Without an answer the header keeps its initial letter and its labels are left untouched.
    if (!model.getRiseData().isTable()) return;
    recommend_label->setString(std::to_string(model.powerOf(2)));
    power_label->setString(std::to_string(model.powerOf(1)));
    const int64_t grade = model.powerGrade();
    if (grade != rangeRes) {
        rangeRes = grade;
        common::updateImage(std::static_pointer_cast<engine::ImageView>(grade_image),
                            PathTool::getTxtRes("letter" + std::to_string(grade)));
        // Another letter may have another width, so the neighbouring image is placed again after
        // the swap.
        placeJi();
    }
    grade_image->setTag(static_cast<int>(grade));
    // The list is rebuilt only while its tab shows; onRiseInfo marks a hidden one for later.
    if (curFlag == AdvanceMainPanel::Tag::Rise) fillRiseList();
}

// Both flags must be set before onDataUpdate, since that call may reach fillRiseList, which
// returns early while rise_answered is false. If the player moved to the resource tab before the
// answer came, rise_stale becomes true and setViewFlag fills the list on return.
void AdvanceResourceUI::onRiseInfo() {
    rise_answered = true;
    // An answer while the resource tab shows fills the rise list when it shows again.
    rise_stale =
        views.contains(AdvanceMainPanel::Tag::Rise) && curFlag != AdvanceMainPanel::Tag::Rise;
    onDataUpdate();
}

void AdvanceResourceUI::fillRiseList() {
    const auto it = views.find(AdvanceMainPanel::Tag::Rise);
    // The list may not exist yet, and rows are not shown before this opening's answer.
    if (it == views.end() || !rise_answered) return;
    rise_stale = false;
    // The first rows are laid out afresh; later answers refill the units made.
    if (it->second->getUnitCount() == 0)
        it->second->initView(riseEntries());
    else
        it->second->onDataUpdate(riseEntries(), true);
}

void AdvanceResourceUI::DeleteMe() {
    if (rise_evt) services::GlobalEvent::getInstance().UnBind(rise_evt);
    // Zeroing the handle makes a second call skip the unbinding.
    rise_evt = 0;
    views.clear();
    if (root) root->removeFromParent();
}

// ---- the window

std::shared_ptr<AdvanceMainPanel> AdvanceMainPanel::New() {
    // The window must be owned by a shared pointer, because loadCallBack hands a weak pointer to
    // itself to the tab bar.
    return std::make_shared<AdvanceMainPanel>();
}

AdvanceMainPanel::AdvanceMainPanel() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
    panel_tag = "promote";
    title_assets = PathTool::getTxtRes("more_strengthen-");
    bgReSize = engine::Size{kFrameWidth, kFrameHeight};
    frame_skin.top_light = {"bg", "bg_4"};
    frame_skin.bottom_light = {"bg", "bg_5"};
}

void AdvanceMainPanel::viewAutoSize() {
    if (const auto& body = getRootPanel()) {
        const engine::Vec2 p = body->getPosition();
        body->setPosition(p.x, p.y + kFrameRaise);
    }
}

AdvanceMainPanel::~AdvanceMainPanel() = default;

// Builds the background and the tab bar only. The header and lists wait until a tab is chosen,
// because changeTabBarIndex creates them.
void AdvanceMainPanel::loadCallBack() {
    const auto& container = getPanelContainer();
    auto inner = common::createSizedImage(container, PathTool::getBgRes("bg_19"),
                                          {kContentWidth, kContentHeight}, kContentWidth / 2,
                                          kContentHeight / 2);
    inner->setName("inner_bg");
    inner->setLocalZOrder(kBehindFrame);
    common::createImage(inner, PathTool::getBgRes("bg_jianbian_520w"), kContentWidth / 2,
                        kContentHeight, {0.5, 1})
        ->setName("top_gradient");
    std::vector<common::TabEntry> tabs;
    for (const auto& [label, name] :
         {std::pair{"我要提升", Tag::Rise}, std::pair{"我要资源", Tag::Assets}}) {
        common::TabEntry e;
        e.select_path = PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = PathTool::getBtnRes("select_tab1");
        e.icon_path = PathTool::getCommonRes("tishi");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = label;
        // The name carries the tag value. Lookups compare this name and not the position, so the
        // tabs can be reordered without changing them.
        e.name = Value(name);
        // Both states share one colour, with white standing in if the colour id has no entry.
        e.select_color = e.unselect_color = config::ConfigColor::color4(kTabTitleColour)
                                                .value_or(engine::Color4B{255, 255, 255, 255});
        tabs.push_back(std::move(e));
    }
    tabBar = common::TabSelectBar::New(getRootPanel(), common::TabSelectBarDirection::vertical,
                                       kTabSpace);
    tabBar->setTitleSize(kTabTitleSize);
    tabBar->setTextWidth(kTabTextWidth);
    tabBar->setTitleOffset(kTabTitleOffsetX, 0);
    // The column hangs down from near the frame's top.
    tabBar->setAnchorPoint(0, 1);
    // With a root panel of 1085 by 659 the bar's top left corner lies at 1080, 579.
    tabBar->setPosition(getRootPanel()->getContentSize().width - kTabInset,
                        getRootPanel()->getContentSize().height - kTabTopOffset);
    tabBar->setLocalZOrder(kBehindFrame);
    tabBar->setTabArray(std::move(tabs));
    // The window holds the bar and the bar holds this callback, so a strong pointer would keep
    // both alive.
    const std::weak_ptr<AdvanceMainPanel> weak = weak_from_this();
    tabBar->setChangeItemByIndex([weak](int index) {
        if (auto self = weak.lock()) self->changeTabBarIndex(index);
    });
}

void AdvanceMainPanel::openTagByName(const Value& tabName) {
    // Opening comes first because the tab bar is created in loadCallBack.
    if (!isOpen()) open();
    if (!tabBar) return;
    // A missing or non-numeric name means the rise tab.
    const int64_t name = tabName.isNumber() ? tabName.toInt() : Tag::Rise;
    // Positions count from 1 while the button list counts from 0. A name that matches no button
    // leaves the first tab selected.
    int position = 1;
    for (size_t i = 0; i < tabBar->getBtnTabel().size(); ++i) {
        if (tabBar->getBtnTabel()[i]->getName().toInt(0) == name)
            position = static_cast<int>(i) + 1;
    }
    if (tabBar->getSelectIndex() == position && resourceUi)
        changeTabBarIndex(position);
    else if (tabBar->getSelectIndex() == position)
        changeTabBarIndex(position);
    else
        tabBar->setSelectByIndex(position);
}

void AdvanceMainPanel::changeTabBarIndex(int index) {
    const auto btn = tabBar ? tabBar->getBtnByIndex(index) : nullptr;
    // Without a bar or a button at this index there is no tag to show.
    if (!btn) return;
    const int64_t name = btn->getName().toInt(0);
    // setViewFlag treats anything other than the rise tag as the resource list, so unknown tags
    // must be stopped here.
    if (name != Tag::Rise && name != Tag::Assets) return;
    // Created once per opening; later tab changes reuse it with its lists.
    if (!resourceUi) resourceUi = AdvanceResourceUI::New(getPanelContainer());
    resourceUi->setViewFlag(name);
}

void AdvanceMainPanel::closeCallBack() {
    // DeleteMe has to run before the pointer is dropped, because it unbinds the event and removes
    // the nodes. The reset then lets the next opening create new content.
    if (resourceUi) resourceUi->DeleteMe();
    resourceUi.reset();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
}

}  // namespace game
