// The folder keys of the compiler's settings through a Wine prefix's drive map: on Linux a
// Windows compiler reads Windows paths of the prefix's drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/path_form.h"

namespace {

TEST(FolderKeys, WrittenInTheFormOfTheCompilerAboutToRunAndBack) {
    const platform::DriveMap drives{{{'c', "/p/drive_c"}, {'z', "/"}}};
    const std::vector<std::string> native = {
        "[General]",
        "UserDefinedSourceFolder=/home/a/Runvale/Zandor/",
        "ActiveSourceFolder = USER_DEFINED",
        "SelectedAirportsFile = Airports_Temp.txt",
        "FS2004Folder=/p/drive_c/Flight Simulator Über/",
        "userdefinedtrafficfolder = /home/a/Runvale/Zandor/",
        "; FS2004Folder=/mentioned/only/in/a/comment/",
        "FS2004Folder=",
    };
    const std::vector<std::string> windows = {
        "[General]",
        "UserDefinedSourceFolder=Z:\\home\\a\\Runvale\\Zandor\\",
        "ActiveSourceFolder = USER_DEFINED",
        "SelectedAirportsFile = Airports_Temp.txt",
        "FS2004Folder=C:\\Flight Simulator \xDC"
        "ber\\",
        "userdefinedtrafficfolder=Z:\\home\\a\\Runvale\\Zandor\\",
        "; FS2004Folder=/mentioned/only/in/a/comment/",
        "FS2004Folder=",
    };
    const generator::PathForm to_windows(drives, true);
    const auto written = generator::with_folder_keys_in(native, to_windows);
    ASSERT_TRUE(written.ok()) << written.message();
    EXPECT_EQ(*written, windows);
    // Our own compiler reads them back in this system's form; the key text is kept as written.
    std::vector<std::string> back = native;
    back[5] = "userdefinedtrafficfolder=/home/a/Runvale/Zandor/";
    EXPECT_EQ(*generator::with_folder_keys_in(windows, generator::PathForm(drives, false)), back);

    const auto refused = generator::with_folder_keys_in({"FS2004Folder=/p/drive_c/Ωmega/"},
                                                        generator::PathForm(drives, true));
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("/p/drive_c/Ωmega/"), std::string::npos);
}

}  // namespace
