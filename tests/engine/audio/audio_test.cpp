/*
 * Builds WAV files in memory to check what AudioClip accepts, then plays a generated tone and
 * measures the rendered frames. In the Sound fixture Boot must come first, since it writes the
 * tone and creates the listener; Play starts a source, and Listen runs a frame and renders sound
 * for its peaks, cycles and jumps. The last test measures the game's own sound files.
 */
#include <numeric>

#include "engine/audio/audio_system.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace Engine {
namespace {

std::string Bytes(uint32_t value, int size) {
    std::string bytes;
    // Lowest byte first, as WAV stores numbers. A negative value wraps to its two's complement, so
    // -1234 in two bytes is 2E FB. The size must not exceed 4, or the shift would be as wide as
    // the value.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

/// With a chunk of odd length before the samples, as editors leave them.
std::string Wav(const std::string& data, int channels = 1, int bits = 16, int encoding = 1) {
    // The RIFF size, byte rate and block size are left at 0, so a reader has to work from the
    // channels and bits. LIST declares 3 bytes but is followed by 4, the last being padding; a
    // reader that ignores the padding misses the data chunk.
    return "RIFF" + Bytes(0, 4) + "WAVEfmt " + Bytes(16, 4) + Bytes(encoding, 2) + Bytes(channels, 2) +
           Bytes(44100, 4) + Bytes(0, 4) + Bytes(0, 2) + Bytes(bits, 2) + "LIST" + Bytes(3, 4) + "odd " + "data" +
           Bytes(data.size(), 4) + data;
}

/// One second of 441 Hz.
std::string Tone() {
    std::string data;
    // 100 samples make one cycle, and 44100 / 100 = 441.
    for (int i = 0; i < 44100; ++i) data += Bytes(RoundToInt(8000 * std::sin(2 * Pi * (i % 100) / 100)), 2);
    return Wav(data);
}

TEST(AudioClip, ReadsEveryPlainFormat) {
    // Each case comes out as one 16-bit mono sample. Eight-bit data is unsigned around 0x80, so
    // 0x40 becomes -0x40 * 256 = -0x4000; 24 bits lose their lowest byte; two channels are
    // averaged, (100 + 300) / 2 = 200.
    const std::pair<std::string, int> cases[] = {{Wav(Bytes(0x40, 1), 1, 8), -0x4000},
                                                 {Wav(Bytes(-1234, 2)), -1234},
                                                 {Wav(Bytes(0x123456, 3), 1, 24), 0x1234},
                                                 {Wav(Bytes(100, 2) + Bytes(300, 2), 2), 200}};
    for (const auto& [file, sample] : cases) {
        AudioClip clip;
        clip.LoadFile(file);
        EXPECT_THAT(std::vector(clip.Samples().begin(), clip.Samples().end()), testing::ElementsAre(sample));
    }
}

TEST(AudioClip, RejectsWhatIsNotAWholePlainWav) {
    const std::string good = Wav("abcd");
    std::vector<std::string> files{Wav("abcd", 0), Wav("abcd", 6), Wav("abcd", 1, 0), Wav("abcd", 1, 32, 3)};
    // Every proper prefix must fail, even one that ends after a whole sample, because the data
    // chunk still declares 4 bytes.
    for (size_t size = 0; size < good.size(); ++size) files.push_back(good.substr(0, size));
    for (const std::string& file : files) EXPECT_THROW(AudioClip().LoadFile(file), std::runtime_error) << file.size();
}

struct Heard {
    Vec2 peak;  // left, right
    int cycles = 0;
    float largestStep = 0;
};

class Sound : public testing::Test {
protected:
    void Boot(std::optional<AudioOutput> output = AudioOutput::Loopback) {
        app.options.audioOutput = output;
        app.Write("tone.wav", Tone());
        app.Boot();
        ears = GameObject::Create("Ears").AddComponent<AudioListener>();
    }

    static AudioSource& Play(float volume = 1, std::optional<Vec3> position = {}) {
        auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
        source.clip = Content::Load<AudioClip>("tone");
        source.Play();
        source.volume = volume;
        source.positioned = position.has_value();
        source.GetTransform().SetPosition(position.value_or(Vec3()));
        return source;
    }

    /// Runs a frame, then listens for 0.1 s after `skip` seconds in which gains settle.
    Heard Listen(float skip = 0.05f) {
        app.Step();
        SoundDevice& device = *AudioSystem::Current().Device();
        // Without a skip, last keeps the final frame of the previous rendering, so a jump at the
        // join counts in largestStep.
        if (skip > 0) last = device.Render(skip).back().x;
        Heard heard;
        for (const Vec2& frame : device.Render(0.1f)) {
            heard.peak = glm::max(heard.peak, glm::abs(frame));
            // Counts upward zero crossings on the left. In 0.1 s, 441 Hz gives about 44, and pitch
            // 1.5 about 66.
            heard.cycles += last < 0 && frame.x >= 0;
            heard.largestStep = std::max(heard.largestStep, std::abs(frame.x - last));
            last = frame.x;
        }
        return heard;
    }

    static constexpr float Silent = 1e-4f;
    Testing::TestApp app;
    Ref<AudioListener> ears;
    float last = 0;
};

TEST_F(Sound, VolumePitchAndMasterVolumeAreHeard) {
    Boot();
    AudioSource& source = Play();
    const Heard plain = Listen();
    EXPECT_GT(plain.peak.x, 0.1f);
    EXPECT_NEAR(plain.peak.x, plain.peak.y, 0.001f);
    EXPECT_NEAR(plain.cycles, 44, 1);

    source.volume = 0.5f;
    source.pitch = 1.5f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.peak.x, plain.peak.x / 2, 0.005f);
    EXPECT_NEAR(changed.cycles, 66, 1);

    AudioListener::SetVolume(0);
    EXPECT_LT(Listen().peak.x, Silent);
    // The master volume must outlive a rebuilt configuration, and the source must still be heard
    // afterwards.
    AudioSystem::Current().ResetConfiguration();
    EXPECT_LT(Listen().peak.x, Silent);
    AudioListener::SetVolume(1);
    EXPECT_NEAR(Listen().peak.x, changed.peak.x, 0.005f);
}

TEST_F(Sound, APositionedSourceIsHeardFromWhereItIs) {
    Boot();
    AudioSource& source = Play(1, Vec3(4, 0, 0));
    const Vec2 near = Listen().peak;
    EXPECT_GT(near.y, 3 * near.x);

    source.GetTransform().SetPosition({8, 0, 0});
    EXPECT_NEAR(Listen().peak.y, near.y / 2, 0.005f);
    ears->GetTransform().SetRotation(Euler(0, 180, 0));
    EXPECT_NEAR(Listen().peak.x, near.y / 2, 0.005f);
    // The source is now 68 units away. Halving with each doubling of distance would still leave a
    // seventeenth of the level at 4 units, so silence here means that hearing has an outer limit.
    ears->GetTransform().SetPosition({-60, 0, 0});
    EXPECT_LT(Listen().peak.x, Silent);
}

TEST_F(Sound, APooledSourcePlaysEachTimeAndEndsWithoutAClick) {
    Boot();
    AudioSource& source = Play();
    source.playOnAwake = true;
    for (int use = 0; use < 2; ++use) {
        const Heard playing = Listen();
        ASSERT_GT(playing.peak.x, 0.1f);
        // The top of a wave is the worst place to stop.
        while (last < 0.9f * playing.peak.x) last = AudioSystem::Current().Device()->Render(0.0001f).back().x;
        source.GetGameObject().SetActive(false);
        // The skip is 0 so that the very first frames after the stop are measured against the
        // wave's top. A plain cut would drop there at once; twice the normal step leaves room only
        // for a fade.
        EXPECT_LT(Listen(0).largestStep, 2 * playing.largestStep);
        EXPECT_LT(Listen().peak.x, Silent);
        source.GetGameObject().SetActive(true);
    }
    // The second use has just been started again; after 1.01 s the one-second tone must have ended
    // by itself.
    EXPECT_LT(Listen(1.01f).peak.x, Silent);
}

TEST_F(Sound, WhenVoicesRunOutTheLeastAudibleGivesWay) {
    Boot();
    const Vec3 left{-1, 0, 0};
    std::vector<Ref<AudioSource>> crowd;
    // The crowd leaves one voice, which faint takes. Loud then needs it and faint is the quietest,
    // so faint loses it, and fainterStill gets none. Opposite sides let the ears tell them apart:
    // the right must stay silent even after loud frees its voice.
    for (int i = 1; i < AudioSystem::MaxVoices; ++i) crowd.emplace_back(Play(0.02f, left));
    AudioSource& faint = Play(0.01f, -left);
    app.Step();
    AudioSource& loud = Play(0.5f, left);
    AudioSource& fainterStill = Play(0.001f, -left);
    app.Step();

    // Neither of the two on the right has a voice now, so turning them up brings nothing.
    for (const auto& source : crowd) source->volume = 0;
    faint.volume = fainterStill.volume = 1;
    EXPECT_GT(Listen().peak.x, 0.05f);
    loud.Stop();
    EXPECT_LT(Listen().peak.y, Silent);
}

TEST_F(Sound, AFullHouseDoesNotClip) {
    Boot();
    // The same tone starts many times in one frame, so the waves add up in step, the worst case
    // for the sum.
    for (int i = 0; i < 3 * SoundDevice::ChannelCount; ++i) Play();
    const float peak = Listen(0).peak.x;
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.001f);
}

TEST_F(Sound, HeadlessOpensNoDeviceAndClipsKeepTheirLength) {
    Boot(std::nullopt);
    EXPECT_EQ(Play().clip->Length(), 1);
    app.Step();
    AudioSystem::Current().ResetConfiguration();
    EXPECT_EQ(AudioSystem::Current().Device(), nullptr);
    EXPECT_THAT(app.log.Messages(LogType::Warning), testing::IsEmpty());
}

// The library picks its driver once, so this needs a process of its own.
TEST(SoundDeathTest, WithoutASoundCardThereIsOneWarning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Testing::ScopedEnvironment noDrivers("ALSOFT_DRIVERS", "none");
    const auto countWarnings = [] {
        const Testing::LogCapture log;
        AudioSystem audio(AudioOutput::Speakers);
        audio.SetMasterVolume(0.5f);
        audio.Update();
        // Exactly one warning gives 11. The base of 10 keeps the count apart from ordinary exit
        // codes, and _Exit leaves without running destructors or exit handlers.
        std::_Exit(10 + log.Count("the game will be silent"));
    };
    EXPECT_EXIT(countWarnings(), testing::ExitedWithCode(11), "");
}

TEST_F(Sound, TheGamesSoundsNeitherClipNorClick) {
    Boot(AudioOutput::None);
    const std::vector<std::string> paths = Content::List("sounds", ".wav");
    EXPECT_GE(paths.size(), Content::List("sound_recipes", ".json").size());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto samples = Content::Load<AudioClip>(path)->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(highest, -lowest), testing::AllOf(testing::Gt(10000), testing::Lt(32000)));
        // A mean away from 0 would make a jump at start and end, as would a first sample or a tail
        // that is not quiet.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 10);
        EXPECT_EQ(samples.front(), 0);
        for (const int sample : samples.last(100)) ASSERT_LT(std::abs(sample), 10);
    }
}

}  // namespace
}  // namespace Engine
