/*
 * Decodes an uncompressed WAV file held in memory into mono samples of 16 bits. LoadFile searches
 * the chunks from the start for the format and again for the data, so the two may come in either
 * order. Numbers are read through LittleEndian, which checks the bounds, and input that does not
 * fit ends in an exception from Reject.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void Reject(const std::string& problem) { throw std::runtime_error("not a plain WAV file: " + problem); }

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) Reject("it is cut short");
    uint32_t value = 0;
    // The cast to an unsigned byte keeps values from 128 up from extending their sign: 0x44 0xAC
    // gives 0xAC44, or 44100.
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    constexpr size_t FileHeaderSize = 12;
    constexpr size_t ChunkHeaderSize = 8;
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        Reject("the header is wrong");

    for (size_t offset = FileHeaderSize; offset < file.size();) {
        const size_t size = LittleEndian(file, offset + 4, 4);
        const std::string_view body = file.substr(offset + ChunkHeaderSize, size);
        // substr shortens a body that runs past the end of the file, so a smaller size reveals the
        // cut.
        if (body.size() < size) Reject("it is cut short");
        if (file.substr(offset, 4) == name) return body;
        // Chunks are padded to an even length: one with 5 bytes takes 8 + 5 + 1 = 14.
        offset += ChunkHeaderSize + size + size % 2;
    }
    Reject("it has no \"" + std::string(name) + "\" chunk");
}

struct Format {
    size_t channels;
    uint32_t sampleRate;
    size_t sampleBytes;
};

Format ReadFormat(std::string_view chunk) {
    constexpr uint32_t Pcm = 1;
    constexpr uint32_t Extensible = 0xFFFE;  // the real encoding follows the usual fields
    constexpr uint32_t MaxSampleRate = 384000;

    const uint32_t tag = LittleEndian(chunk, 0, 2);
    if ((tag == Extensible ? LittleEndian(chunk, 24, 2) : tag) != Pcm) Reject("its samples are not integers");
    const uint32_t bits = LittleEndian(chunk, 14, 2);
    const Format format{LittleEndian(chunk, 2, 2), LittleEndian(chunk, 4, 4), bits / 8};
    if (format.channels != 1 && format.channels != 2) Reject("it is neither mono nor stereo");
    if (format.sampleRate == 0 || format.sampleRate > MaxSampleRate) Reject("its sample rate is out of range");
    if (bits == 0 || bits > 32 || bits % 8 != 0) Reject("its samples are not of 8, 16, 24 or 32 bits");
    return format;
}

/// The top 16 bits. Samples of one byte are unsigned, all others signed.
int ReadSample(std::string_view data, size_t index, size_t sampleBytes) {
    // Silence is 128 in unsigned bytes, so 128 gives 0, 0 gives -32768 and 255 gives 32512.
    if (sampleBytes == 1) return (static_cast<int>(LittleEndian(data, index, 1)) - 128) * 256;
    // The highest two bytes come last: for the second sample of 24 bits, those at offsets 4 and 5.
    return static_cast<int16_t>(LittleEndian(data, (index + 1) * sampleBytes - 2, 2));
}

}  // namespace

void AudioClip::LoadFile(std::string_view bytes) {
    const Format format = ReadFormat(FindChunk(bytes, "fmt "));
    const std::string_view data = FindChunk(bytes, "data");

    sampleRate = static_cast<int>(format.sampleRate);
    // ReadFormat has ruled out a zero divisor. An incomplete last frame is dropped: 10 bytes of
    // 16-bit stereo make 2 frames.
    samples.resize(data.size() / (format.channels * format.sampleBytes));
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        int sum = 0;
        for (size_t channel = 0; channel < format.channels; ++channel)
            sum += ReadSample(data, frame * format.channels + channel, format.sampleBytes);
        // Stereo is averaged, which keeps the result within 16 bits. Without the cast to int, a
        // negative sum would be divided as a huge unsigned number.
        samples[frame] = static_cast<int16_t>(sum / static_cast<int>(format.channels));
    }
}

}  // namespace Engine
