#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/goods_vo.h"
#include "engine/core/node.h"

namespace game {

class EquipLevTop;
class InlayListView;
class InlayPackView;

// The equipment's pages that another window embeds (the forge window), made over the equipment
// controller: the host holds these handles, never the pages' own classes.

// The preview top of an item now and after the operation (the equipment window's level top).
class EquipLevTopPage {
  public:
    static std::shared_ptr<EquipLevTopPage> New(const engine::NodePtr& parent,
                                                const std::string& tab);
    explicit EquipLevTopPage(std::shared_ptr<EquipLevTop> top) : top(std::move(top)) {}

    void setDataVo(const common::GoodsVoPtr& vo, const std::string& tab);
    void setVisible(bool visible);
    void DeleteMe();

  private:
    std::shared_ptr<EquipLevTop> top;
};

// An item's jewel sockets above the jewel bag, wired as in the equipment window: a socket's
// selection switches the bag (a set jewel: its pick-up; a locked socket: the bag's pick; else
// the jewels that fit the socket's item).
class EquipInlayPages : public std::enable_shared_from_this<EquipInlayPages> {
  public:
    static std::shared_ptr<EquipInlayPages> New(const engine::NodePtr& socketsParent,
                                                const engine::NodePtr& packParent,
                                                const std::string& type);

    // The sockets.
    void setDataVo(const common::GoodsVoPtr& item);
    void setVisible(bool visible);
    // The jewel bag.
    void showPack(bool show);
    // The bag's set button, for the guide.
    engine::NodePtr inlayButton() const;
    // The bag cell last touched and the base id of its jewel, for the guide.
    std::optional<std::pair<engine::NodePtr, int64_t>> touchedJewel() const;
    void DeleteMe();

  private:
    std::shared_ptr<InlayListView> sockets;
    std::shared_ptr<InlayPackView> pack;
};

}  // namespace game
