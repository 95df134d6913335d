#include "game/equip/compose_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/goods_item.h"
#include "common/tree/common_tree.h"
#include "common/tree/common_tree_item_i.h"
#include "common/tree/common_tree_item_ii.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/window_stand_in.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

namespace equip_testing {

using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;

namespace {

// Converts depth first, so nested lists and records become nested tables. JSON null ends up at the
// last line as an empty Value.
Value fromJson(const nlohmann::json& j) {
    if (j.is_object()) {
        Value t = Value::table();
        for (const auto& [k, v] : j.items()) {
            char* end = nullptr;
            const long long n = std::strtoll(k.c_str(), &end, 10);
            // A key counts as an integer only if strtoll consumed all of it: "50" becomes 50,
            // while "fuse" stays text. The empty key needs its own test, because strtoll also
            // stops at the terminator there and would yield 0.
            if (!k.empty() && *end == '\0')
                t.set(static_cast<int64_t>(n), fromJson(v));
            else
                t.set(k, fromJson(v));
        }
        return t;
    }
    if (j.is_array()) {
        Value t = Value::table();
        for (const auto& v : j)
            t.append(fromJson(v));
        return t;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    // Integers are tested before is_number, which also accepts them; otherwise 35041 would be
    // stored as a double.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

}  // namespace

void EquipViewsTest::SetUp() {
    BagTest::SetUp();
    host = engine::Layout::create();
    host->setContentSize({960, 640});
    // In the forge window, above the ui layer as the game's windows are: the window stands over
    // the activity bar there, which takes no touch of these views.
    window = game_testing::standInWindow(services::ViewMgrTag::TOP_TAG);
    testing_support::windowPageHost(window)->addChild(host);
}

// Runs even when SetUp failed part way, hence the null checks. The check for open screens comes
// first, while the window still stands, and the base fixture goes last because the nodes were
// built on top of it.
void EquipViewsTest::TearDown() {
    checkScreensLeftOpen();
    if (host) host->removeFromParent();
    host.reset();
    if (window) window->removeFromParent();
    window.reset();
    BagTest::TearDown();
}

void EquipViewsTest::fillBag(int64_t bag,
                             std::initializer_list<std::tuple<int64_t, int64_t, int64_t>> items) {
    nlohmann::json list = nlohmann::json::array();
    // Positions count from 0 in list order, so two stacks of one bid stay separate entries with
    // their own ids.
    int pos = 0;
    for (const auto& [id, bid, quantity] : items)
        list.push_back({{"id", id}, {"bid", bid}, {"pos", pos++}, {"quantity", quantity}});
    const nlohmann::json script = nlohmann::json::array(
        {{{"send", 10502}, {"fields", {{"bag_code", bag}, {"items", list}}}}});
    play(script.dump());
}

void EquipViewsTest::setRow(const char* table, int64_t key, const Value& row) {
    base::Config::get(table).set(key, row);
}

Value EquipViewsTest::parse(const std::string& json) {
    return fromJson(nlohmann::json::parse(json));
}

void EquipViewsTest::tapNode(const engine::Node* node) {
    // A failed ASSERT leaves only this helper; the calling test runs on without the tap.
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// Each step looks among direct children only. For "detail/title" the first slash is at 6, so
// "detail" is looked up, then "title" from 7 to the end. A missing name ends the walk with null.
// The pointer is borrowed from the tree and lasts only as long as the node does.
engine::Node* EquipViewsTest::find(const engine::Node* root, const std::string& path) {
    const engine::Node* node = root;
    size_t start = 0;
    while (node != nullptr && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string name = path.substr(start, end - start);
        const auto child = node->getChildByName(name);
        node = child.get();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<engine::Node*>(node);
}

// The marker keeps a missing or differently typed node apart from a label whose text is empty.
std::string EquipViewsTest::text(const engine::Node* node) {
    const auto* label = dynamic_cast<const base::SizedLabel*>(node);
    return label ? label->getString() : std::string("<no label>");
}

void FusePageTest::SetUp() {
    EquipViewsTest::SetUp();
    for (int64_t bid : {35041, 35042, 35043, 36009, 36010, 35098, 35099, 35100, 44599, 44600})
        itemRow(bid, {{"quality", Value(bid == 35042 ? 3 : 2)}});
    setRow("ItemRoleFuse", 35100,
           parse(R"([{"fuse": [[35041, 4], [35099, 2]], "coin": 700, "rate": 90,
                      "sort_type": 1, "is_show": 0}])"));
    setRow("ItemRoleFuse", 44600,
           parse(R"([{"fuse": [[44599, 2]], "coin": 10, "rate": 100, "sort_type": 3,
                      "is_show": 1}])"));
    // Set under key 2 of the existing row, so the shipped recipe stays beside it; setRow would
    // replace the whole row.
    base::Config::get("ItemRoleFuse")[35042].set(
        2, parse(R"({"fuse": [[35041, 3], [35098, 1]], "coin": 500, "rate": 80,
                     "sort_type": 1})"));
    makeRole({{"coin", Value(100000)}});
    // 44599 differs between the bags on purpose: at 2 per product, 9 would give 4 and 4 gives 2,
    // so the number shown tells which bag was counted.
    fillBag(Bag::BACKPACK, {{1, 35041, 5}, {2, 35041, 4}, {3, 36009, 3}, {4, 44599, 9}});
    fillBag(Bag::ROLEARTIFACT_BAG, {{5, 44599, 4}});
}

std::shared_ptr<game::EquipFuseCompose> FusePageTest::page(int mode) {
    return game::EquipFuseCompose::New(host, &game::EquipCtrl::getInstance(), mode);
}

common::CommonTreeItemII* FusePageTest::row(game::EquipFuseCompose& p, int64_t category,
                                            int64_t bid) {
    return p.getTree()->getTreeItemIIByName(Value(category), Value(bid));
}

// Visibility decides before the text, as a hidden label may still hold an old number.
std::string FusePageTest::number(game::EquipFuseCompose& p, int64_t category, int64_t bid) {
    auto* r = row(p, category, bid);
    if (r == nullptr) return "<no row>";
    return r->getNumLabel()->isVisible() ? r->getNumLabel()->getString() : "";
}

// A missing header or red point also reads as false, so only a true result proves that the
// category is there.
bool FusePageTest::red(game::EquipFuseCompose& p, int64_t category) {
    auto* header = p.getTree()->getTreeItemIByName(Value(category));
    return header != nullptr && header->getRedPoint() != nullptr &&
           header->getRedPoint()->isVisible();
}

std::string FusePageTest::count(game::EquipFuseCompose& p, int i) {
    return text(find(p.getMaterialCell(i)->getRootWnd().get(), "count"));
}

engine::Color4B FusePageTest::countColor(game::EquipFuseCompose& p, int i) {
    const auto* label = dynamic_cast<const base::SizedLabel*>(
        find(p.getMaterialCell(i)->getRootWnd().get(), "count"));
    return label ? label->getTextColor() : engine::Color4B{};
}

std::string FusePageTest::productQuantity(game::EquipFuseCompose& p) {
    const auto& label = p.getProductCell()->num_label;
    return label->isVisible() ? label->getString() : "";
}

}  // namespace equip_testing
