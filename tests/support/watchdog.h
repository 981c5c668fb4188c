#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Ends the test process when what it guards outlives its time, so that a
// hang fails the test instead of stalling the suite. cleanUp runs on the
// watchdog's thread just before, e.g. to stop an agent the test started.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what, std::function<void()> cleanUp = {})
        : what_(std::move(what)), cleanUp_(std::move(cleanUp)), thread_([this, limit] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (cv_.wait_for(lock, limit, [this] { return done_; })) return;
              std::fprintf(stderr, "Watchdog: %s did not end within %lld s\n", what_.c_str(),
                           static_cast<long long>(limit.count()));
              if (cleanUp_) cleanUp_();
              std::_Exit(EXIT_FAILURE);
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string what_;
    std::function<void()> cleanUp_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};
