// A list with check marks: the entries of a check-box list and one mark per entry. The one value
// for such a list everywhere: loaded from the working files, shown in the windows, read by a
// generation. A plain value; copying it copies two buffers, not one string per entry.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/traffic/text_list.h"

namespace generator {

struct CheckedList {
    TextList entries;
    std::vector<char> checked;  // one flag per entry; a missing flag counts as unchecked

    CheckedList() = default;
    CheckedList(TextList entries_in, std::vector<char> checked_in)
        : entries(std::move(entries_in)), checked(std::move(checked_in)) {}
    // Entries with their marks, top to bottom.
    CheckedList(std::initializer_list<std::pair<std::string_view, bool>> marked) {
        for (const auto& [text, mark] : marked) push_back(text, mark);
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool is_checked(size_t i) const { return i < checked.size() && checked[i] != 0; }
    void push_back(std::string_view text, bool mark) {
        entries.push_back(text);
        checked.resize(entries.size() - 1, 0);
        checked.push_back(mark ? 1 : 0);
    }
    void set_checked(size_t i, bool mark) {
        if (checked.size() <= i) checked.resize(i + 1, 0);
        checked[i] = mark ? 1 : 0;
    }
    bool any_checked() const {
        for (size_t i = 0; i < size(); ++i) {
            if (is_checked(i)) return true;
        }
        return false;
    }

    bool operator==(const CheckedList&) const = default;
};

}  // namespace generator
