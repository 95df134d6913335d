// The bag slot: holding one item cell's node at a time.
#include <gtest/gtest.h>

#include "common/cell_item.h"
#include "common/goods_item.h"
#include "support/config_fixture.h"

using common::CellItem;
using common::GoodsItem;

namespace {

class CellItemTest : public testing_support::ConfigTest {};

TEST_F(CellItemTest, HoldsOneItemNodeAndReplacesIt) {
    auto slot = CellItem::New();
    EXPECT_TRUE(slot->isEmpty());
    EXPECT_EQ(slot->getRootWnd()->getParent(), nullptr);  // shown once its owner adds it
    slot->setParent(scene);
    EXPECT_EQ(slot->getRootWnd()->getParent(), scene.get());
    EXPECT_EQ(slot->getRootWnd()->getContentSize(), engine::Size(104, 104));

    auto first = GoodsItem::New();
    auto second = GoodsItem::New();
    // The test keeps both cells in local pointers, so the first root can still be asked for its
    // parent after it has been displaced.
    slot->addGoodsItem(first->getRootWnd());
    // Adding to an occupied slot pushes the old node out: the container ends with one child, the
    // second root, and the first has no parent.
    slot->addGoodsItem(second->getRootWnd());
    EXPECT_FALSE(slot->isEmpty());
    ASSERT_EQ(slot->goods_container->getChildrenCount(), 1u);
    EXPECT_EQ(slot->goods_container->getChildren()[0], second->getRootWnd());
    EXPECT_EQ(first->getRootWnd()->getParent(), nullptr);

    slot->removeGoodsItem();
    EXPECT_TRUE(slot->isEmpty());
    EXPECT_EQ(slot->goods_container->getChildrenCount(), 0u);

    // DeleteMe also takes the slot's root off the scene, which has no other child here.
    slot->DeleteMe();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
