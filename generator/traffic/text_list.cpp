/*
 * Keeps all texts back to back in one string with the end offset of each, so text i runs from the
 * end of text i - 1 (0 for the first) to its own end. Indexing, at, to_vector and iteration all
 * read through these offsets.
 */
#include "generator/traffic/text_list.h"

#include <stdexcept>

namespace generator {

TextList::TextList(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) push_back(text);
}

TextList::TextList(const std::vector<std::string>& texts) {
    for (const auto& text : texts) push_back(text);
}

void TextList::push_back(std::string_view text) {
    // Offsets are 32-bit: a list holds up to 4 GiB of text.
    if (bytes_.size() + text.size() > UINT32_MAX) throw std::length_error("text list too large");
    bytes_.append(text);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

void TextList::reserve(size_t count, size_t bytes) {
    ends_.reserve(count);
    bytes_.reserve(bytes);
}

void TextList::clear() {
    bytes_.clear();
    ends_.clear();
}

std::string_view TextList::at(size_t i) const {
    if (i >= size()) throw std::out_of_range("text list position");
    return (*this)[i];
}

std::vector<std::string> TextList::to_vector() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::string_view text : *this) out.emplace_back(text);
    return out;
}

}  // namespace generator
