/*
 * Starts real headless applications on good and bad data folders and checks which are refused, and
 * why. RefusalOf runs one application and turns a refusal into text; the single test feeds it
 * paths and then plays a rival run by locking the same file.
 */
#include "engine/host/data_folder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <filesystem>

#include "engine/base/errors.hpp"
#include "engine/base/files.hpp"
#include "engine/host/application.hpp"
#include "engine/host/build_info.hpp"

namespace Morvaine {
namespace {

namespace fs = std::filesystem;

// The application lives only inside the try block, so it has ended, and given up the folder,
// before this returns. An empty result means the folder was accepted. Exceptions other than
// FileError pass through and fail the test.
std::string RefusalOf(const std::string& folder) {
    try {
        Application application({.dataFolder = folder,
                                 .contentFolders = {BuildInfo::SourceFolder() + "/content"},
                                 .headless = true,
                                 .firstScene = ""});
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

TEST(DataFolder, OneRunAtATimeOnAFolderThatIsAFolder) {
    const std::string folder = fs::temp_directory_path() / fmt::format("morvaine-data-{}", getpid());
    fs::create_directories(folder);
    Engine::Files::WriteSafely(folder + "/file", "");
    for (const auto& [path, refusal] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", "No data folder is named"},
             {folder + "/file", "cannot be used"},
             {folder + "/file/below", "cannot be used"},
             {"/dev/null", "cannot be used"},
         }) {
        EXPECT_NE(RefusalOf(path).find(refusal), std::string::npos) << "\"" << path << "\": " << RefusalOf(path);
    }

    // Another process holding the folder; a lock from another open file stands for it.
    const std::string data = folder + "/data";
    // A leftover of a run that died halfway through a save. It also creates the data folder, which
    // the lock file needs.
    Engine::Files::WriteSafely(data + "/SaveSlot0.morvaine.4242-0.tmp", "half a save");
    const int other = open((data + "/morvaine.lock").c_str(), O_RDWR | O_CREAT, 0644);
    // flock ties a lock to the open file and not to the process, so a second open conflicts even
    // within this one.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_NE(RefusalOf(data).find("Morvaine is already running on the data folder"), std::string::npos);
    close(other);
    // This successful start is also what sweeps away the leftover checked next.
    EXPECT_EQ(RefusalOf(data), "");
    EXPECT_FALSE(Engine::Files::Exists(data + "/SaveSlot0.morvaine.4242-0.tmp"));
    // The lock goes with the run.
    const int after = open((data + "/morvaine.lock").c_str(), O_RDWR);
    // Opened without O_CREAT, so the lock file must still be there, only no longer locked.
    EXPECT_EQ(flock(after, LOCK_EX | LOCK_NB), 0);
    close(after);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Morvaine
