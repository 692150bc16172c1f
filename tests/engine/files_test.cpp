/*
 * Tries the file functions against awkward things on a real disk: pipes, devices, links, folders
 * in the way and several writers at once. The tests work in a fresh temporary folder from the
 * fixture, and several finish by listing it, since a stray temporary file would count as a failure
 * too.
 */
#include "engine/base/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/base/errors.hpp"

namespace Morvaine {
namespace {

namespace fs = std::filesystem;

struct WholeFiles : testing::Test {
    // The process number keeps parallel runs apart, and the counter keeps tests within one run
    // apart.
    std::string folder = fs::temp_directory_path() / fmt::format("morvaine-files-{}-{}", getpid(), ++count);
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        // A directory is listed in no particular order, and the tests compare whole lists.
        std::ranges::sort(names);
        return names;
    }
    static inline int count = 0;
};

TEST_F(WholeFiles, OnlyARegularFileOfBoundedSizeIsRead) {
    const std::string path = folder + "/save";
    // A missing file is an ordinary answer, an empty optional; only a file that exists and cannot
    // be accepted throws.
    EXPECT_FALSE(Engine::Files::Read(path));
    Engine::Files::WriteSafely(path, "12345");
    // The limit is inclusive: five bytes pass at 5 and throw at 4.
    EXPECT_EQ(Engine::Files::Read(path, 5), "12345");
    EXPECT_THROW(Engine::Files::Read(path, 4), FileError);

    // A pipe that nobody writes would hold the reader for ever; a folder or a device is no file either.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    fs::create_directory(folder + "/folder");
    for (const std::string& other : {folder + "/pipe", folder + "/folder", std::string("/dev/zero")}) {
        EXPECT_THROW(Engine::Files::Read(other), FileError) << other;
    }
}

TEST_F(WholeFiles, AWriteNeverFollowsALinkNorMixesWithAnother) {
    const std::string path = folder + "/save";
    Engine::Files::WriteSafely(folder + "/victim", "mine");
    // Where the temporary file once had a fixed name, a link planted there took the save's bytes.
    for (int i = 0; i < 4; ++i) fs::create_symlink(folder + "/victim", fmt::format("{}.{}-{}.tmp", path, getpid(), i));
    fs::create_symlink(folder + "/victim", path + ".tmp");

    std::vector<std::thread> writers;
    for (char c = 'a'; c < 'e'; ++c) {
        // The letter is captured by value because the loop changes it while the threads run. The
        // path can be shared, as the threads are joined before it goes away.
        writers.emplace_back([&, c] {
            for (int i = 0; i < 50; ++i) Engine::Files::WriteSafely(path, std::string(20000, c));
        });
    }
    for (auto& writer : writers) writer.join();
    const std::string written = Engine::Files::Read(path).value();
    // Which of the four writers comes last is open, so the content is compared with its own first
    // letter: 20000 equal ones prove that a single write supplied the whole file.
    EXPECT_EQ(written, std::string(20000, written.front()));
    EXPECT_EQ(Engine::Files::Read(folder + "/victim"), "mine");
    EXPECT_EQ(Names().size(), 7u);  // the victim, the links and the save: no temporary file is left
}

TEST_F(WholeFiles, AFolderInTheWayOfAWriteIsAnError) {
    Engine::Files::WriteSafely(folder + "/file", "x");
    // The parent of the path is a regular file, so no folder can be made there.
    EXPECT_THROW(Engine::Files::WriteSafely(folder + "/file/inside", "y"), FileError);
    EXPECT_THROW(Engine::Files::Append(folder + "/file/inside", "y"), FileError);
    fs::create_directory(folder + "/taken");
    EXPECT_THROW(Engine::Files::WriteSafely(folder + "/taken", "y"), FileError);
    // The failed write onto a folder must leave that folder in place and no temporary file beside
    // it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"file", "taken"}));
}

TEST_F(WholeFiles, WhatIsSetAsideReplacesNothing) {
    const std::string path = folder + "/save";
    // With nothing to set aside the answer is empty, not an error.
    EXPECT_FALSE(Engine::Files::SetAside(path, ".bad"));
    // The first file takes the plain suffix and later ones count from 2, so "one" stays in
    // save.bad and "three" goes to save.bad.3.
    for (const char* text : {"one", "two", "three"}) {
        Engine::Files::WriteSafely(path, text);
        EXPECT_TRUE(Engine::Files::SetAside(path, ".bad"));
    }
    fs::create_directory(path);
    // A folder is moved away like a file, and the name it was given is returned.
    EXPECT_EQ(Engine::Files::SetAside(path, ".bad"), path + ".bad.4");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.bad", "save.bad.2", "save.bad.3", "save.bad.4"}));
    EXPECT_EQ(Engine::Files::Read(path + ".bad"), "one");
    EXPECT_EQ(Engine::Files::Read(path + ".bad.3"), "three");
}

}  // namespace
}  // namespace Morvaine
