// Trace lines: the time stamp's form and the one-event-a-line rule.
#include <gtest/gtest.h>

#include <thread>

#include "TraceWriter.h"
#include "services/Trace.h"

namespace {

// Checks the writer's time stamps and line format through its static functions, then its work as
// the engine's trace sink by emitting events through eng::trace. The frames helper builds times by
// repeated addition, so the cases carry the same rounding error as a stepped clock.
double frames(int n, int fps = 60) {
    double t = 0;
    for (int i = 0; i < n; ++i) t += 1.0 / fps;  // as the virtual clock adds up
    return t;
}

TEST(TraceWriter, StampsSecondsWithThreeDecimalsTruncated) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0.000"},           {frames(1), "0.016"},   {frames(31), "0.516"},
        {frames(36), "0.600"},  {frames(42), "0.700"},  {frames(60), "1.000"},
        {frames(3600), "60.000"}, {3725.5, "3725.500"}, {-1, "0.000"},
    };
    // Stamps are cut, not rounded: one frame is 0.01666 and gives 0.016. Yet 36 frames must give
    // 0.600 even if the sum lands a hair below 0.6. A negative time is shown as zero.
    for (const Case& c : cases) EXPECT_EQ(TraceWriter::formatTime(c.seconds), c.text) << c.seconds;
}

TEST(TraceWriter, FormatsOneEventALine) {
    EXPECT_EQ(TraceWriter::formatLine(0.5, "sound", "stop-all"), "0.500 sound stop-all");
    EXPECT_EQ(TraceWriter::formatLine(0, "scene", ""), "0.000 scene");
    // Line breaks are written as a backslash and a letter, so one event cannot spill over into two
    // lines.
    EXPECT_EQ(TraceWriter::formatLine(1, "log", "two\nlines\r"), "1.000 log two\\nlines\\r");
}

TEST(TraceWriter, InstallsItselfAsTheEngineSinkUntilDestroyed) {
    std::vector<std::string> lines;
    {
        double now = 2.25;
        // The clock is read at each event through the reference to now, which is why the second
        // line is stamped 3.000.
        TraceWriter writer([&] { return now; }, [&](const std::string& l) { lines.push_back(l); });
        EXPECT_TRUE(eng::trace::enabled());
        eng::trace::emit("host", "hideMore");
        now = 3;
        eng::trace::emit("settings", "flush");
    }
    EXPECT_FALSE(eng::trace::enabled());
    eng::trace::emit("host", "dropped");
    EXPECT_EQ(lines, (std::vector<std::string>{"2.250 host hideMore", "3.000 settings flush"}));
}

TEST(TraceWriter, EventsFromOtherThreadsComeOutWhole) {
    std::vector<std::string> lines;
    {
        TraceWriter writer([] { return 0.0; }, [&](const std::string& l) { lines.push_back(l); });
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([] {
                for (int i = 0; i < 200; ++i) eng::trace::emit("log", "from a worker");
            });
        // All threads must finish before the writer is destroyed and the lines are read. The
        // vector has no lock of its own, so the result relies on the writer passing on one line at
        // a time.
        for (auto& th : threads) th.join();
    }
    ASSERT_EQ(lines.size(), 800u);
    for (const std::string& l : lines) EXPECT_EQ(l, "0.000 log from a worker");
}

}  // namespace
