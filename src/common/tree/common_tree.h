#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/tree/common_tree_item_i.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Layout;
class ListView;
}  // namespace engine

namespace common {

// A two-level menu: a column of headers, one open at a time, each with its own list of rows.
// Opening a header and selecting a row fire global events carrying the tree's own number, so
// every tree reacts only to its own items. Not a node: reach the root with getRootWnd().
class CommonTree : public std::enable_shared_from_this<CommonTree> {
  public:
    using Callback = std::function<void(const engine::Value& record)>;

    static constexpr const char* SELECTED_TREE = "commontree.selected_tree";
    static constexpr const char* SELECTED_SECOND = "commontree.selected_second";
    static constexpr double kWidth = 280;
    static constexpr double kHeight = 435;

    // The size does not size the tree (always 280 wide; setTreeHeight sets the height).
    static std::shared_ptr<CommonTree> New(const engine::NodePtr& parent = nullptr,
                                           std::optional<engine::Size> size = {},
                                           std::optional<double> rowListHeight = {});
    struct Token {
      private:
        Token() = default;
        friend class CommonTree;
    };
    explicit CommonTree(Token) {}
    ~CommonTree();
    CommonTree(const CommonTree&) = delete;
    CommonTree& operator=(const CommonTree&) = delete;

    void setTreeList(const engine::Value& records);
    void setCallBack(Callback fn);
    void setSecondCallBack(Callback fn);
    // Positions from 1.
    void autoSelected(int position);
    void autoSelectedByName(const engine::Value& name);
    void selectedTreeByName(const engine::Value& headerName, const engine::Value& rowName = {});
    CommonTreeItemI* getTreeItemIByIndex(int position) const;
    CommonTreeItemII* getTreeItemIIByIndex(int header, int row) const;
    CommonTreeItemI* getTreeItemIByName(const engine::Value& name) const;
    CommonTreeItemII* getTreeItemIIByName(const engine::Value& header,
                                          const engine::Value& row) const;
    void setTreeHeight(double height);
    void setFontSize(double size) { font_size = size; }
    void setSecFontSize(double size) { sec_font_size = size; }

    const std::shared_ptr<engine::Layout>& getRootWnd() const { return root_wnd; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& parent);
    void DeleteMe();

    int64_t getId() const { return id; }
    CommonTreeItemI* getCurItem() const;
    engine::ListView* getListView() const { return list_view.get(); }

  private:
    void build(const engine::NodePtr& parent);
    void onHeaderTouched(int index);
    void open(CommonTreeItemIPtr header, bool toggle);
    void unbind(uint64_t& handle);

    static int64_t counter;
    int64_t id = 0;
    double innerH = 260;
    double width = kWidth;
    double height = kHeight;
    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<engine::ListView> list_view;
    engine::Value tree_list;
    std::vector<CommonTreeItemIPtr> headers;
    std::weak_ptr<CommonTreeItemI> cur_item;
    std::optional<double> font_size;
    std::optional<double> sec_font_size;
    uint64_t fun = 0;
    uint64_t second_fun = 0;
};

using CommonTreePtr = std::shared_ptr<CommonTree>;

}  // namespace common
