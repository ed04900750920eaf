/*
 * Production pieces of the services: a local-time clock, a seedable splitmix64 generator, a helper
 * that draws whole numbers from it, and a BackgroundWork that runs work inline.
 */
#include "shell/services.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace skylore {

int draw(Random& random, int n) {
    // With n = 5, a draw of 0.5 gives 1 + int(2.5) = 3.
    const int value = 1 + int(double(n) * random.next());
    return value > n ? n : value;  // guards a generator that returns 1.0
}

float SystemClock::seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The sub-second fraction is the exact time since the epoch minus its whole seconds;
    // 13:05:07.25 gives 47107.25.
    const double fraction = duration<double>(now.time_since_epoch()).count() - double(t);
    return float(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

std::string SystemClock::today() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // tm_mon counts from zero and tm_year from 1900.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

void SeededRandom::seed(double value) {
    unsigned long long bits = 0;
    static_assert(sizeof bits == sizeof value);
    // The double's bit pattern is the seed, so seeds that differ only in their last fractional
    // bits still give different states.
    std::memcpy(&bits, &value, sizeof bits);
    state_ = bits ^ 0x9e3779b97f4a7c15ULL;
}

double SeededRandom::next() {
    // splitmix64: well mixed even from nearby seeds such as successive clock readings.
    unsigned long long z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 53 bits are scaled into [0, 1).
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

BackgroundWork& work_at_once() {
    struct AtOnce : BackgroundWork {
        void run(std::function<void()> work) override { work(); }
    };
    // One shared instance; the work runs on the caller's thread, so its exceptions reach the
    // caller directly.
    static AtOnce at_once;
    return at_once;
}

}  // namespace skylore
