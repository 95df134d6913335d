/*
 * Looks up fusion recipes and derives from them the next jewel of a level-up and the category tree
 * of the compose screen. Jewel steps combine both directions: a recipe names its base material,
 * and the base's product list then names the next jewel. Nothing is cached, so each call walks the
 * config tables again.
 */
#include "config/fuse_tables.h"

#include <algorithm>
#include <map>

#include "base/lazy_loader.h"
#include "config/item_table.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kArtifactBagSortType = 3;

// The {item id, count} that a recipe's first material pair names.
std::optional<std::pair<int64_t, int64_t>> mainMaterial(const Value& recipe) {
    const Value& pair = recipe["fuse"][1];
    const auto id = cellWholeNumber(pair[1]);
    const auto count = cellWholeNumber(pair[2]);
    // A pair with either half unreadable counts as no material at all, which in turn makes
    // stepTo() and nextJewel() return nothing.
    if (!id || !count) return std::nullopt;
    return std::make_pair(*id, *count);
}

std::optional<FuseTables::JewelStep> stepTo(int64_t next) {
    const auto cost = mainMaterial(FuseTables::recipe(next));
    if (!cost) return std::nullopt;
    return FuseTables::JewelStep{next, cost->first, cost->second};
}

}  // namespace

Value FuseTables::recipe(int64_t product, RecipeKind kind) {
    // The enum values are the keys inside the product's row, so they must stay in line with the
    // table.
    return base::Config::get("ItemRoleFuse")[product][static_cast<int64_t>(kind)];
}

std::vector<int64_t> FuseTables::productsOf(int64_t material) {
    std::vector<int64_t> products;
    base::Config::get("ItemIsFuse")[material].forEach([&](const engine::Key&, const Value& id) {
        // The list's order matters, because nextJewel() picks from it by position.
        if (const auto product = cellWholeNumber(id)) products.push_back(*product);
    });
    return products;
}

bool FuseTables::offersCompose(int64_t item) {
    const std::vector<int64_t> products = productsOf(item);
    return std::any_of(products.begin(), products.end(),
                       [](int64_t product) { return recipe(product)["is_show"].toInt() == 1; });
}

bool FuseTables::countsInArtifactBag(const Value& recipe) {
    return recipe["sort_type"].toInt() == kArtifactBagSortType;
}

std::optional<FuseTables::JewelStep> FuseTables::nextJewel(int64_t jewel) {
    const Value own = recipe(jewel);
    if (own.isNil()) {
        // A base jewel: it levels up into the first product made from it.
        const std::vector<int64_t> products = productsOf(jewel);
        if (products.empty()) return std::nullopt;
        // The cost comes from the next jewel's own recipe, not from the jewel being levelled.
        return stepTo(products.front());
    }
    // The recipe's lev is the place of the next jewel among its base jewel's products.
    const auto base = mainMaterial(own);
    const auto place = cellWholeNumber(own["lev"]);
    if (!base || !place || *place < 1) return std::nullopt;
    const std::vector<int64_t> products = productsOf(base->first);
    // Say base 500 makes 501, 502, 503. A jewel with lev 2 steps to 502, while lev 4 lies past the
    // end and means there is no further step.
    if (*place > static_cast<int64_t>(products.size())) return std::nullopt;
    return stepTo(products[static_cast<size_t>(*place - 1)]);
}

std::vector<FuseTables::Category> FuseTables::composeTree() {
    std::map<int64_t, std::vector<int64_t>> byCategory;
    base::Config::get("ItemRoleFuse").forEach([&](const engine::Key& k, const Value& recipes) {
        const Value& compose = recipes[static_cast<int64_t>(RecipeKind::Compose)];
        // A recipe's own is_show is for the item tips; the tree lists every recipe.
        if (!k.isInt() || !compose.isTable()) return;
        byCategory[compose["sort_type"].toInt()].push_back(k.asInt());
    });
    std::vector<Category> tree;
    base::Config::get("FuseType").forEach([&](const engine::Key&, const Value& row) {
        // Products of a hidden category, or of one without a FuseType row, do not reach the tree.
        if (row["is_show"].toInt() != 1) return;
        Category category{row["sort_type"].toInt(), row["name"].toText(), {}};
        // A shown category without recipes stays in the tree with an empty product list.
        if (const auto found = byCategory.find(category.sortType); found != byCategory.end()) {
            // Copied rather than moved, so a second row with the same sort_type would still find
            // its products.
            category.products = found->second;
            std::sort(category.products.begin(), category.products.end());
        }
        tree.push_back(std::move(category));
    });
    return tree;
}

}  // namespace config
