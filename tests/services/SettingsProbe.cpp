// settings_probe: a separate process for the settings tests.
//   settings_probe FILE get KEY        prints 0 or 1 (default 0)
//   settings_probe FILE set KEY 0|1    sets and flushes; exit 0 when saved
//   settings_probe FILE churn [FD]     flushes two alternating states forever; with FD,
//                                      writes one byte to it as the flushing starts
//   settings_probe FILE hammer KEY N   sets KEY to 0, 1, 0, ... and flushes, N times,
//                                      retrying a flush that found the lock held;
//                                      exit 0 when every value was saved
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "services/Log.h"
#include "services/UserSettings.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::string command = argv[2];
    if (command == "churn") eng::Log::setSink({});  // it is killed again and again
    auto& settings = eng::UserSettings::instance();
    settings.setFile(argv[1]);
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
        constexpr int kTries = 20000;       // flushes per value before it counts as lost
        constexpr useconds_t kRetryUs = 200;  // microseconds between them
        int failed = 0;
        for (int round = 0; round < rounds; ++round) {
            settings.setBool(argv[3], (round & 1) != 0);
            bool saved = settings.flush();
            for (int tries = 1; !saved && tries < kTries; ++tries) {
                ::usleep(kRetryUs);
                saved = settings.flush();
            }
            if (!saved) ++failed;
        }
        return failed == 0 ? 0 : 1;
    }
    if (command == "churn") {
        if (argc == 4) {
            // Tells a caller that kills it that the writes have begun: under an
            // emulator the start alone can take longer than any fixed wait.
            const int ready = std::atoi(argv[3]);
            if (::write(ready, "r", 1) != 1) return 1;
            ::close(ready);
        }
        // Many keys make each write long enough to be cut at many points.
        for (unsigned round = 0;; ++round) {
            for (int k = 0; k < 200; ++k)
                settings.setBool("key" + std::to_string(k), (round & 1) != 0);
            settings.flush();
        }
    }
    return 2;
}
