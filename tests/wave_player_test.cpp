// The sound module's player: which files it plays, and the rules of the
// sounds (a new one cuts the playing one off, a missing or unplayable file
// or no device is silence), against a recording device.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <mutex>
#include <string>
#include <vector>

#include "fakes.h"
#include "shell/modules/wave_player.h"

using namespace skylore;
using skylore::fakes::TempDir;

namespace {

// Little-endian, low byte first: 0x1234 becomes the bytes 0x34, 0x12.
std::string le16(int v) { return {char(v & 0xff), char((v >> 8) & 0xff)}; }
// Two 16-bit halves, low half first: 22050 (0x5622) becomes 22 56 00 00.
std::string le32(long v) { return le16(int(v & 0xffff)) + le16(int((v >> 16) & 0xffff)); }

// Id, then the 32-bit size, then the body. `declared` lets a case state a size that differs from
// the body. An odd body gets one pad byte that the size does not count: "abc" gives size 3 and 12
// bytes in all.
std::string chunk(const std::string& id, const std::string& body, long declared = -1) {
    std::string c = id + le32(declared < 0 ? long(body.size()) : declared) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

std::string fmt_body(int encoding, int channels, int rate, int bits) {
    // The frame is one sample for each channel. At 16-bit mono it is 2 bytes, so the byte rate for
    // 22050 Hz is 44100.
    const int frame = channels * bits / 8;
    return le16(encoding) + le16(channels) + le32(rate) + le32(long(rate) * frame) + le16(frame) + le16(bits);
}

// The RIFF size counts the four bytes of "WAVE" plus every chunk after it.
std::string riff(const std::string& chunks) { return "RIFF" + le32(long(4 + chunks.size())) + "WAVE" + chunks; }

std::string pcm16_mono(std::size_t frames) {
    // Two bytes per frame, so 441 frames make 882 bytes.
    return riff(chunk("fmt ", fmt_body(1, 1, 22050, 16)) + chunk("data", std::string(frames * 2, '\x11')));
}

// Records what the player does with the device. `hold` makes every write
// wait until released, as a real device's full buffer does.
class RecordingSink : public AudioSink {
public:
    // Shared between the test thread and the player's thread: the mutex guards `calls`, and the
    // flags are atomics so both threads can read and set them.
    struct Log {
        std::mutex mutex;
        std::vector<std::string> calls;  // "open 22050/1/16", "write 882", "flush", "close"
        std::atomic<bool> device = true;
        std::atomic<bool> hold = false;
        std::atomic<bool> in_write = false;
        void add(std::string call) {
            std::lock_guard lock(mutex);
            calls.push_back(std::move(call));
        }
        // Hands back the calls and clears them, so each check sees only what happened since the
        // previous one.
        std::vector<std::string> taken() {
            std::lock_guard lock(mutex);
            return std::exchange(calls, {});
        }
    };
    explicit RecordingSink(Log& log) : log_(log) {}
    bool open(const PcmFormat& f) override {
        // With no device, open fails without logging anything, so the log stays empty.
        if (!log_.device) return false;
        log_.add("open " + std::to_string(f.sample_rate) + "/" + std::to_string(f.channels) + "/" +
                 std::to_string(f.bits));
        return true;
    }
    bool write(const char*, std::size_t size) override {
        // Set before the wait, so the test can tell that a write has begun while `hold` keeps it
        // blocked.
        log_.in_write = true;
        while (log_.hold) std::this_thread::yield();
        log_.add("write " + std::to_string(size));
        return true;
    }
    void flush() override { log_.add("flush"); }
    void close() override { log_.add("close"); }

private:
    Log& log_;
};

}  // namespace

TEST(WaveFile, ReadsIntegerPcmAndRefusesEverythingElse) {
    struct Case {
        const char* name;
        std::string bytes;
        bool playable;
        PcmFormat format;
        std::size_t sample_bytes;
    };
    const std::string fmt16 = chunk("fmt ", fmt_body(1, 1, 22050, 16));
    // In the cut-short case, the data chunk declares 1000 bytes but only 101 follow. The 101 bytes
    // hold 50 whole 2-byte frames, so 100 bytes are kept.
    const Case cases[] = {
        {"16-bit mono", pcm16_mono(100), true, {1, 22050, 16}, 200},
        {"8-bit stereo", riff(chunk("fmt ", fmt_body(1, 2, 11025, 8)) + chunk("data", std::string(60, 'x'))), true,
         {2, 11025, 8}, 60},
        {"a chunk of its own before the format, with an odd size",
         riff(chunk("LIST", "abc") + fmt16 + chunk("data", std::string(10, 'x'))), true, {1, 22050, 16}, 10},
        {"a data chunk cut short plays its whole frames",
         riff(fmt16) + "data" + le32(1000) + std::string(101, 'x'), true, {1, 22050, 16}, 100},
        {"floating-point samples", riff(chunk("fmt ", fmt_body(3, 1, 22050, 32)) + chunk("data", "xxxx")), false,
         {}, 0},
        {"ADPCM", riff(chunk("fmt ", fmt_body(2, 1, 22050, 4)) + chunk("data", "xxxx")), false, {}, 0},
        {"data before the format", riff(chunk("data", "xxxx") + fmt16), false, {}, 0},
        {"no data", riff(fmt16), false, {}, 0},
        {"empty data", riff(fmt16 + chunk("data", "")), false, {}, 0},
        {"six channels", riff(chunk("fmt ", fmt_body(1, 6, 22050, 16)) + chunk("data", std::string(12, 'x'))),
         false, {}, 0},
        {"not a wave file", "this is text, not a sound", false, {}, 0},
        {"a header only", "RIFF", false, {}, 0},
        {"a format chunk cut short", riff("fmt " + le32(16) + "abc"), false, {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Wave> wave = parse_wave(c.bytes);
        // ASSERT stops the test at the first case whose playability is wrong, because the checks
        // below would read an empty optional.
        ASSERT_EQ(wave.has_value(), c.playable) << c.name;
        if (!wave) continue;
        EXPECT_EQ(wave->format, c.format) << c.name;
        EXPECT_EQ(wave->samples.size(), c.sample_bytes) << c.name;
    }
}

TEST(WaveFile, TheShippedSoundsArePlayable) {
    for (const char* name : {"5applaus.wav", "M_Error.wav", "Musica.wav", "excellent.wav", "good.wav",
                             "greatjob.wav", "tada.wav", "yes2.wav"}) {
        const std::optional<Wave> wave = read_wave(std::string(SKYLORE_DATA_DIR) + "/" + name);
        ASSERT_TRUE(wave) << name;
        // The player readies the device for this format while the splash shows.
        EXPECT_EQ(wave->format, (PcmFormat{1, 22050, 16})) << name;
    }
}

struct WavePlayerTest : ::testing::Test {
    TempDir dir;
    RecordingSink::Log log;
    // Collects each path the player starts. Missing, unplayable or unplayed files never appear
    // here.
    std::vector<std::string> started;  // written by the player's thread, read when it is idle
    WavePlayer player{std::make_unique<RecordingSink>(log),
                      [this](const std::string& path) { started.push_back(path); }};

    WavePlayerTest() {
        dir.write("short.wav", pcm16_mono(441));  // two slices of 20 ms
        dir.write("long.wav", pcm16_mono(22050));
        dir.write("stereo.wav",
                  riff(chunk("fmt ", fmt_body(1, 2, 44100, 16)) + chunk("data", std::string(4 * 882, 'x'))));
        // Starts with "RIFF" and "WAVE" but has no valid chunks.
        dir.write("broken.wav", "RIFF....WAVEjunk");
    }
};

TEST_F(WavePlayerTest, ANewSoundCutsThePlayingOneOff) {
    // Makes the long sound's first write block, so the short sound arrives while the long one is
    // mid-write.
    log.hold = true;
    player.play(dir.file("long.wav"));  // a second: fifty slices
    while (!log.in_write) std::this_thread::yield();
    player.play(dir.file("short.wav"));
    log.hold = false;
    player.wait_until_idle();
    // The slice being written when the short sound came is the long one's last.
    EXPECT_EQ(log.taken(), (std::vector<std::string>{"open 22050/1/16", "write 882", "flush", "write 882"}));
    EXPECT_EQ(started, (std::vector<std::string>{dir.file("long.wav"), dir.file("short.wav")}));
}

TEST_F(WavePlayerTest, OpensTheDeviceForEachFormatAndIsSilentForBadFiles) {
    // A warmed-up device serves the first sound without opening again.
    player.warm_up(PcmFormat{1, 22050, 16});
    player.wait_until_idle();
    EXPECT_EQ(log.taken(), std::vector<std::string>{"open 22050/1/16"});
    player.play(dir.file("short.wav"));
    player.wait_until_idle();
    // A flush comes before the write even when nothing was playing.
    EXPECT_EQ(log.taken(), (std::vector<std::string>{"flush", "write 882"}));

    // A sound of another format reopens the device for it.
    player.play(dir.file("stereo.wav"));
    player.wait_until_idle();
    // A new format gives flush, close, then open and write for 44100/2/16.
    EXPECT_EQ(log.taken(), (std::vector<std::string>{"flush", "close", "open 44100/2/16", "write 3528"}));

    // A missing or unplayable file stops what plays and stays silent.
    for (const char* name : {"missing.wav", "broken.wav"}) {
        player.play(dir.file(name));
        player.wait_until_idle();
        // Only the flush of the stereo sound is logged. Neither bad file reaches `started`.
        EXPECT_EQ(log.taken(), std::vector<std::string>{"flush"}) << name;
    }
    EXPECT_EQ(started, (std::vector<std::string>{dir.file("short.wav"), dir.file("stereo.wav")}));
}

TEST_F(WavePlayerTest, NoDeviceIsSilenceAndALaterDeviceIsUsed) {
    // Open fails, so the sound neither writes nor counts as started.
    log.device = false;
    player.play(dir.file("short.wav"));
    player.wait_until_idle();
    EXPECT_TRUE(log.taken().empty());
    EXPECT_TRUE(started.empty());

    log.device = true;
    player.play(dir.file("short.wav"));
    player.wait_until_idle();
    // The next play tries the device again and, now that it is there, opens it.
    EXPECT_EQ(log.taken(), (std::vector<std::string>{"open 22050/1/16", "write 882"}));
    EXPECT_EQ(started.size(), 1u);
}
