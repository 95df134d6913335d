#include "game/advance/view/advance_main_panel.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/image_view.h"
#include "game/advance/advance_ctrl.h"
#include "game/advance/advance_model.h"
#include "game/advance/view/advance_scroll_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

Value riseEntries() {
    Value list = Value::table();
    for (const auto& r : AdvanceModel::getInstance().getRiseList()) {
        Value e = Value::table();
        e.set("typeS", Value(int64_t(AdvanceModel::Rise)));
        Value conf = Value::table();
        r.conf.forEach([&](const engine::Key& k, const Value& v) { conf.set(k, v); });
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
    auto ui = std::make_shared<AdvanceResourceUI>();
    ui->build(parent);
    return ui;
}

void AdvanceResourceUI::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{1046, 574});
    root->setName("advance_resource_ui");
    common::keepAliveWith(root, shared_from_this());
    common::createImage(root, PathTool::getCommonRes("line1"), 523, 470);
    common::createImage(root, PathTool::getTxtRes("pingfen1"), 80, 530);
    grade_image = common::createImage(root, PathTool::getTxtRes("letter1"), 150, 530);
    grade_image->setName("grade");
    common::createImage(root, PathTool::getTxtRes("ji"), 200, 530);
    common::createLabel(20, engine::Color4B{142, 177, 202, 255}, {}, 500, 520,
                        std::string("推荐战力："), root);
    recommend_label = common::createLabel2(22, 310, {}, 600, 520, std::string("0"), root);
    recommend_label->setName("recommend");
    common::createLabel(20, engine::Color4B{142, 177, 202, 255}, {}, 750, 520,
                        std::string("综合战力："), root);
    power_label = common::createLabel2(22, 310, {}, 850, 520, std::string("0"), root);
    power_label->setName("power");
    const std::weak_ptr<AdvanceResourceUI> weak = weak_from_this();
    rise_evt = services::GlobalEvent::getInstance().Bind(AdvanceEvents::RiseInfo,
                                                         [weak](const services::EventArgs&) {
                                                             if (auto self = weak.lock())
                                                                 self->onDataUpdate();
                                                         });
    onDataUpdate();
}

std::shared_ptr<common::ScrollVerticalView> AdvanceResourceUI::makeList(int64_t tag) {
    common::ScrollVerticalParams p;
    p.size = {1021, 450};
    p.height = AdvanceScrollUnit::kHeight;
    p.gap = 5;
    p.count = 5;
    auto list = common::ScrollVerticalView::create(
        [] {
            return std::static_pointer_cast<common::ScrollVerticalUnit>(
                AdvanceScrollUnit::create());
        },
        p);
    list->setName(tag == AdvanceMainPanel::Tag::Rise ? "rise_list" : "reso_list");
    list->setPosition({12, 10});
    root->addChild(list);
    const std::weak_ptr<common::ScrollVerticalView> weakList = list;
    list->addTouchCallBack([weakList](int64_t n, common::ScrollVerticalUnit*, const Value&) {
        if (auto l = weakList.lock()) l->selectUnit(n);
    });
    return list;
}

void AdvanceResourceUI::setViewFlag(int64_t tag) {
    curFlag = tag;
    for (auto& [t, v] : views)
        v->setVisible(t == tag);
    if (views.contains(tag)) return;
    views[tag] = makeList(tag);
    if (tag == AdvanceMainPanel::Tag::Rise) {
        AdvanceCtrl::getInstance().send20100();
        views[tag]->initView(riseEntries());
    } else {
        AdvanceCtrl::getInstance().send20101();
        views[tag]->initView(resoEntries());
    }
}

void AdvanceResourceUI::onDataUpdate() {
    const AdvanceModel& model = AdvanceModel::getInstance();
    recommend_label->setString(std::to_string(model.powerOf(2)));
    power_label->setString(std::to_string(model.powerOf(1)));
    const int64_t grade = model.getRiseData().isTable() ? model.powerGrade() : 1;
    if (grade != rangeRes || !model.getRiseData().isTable()) {
        rangeRes = grade;
        common::updateImage(std::static_pointer_cast<engine::ImageView>(grade_image),
                            PathTool::getTxtRes("letter" + std::to_string(grade)));
    }
    grade_image->setTag(static_cast<int>(grade));
    if (const auto it = views.find(AdvanceMainPanel::Tag::Rise); it != views.end())
        it->second->onDataUpdate(riseEntries(), true);
}

void AdvanceResourceUI::DeleteMe() {
    if (rise_evt) services::GlobalEvent::getInstance().UnBind(rise_evt);
    rise_evt = 0;
    views.clear();
    if (root) root->removeFromParent();
}

// ---- the window

std::shared_ptr<AdvanceMainPanel> AdvanceMainPanel::New() {
    return std::make_shared<AdvanceMainPanel>();
}

AdvanceMainPanel::AdvanceMainPanel() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
    panel_tag = "promote";
    title_assets = PathTool::getTxtRes("more_strengthen-");
}

AdvanceMainPanel::~AdvanceMainPanel() = default;

void AdvanceMainPanel::loadCallBack() {
    std::vector<common::TabEntry> tabs;
    for (const auto& [label, name] :
         {std::pair{"我要提升", Tag::Rise}, std::pair{"我要资源", Tag::Assets}}) {
        common::TabEntry e;
        e.select_path = PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = PathTool::getBtnRes("select_tab1");
        e.icon_path = PathTool::getCommonRes("tishi");
        e.width = 62;
        e.height = 126;
        e.label = label;
        e.name = Value(name);
        tabs.push_back(std::move(e));
    }
    tabBar = common::TabSelectBar::New(getRootPanel(), common::TabSelectBarDirection::vertical, 5);
    tabBar->setTitleSize(21);
    tabBar->setTextWidth(25);
    tabBar->setPosition(getRootPanel()->getContentSize().width - 5,
                        getRootPanel()->getContentSize().height - 80);
    tabBar->setTabArray(std::move(tabs));
    const std::weak_ptr<AdvanceMainPanel> weak = weak_from_this();
    tabBar->setChangeItemByIndex([weak](int index) {
        if (auto self = weak.lock()) self->changeTabBarIndex(index);
    });
}

void AdvanceMainPanel::openTagByName(const Value& tabName) {
    if (!isOpen()) open();
    if (!tabBar) return;
    const int64_t name = tabName.isNumber() ? tabName.toInt() : Tag::Rise;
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
    if (!btn) return;
    const int64_t name = btn->getName().toInt(0);
    if (name != Tag::Rise && name != Tag::Assets) return;
    if (!resourceUi) resourceUi = AdvanceResourceUI::New(getPanelContainer());
    resourceUi->setViewFlag(name);
}

void AdvanceMainPanel::closeCallBack() {
    if (resourceUi) resourceUi->DeleteMe();
    resourceUi.reset();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
}

}  // namespace game
