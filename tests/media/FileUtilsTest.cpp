// File look-up: search path order, sound fallbacks, refused names, bounded reads.
#include <cstdio>

#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "media/FileUtils.h"

using eng::FileUtils;

namespace {

// Checks how FileUtils turns a name into a path and reads a file back, with two scratch folders as
// the search path, the first ahead of the second. FileUtils is one shared instance, so the paths
// are set before a test and cleared after it; otherwise a later test would search folders that
// have been removed. Tests write small files and compare the paths found with those write()
// returned or with folder plus name.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::instance().setSearchPaths({first.path(), second.path()}); }
    void TearDown() override { FileUtils::instance().setSearchPaths({}); }
    mediatest::ScratchDir first, second;
};

}  // namespace

TEST_F(FileUtilsTest, FirstFolderWins) {
    first.write("a.png", "1");
    std::string inSecond = second.write("a.png", "2");
    std::string onlySecond = second.write("sub/b.png", "3");
    EXPECT_EQ(FileUtils::instance().fullPathFor("a.png"), first.path() + "/a.png");
    EXPECT_EQ(FileUtils::instance().fullPathFor("sub/b.png"), onlySecond);
    EXPECT_EQ(FileUtils::instance().fullPathFor("none.png"), "");
    EXPECT_EQ(FileUtils::instance().fullPathFor("sub"), "");  // a folder is not a file
    EXPECT_EQ(FileUtils::instance().fullPathFor(inSecond), inSecond);  // absolute, as is
}

TEST_F(FileUtilsTest, NamesFoundAreKeptAndNamesNotFoundAreLookedForAgain) {
    FileUtils& files = FileUtils::instance();
    EXPECT_EQ(files.fullPathFor("late.png"), "");
    const std::string late = second.write("late.png", "1");
    EXPECT_EQ(files.fullPathFor("late.png"), late);  // added after a miss: found

    // Found once, the file system is not asked again for it.
    ASSERT_EQ(std::remove(late.c_str()), 0);
    EXPECT_EQ(files.fullPathFor("late.png"), late);

    // New search paths look everything up again.
    const std::string inFirst = first.write("late.png", "2");
    files.setSearchPaths({first.path(), second.path()});
    EXPECT_EQ(files.fullPathFor("late.png"), inFirst);
    // Adding a path has to forget kept names too: both copies of late.png are gone by the next
    // look-up, so a kept answer would still give the path in the first folder.
    files.addSearchPath(second.path());
    ASSERT_EQ(std::remove(inFirst.c_str()), 0);
    EXPECT_EQ(files.fullPathFor("late.png"), "");
}

TEST_F(FileUtilsTest, RefusesParentComponents) {
    first.write("inner/x.png", "1");
    second.write("x.png", "2");
    for (const char* name : {"../x.png", "inner/../x.png", "inner/..", ".."}) {
        EXPECT_EQ(FileUtils::instance().fullPathFor(name), "") << name;
    }
    // This path leads to a file that exists, so the refusal comes from the ".." component itself
    // and not from a failed look-up.
    std::string absolute = first.path() + "/inner/../inner/x.png";
    EXPECT_EQ(FileUtils::instance().fullPathFor(absolute), "");
    std::string dots = first.write("inner/x..png", "3");  // ".." inside a name is fine
    EXPECT_EQ(FileUtils::instance().fullPathFor("inner/x..png"), dots);
}

TEST_F(FileUtilsTest, SoundFallsBackFromMp3ToOggToWav) {
    struct Case { std::vector<std::string> files; std::string expected; };
    const Case cases[] = {
        {{"s.mp3", "s.ogg", "s.wav"}, "s.mp3"},
        {{"s.ogg", "s.wav"}, "s.ogg"},
        {{"s.wav"}, "s.wav"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a file from the case before cannot satisfy the look-up.
        mediatest::ScratchDir dir;
        FileUtils::instance().setSearchPaths({dir.path()});
        for (const std::string& f : c.files) dir.write(f, "x");
        // The name asked for stays s.mp3; with only s.wav on disk the answer is the folder's
        // s.wav.
        std::string got = FileUtils::instance().fullPathForSound("s.mp3");
        EXPECT_EQ(got, c.expected.empty() ? "" : dir.path() + "/" + c.expected);
    }
}

TEST_F(FileUtilsTest, ReadsAreBounded) {
    std::string path = first.write("big.bin", std::string(40000, 'z'));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(FileUtils::readFile(path, bytes, 40000));
    EXPECT_EQ(bytes.size(), 40000u);
    // The limit is inclusive: 40000 bytes pass at 40000 and fail at 39999.
    EXPECT_FALSE(FileUtils::readFile(path, bytes, 39999));
    // The buffer still held the 40000 bytes of the read before, so a refused read must empty it.
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(FileUtils::readFile(first.path(), bytes));  // a folder
    std::string text;
    EXPECT_FALSE(FileUtils::readTextFile(first.path() + "/missing", text));
}
