// Command line: each option's effect, each kind of bad option, and --help.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

// Feeds argument lists, without a program name, to CommandLine::parse and checks the outcome, the
// options and the error text that come back. Accepted lists are compared field by field, first
// with nothing given and then with nearly every option at once. Refused lists sit in a table and
// go one row at a time through a single parameterised test, which looks for a fragment of the
// expected reason in the error. The help text is searched for the options and the keys. The tests
// share no state, so they can run in any order.
CommandLine::Result parse(std::vector<std::string> args) { return CommandLine::parse(args); }

TEST(CommandLine, NoOptionsOpensTheWindowWithDefaults) {
    auto r = parse({});
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run);
    const DesktopOptions& o = r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frameWidth, 640);
    EXPECT_EQ(o.frameHeight, 960);
    EXPECT_EQ(o.fps, 60);
    EXPECT_FLOAT_EQ(o.volume, 0.8f);
    EXPECT_EQ(o.screenshotDir, "screenshots");
    // These two are optionals: holding no value is how the caller can tell that the option was
    // never given, which no default number or string could show.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.analyticsEndpoint.has_value());
}

TEST(CommandLine, EveryOptionIsTaken) {
    auto r = parse({"--headless", "--trace", "--trace-file", "t.txt", "--seed", "4294967295",
                    "--frame", "1536x2048", "--assets", "a", "--assets", "b", "--settings", "set.txt",
                    "--screenshot-dir", "shots", "--volume", "0.25", "--analytics-endpoint", "http://127.0.0.1:8080",
                    "--analytics-property", "UA-1-2", "--fps", "30", "--monkey", "1000000", "--stats",
                    "--picture-ahead", "16"});
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.error;
    const DesktopOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.traceToStdout);
    EXPECT_EQ(o.traceFile, "t.txt");
    // 4294967295 is 2^32 - 1, the largest seed taken; 4294967296 is among the refused rows below.
    // The `u` suffix keeps the comparison unsigned.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.frameWidth, 1536);
    EXPECT_EQ(o.frameHeight, 2048);
    // A repeated --assets adds a directory and keeps the order given; the second one does not
    // replace the first.
    EXPECT_EQ(o.assetDirs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o.settingsFile, "set.txt");
    EXPECT_EQ(o.screenshotDir, "shots");
    // Kept apart from the path, because screenshotDir also has a value when the option is absent
    // ("screenshots"), so the path alone cannot tell the two cases apart.
    EXPECT_TRUE(o.screenshotDirGiven);
    EXPECT_FLOAT_EQ(o.volume, 0.25f);
    EXPECT_EQ(o.analyticsEndpoint, "http://127.0.0.1:8080");
    EXPECT_EQ(o.analyticsProperty, "UA-1-2");
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.monkeyEvents, 1000000);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.pictureAheadMiB, 16);
    // A script and the monkey exclude each other.
    EXPECT_EQ(parse({"--headless", "--script", "s.script"}).options.scriptFile, "s.script");
}

TEST(CommandLine, EmptyEndpointTurnsSendingOff) {
    // An empty value is accepted here, while --script with an empty value is refused in the table
    // below, so emptiness is judged option by option.
    auto r = parse({"--analytics-endpoint", ""});
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.error;
    // An optional that holds nothing is unequal to any string, so this also fails if the option
    // was accepted but not recorded.
    EXPECT_EQ(r.options.analyticsEndpoint, "");
}

struct BadArgs {
    std::vector<std::string> args;
    // A fragment to be found anywhere in the error, not the whole message, so rows can leave out
    // wording that they do not mean to pin down.
    const char* reason;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of
// BadArgs. Without it a failing row would be shown as raw bytes instead of its command line.
void PrintTo(const BadArgs& b, std::ostream* os) {
    for (const std::string& a : b.args) *os << a << ' ';
}

class CommandLineBad : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineBad, IsRefusedWithAReason) {
    auto r = parse(GetParam().args);
    // Stops the row here if the list was accepted, since the error text would then have nothing to
    // say about it.
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Error);
    EXPECT_NE(r.error.find(GetParam().reason), std::string::npos) << r.error;
}

// Each row should break one rule only, or another check may answer first. That is why "--monkey 0"
// comes with --headless: alone, it could be refused as "runs headless only" before its range is
// looked at. Limits are tried one step outside, such as 4097 for a maximum of 4096. "--script
// --trace" shows that a following option is not swallowed as the value, and "-0" that a volume
// with a minus sign is refused although it equals 0.
INSTANTIATE_TEST_SUITE_P(
    Reasons, CommandLineBad,
    ::testing::Values(BadArgs{{"--window"}, "unknown option '--window'"},
                      BadArgs{{"-x"}, "unknown option '-x'"},
                      BadArgs{{"play"}, "unexpected argument 'play'"},
                      BadArgs{{"--script"}, "--script needs a value"},
                      BadArgs{{"--script", "--trace"}, "--script needs a value"},
                      BadArgs{{"--script", ""}, "--script needs a non-empty value"},
                      BadArgs{{"--seed", "-1"}, "--seed needs a whole number"},
                      BadArgs{{"--seed", "4294967296"}, "--seed needs a whole number"},
                      BadArgs{{"--seed", "12ab"}, "--seed needs a whole number"},
                      BadArgs{{"--frame", "640"}, "--frame needs WxH"},
                      BadArgs{{"--frame", "0x960"}, "--frame needs WxH"},
                      BadArgs{{"--frame", "640x99999"}, "--frame needs WxH"},
                      BadArgs{{"--frame", "640x-960"}, "--frame needs WxH"},
                      BadArgs{{"--fps", "0"}, "--fps needs a whole number 1..1000"},
                      BadArgs{{"--fps", "60.5"}, "--fps needs a whole number"},
                      BadArgs{{"--volume", "1.5"}, "--volume needs a number 0..1"},
                      BadArgs{{"--volume", "-0"}, "--volume needs a number 0..1"},
                      BadArgs{{"--volume", "nan"}, "--volume needs a number 0..1"},
                      BadArgs{{"--volume", "0.5x"}, "--volume needs a number 0..1"},
                      BadArgs{{"--analytics-endpoint", "ftp://x"}, "--analytics-endpoint needs a scheme and host"},
                      BadArgs{{"--analytics-endpoint", "http://"}, "--analytics-endpoint needs"},
                      BadArgs{{"--analytics-endpoint", "http://a/collect"}, "--analytics-endpoint needs"},
                      BadArgs{{"--analytics-endpoint", "http://a b"}, "--analytics-endpoint needs"},
                      // Refused by the analytics node itself: the run must not go on with the build's endpoint.
                      BadArgs{{"--analytics-endpoint", "http://a\\b"}, "--analytics-endpoint needs"},
                      BadArgs{{"--analytics-endpoint", "http://h\xc3\xa9"}, "--analytics-endpoint needs"},
                      BadArgs{{"--analytics-endpoint", "http://user@a"}, "--analytics-endpoint needs"},
                      BadArgs{{"--analytics-property", "UA 1"}, "--analytics-property needs"},
                      BadArgs{{"--analytics-property", "a&b=c"}, "--analytics-property needs"},
                      BadArgs{{"--picture-ahead", "4097"}, "--picture-ahead needs a whole number 0..4096"},
                      BadArgs{{"--picture-ahead", "-1"}, "--picture-ahead needs a whole number"},
                      BadArgs{{"--headless", "--monkey", "0"}, "--monkey needs a whole number 1..1000000000"},
                      BadArgs{{"--monkey", "10"}, "--monkey runs headless only"},
                      BadArgs{{"--headless", "--monkey", "10", "--script", "a"}, "cannot be combined"}));

TEST(CommandLine, HelpListsEveryOptionAndTheKeys) {
    EXPECT_EQ(parse({"--help"}).outcome, CommandLine::Outcome::Help);
    // Help is also the outcome when another valid option comes before it, so it takes the place of
    // a run.
    EXPECT_EQ(parse({"--headless", "-h"}).outcome, CommandLine::Outcome::Help);
    std::string help = CommandLine::helpText();
    // The blank after "--trace" matters: without it the entry for --trace-file would satisfy the
    // search and a missing --trace line would go unnoticed.
    for (const char* option : {"--headless", "--script FILE", "--trace ", "--trace-file FILE", "--seed N",
                               "--frame WxH", "--assets DIR", "--settings FILE", "--screenshot-dir DIR", "--volume V",
                               "--analytics-endpoint URL", "--analytics-property ID", "--fps N", "--monkey N", "--stats", "--picture-ahead MIB", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    for (const char* key : {"Esc, Backspace", "F1", "F2", "F3", "F4", "F11", "F12", "minimise"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

}  // namespace
