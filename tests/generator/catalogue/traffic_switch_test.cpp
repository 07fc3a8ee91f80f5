/*
 * Exercises the traffic switcher on real files in the TrafficFolderTest fixture's folder.
 * list_traffic_files turns the folder into entries, and apply_traffic_marks renames each entry
 * between its active .bgl form and its inactive .bgl.bak form as its mark asks.
 * delete_traffic_entry removes an entry's forms. The listing is the input to the other two, so
 * most tests list first and then act on what was listed. Each file holds its own first name as
 * content, so a pair in files() such as {"Traffic_C.bgl.bak", "Traffic_C.bgl"} shows that
 * Traffic_C.bgl now carries the inactive name. Failures come back as TrafficProblem values, each a
 * kind plus the file names involved, and one entry's failure does not stop the others.
 */
#include "generator/catalogue/traffic_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/catalogue/aircrafts.h"
#include "platform/directory.h"
#include "tests/generator/catalogue/traffic_folder_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::apply_traffic_marks;
using generator::delete_traffic_entry;
using generator::list_traffic_files;
using generator::TrafficEntry;
using generator::TrafficListing;
using generator::TrafficProblem;
using generator::TrafficProblemKind;
using test_support::slurp;
using test_support::TempDir;

// Only names that begin with "traffic" and end in .bgl or .bgl.bak are listed, with case ignored
// in both parts; "MyTraffic.bgl", "Traffic_X.bgl.txt" and "Traffic.bgl.bak.old" are left out.
// Entries are sorted by name with case ignored, which is why "TRAFFIC.bgl" (a point sorts before
// the underscore) comes first. An active name loses only ".bgl" for its cut, so "Traffic_A.B.bgl"
// gives "Traffic_A.B". An inactive name is cut at its first point, so "Traffic_C.D.bgl.bak" gives
// "Traffic_C".
TEST_F(TrafficFolderTest, ListsTrafficNamesWithTheirCutsAndMarks) {
    add({"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak", "Traffic_X.bgl.txt", "MyTraffic.bgl",
         "Traffic_A.B.bgl", "Traffic_C.D.bgl.bak", "Traffic.bgl.bak.old", "TRAFFIC.bgl"});
    // A folder with a traffic name is listed like a file, as an active entry.
    dir.mkdir("Scenery/World/Scenery/Traffic_Dir.bgl");
    const TrafficListing expected{{
        {"TRAFFIC.bgl", "TRAFFIC", true},
        {"Traffic_A.B.bgl", "Traffic_A.B", true},
        {"traffic_abc.bgl.bak", "traffic_abc", false},
        {"Traffic_C.D.bgl.bak", "Traffic_C", false},
        {"Traffic_Dir.bgl", "Traffic_Dir", true},
        {"TRAFFIC_EDDF.BGL", "TRAFFIC_EDDF", true},
    }};
    EXPECT_EQ(list_traffic_files(world), expected);
}

// A folder that does not exist gives an empty listing rather than an error.
TEST_F(TrafficFolderTest, MissingFolderListsNothing) {
    EXPECT_EQ(list_traffic_files(dir.path() + "absent/"), TrafficListing{});
}

TEST_F(TrafficFolderTest, ListingStopsAtItsLastSlotAndCountsTheRest) {
    // Five-digit numbers from 10000 to 11002 make text order equal to number order.
    for (int i = 0; i < 1003; ++i) add({"Traffic_" + std::to_string(10000 + i) + ".bgl"});
    const TrafficListing listing = list_traffic_files(world);
    // 1003 files meet 1001 slots. The first 1001 in sorted order are kept, and the last two,
    // Traffic_11001 and Traffic_11002, are only counted in not_listed.
    ASSERT_EQ(listing.bgl_files.size(), 1001u);
    EXPECT_EQ(listing.not_listed, 2u);
    EXPECT_EQ(listing.bgl_files.front().file, "Traffic_10000.bgl");
    EXPECT_EQ(listing.bgl_files.back().file, "Traffic_11000.bgl");
}

TEST_F(TrafficFolderTest, OkGivesEachEntryTheFormItsMarkAsks) {
    struct Case {
        const char* name;
        std::vector<std::string> on_disk;
        std::vector<bool> marks;  // in listing order
        std::vector<std::pair<std::string, std::string>> after;
    };
    // Deactivation keeps the cut and adds ".bgl.bak", so "TRAFFIC_EDDF.BGL" becomes
    // "TRAFFIC_EDDF.bgl.bak" with a lower-case extension. Activating "Traffic_A.B.bgl.bak" gives
    // "Traffic_A.bgl", because that inactive entry's cut stops at the first point. In the last
    // case the listing holds Traffic_A.B (active) and Traffic_A (inactive). Unchecking both
    // replaces the existing inactive file with the renamed active one.
    const std::vector<Case> cases = {
        {"unchecking deactivates",
         {"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak"},
         {false, false},
         {{"traffic_abc.bgl.bak", "traffic_abc.bgl.bak"},
          {"TRAFFIC_EDDF.bgl.bak", "TRAFFIC_EDDF.BGL"}}},
        {"checking activates",
         {"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak"},
         {true, true},
         {{"traffic_abc.bgl", "traffic_abc.bgl.bak"}, {"TRAFFIC_EDDF.BGL", "TRAFFIC_EDDF.BGL"}}},
        {"unchanged marks touch nothing",
         {"TRAFFIC_EDDF.BGL", "traffic_abc.bgl.bak"},
         {false, true},
         {{"traffic_abc.bgl.bak", "traffic_abc.bgl.bak"},
          {"TRAFFIC_EDDF.BGL", "TRAFFIC_EDDF.BGL"}}},
        {"inactive name with a further point activates up to its first point",
         {"Traffic_A.B.bgl.bak"},
         {true},
         {{"Traffic_A.bgl", "Traffic_A.B.bgl.bak"}}},
        {"old inactive copy in the way of a deactivation is replaced",
         {"Traffic_A.B.bgl", "Traffic_A.B.bgl.bak"},
         {false, false},
         {{"Traffic_A.B.bgl.bak", "Traffic_A.B.bgl"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so one case's renames never meet the next case's files.
        TempDir case_dir{"runvale-traffic-case"};
        const std::string folder = case_dir.mkdir("World");
        for (const auto& name : c.on_disk) case_dir.write("World/" + name, name);
        // The marks are applied to the entries as listed, in the same order as c.marks.
        const auto listed = list_traffic_files(folder).bgl_files;
        EXPECT_EQ(apply_traffic_marks(folder, listed, c.marks), std::vector<TrafficProblem>{});
        std::vector<std::pair<std::string, std::string>> after;
        // The expected pairs follow list_directory's order and hold each file's name with its
        // content.
        for (const auto& e : platform::list_directory(folder))
            after.emplace_back(e.name, slurp(folder + e.name));
        EXPECT_EQ(after, c.after);
    }
}

// Both forms of one name made the deactivation delete the inactive file and then fail to rename
// it, losing it.
TEST_F(TrafficFolderTest, BothFormsOfOneNameAreLeftAloneAndReported) {
    // "Traffic_X.bgl" and "traffic_x.bgl.bak" differ only in case, so they are the active and
    // inactive forms of one name. They are listed separately, which makes three entries together
    // with Traffic_Y.
    add({"Traffic_X.bgl", "traffic_x.bgl.bak", "Traffic_Y.bgl"});
    const auto before = files();
    const auto listed = entries();
    ASSERT_EQ(listed.size(), 3u);
    // The three mark sets leave the X forms as they are, swap them, and deactivate both. The
    // BothForms report comes in each set, even the first, where no rename is asked. Traffic_Y is
    // marked active and already is, so the folder stays exactly as it was before.
    for (const std::vector<bool>& marks :
         {std::vector<bool>{true, false, true}, std::vector<bool>{false, true, true},
          std::vector<bool>{false, false, true}}) {
        const auto problems = apply_traffic_marks(world, listed, marks);
        const std::vector<TrafficProblem> expected = {
            {TrafficProblemKind::BothForms, {"Traffic_X.bgl", "traffic_x.bgl.bak"}}};
        EXPECT_EQ(problems, expected);
        EXPECT_EQ(files(), before);
    }
}

TEST_F(TrafficFolderTest, FailedRenameIsReportedAndTheOtherEntriesAreApplied) {
    add({"Traffic_A.bgl.bak", "Traffic_B.bgl.bak", "Traffic_C.bgl.bak"});
    const auto listed = entries();
    // Removing the file after the listing makes its rename fail while its entry is still in the
    // list.
    ASSERT_TRUE(platform::remove_file(world + "Traffic_B.bgl.bak"));  // gone since the listing
    const auto problems = apply_traffic_marks(world, listed, {true, true, true});
    // NotRenamed names the source and the target of the failed rename; A and C are still activated
    // after it.
    const std::vector<TrafficProblem> expected = {
        {TrafficProblemKind::NotRenamed, {"Traffic_B.bgl.bak", "Traffic_B.bgl"}}};
    EXPECT_EQ(problems, expected);
    const std::vector<std::pair<std::string, std::string>> after = {
        {"Traffic_A.bgl", "Traffic_A.bgl.bak"}, {"Traffic_C.bgl", "Traffic_C.bgl.bak"}};
    EXPECT_EQ(files(), after);
}

TEST_F(TrafficFolderTest, InactiveCopyThatCannotBeDeletedStopsOnlyItsEntry) {
    add({"Traffic_A.B.bgl", "Traffic_C.bgl"});
    // A folder can be listed but cannot be removed as a file, so it serves as an inactive copy
    // whose deletion fails.
    dir.mkdir("Scenery/World/Scenery/Traffic_A.B.bgl.bak");  // a folder: cannot be deleted
    const auto listed = entries();
    ASSERT_EQ(listed.size(), 3u);  // Traffic_A.B, Traffic_A (the folder), Traffic_C
    // Unchecking Traffic_A.B needs Traffic_A.B.bgl.bak out of the way. That fails with NotDeleted,
    // so Traffic_A.B.bgl stays active. The folder's own entry is already inactive and is left
    // alone, and Traffic_C is deactivated.
    const auto problems = apply_traffic_marks(world, listed, {false, false, false});
    const std::vector<TrafficProblem> expected = {
        {TrafficProblemKind::NotDeleted, {"Traffic_A.B.bgl.bak"}}};
    EXPECT_EQ(problems, expected);
    const std::vector<std::pair<std::string, std::string>> after = {
        {"Traffic_A.B.bgl", "Traffic_A.B.bgl"},
        {"Traffic_A.B.bgl.bak", "<folder>"},
        {"Traffic_C.bgl.bak", "Traffic_C.bgl"}};
    EXPECT_EQ(files(), after);
}

// Delete took every file whose name began with the shown name, another airport's traffic
// (Traffic_ABCD) included.
TEST_F(TrafficFolderTest, DeleteRemovesOnlyTheEntrysOwnForms) {
    // Traffic_ABCD.bgl and Traffic_ABC.txt share the prefix but are not forms of Traffic_ABC.
    // Traffic_A.bgl.bak is an entry of its own, and its cut, Traffic_A, is the same as the cut of
    // Traffic_A.B.bgl.bak.
    add({"Traffic_ABC.bgl", "Traffic_ABC.bgl.bak", "Traffic_ABCD.bgl", "Traffic_ABC.txt",
         "Traffic_A.B.bgl.bak", "Traffic_A.bgl.bak"});
    const auto listed = entries();
    // A file that is not listed records a test failure and returns an empty entry, so the
    // remaining checks still run.
    const auto find = [&](std::string_view file) {
        for (const auto& e : listed)
            if (e.file == file) return e;
        ADD_FAILURE() << "not listed: " << file;
        return TrafficEntry{};
    };
    // Deleting Traffic_ABC.bgl removes it and Traffic_ABC.bgl.bak. Deleting Traffic_A.B.bgl.bak
    // removes that file and also Traffic_A.bgl.bak, which is its cut with ".bgl.bak".
    EXPECT_TRUE(delete_traffic_entry(world, find("Traffic_ABC.bgl")).empty());
    EXPECT_TRUE(delete_traffic_entry(world, find("Traffic_A.B.bgl.bak")).empty());
    // What remains is exactly the files that are neither an entry's listed file nor its cut with
    // .bgl or .bgl.bak.
    const std::vector<std::pair<std::string, std::string>> after = {
        {"Traffic_ABC.txt", "Traffic_ABC.txt"}, {"Traffic_ABCD.bgl", "Traffic_ABCD.bgl"}};
    EXPECT_EQ(files(), after);
}

TEST_F(TrafficFolderTest, DeleteReportsAFormItCannotDeleteAndDeletesTheOther) {
    add({"Traffic_EDDF.bgl"});
    dir.mkdir("Scenery/World/Scenery/Traffic_EDDF.bgl.bak");
    // The entry is built by hand from the listed file, the cut and the active flag, without a
    // listing. The .bgl file is removed, while the folder bearing the .bgl.bak name is reported as
    // NotDeleted and stays.
    const auto problems = delete_traffic_entry(world, {"Traffic_EDDF.bgl", "Traffic_EDDF", true});
    const std::vector<TrafficProblem> expected = {
        {TrafficProblemKind::NotDeleted, {"Traffic_EDDF.bgl.bak"}}};
    EXPECT_EQ(problems, expected);
    const std::vector<std::pair<std::string, std::string>> after = {
        {"Traffic_EDDF.bgl.bak", "<folder>"}};
    EXPECT_EQ(files(), after);
}

}  // namespace
