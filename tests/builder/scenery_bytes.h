// Test helpers: a scenery file over bytes held in a string.
#pragma once

#include <span>
#include <string>

#include "builder/scenery_file.h"

namespace quarnel::testing {

inline SceneryFile InMemory(const std::string& bytes) {
    return SceneryFile(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}  // namespace quarnel::testing
