/*
 * Supplies the item tips tests with data and with ways to look at the result. One group of helpers
 * replaces whole configuration tables, another builds bag records and delivers them as the server
 * would, and a third searches the node tree and reads text and screen positions. A test usually
 * installs its rows first, then adds records to the bag, opens the tips on the stored records and
 * searches the nodes.
 */
#include "game/backpack/tips_fixture.h"

#include <sstream>

#include "base/lazy_loader.h"
#include "common/goods_vo.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "services/view_manager.h"

namespace tips_testing {

using engine::Value;

namespace {

Value list(const std::vector<int64_t>& values) {
    Value out = Value::table();
    for (const int64_t v : values)
        out.append(Value(v));
    return out;
}

// Keeps table columns as tables when a row leaves the field unset.
Value orTable(const Value& v) {
    return v.isNil() ? Value::table() : v;
}

}  // namespace

// Uses the view manager's own main scene, the one that holds the layers windows open on.
engine::ScenePtr TipsTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void TipsTest::installItems(const std::vector<ItemRow>& rows) {
    Value data = Value::table();
    for (const ItemRow& r : rows) {
        Value row = Value::table();
        // Rows are read by position, counted from 1. Filling every column first makes each index
        // exist, so columns without a field stay 0.
        for (int i = 1; i <= config::ItemTable::kRowColumns; ++i)
            row.append(Value(0));
        row.set(1, r.bid);
        row.set(2, r.name);
        row.set(3, r.type);
        row.set(4, r.lev);
        row.set(6, r.quality);
        row.set(10, list(r.use_type));
        // A ready table wins over the plain list of ids.
        row.set(11, r.source_table.isNil() ? list(r.source) : r.source_table);
        row.set(13, r.client_effect);
        row.set(16, orTable(r.value));
        row.set(17, "");
        row.set(18, orTable(r.attr));
        row.set(23, r.desc);
        row.set(24, r.vice_desc);
        row.set(30, Value::table());
        row.set(31, orTable(r.cli_ext));
        // Keyed by item id, so a repeated id keeps only its last row.
        data.set(r.bid, row);
    }
    replaceTable("ItemData", data);
}

void TipsTest::installSources(const Value& rows) {
    replaceTable("SourceData", rows);
}

Value TipsTest::values(const std::vector<Value>& items) {
    Value out = Value::table();
    for (const Value& v : items)
        out.append(v);
    return out;
}

void TipsTest::addAttrExt(Value& item, int64_t code, int64_t value) {
    // Extends the list already on the record, so repeated calls add up. The same code given twice
    // makes two entries.
    Value ext = item["attrs_ext"].isTable() ? item["attrs_ext"] : Value::table();
    Value attr = Value::table();
    attr.set("attr_code", code);
    attr.set("attr_val", value);
    ext.append(attr);
    item.set("attrs_ext", ext);
}

Value TipsTest::bagItem(int64_t id, int64_t bid, int64_t quantity, int64_t bind) {
    Value item = Value::table();
    item.set("id", id);
    item.set("bid", bid);
    item.set("quantity", quantity);
    item.set("bind", bind);
    // A fixed creation time; tests that depend on an item's age set their own.
    item.set("ctime", 1700000000);
    return item;
}

std::vector<Value> TipsTest::addToBag(const std::vector<Value>& items) {
    Value msg = Value::table();
    msg.set("bag_code", game::BackPackConst::Bag_Code::BACKPACK);
    Value list = Value::table();
    for (const Value& item : items)
        list.append(item);
    msg.set("items", list);
    net.deliver(10500, msg);
    std::vector<Value> stored;
    for (const Value& item : items) {
        // Read back from the store after delivery, so callers get the record the game holds.
        // Results keep the order of the input, with nil for an id the store lacks.
        const auto vo =
            game::BackPackCtrl::getInstance().getData().getBackPackItemById(item["id"].toInt());
        stored.push_back(vo ? common::GoodsVo::wrap(vo) : Value());
    }
    return stored;
}

engine::Node* TipsTest::find(const engine::Node& root, const std::string& path) {
    const engine::Node* node = &root;
    std::stringstream parts(path);
    std::string part;
    // Each part names a direct child of the node before it, and the walk stops at the first
    // missing one. An empty path gives the root itself.
    while (node && std::getline(parts, part, '/'))
        node = node->getChildByName(part).get();
    return const_cast<engine::Node*>(node);
}

// Depth first: a child is tested before its descendants, and its whole subtree before the next
// sibling. The root itself is not tested.
engine::Node* TipsTest::findDeep(const engine::Node& root, const std::string& name) {
    for (const engine::NodePtr& child : root.getChildren()) {
        if (child->getName() == name) return child.get();
        if (engine::Node* found = findDeep(*child, name)) return found;
    }
    return nullptr;
}

// Walks in the same order as `findDeep`, so a parent whose own text matches wins over nodes inside
// it.
engine::Node* TipsTest::withText(const engine::Node& root, const std::string& text, bool exact) {
    for (const engine::NodePtr& child : root.getChildren()) {
        const std::string own = child->describe();
        if (exact ? own == text : own.find(text) != std::string::npos) return child.get();
        if (engine::Node* found = withText(*child, text, exact)) return found;
    }
    return nullptr;
}

engine::Vec2 TipsTest::screenPoint(const engine::Node& node) {
    return node.convertToWorldSpaceAR({0, 0});
}

engine::Vec2 TipsTest::screenCentre(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    // Half the size measured from the box's corner, so the result does not depend on the anchor,
    // unlike `screenPoint`.
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

std::string TipsTest::textOf(const engine::Node* node) {
    // A missing node gives a readable mismatch in the comparison instead of a null dereference.
    return node ? node->describe() : "<none>";
}

engine::NodePtr TipsTest::msgLayer() {
    return services::ViewManager::getInstance().getLayerByName("msg");
}

}  // namespace tips_testing
