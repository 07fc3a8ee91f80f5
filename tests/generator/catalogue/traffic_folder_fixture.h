// A world scenery folder of traffic files for the Traffic Switch tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator/catalogue/traffic_switch.h"
#include "platform/directory.h"
#include "tests/support/temp_dir.h"

class TrafficFolderTest : public ::testing::Test {
  protected:
    test_support::TempDir dir{"runvale-traffic"};
    std::string world = dir.mkdir("Scenery/World/Scenery");

    // Each file holds its own name, so a renamed file can be traced.
    void add(const std::vector<std::string>& names) {
        for (const auto& name : names) dir.write("Scenery/World/Scenery/" + name, name);
    }
    // What the folder holds after a step: name -> the name the file was written under.
    std::vector<std::pair<std::string, std::string>> files() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : platform::list_directory(world))
            out.emplace_back(e.name,
                             e.is_directory ? "<folder>" : test_support::slurp(world + e.name));
        return out;
    }
    std::vector<generator::TrafficEntry> entries() const {
        return generator::list_traffic_files(world).bgl_files;
    }
};
