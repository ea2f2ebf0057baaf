// settings_probe: a separate process for the settings tests.
//   settings_probe FILE get KEY        prints 0 or 1 (default 0)
//   settings_probe FILE set KEY 0|1    sets and flushes; exit 0 when saved
//   settings_probe FILE churn          flushes two alternating states forever
//   settings_probe FILE hammer KEY N   sets KEY to 0, 1, 0, ... and flushes, N times;
//                                      exit 0 when every flush saved
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "services/Log.h"
#include "services/UserSettings.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    auto& settings = eng::UserSettings::instance();
    settings.setFile(argv[1]);
    std::string command = argv[2];
    if (command == "get" && argc == 4) {
        std::printf("%d\n", settings.getBool(argv[3]) ? 1 : 0);
        return 0;
    }
    if (command == "set" && argc == 5) {
        settings.setBool(argv[3], std::strcmp(argv[4], "1") == 0);
        return settings.flush() ? 0 : 1;
    }
    if (command == "hammer" && argc == 5) {
        const int rounds = std::atoi(argv[4]);
        int failed = 0;
        for (int round = 0; round < rounds; ++round) {
            settings.setBool(argv[3], (round & 1) != 0);
            if (!settings.flush()) ++failed;
        }
        return failed == 0 ? 0 : 1;
    }
    if (command == "churn") {
        eng::Log::setSink({});
        // Many keys make each write long enough to be cut at many points.
        for (unsigned round = 0;; ++round) {
            for (int k = 0; k < 200; ++k)
                settings.setBool("key" + std::to_string(k), (round & 1) != 0);
            settings.flush();
        }
    }
    return 2;
}
