#pragma once
// Plays wave files on a thread of its own, so that starting a sound never
// waits for the file or the sound device. Plain C++: the device is behind a
// small interface (the sound module binds PulseAudio; the tests a recorder).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace skylore {

// Integer PCM, little-endian, interleaved.
struct PcmFormat {
    int channels = 1;
    int sample_rate = 22050;
    int bits = 16;  // 8 (unsigned) or 16 (signed)
    bool operator==(const PcmFormat&) const = default;
    int bytes_per_frame() const { return channels * bits / 8; }
};

struct Wave {
    PcmFormat format;
    std::string samples;  // the data chunk's bytes, whole frames only
};

// A RIFF WAVE file of 8- or 16-bit integer PCM with one or two channels;
// nothing for anything else (another encoding, a damaged header, no data).
// A data chunk shorter than its header says plays what there is.
std::optional<Wave> parse_wave(std::string_view bytes);
std::optional<Wave> read_wave(const std::string& path);

// The sound device, as the player's thread uses it.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Opens the device for this format; false when there is no device.
    virtual bool open(const PcmFormat& format) = 0;
    // Queues the bytes, blocking while the device's buffer is full; false
    // when the device went away.
    virtual bool write(const char* data, std::size_t size) = 0;
    // Drops what was queued and has not been heard yet.
    virtual void flush() = 0;
    virtual void close() = 0;
};

// play() only hands the file's name to the thread and returns. The thread
// reads the file and writes it to the device in slices of about 20 ms,
// looking for a newer request between slices: a new sound cuts the one
// playing off at once. A missing or unplayable file, or no device, is silence.
// The device is opened for the first sound (or by warm_up) and given back
// half a minute after the last one.
class WavePlayer {
public:
    // `started`, when given, is called on the thread as a sound's first
    // bytes go to the device.
    explicit WavePlayer(std::unique_ptr<AudioSink> sink,
                        std::function<void(const std::string&)> started = {});
    ~WavePlayer();
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    void play(const std::string& path);
    // Opens the device for the format the sounds are likely to have, so that
    // the first sound starts without waiting for it.
    void warm_up(const PcmFormat& format);
    // Waits until the thread has taken every request so far and finished
    // writing the sound it was asked for last (for tests).
    void wait_until_idle();

private:
    void run();
    void play_one(const std::string& path, std::uint64_t generation);
    bool ensure_open(const PcmFormat& format);
    void close_device();

    std::unique_ptr<AudioSink> sink_;
    std::function<void(const std::string&)> started_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;
    std::optional<PcmFormat> warm_format_;
    std::uint64_t generation_ = 0;  // counts the requests
    bool busy_ = false;
    bool quit_ = false;
    std::optional<PcmFormat> open_format_;  // the thread's own
    std::thread thread_;
};

}  // namespace skylore
