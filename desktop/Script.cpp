// Script parser: splits lines into words (a "quoted word" keeps its spaces),
// checks every number and name, and stops at the first bad line.
#include "Script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "SceneLayout.h"

namespace {

using Kind = ScriptCommand::Kind;

// Thrown by the helpers below for a bad line and caught in Script::parse, which puts the file name
// and line number in front. The helpers therefore need not know where their words came from.
struct LineError {
    std::string reason;
};

// Shows a word from the script in an error: printable, short.
std::string quoted(std::string_view word) {
    std::string out = "'";
    std::size_t n = 0;
    for (char c : word) {
        // Counts bytes: after 40 of them the rest becomes "...". A two-byte UTF-8 character shows
        // as two question marks.
        if (++n > 40) {
            out += "...";
            break;
        }
        unsigned char u = static_cast<unsigned char>(c);
        out += (u >= 0x20 && u < 0x7f) ? c : '?';
    }
    return out + "'";
}

// '\r' is a blank, so files with CRLF line ends read the same as those with LF. '\n' is missing
// because parse() has already cut the text there.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Words of one line with the comment removed. A word in double quotes may hold
// spaces and '#'; there are no escapes.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // A '#' starts a comment even right behind a word: `wait 1#x` gives the words `wait` and
        // `1`.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw LineError{"unterminated quoted text"};
            // The quotes stay on the word, so that later checks can tell "5" in quotes from a
            // plain 5; unquote() takes them off where text is allowed.
            words.emplace_back(line.substr(i, close - i + 1));
            i = close + 1;
            // Refuses `"a"b`, which would otherwise split into two words with no space between
            // them.
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                throw LineError{"quoted text must be followed by a space"};
            continue;
        }
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
            if (line[i] == '"') throw LineError{"stray quote in " + quoted(line.substr(start))};
            ++i;
        }
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Looking at the first character is enough: splitWords lets a quote into a word only as part of a
// surrounding pair.
bool isQuoted(const std::string& w) { return w.size() >= 2 && w.front() == '"'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1, w.size() - 2) : w; }

// Checks the shape before strtod sees the word, because strtod also takes hex, "inf" and "nan" and
// silently stops at trailing junk. `.5`, `5.` and `-1e3` pass; `.`, `1e` and `0x10` do not.
bool looksLikeDecimal(const std::string& s) {
    std::size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    // Counts digits on both sides of the point together, so either side may be empty but not both.
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

// Serves only the wording of the error: "-Inf" or "NaN" is refused either way, but with a message
// that says a finite number is needed.
bool namesNonFinite(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.erase(0, 1);
    return s == "nan" || s == "inf" || s == "infinity";
}

double number(const std::string& word, const char* what) {
    if (isQuoted(word) || !looksLikeDecimal(word)) {
        if (namesNonFinite(word)) throw LineError{std::string(what) + " must be a finite number, not " + quoted(word)};
        throw LineError{std::string(what) + ": " + quoted(word) + " is not a number"};
    }
    double v = std::strtod(word.c_str(), nullptr);
    // The shape check cannot see size: `1e999` looks like a decimal, but strtod returns infinity
    // for it.
    if (!std::isfinite(v)) throw LineError{std::string(what) + " must be a finite number, not " + quoted(word)};
    return v;
}

// Takes an optional sign and digits only, so `+5` is fine while `5.0` and `1e3` are not. Both
// bounds are inclusive.
long integer(const std::string& word, const char* what, long lo, long hi) {
    std::size_t i = (!word.empty() && (word[0] == '+' || word[0] == '-')) ? 1 : 0;
    // At most 12 characters, sign included. Where long has 32 bits, strtol clamps a value too
    // large for it to the limits of long, and the range check below then judges the clamped value.
    bool ok = i < word.size() && word.size() <= 12;
    for (std::size_t k = i; ok && k < word.size(); ++k) ok = std::isdigit(static_cast<unsigned char>(word[k])) != 0;
    if (!ok) throw LineError{std::string(what) + ": " + quoted(word) + " is not a whole number"};
    long v = std::strtol(word.c_str(), nullptr, 10);
    if (v < lo || v > hi)
        throw LineError{std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) +
                        ", not " + word};
    return v;
}

// Accepts 0 up to and including Script::kMaxSeconds. The bounds are checked on the parsed value,
// but the message repeats the word as written.
double seconds(const std::string& word, const char* what) {
    double s = number(word, what);
    if (s < 0) throw LineError{std::string(what) + " must not be negative, not " + word};
    if (s > Script::kMaxSeconds)
        throw LineError{std::string(what) + " must be at most " + std::to_string(int(Script::kMaxSeconds)) +
                        " seconds, not " + word};
    return s;
}

float coordinate(const std::string& word, const char* what, float limit) {
    double v = number(word, what);
    // Both edges count as on the screen: with a limit of 768, `768` is accepted and `768.1` is
    // refused.
    if (v < 0 || v > limit)
        throw LineError{std::string(what) + " " + word + " is outside the screen (0.." +
                        std::to_string(int(limit)) + " design units)"};
    return static_cast<float>(v);
}

// Here w[0] is the verb and is not counted. For `tap 1 2 3` there are 3 arguments against a
// maximum of 2, so w[3], the first one too many, is named in the error. Commands that take free
// text can't use this check, as it refuses quoted words; they count for themselves.
void checkArgs(const std::vector<std::string>& w, std::size_t minArgs, std::size_t maxArgs, const char* usage) {
    std::size_t args = w.size() - 1;
    if (args < minArgs) throw LineError{std::string("missing argument: usage is '") + usage + "'"};
    if (args > maxArgs)
        throw LineError{std::string("too many arguments (") + quoted(w[maxArgs + 1]) + "): usage is '" + usage + "'"};
    for (std::size_t i = 1; i < w.size(); ++i)
        if (isQuoted(w[i])) throw LineError{std::string("quoted text is not allowed here: usage is '") + usage + "'"};
}

// A screenshot name becomes NAME.png in the screenshot folder: nothing that
// could name another folder.
void checkPlainName(const std::string& name) {
    // Two dots in a row are refused anywhere, so `a..b` fails as well, while `a.b` passes.
    bool plain = !name.empty() && name.size() <= Script::kMaxNameLength && name != "." &&
                 name.find("..") == std::string::npos;
    for (char c : name)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_');
    if (!plain)
        throw LineError{"screenshot NAME " + quoted(name) +
                        " must be a plain file name: letters, digits, '.', '-' and '_', no '/' and no '..'"};
}

// Needs at least one word, which parse() ensures by skipping empty lines. A verb in quotes keeps
// them and so ends up as an unknown command. Fields a command does not use keep the defaults of
// ScriptCommand.
ScriptCommand parseLine(const std::vector<std::string>& w) {
    ScriptCommand c;
    const std::string& verb = w[0];
    // Shared by the commands that name one point. Once checkArgs has passed, a fourth word can
    // exist only if withId is true, so the ID test below needs no further condition.
    auto touchPoint = [&](Kind kind, const char* usage, bool withId) {
        checkArgs(w, 2, withId ? 3 : 2, usage);
        c.kind = kind;
        c.x = coordinate(w[1], "X", SceneLayout::kDesignWidth);
        c.y = coordinate(w[2], "Y", SceneLayout::kDesignHeight);
        if (w.size() > 3) c.id = static_cast<int>(integer(w[3], "ID", 0, Script::kMaxTouchId));
    };
    auto bare = [&](Kind kind, const char* usage) {
        checkArgs(w, 0, 0, usage);
        c.kind = kind;
    };
    if (verb == "wait") {
        checkArgs(w, 1, 1, "wait S");
        c.kind = Kind::Wait;
        c.seconds = seconds(w[1], "S");
    } else if (verb == "tap") {
        touchPoint(Kind::Tap, "tap X Y", false);
    } else if (verb == "down") {
        touchPoint(Kind::Down, "down X Y [ID]", true);
    } else if (verb == "move") {
        touchPoint(Kind::Move, "move X Y [ID]", true);
    } else if (verb == "up") {
        touchPoint(Kind::Up, "up X Y [ID]", true);
    } else if (verb == "drag") {
        checkArgs(w, 4, 6, "drag X1 Y1 X2 Y2 [S [N]]");
        c.kind = Kind::Drag;
        c.x = coordinate(w[1], "X1", SceneLayout::kDesignWidth);
        c.y = coordinate(w[2], "Y1", SceneLayout::kDesignHeight);
        c.x2 = coordinate(w[3], "X2", SceneLayout::kDesignWidth);
        c.y2 = coordinate(w[4], "Y2", SceneLayout::kDesignHeight);
        // The optional arguments go by position, so N can be given only together with S. `drag 10
        // 10 200 200` takes 0.5 seconds with 10 moves; adding `2` changes only the time.
        c.seconds = w.size() > 5 ? seconds(w[5], "S") : 0.5;
        c.moves = w.size() > 6 ? static_cast<int>(integer(w[6], "N", 1, Script::kMaxMoves)) : 10;
    } else if (verb == "back") {
        bare(Kind::Back, "back");
    } else if (verb == "background") {
        bare(Kind::Background, "background");
    } else if (verb == "foreground") {
        bare(Kind::Foreground, "foreground");
    } else if (verb == "surface-lost") {
        bare(Kind::SurfaceLost, "surface-lost");
    } else if (verb == "dump") {
        bare(Kind::Dump, "dump");
    } else if (verb == "press") {
        // Counts its own words because a target name such as "Cotton Wound2" has to be quoted,
        // which checkArgs would refuse.
        if (w.size() < 2) throw LineError{"missing argument: usage is 'press TARGET' (quote a name with spaces)"};
        if (w.size() > 2) throw LineError{"too many arguments: usage is 'press TARGET' (quote a name with spaces)"};
        c.kind = Kind::Press;
        c.text = unquote(w[1]);
        // `press ""` does reach this point, since the pair of quotes is a word of its own; it
        // becomes empty only in unquote().
        if (c.text.empty() || c.text.size() > Script::kMaxNameLength)
            throw LineError{"press TARGET needs a name of 1.." + std::to_string(Script::kMaxNameLength) + " characters"};
    } else if (verb == "lift") {
        bare(Kind::Lift, "lift");
    } else if (verb == "screenshot") {
        checkArgs(w, 1, 1, "screenshot NAME");
        c.kind = Kind::Screenshot;
        c.text = w[1];
        checkPlainName(c.text);
    } else if (verb == "host") {
        const char* usage = "host scale-view TEXT | host ad-available | host video-shown";
        if (w.size() < 2) throw LineError{std::string("missing argument: usage is '") + usage + "'"};
        if (w[1] == "scale-view") {
            if (w.size() < 3) throw LineError{"missing argument: usage is 'host scale-view TEXT' (\"\" for empty text)"};
            if (w.size() > 3) throw LineError{"too many arguments: usage is 'host scale-view TEXT' (quote text with spaces)"};
            c.kind = Kind::HostScaleView;
            // Unlike a press target, this text may be empty: `host scale-view ""` is a valid
            // command.
            c.text = unquote(w[2]);
        } else if (w[1] == "ad-available") {
            if (w.size() > 2) throw LineError{"too many arguments: usage is 'host ad-available'"};
            c.kind = Kind::HostAdAvailable;
        } else if (w[1] == "video-shown") {
            if (w.size() > 2) throw LineError{"too many arguments: usage is 'host video-shown'"};
            c.kind = Kind::HostVideoShown;
        } else {
            throw LineError{"unknown host entry point " + quoted(w[1]) + ": usage is '" + usage + "'"};
        }
    } else {
        throw LineError{"unknown command " + quoted(verb)};
    }
    return c;
}

}  // namespace

// Commands collect in a local list and move to `out` only when every line is good, so a failed
// parse leaves `out` with no commands rather than the first few. `error` is written only on
// failure.
bool Script::parse(const std::string& text, const std::string& fileName, Script& out, std::string& error) {
    out.commands_.clear();
    std::vector<ScriptCommand> commands;
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        // Steps over the '\n'. On a last line without one, `end` is the text size, so `pos` lands
        // beyond it and the loop ends; a final '\n' adds no extra line.
        pos = end + 1;
        ++lineNumber;
        try {
            if (line.find('\0') != std::string_view::npos) throw LineError{"line holds a NUL byte"};
            std::vector<std::string> words = splitWords(line);
            // Blank lines and pure comments give no command, but have already been counted, so
            // line numbers match what an editor shows.
            if (words.empty()) continue;
            ScriptCommand c = parseLine(words);
            c.line = lineNumber;
            commands.push_back(std::move(c));
        } catch (const LineError& e) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + e.reason;
            return false;
        }
    }
    out.commands_ = std::move(commands);
    out.fileName_ = fileName;
    return true;
}

// Reads the whole file, then leaves the rest to parse(). If opening or reading fails, `out` keeps
// what it held before, whereas a parse error empties it.
bool Script::load(const std::string& path, Script& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the script file";
        return false;
    }
    std::string text;
    char buffer[4096];
    // The last read usually comes up short and reports failure though it delivered bytes, hence
    // the gcount() test. A file of 5000 bytes arrives as 4096 and then 904; the next read gives 0
    // and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so an oversized or endless input stops at most one buffer past
        // the limit instead of filling memory. The shift by 20 turns bytes into MB for the
        // message.
        if (text.size() > kMaxFileBytes) {
            error = path + ": the script file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
            return false;
        }
    }
    // The loop also ends on a read error; bad() tells that apart from a normal end of file, so
    // half a script is never parsed as if it were whole.
    if (in.bad()) {
        error = path + ": cannot read the script file";
        return false;
    }
    return parse(text, path, out, error);
}

// Looks at the parsed commands without running any, so the answer is known before the script
// starts; an empty script gives false.
bool Script::hasScreenshots() const {
    for (const ScriptCommand& c : commands_)
        if (c.kind == Kind::Screenshot) return true;
    return false;
}
