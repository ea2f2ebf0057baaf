// LogCapture: collects engine log lines and trace events while it lives.
#pragma once
#include <string>
#include <vector>

#include "services/Log.h"
#include "services/Trace.h"

class LogCapture {
public:
    LogCapture() {
        eng::Log::setSink([this](const std::string& line) { lines.push_back(line); });
        eng::trace::setSink([this](const std::string& kind, const std::string& details) {
            if (kind != "log") events.push_back(kind + " " + details);
        });
    }
    ~LogCapture() {
        eng::Log::setSink({});
        eng::trace::setSink({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;   // log lines
    std::vector<std::string> events;  // trace events other than log lines
};
