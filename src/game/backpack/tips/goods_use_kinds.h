#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"
#include "game/backpack/tips/goods_use.h"

// The kind table of the item use dispatch, shared by the two modules that fill it. Screens of
// features not built are reached through feature links named "<Owner>.<operation>"; the
// members of their constant tables travel as the members' names.
namespace game::goods_use {

// How a kind ends: close the tips, leave them open, or go on with the default use path.
enum class End { Close, Stay, ThenDefault };

// One touch of "使用": the tips' three values, the host, and the client effect split at "|".
struct UseCall {
    engine::Value goodsVo;
    bool isRole = true;
    engine::Value targetVo;
    GoodsUseHost host;
    std::vector<std::string> parts;  // parts[0] is the kind
    engine::Value row;               // the item's design record
    int64_t bid = 0;

    // Part i counted from 1; "" when missing.
    std::string part(size_t i) const;
    // Part i read as a decimal number; nothing when missing or not a number.
    std::optional<int64_t> num(size_t i) const;
    // The argument kept for the role's career (part career + 1).
    std::optional<std::string> careerPart() const;
    // "Use the item": the useGoods step with the same values.
    void use() const;
    // The tips' close, when they have one.
    void close() const;
};

using KindFn = std::function<End(const UseCall&)>;
using KindTable = std::unordered_map<std::string, KindFn>;

// The kinds of appearances, events, the world and the special consumables.
void addWorldKinds(KindTable& table);

// ---- helpers the kinds share
engine::Value link(const std::string& name, const std::vector<engine::Value>& args = {});
void fireCloseOtherView();   // CLOSE_OTHER_VIEW of MissionContants
void fireCloseOtherPanel();  // CloseOtherPanel of CommonBackground
std::string palette(int64_t index);
std::string qualityColour(int64_t quality);
int64_t itemQuality(const engine::Value& row);
std::string itemName(const engine::Value& row);
engine::Value roleRecord();
int64_t roleLev();
// A named constant of a design table: the entry's `val` when it is a record, else the entry.
engine::Value tableConst(const std::string& table, const std::string& key);
// A field of the item record (a wrapped GoodsVo or a plain table).
engine::Value itemField(const engine::Value& goodsVo, const char* key);
// The role window on a tab (and sub-tab, argument, style when given).
void openRoleWindow(const std::vector<engine::Value>& args);
void closeRoleWindow();
// The confirm dialog with "取消" and "确定"; "确定" runs `onConfirm`.
void confirmRich(const std::string& text, std::function<void()> onConfirm);
// The level-gate toast "功能 <lev>级 开启，请努力升级吧！".
std::string featureLevelText(int64_t lev);

}  // namespace game::goods_use
