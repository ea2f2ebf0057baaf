// Dump lines: names that would split the line are quoted; a label's line.
#include <gtest/gtest.h>

#include "NodeDump.h"
#include "core/Director.h"
#include "media/Label.h"
#include "services/Log.h"

namespace {

// Checks the text NodeDump writes, first for names alone and then for a whole label line. Plain
// and empty names stay bare, while a space, quote, backslash or newline brings quotes and escapes,
// which keeps a dump entry on one line.
TEST(NodeDump, NamesWithSpacesOrQuotesAreQuoted) {
    struct Case {
        const char* name;
        const char* written;
    } cases[] = {
        {"Bear_Body.png", "Bear_Body.png"},
        {"", ""},
        {"120/80", "120/80"},
        {"Level Complete", "\"Level Complete\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"two\nlines", "\"two\\nlines\""},
    };
    for (const Case& c : cases) EXPECT_EQ(NodeDump::quoteName(c.name), c.written) << c.name;
}

TEST(NodeDump, LabelLineShowsItsText) {
    eng::Log::setSink(nullptr);
    eng::Director::instance().reset();
    eng::Director::instance().setFrameSize(640, 960);
    eng::Director::instance().setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    eng::LabelTTF* label = eng::LabelTTF::create("120 / 80", "Calculator", 20);
    // The line reports this on a 768x1024 scale: 160 * 768 / 320 = 384 and 120 * 1024 / 480 = 256.
    label->setPosition(160, 120);
    label->setRotation(90);
    label->setTag(3);
    std::string line = NodeDump::line(label, 4);
    // rfind from position 0 matches only a prefix, so the box numbers after it stay unchecked.
    EXPECT_EQ(line.rfind("d=4 type=Label name=\"120 / 80\" z=0 tag=3 design=384.0,256.0 scale=1.000,1.000 "
                         "rot=90.0 opacity=255 visible=1 box=",
                         0),
              0u)
        << line;
    EXPECT_EQ(line.substr(line.size() - 10), " actions=0");
    eng::AutoreleasePool::drain();
}

}  // namespace
