// The settings text: what the parser takes, what it refuses, and round trips.
#include <gtest/gtest.h>

#include "services/SettingsFile.h"

using eng::SettingsFile;
using namespace std::string_literals;

// Checks the settings text in both directions: format() writes a header, one key=0 or key=1 line
// for each value and a closing end line, and parse() must read that back unchanged. The end line
// lets parse() tell a whole file from one cut at a line break. A refused text gives ok false, a
// reason and no values, so a caller never gets half a file.
TEST(SettingsFile, FormatsHeaderSortedKeysAndEndLine) {
    EXPECT_EQ(SettingsFile::format({{"b", false}, {"a", true}}), "brindlewup-settings 1\na=1\nb=0\nend\n");
    EXPECT_EQ(SettingsFile::format({}), "brindlewup-settings 1\nend\n");
}

TEST(SettingsFile, ReadsWhatItWrites) {
    std::map<std::string, bool> values{{"isAdColonyAdAvailable", true}, {"x.y-z_9", false}};
    SettingsFile::Result r = SettingsFile::parse(SettingsFile::format(values));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.values, values);
}

TEST(SettingsFile, RefusesDamagedText) {
    struct Case {
        const char* name;
        // A std::string, since the row with a NUL in its key would be cut at that byte as a plain
        // C string.
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "empty file"},
        {"other header", "hello\nend\n", "bad header"},
        {"cut after header", "brindlewup-settings 1\n", "no end line"},
        {"cut mid line", "brindlewup-settings 1\na=", "not ended"},
        {"cut before end newline", "brindlewup-settings 1\na=1\nend", "not ended"},
        {"no equals", "brindlewup-settings 1\na\nend\n", "expected key="},
        {"bad value", "brindlewup-settings 1\na=2\nend\n", "not 0 or 1"},
        {"value with blank", "brindlewup-settings 1\na=1 \nend\n", "not 0 or 1"},
        {"empty key", "brindlewup-settings 1\n=1\nend\n", "bad key"},
        {"key with slash", "brindlewup-settings 1\na/b=1\nend\n", "bad key"},
        {"key with NUL", "brindlewup-settings 1\na\0b=1\nend\n"s, "bad key"},
        {"key too long", "brindlewup-settings 1\n" + std::string(65, 'k') + "=1\nend\n", "bad key"},
        {"key twice", "brindlewup-settings 1\na=1\na=0\nend\n", "given twice"},
        {"after end", "brindlewup-settings 1\nend\na=1\n", "after the end"},
        {"carriage returns", "brindlewup-settings 1\r\nend\r\n", "bad header"},
        {"too large", "brindlewup-settings 1\n" + std::string(SettingsFile::kMaxBytes, '#'), "larger than"},
    };
    for (const Case& c : cases) {
        SettingsFile::Result r = SettingsFile::parse(c.text);
        EXPECT_FALSE(r.ok) << c.name;
        // Looks for a part of the message, as the full text can also carry a line number.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
        // Lines read before the fault must not leak out: in "key twice", a=1 is fine by itself,
        // yet no value is returned.
        EXPECT_TRUE(r.values.empty()) << c.name;
    }
}

TEST(SettingsFile, ErrorsNameTheLine) {
    SettingsFile::Result r = SettingsFile::parse("brindlewup-settings 1\na=1\nb=x\nend\n");
    EXPECT_EQ(r.error, "line 3: value is not 0 or 1");
}

TEST(SettingsFile, KeyCharset) {
    EXPECT_TRUE(SettingsFile::isValidKey("isAdColonyAdAvailable"));
    // 64 characters is the longest key taken; 65 is refused below.
    EXPECT_TRUE(SettingsFile::isValidKey(std::string(64, 'a')));
    for (const char* bad : {"", "a b", "a=b", "a\nb", "ä", "../x"}) EXPECT_FALSE(SettingsFile::isValidKey(bad)) << bad;
    EXPECT_FALSE(SettingsFile::isValidKey(std::string(65, 'a')));
}
