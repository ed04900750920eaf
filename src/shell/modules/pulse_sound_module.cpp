// The sound module: the wave files played through PulseAudio's simple API
// on the player's own thread (see wave_player.h). Much lighter than a media
// framework for a handful of short PCM sounds.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "shell/modules/module_entry.h"
#include "shell/modules/wave_player.h"

namespace skylore {

namespace {

class PulseSink : public AudioSink {
public:
    ~PulseSink() override { close(); }

    bool open(const PcmFormat& format) override {
        close();
        pa_sample_spec stream_format{};
        stream_format.format = format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        stream_format.channels = std::uint8_t(format.channels);
        stream_format.rate = std::uint32_t(format.sample_rate);
        // A short buffer (about 80 ms): a new sound flushes it and starts
        // almost at once, and writes pace the thread at the sound's speed.
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(format.sample_rate / 12 * format.bytes_per_frame());
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(-1);
        int error = 0;
        stream_ = pa_simple_new(nullptr, "Skylore", PA_STREAM_PLAYBACK, nullptr, "game sounds", &stream_format, nullptr,
                                &attr, &error);
        return stream_ != nullptr;
    }

    bool write(const char* data, std::size_t size) override {
        int error = 0;
        return stream_ && pa_simple_write(stream_, data, size, &error) == 0;
    }

    void flush() override {
        int error = 0;
        if (stream_) pa_simple_flush(stream_, &error);
    }

    void close() override {
        if (stream_) pa_simple_free(stream_);
        stream_ = nullptr;
    }

private:
    pa_simple* stream_ = nullptr;
};

// Plays the game's wave files; the warning beep is the desktop's, played by
// the program itself.
class PulseSoundPlayer : public SoundPlayer {
public:
    PulseSoundPlayer() : player_(std::make_unique<PulseSink>(), started_note()) {
        // The game's own sounds are all of this format: the device is ready
        // before the first one.
        player_.warm_up(PcmFormat{1, 22050, 16});
    }
    void play(const std::string& file) override { player_.play(file); }
    void beep() override {}

private:
    // With SKYLORE_TEST_REPORT set, each sound's start goes to stderr with
    // the steady clock's time, so a test can tell how late it started.
    static std::function<void(const std::string&)> started_note() {
        if (!std::getenv("SKYLORE_TEST_REPORT")) return {};
        return [](const std::string& path) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::fprintf(stderr, "skylore-test: sound start %lld %s\n", static_cast<long long>(ns), path.c_str());
        };
    }

    WavePlayer player_;
};

}  // namespace

}  // namespace skylore

extern "C" __attribute__((visibility("default"))) skylore::SoundPlayer* skylore_make_sound_player() {
    return new skylore::PulseSoundPlayer;
}
