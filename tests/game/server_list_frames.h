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

// Every list of the class, outer lists before the lists inside their elements.
std::vector<ListPath> listPaths(const base::MessageClass& cls);

// The longest the path's list can be in one frame: 65,535 entries, or what the frame's bytes
// and its decoding budget hold, each list around it carrying `outer` entries.
int largest(const base::MessageClass& cls, const ListPath& path, int outer = 1);

// A body of the class whose list at the path carries n entries of the smallest size (texts
// empty, the lists inside them empty), each list around it `outer` entries and every other list
// empty. The numbers of entry i are i (wrapped to their width), the others 1, so that keys
// differ from entry to entry.
std::vector<uint8_t> body(const base::MessageClass& cls, const ListPath& path, int n,
                          int outer = 1);

// The same body with every number inside the entries of the path's list 0, as a server sends
// entries it left empty: their ids name nothing.
std::vector<uint8_t> zeroFilledBody(const base::MessageClass& cls, const ListPath& path, int n,
                                    int outer = 1);

}  // namespace server_list_frames
