/*
 * Runs a two-level menu: setTreeList makes one header per record and hands each its rows, and
 * touches or the select functions open one header at a time. All openings go through open(), which
 * closes the previous header before the next one fires its event. Headers report through the
 * global event bus with the tree's number, and the callbacks set here pass on only events with
 * that number. Font sizes are read while the list is built, so they must be set before
 * setTreeList.
 */
#include "common/tree/common_tree.h"

#include "common/node_utils.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "services/global_event.h"

namespace common {

int64_t CommonTree::counter = 0;

std::shared_ptr<CommonTree> CommonTree::New(const engine::NodePtr& parent,
                                            std::optional<engine::Size>,
                                            std::optional<double> rowListHeight) {
    auto tree = std::make_shared<CommonTree>(Token{});
    // Numbers start at 1. The callbacks read a missing event number as 0, which therefore matches
    // no tree.
    tree->id = ++counter;
    tree->innerH = rowListHeight.value_or(260);
    // build() takes a weak pointer to the tree, which works only once make_shared has finished; in
    // the constructor it would be empty.
    tree->build(parent);
    keepAliveWith(tree->root_wnd, tree);
    return tree;
}

CommonTree::~CommonTree() {
    unbind(fun);
    unbind(second_fun);
}

void CommonTree::build(const engine::NodePtr& parent) {
    root_wnd = engine::Layout::create();
    root_wnd->setAnchorPoint({0, 0});
    root_wnd->setContentSize({width, height});
    list_view = engine::ListView::create();
    list_view->setDirection(engine::ScrollView::Direction::VERTICAL);
    list_view->setContentSize({width, height});
    list_view->setBounceEnabled(false);
    list_view->setTouchEnabled(false);  // the headers do not scroll
    root_wnd->addChild(list_view);
    // The list and its headers live with the root: the listener must not keep the tree alive.
    std::weak_ptr<CommonTree> weak = weak_from_this();
    list_view->addEventListener([weak](engine::ListView* sender, engine::ListView::EventType type) {
        auto tree = weak.lock();
        if (!tree || type != engine::ListView::EventType::ON_SELECTED_ITEM_END) return;
        // The list counts from 0 and header positions from 1. An index of -1 becomes 0, which
        // onHeaderTouched refuses.
        tree->onHeaderTouched(sender->getCurSelectedIndex() + 1);
    });
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

void CommonTree::setTreeList(const engine::Value& records) {
    list_view->removeAllItems();
    headers.clear();
    cur_item.reset();
    tree_list = records.isTable() ? records : engine::Value::table();
    for (int64_t i = 1; i <= tree_list.size(); ++i) {
        engine::Value record = tree_list[i];
        // Entries that are not tables are skipped, so positions count the headers made, not the
        // records. If the second of three is skipped, the third is at position 2, but its default
        // name is still 3.
        if (!record.isTable()) continue;
        if (record["name"].isNil()) record.set("name", i);
        auto header = CommonTreeItemI::create(font_size.value_or(22), id, innerH);
        header->setSecFontSize(sec_font_size.value_or(20));
        header->setData(record);
        list_view->pushBackCustomItem(header);
        headers.push_back(header);
        // Children come last: the rows are made with the second font size, and the list's width
        // may come from the record given to setData.
        header->setChildren(record["items"]);
    }
    list_view->refreshView();
}

void CommonTree::onHeaderTouched(int index) {
    if (index < 1 || index > static_cast<int>(headers.size())) return;
    open(headers[index - 1], true);
}

// The header is held by value: the events it fires may rebuild or drop the tree.
void CommonTree::open(CommonTreeItemIPtr header, bool toggle) {
    // The tree itself must also outlive the call, since list_view is used after the events have
    // run.
    const auto keep = shared_from_this();
    CommonTreeItemI* current = getCurItem();
    if (current != nullptr && current != header.get()) {
        current->setSelect(false);
        // Set before setSelect(true), so that a callback run by the opening event already finds
        // the new header in getCurItem().
        cur_item = header;
        header->setSelect(true);
    } else {
        cur_item = header;
        // Touching the open header closes it, while selection by name passes toggle = false and
        // leaves it open. Even then setSelect(true) runs again and fires the event once more. A
        // closed header stays the current one.
        header->setSelect(toggle ? !header->getSelect() : true);
    }
    // Opening or closing changes a header's height, so the column has to be laid out again.
    list_view->refreshView();
}

CommonTreeItemI* CommonTree::getCurItem() const {
    auto header = cur_item.lock();
    return engine::isLive(header) ? header.get() : nullptr;
}

void CommonTree::autoSelected(int position) {
    // Acts exactly like a touch: calling it twice with the same position opens the header and then
    // closes it.
    onHeaderTouched(position);
}

void CommonTree::autoSelectedByName(const engine::Value& name) {
    // With duplicate names the first header wins; a nil name matches none.
    for (const auto& header : headers) {
        if (!name.isNil() && header->getData()["name"] == name) {
            open(header, false);
            return;
        }
    }
}

void CommonTree::selectedTreeByName(const engine::Value& headerName, const engine::Value& rowName) {
    if (!headerName.isNil()) autoSelectedByName(headerName);
    if (rowName.isNil()) return;
    // The header is looked up after the opening, because the events may have rebuilt the list and
    // a pointer taken earlier could be dangling. Without a header name the row is sought in the
    // current header.
    CommonTreeItemI* header = headerName.isNil() ? getCurItem() : getTreeItemIByName(headerName);
    if (header != nullptr) header->autoSelectedByName(rowName);
}

CommonTreeItemI* CommonTree::getTreeItemIByIndex(int position) const {
    if (position < 1 || position > static_cast<int>(headers.size())) return nullptr;
    // The tree keeps ownership. The pointer must not be held across setTreeList or DeleteMe, which
    // drop the headers.
    return headers[position - 1].get();
}

CommonTreeItemII* CommonTree::getTreeItemIIByIndex(int header, int row) const {
    CommonTreeItemI* item = getTreeItemIByIndex(header);
    return item != nullptr ? item->getTreeItemIIByIndex(row) : nullptr;
}

CommonTreeItemI* CommonTree::getTreeItemIByName(const engine::Value& name) const {
    if (name.isNil()) return nullptr;
    for (const auto& header : headers)
        if (header->getData()["name"] == name) return header.get();
    return nullptr;
}

CommonTreeItemII* CommonTree::getTreeItemIIByName(const engine::Value& header,
                                                  const engine::Value& row) const {
    CommonTreeItemI* item = getTreeItemIByName(header);
    return item != nullptr ? item->getTreeItemIIByName(row) : nullptr;
}

void CommonTree::setCallBack(Callback fn) {
    unbind(fun);
    // The handler captures the number and the function, not the tree, so it never reaches into a
    // tree that is gone. Setting a new callback replaces the earlier one, and args[0] is the
    // record handed on.
    const int64_t own = id;
    fun = services::GlobalEvent::getInstance().Bind(
        SELECTED_TREE, [own, fn = std::move(fn)](const services::EventArgs& args) {
            if (fn && args.size() >= 2 && args[1].toInt(0) == own) fn(args[0]);
        });
}

void CommonTree::setSecondCallBack(Callback fn) {
    unbind(second_fun);
    const int64_t own = id;
    second_fun = services::GlobalEvent::getInstance().Bind(
        SELECTED_SECOND, [own, fn = std::move(fn)](const services::EventArgs& args) {
            if (fn && args.size() >= 2 && args[1].toInt(0) == own) fn(args[0]);
        });
}

void CommonTree::unbind(uint64_t& handle) {
    // 0 means not bound. Resetting the handle lets the destructor run after DeleteMe without
    // unbinding the same handler twice.
    if (handle == 0) return;
    services::GlobalEvent::getInstance().UnBind(handle);
    handle = 0;
}

void CommonTree::setTreeHeight(double value) {
    height = value;
    root_wnd->setContentSize({width, height});
    list_view->setContentSize({width, height});
}

void CommonTree::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint({x, y});
}
void CommonTree::setPosition(double x, double y) {
    root_wnd->setPosition({x, y});
}

void CommonTree::setParent(const engine::NodePtr& parent) {
    moveToParent(root_wnd, parent);
}

void CommonTree::DeleteMe() {
    // Callbacks are unbound first, so none of them is called for this tree while it is being taken
    // down.
    unbind(fun);
    unbind(second_fun);
    headers.clear();
    cur_item.reset();
    if (root_wnd) root_wnd->removeFromParent();
}

}  // namespace common
