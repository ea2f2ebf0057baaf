// TraceWriter: the host's trace sink. Stamps every engine event with the
// seconds since launch and hands out finished lines "<t> <kind> <details>".
#pragma once
#include <functional>
#include <mutex>
#include <string>

class TraceWriter {
public:
    using TimeSource = std::function<double()>;  // seconds since launch
    using LineSink = std::function<void(const std::string& line)>;

    // Installs itself as the engine's trace sink until destroyed. Events may
    // come from any thread; lines go out one at a time.
    TraceWriter(TimeSource now, LineSink out);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Milliseconds truncated, three decimals: 1/60 s is "0.016".
    static std::string formatTime(double seconds);
    // One line; line breaks inside the details are written as "\n".
    static std::string formatLine(double seconds, const std::string& kind, const std::string& details);

private:
    void write(const std::string& kind, const std::string& details);

    TimeSource now_;
    LineSink out_;
    std::mutex mutex_;
};
