/*
 * Reads RIFF WAVE files into whole PCM frames and runs the WavePlayer's worker thread. play() and
 * warm_up() only leave a request under the mutex and wake the thread. run() takes the requests
 * with the lock released during device work, and play_one writes slices while checking a request
 * counter between them. open_format_ is touched only by the thread, or by the destructor after the
 * join.
 */
#include "shell/modules/wave_player.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

namespace skylore {

namespace {

std::uint32_t le32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// After this long without a sound the device is given back to other programs.
constexpr auto idle_close = std::chrono::seconds(30);

}  // namespace

std::optional<Wave> parse_wave(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<PcmFormat> format;
    // Each chunk is a 4-byte id and a 4-byte size, then its body; chunks other than fmt and data
    // are stepped over.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            const int encoding = le16(b, body);
            PcmFormat f;
            f.channels = le16(b, body + 2);
            f.sample_rate = int(le32(b, body + 4));
            f.bits = le16(b, body + 14);
            // 1 is integer PCM; 0xFFFE (extensible) is accepted for the
            // common layouts, whose sub-format is PCM in practice.
            if ((encoding != 1 && encoding != 0xFFFE) || (f.channels != 1 && f.channels != 2) ||
                (f.bits != 8 && f.bits != 16) || f.sample_rate < 1000 || f.sample_rate > 192000)
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            if (!format) return std::nullopt;
            const std::size_t available = std::min(size, b.size() - body);
            // Drops a trailing partial frame: 16-bit stereo has 4-byte frames, so 1003 available
            // bytes keep 1000.
            const std::size_t whole = available - available % std::size_t(format->bytes_per_frame());
            if (whole == 0) return std::nullopt;
            return Wave{*format, std::string(b.substr(body, whole))};
        }
        if (size > b.size()) break;
        // A chunk of size 5 is followed by a pad byte, so the next chunk starts at body + 6.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<Wave> read_wave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return parse_wave(bytes);
}

// thread_ is declared last, so the thread starts only after the sink, callback, mutex and flags it
// reads are built.
WavePlayer::WavePlayer(std::unique_ptr<AudioSink> sink, std::function<void(const std::string&)> started)
    : sink_(std::move(sink)), started_(std::move(started)), thread_([this] { run(); }) {}

WavePlayer::~WavePlayer() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
    // After the join the thread is gone, so the device is closed here with no other user.
    close_device();
}

void WavePlayer::play(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        // Replaces any name the thread has not yet taken, so of several quick requests only the
        // last plays. The counter bump makes a sound already playing stop at its next slice.
        pending_ = path;
        ++generation_;
    }
    wake_.notify_all();
}

void WavePlayer::warm_up(const PcmFormat& format) {
    {
        std::lock_guard lock(mutex_);
        warm_format_ = format;
    }
    wake_.notify_all();
}

void WavePlayer::wait_until_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !warm_format_ && !busy_; });
}

void WavePlayer::run() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        // This returns false only when 30 seconds pass with nothing to do. A request left while a
        // sound was playing makes the predicate true at once.
        const bool woken = wake_.wait_for(lock, idle_close, [this] { return quit_ || pending_ || warm_format_; });
        if (quit_) break;
        if (!woken) {
            // Idle: let other programs have the device.
            lock.unlock();
            close_device();
            lock.lock();
            continue;
        }
        // busy_ covers the time the lock is released below, so wait_until_idle cannot return
        // between taking a request and finishing it.
        busy_ = true;
        if (warm_format_) {
            const PcmFormat format = *warm_format_;
            warm_format_.reset();
            lock.unlock();
            // Only a closed device is opened; one already open, in any format, is kept.
            if (!open_format_) ensure_open(format);
            lock.lock();
        }
        if (pending_) {
            const std::string path = std::move(*pending_);
            pending_.reset();
            const std::uint64_t generation = generation_;
            lock.unlock();
            play_one(path, generation);
            lock.lock();
        }
        busy_ = false;
        if (!pending_ && !warm_format_) idle_.notify_all();
    }
}

bool WavePlayer::ensure_open(const PcmFormat& format) {
    if (open_format_ == format) return true;
    close_device();
    // On failure open_format_ stays empty, so the next sound tries to open the device again.
    if (!sink_->open(format)) return false;
    open_format_ = format;
    return true;
}

void WavePlayer::close_device() {
    if (!open_format_) return;
    sink_->close();
    open_format_.reset();
}

void WavePlayer::play_one(const std::string& path, std::uint64_t generation) {
    // Whatever comes next, the sound before it stops now.
    if (open_format_) sink_->flush();
    const std::optional<Wave> wave = read_wave(path);
    if (!wave || !ensure_open(wave->format)) return;
    // One fiftieth of a second in whole frames: 22050 Hz 16-bit mono gives 441 frames, or 882
    // bytes. The max keeps the slice above zero.
    const std::size_t slice =
        std::size_t(std::max(1, wave->format.sample_rate / 50)) * std::size_t(wave->format.bytes_per_frame());
    bool first = true;
    for (std::size_t at = 0; at < wave->samples.size(); at += slice) {
        {
            std::lock_guard lock(mutex_);
            if (quit_ || generation_ != generation) return;  // a newer sound, or the end
        }
        if (first && started_) started_(path);
        first = false;
        if (!sink_->write(wave->samples.data() + at, std::min(slice, wave->samples.size() - at))) {
            // The device went away: the next sound tries to open it again.
            close_device();
            return;
        }
    }
}

}  // namespace skylore
