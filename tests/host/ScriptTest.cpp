// Script parser: every command in its accepted forms, and bad lines that stop
// the run with "FILE:LINE: reason".
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "Script.h"

namespace {

using Kind = ScriptCommand::Kind;

// Wraps one command in a script of its own and returns the parsed result. The checks are EXPECT
// because gtest's ASSERT macros need a function returning void. After a failed parse the list may
// be empty, so a default command is returned rather than indexing past the end.
ScriptCommand parseOne(const std::string& line) {
    Script s;
    std::string error;
    EXPECT_TRUE(Script::parse(line + "\n", "t.script", s, error)) << line << ": " << error;
    EXPECT_EQ(s.commands().size(), 1u) << line;
    return s.commands().empty() ? ScriptCommand{} : s.commands()[0];
}

// One accepted line with the complete command it must give. Fields the line does not mention hold
// the parser's defaults, so a row also catches a value leaking into the wrong field.
struct Good {
    const char* line;
    Kind kind;
    double seconds;
    // For drag, x and y are the start and x2 and y2 the end; the other commands with a position
    // fill x and y and leave x2 and y2 at 0.
    float x, y, x2, y2;
    int id, moves;
    const char* text;
};

// Defaults to keep in step with the parser: moves is 10 even for commands that do not drag, id is
// 0, and seconds is 0 except for drag, where it is 0.5. So "drag 1 2 3 4" gives 0.5 s and 10
// moves, while "drag 1 2 3 4 0 1" overrides both. Several rows sit on the edge of a range: 3600
// seconds, y 1024, x 768 and id 31.
const Good kGood[] = {
    {"wait 1.5", Kind::Wait, 1.5, 0, 0, 0, 0, 0, 10, ""},
    {"wait 0", Kind::Wait, 0, 0, 0, 0, 0, 0, 10, ""},
    {"wait 3600", Kind::Wait, 3600, 0, 0, 0, 0, 0, 10, ""},
    {"wait 2e-1", Kind::Wait, 0.2, 0, 0, 0, 0, 0, 10, ""},
    {"tap 384 512", Kind::Tap, 0, 384, 512, 0, 0, 0, 10, ""},
    {"tap 0 1024", Kind::Tap, 0, 0, 1024, 0, 0, 0, 10, ""},
    {"  tap\t768 0.5  ", Kind::Tap, 0, 768, 0.5f, 0, 0, 0, 10, ""},
    {"down 10 20", Kind::Down, 0, 10, 20, 0, 0, 0, 10, ""},
    {"down 10 20 3", Kind::Down, 0, 10, 20, 0, 0, 3, 10, ""},
    {"move 11 21 3", Kind::Move, 0, 11, 21, 0, 0, 3, 10, ""},
    {"up 12 22 31", Kind::Up, 0, 12, 22, 0, 0, 31, 10, ""},
    {"drag 1 2 3 4", Kind::Drag, 0.5, 1, 2, 3, 4, 0, 10, ""},
    {"drag 1 2 3 4 2", Kind::Drag, 2, 1, 2, 3, 4, 0, 10, ""},
    {"drag 1 2 3 4 0 1", Kind::Drag, 0, 1, 2, 3, 4, 0, 1, ""},
    {"drag 100 200 300 400 1.25 40", Kind::Drag, 1.25, 100, 200, 300, 400, 0, 40, ""},
    {"back", Kind::Back, 0, 0, 0, 0, 0, 0, 10, ""},
    {"background", Kind::Background, 0, 0, 0, 0, 0, 0, 10, ""},
    {"foreground", Kind::Foreground, 0, 0, 0, 0, 0, 0, 10, ""},
    {"surface-lost", Kind::SurfaceLost, 0, 0, 0, 0, 0, 0, 10, ""},
    {"host scale-view 91", Kind::HostScaleView, 0, 0, 0, 0, 0, 0, 10, "91"},
    {"host scale-view abc", Kind::HostScaleView, 0, 0, 0, 0, 0, 0, 10, "abc"},
    {"host scale-view \" 42\"", Kind::HostScaleView, 0, 0, 0, 0, 0, 0, 10, " 42"},
    {"host scale-view \"\"", Kind::HostScaleView, 0, 0, 0, 0, 0, 0, 10, ""},
    {"host scale-view \"a # b\" # comment", Kind::HostScaleView, 0, 0, 0, 0, 0, 0, 10, "a # b"},
    {"host ad-available", Kind::HostAdAvailable, 0, 0, 0, 0, 0, 0, 10, ""},
    {"host video-shown", Kind::HostVideoShown, 0, 0, 0, 0, 0, 0, 10, ""},
    {"dump", Kind::Dump, 0, 0, 0, 0, 0, 0, 10, ""},
    {"screenshot splash", Kind::Screenshot, 0, 0, 0, 0, 0, 0, 10, "splash"},
    {"screenshot ward_2-tools.v1", Kind::Screenshot, 0, 0, 0, 0, 0, 0, 10, "ward_2-tools.v1"},
    {"press Stethoscope", Kind::Press, 0, 0, 0, 0, 0, 0, 10, "Stethoscope"},
    {"press \"Tooth Brush1.png\"", Kind::Press, 0, 0, 0, 0, 0, 0, 10, "Tooth Brush1.png"},
    {"lift", Kind::Lift, 0, 0, 0, 0, 0, 0, 10, ""},
    {"tap 1 2 # a comment after the command", Kind::Tap, 0, 1, 2, 0, 0, 0, 10, ""},
    {"tap 1 2#touching comment", Kind::Tap, 0, 1, 2, 0, 0, 0, 10, ""},
};

// Test names show the script line, with anything unusual as '_'.
std::string printable(const char* line) {
    std::string out;
    for (const char* c = line; *c; ++c) {
        // isalnum is undefined for negative values other than EOF, and a byte such as 0xc3 is
        // negative where char is signed, hence the cast.
        bool plain = std::isalnum(static_cast<unsigned char>(*c)) || *c == ' ' || *c == '.' || *c == '-';
        // Replacement goes byte by byte, so a two-byte UTF-8 letter becomes two underscores.
        out += plain ? *c : '_';
    }
    return out;
}
// gtest finds this overload by argument-dependent lookup, so it must stay in the same namespace as
// Good. Without it gtest would fall back to dumping the struct's raw bytes.
void PrintTo(const Good& g, std::ostream* os) { *os << printable(g.line); }

class ScriptGoodLine : public ::testing::TestWithParam<Good> {};

TEST_P(ScriptGoodLine, ParsesToItsCommand) {
    const Good& g = GetParam();
    ScriptCommand c = parseOne(g.line);
    EXPECT_EQ(c.kind, g.kind);
    EXPECT_EQ(c.line, 1);
    // The comparison allows a few units in the last place, enough for "2e-1" to match 0.2 however
    // the parser rounds.
    EXPECT_DOUBLE_EQ(c.seconds, g.seconds);
    EXPECT_FLOAT_EQ(c.x, g.x);
    EXPECT_FLOAT_EQ(c.y, g.y);
    EXPECT_FLOAT_EQ(c.x2, g.x2);
    EXPECT_FLOAT_EQ(c.y2, g.y2);
    EXPECT_EQ(c.id, g.id);
    EXPECT_EQ(c.moves, g.moves);
    EXPECT_EQ(c.text, g.text);
}

// ValuesIn turns each table row into a separate test, so a new accepted form needs just a new row.
INSTANTIATE_TEST_SUITE_P(EveryCommand, ScriptGoodLine, ::testing::ValuesIn(kGood));

struct Bad {
    const char* line;
    const char* reason;  // the error must contain this
};

// Some rows also fix the order of the checks. "wait -inf" must be called not finite rather than
// negative, and "tap inf 2" not finite rather than outside the screen. "wait 1e999" overflows a
// double and must end in the same finite-number error.
const Bad kBad[] = {
    {"jump 1 2", "unknown command 'jump'"},
    {"press", "missing argument: usage is 'press TARGET'"},
    {"press Tooth Brush1.png", "too many arguments: usage is 'press TARGET'"},
    {"press \"\"", "press TARGET needs a name of 1..128 characters"},
    {"lift 1 2", "too many arguments"},
    {"Tap 1 2", "unknown command 'Tap'"},
    {"wait", "missing argument: usage is 'wait S'"},
    {"wait 1 2", "too many arguments"},
    {"wait x", "'x' is not a number"},
    {"wait 1s", "'1s' is not a number"},
    {"wait 0x10", "'0x10' is not a number"},
    {"wait nan", "must be a finite number"},
    {"wait -inf", "must be a finite number"},
    {"wait 1e999", "must be a finite number"},
    {"wait -1", "must not be negative"},
    {"wait 3600.5", "at most 3600 seconds"},
    {"tap 1", "missing argument: usage is 'tap X Y'"},
    {"tap 1 2 3", "too many arguments"},
    {"tap 769 2", "outside the screen (0..768"},
    {"tap 1 -0.5", "outside the screen (0..1024"},
    {"tap inf 2", "must be a finite number"},
    {"tap 1 NaN", "must be a finite number"},
    {"down 1 2 x", "ID: 'x' is not a whole number"},
    {"down 1 2 1.5", "not a whole number"},
    {"up 1 2 32", "ID must be 0..31"},
    {"move 1 2 -1", "ID must be 0..31"},
    {"move 1 2 3 4", "too many arguments"},
    {"drag 1 2 3", "missing argument"},
    {"drag 1 2 3 4 1 10 7", "too many arguments"},
    {"drag 1 2 3 4 -1", "must not be negative"},
    {"drag 1 2 3 4 1 0", "N must be 1..1000"},
    {"drag 1 2 3 4 1 1001", "N must be 1..1000"},
    {"drag 1 2 3 4000", "outside the screen"},
    {"back now", "too many arguments"},
    {"dump all", "too many arguments"},
    {"surface-lost 1", "too many arguments"},
    {"host", "missing argument"},
    {"host fly", "unknown host entry point 'fly'"},
    {"host scale-view", "missing argument"},
    {"host scale-view 1 2", "too many arguments"},
    {"host scale-view \"91", "unterminated quoted text"},
    {"host scale-view \"9\"1", "quoted text must be followed by a space"},
    {"host ad-available now", "too many arguments"},
    {"tap \"1\" 2", "quoted text is not allowed here"},
    {"tap 1\" 2", "stray quote"},
    {"screenshot", "missing argument"},
    {"screenshot a b", "too many arguments"},
    {"screenshot ../escape", "must be a plain file name"},
    {"screenshot a/b", "must be a plain file name"},
    {"screenshot ..", "must be a plain file name"},
    {"screenshot .", "must be a plain file name"},
    {"screenshot a..b", "no '..'"},
    {"screenshot /etc/passwd", "no '/'"},
    {"screenshot a\\b", "must be a plain file name"},
    {"screenshot caf\xc3\xa9", "must be a plain file name"},
};

void PrintTo(const Bad& b, std::ostream* os) { *os << printable(b.line); }

class ScriptBadLine : public ::testing::TestWithParam<Bad> {};

TEST_P(ScriptBadLine, StopsWithFileLineAndReason) {
    const Bad& b = GetParam();
    // The bad line comes third, after good ones, so the line number is checked too.
    std::string text = "# a session\nwait 1\n" + std::string(b.line) + "\ntap 1 2\n";
    Script s;
    std::string error;
    // A parse that wrongly succeeds ends the test here, since the checks below read the error
    // text.
    ASSERT_FALSE(Script::parse(text, "dir/s.script", s, error)) << b.line;
    // rfind with position 0 can match at the very start and nowhere else, so comparing with 0
    // means "begins with".
    EXPECT_EQ(error.rfind("dir/s.script:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(b.reason), std::string::npos) << "error: " << error << "\nwanted: " << b.reason;
    EXPECT_TRUE(s.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Reasons, ScriptBadLine, ::testing::ValuesIn(kBad));

TEST(Script, CommentsBlankLinesAndLineNumbers) {
    Script s;
    std::string error;
    ASSERT_TRUE(Script::parse("# header\n\n   \nwait 1\r\n  # indented comment\ntap 1 2", "x", s, error)) << error;
    ASSERT_EQ(s.commands().size(), 2u);
    EXPECT_EQ(s.commands()[0].line, 4);
    EXPECT_EQ(s.commands()[1].line, 6);
    EXPECT_FALSE(s.hasScreenshots());
}

TEST(Script, ScreenshotsAreNoticed) {
    Script s;
    std::string error;
    ASSERT_TRUE(Script::parse("wait 1\nscreenshot a\n", "x", s, error));
    EXPECT_TRUE(s.hasScreenshots());
}

TEST(Script, ErrorShowsUnprintableWordsSafely) {
    Script s;
    std::string error;
    ASSERT_FALSE(Script::parse("\x01\x7f\xff 1\n", "x", s, error));
    EXPECT_EQ(error, "x:1: unknown command '?" "?" "?'");
    // The explicit length carries the text past the embedded NUL; building the string from a plain
    // char pointer would stop at "wait 1", which is a good line.
    ASSERT_FALSE(Script::parse(std::string("wait 1\0 2\n", 11), "x", s, error));
    EXPECT_EQ(error, "x:1: line holds a NUL byte");
}

TEST(Script, LoadReadsAFileAndNamesItInErrors) {
    std::string path = ::testing::TempDir() + "/script_load.script";
    {
        // The inner block destroys the stream before load runs, so the text is flushed and the
        // file closed by then.
        std::ofstream out(path);
        out << "wait 1\nbogus\n";
    }
    Script s;
    std::string error;
    EXPECT_FALSE(Script::load(path, s, error));
    EXPECT_EQ(error, path + ":2: unknown command 'bogus'");
    // The same script and error string are used again; the exact comparison below shows that the
    // new message replaces the old one. It has no line number, as no line was read.
    EXPECT_FALSE(Script::load(path + ".missing", s, error));
    EXPECT_EQ(error, path + ".missing: cannot open the script file");
    std::remove(path.c_str());
}

}  // namespace
