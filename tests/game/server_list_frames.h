#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/protocal_catalogue.h"

namespace server_list_frames {

// A list of a message class at any depth: the list and record fields from the message down to
// it. Every count on the wire is one (a record field is a counted sequence as a list is).
struct ListPath {
    std::vector<const base::FieldRule*> steps;
    std::string name;  // the field names joined by '.': "rewards.items"
};

// The ids of item rows the loaded tables have, ascending, the order the frames hand them out: the
// entry i of a list names rows[(i - 1) % n] in each of its item fields (rows too large for a
// field's width are passed over). Empty: item fields carry the entry's number as every other field.
struct ItemRows {
    std::vector<int64_t> ids;
};

// Every list of the class, outer lists before the lists inside their elements.
std::vector<ListPath> listPaths(const base::MessageClass& cls);

// Whether the field of an entry of `list` names an item row: an item's id by its own name
// (item_bid, itembid, good_bid …), or a bid or item_id of a list of items, rewards, prizes,
// gains, losses or wins. The bag's updates name their cells by item_id: those are no rows.
bool namesItem(const base::FieldRule& list, const base::FieldRule& field);
// Whether the entries of the path's list carry a field that names an item row.
bool carriesItem(const ListPath& path);

// The longest the path's list can be in one frame: 65,535 entries, or what the frame's bytes
// and its decoding budget hold, each list around it carrying `outer` entries.
int largest(const base::MessageClass& cls, const ListPath& path, int outer = 1);

// A body of the class whose list at the path carries n entries of the smallest size (texts
// empty, the lists inside them empty), each list around it `outer` entries and every other list
// empty. The numbers of entry i are i (wrapped to their width), the others 1, so that keys
// differ from entry to entry; its item fields name `items`' rows.
std::vector<uint8_t> body(const base::MessageClass& cls, const ListPath& path, int n, int outer = 1,
                          const ItemRows& items = {});

// The same body with every number inside the entries of the path's list 0, as a server sends
// entries it left empty: their ids name nothing.
std::vector<uint8_t> zeroFilledBody(const base::MessageClass& cls, const ListPath& path, int n,
                                    int outer = 1, const ItemRows& items = {});

// An entry of the path's list as `bodyWith` writes it: its numbers are `index` (0: every number
// 0), its item fields name `items`' rows, or with `noRow` an id of no row.
struct Entry {
    int64_t index = 1;
    bool noRow = false;
};

// A body as `body`'s whose list at the path carries the entries given, in their order.
std::vector<uint8_t> bodyWith(const base::MessageClass& cls, const ListPath& path,
                              const std::vector<Entry>& entries, const ItemRows& items,
                              int outer = 1);

}  // namespace server_list_frames
