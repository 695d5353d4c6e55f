/*
 * Checks how audio clips are found, read and refused, by writing small WAV files into a folder and
 * loading them back by path without the extension. Bytes assembles the data, Wav lays out a whole
 * file from it, and the fixture's Write puts it on disk. The sounds root and the clip cache are
 * shared by all clips, so the fixture points the root at its folder and sets it again when the
 * test ends. LoadField goes in the other way, through the field codec, where the same problems
 * come out as FieldError.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "NoReferences.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class Bytes {
public:
    // Copies exactly four characters and no terminator, so a three-letter tag needs its blank, as
    // in "fmt ".
    Bytes& Tag(const char* four) {
        data.insert(data.end(), four, four + 4);
        return *this;
    }
    // Writes the low byte first, as RIFF wants: 8000 is 0x1F40 and goes out as 40 1F. Bits above
    // the sixteenth are dropped.
    Bytes& U16(uint32_t v) {
        for (int i = 0; i < 2; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return *this;
    }
    Bytes& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return *this;
    }
    Bytes& Zeros(size_t n) {
        data.insert(data.end(), n, '\0');
        return *this;
    }
    std::vector<char> data;
};

// A 16-bit PCM WAV file: `channels` x `rate` Hz, `dataBytes` of silence, an odd-sized
// extra chunk before the data (chunks are padded to even sizes).
std::vector<char> Wav(uint16_t channels, uint32_t rate, uint32_t dataBytes) {
    Bytes b;
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 24 for the format chunk,
    // 12 for LIST (8 of header, 3 of content, 1 of padding), 8 for the data header, then the
    // samples.
    b.Tag("RIFF").U32(4 + 24 + 12 + 8 + dataBytes).Tag("WAVE");
    b.Tag("fmt ").U32(16).U16(1).U16(channels).U32(rate).U32(rate * channels * 2).U16(channels * 2).U16(16);
    // The declared size stays 3 while four bytes follow; a reader that skips by 3 would look for
    // "data" one byte early.
    b.Tag("LIST").U32(3).Zeros(4);
    b.Tag("data").U32(dataBytes).Zeros(dataBytes);
    return b.data;
}

class AudioClipTest : public ::testing::Test {
protected:
    // Each test has a folder of its own: ctest runs tests in parallel processes.
    AudioClipTest()
        : root(std::filesystem::path(::testing::TempDir()) /
               ("audio_clip_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sfx");
        AudioClip::SetRoot(root.string());
    }
    ~AudioClipTest() override {
        AudioClip::SetRoot("assets/sounds");
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::vector<char>& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test loads it.
        std::ofstream(root / relative, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    AudioClip LoadField(const Json& j) {
        // Starts from a clip that is set, so a null or empty field has to clear it for the result
        // to test false.
        AudioClip clip = AudioClip::Create("Placeholder", 1);
        FieldCodec<AudioClip>::Load(clip, j, refs);
        return clip;
    }

    std::filesystem::path root;
    NoReferences refs;
};

TEST_F(AudioClipTest, WavFileGivesItsLengthAndIsReadOnce) {
    // 8000 frames a second of 4 bytes each make 32000 bytes a second, so these 16000 bytes last
    // 0.5 s.
    Write("Sfx/Beep.wav", Wav(2, 8000, 8000 * 2 * 2 / 2));  // half a second of stereo
    AudioClip beep = AudioClip::Load("Sfx/Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep.name(), "Beep");
    EXPECT_EQ(beep.path(), "Sfx/Beep");
    EXPECT_FLOAT_EQ(beep.length(), 0.5f);
    EXPECT_EQ(AudioClip::Load("Sfx/Beep"), beep);

    std::filesystem::remove(root / "Sfx/Beep.wav");
    EXPECT_EQ(AudioClip::Load("Sfx/Beep"), beep);  // kept once read
    AudioClip::ClearCache();
    EXPECT_FALSE(AudioClip::Load("Sfx/Beep"));
}

TEST_F(AudioClipTest, BrokenFilesAreRefusedNamingFileAndProblem) {
    struct Case {
        const char* name;
        std::vector<char> bytes;
        const char* problem;
    };
    const std::vector<char> whole = Wav(1, 8000, 800);
    // The data chunk still declares 800 bytes, but only 700 are left.
    const std::vector<char> cut(whole.begin(), whole.end() - 100);
    std::vector<char> noChannels = Wav(1, 8000, 800);
    // Offset 22 comes after the 12-byte RIFF header, the 8-byte format chunk header and the 2-byte
    // format; clearing the low byte turns 1 into 0.
    noChannels[22] = 0;  // channel count
    Bytes noData;
    noData.Tag("RIFF").U32(28).Tag("WAVE").Tag("fmt ").U32(16).U16(1).U16(1).U32(8000).U32(16000).U16(2).U16(16);
    Bytes dataFirst;
    dataFirst.Tag("RIFF").U32(14).Tag("WAVE").Tag("data").U32(2).Zeros(2);
    const std::vector<Case> cases = {
        {"Text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        {"Empty", {}, "cut short"},
        {"Cut", cut, "runs past the end"},
        {"NoChannels", noChannels, "no channels"},
        {"NoData", noData.data, "no \"data\" chunk"},
        {"DataFirst", dataFirst.data, "before the \"fmt \" chunk"},
    };
    for (const Case& c : cases) {
        Write(std::string(c.name) + ".wav", c.bytes);
        try {
            AudioClip::Load(c.name);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string(c.name) + ".wav"), std::string::npos) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

TEST_F(AudioClipTest, PathsThatLeaveTheSoundsFolderAreRefused) {
    // The empty path throws here, whereas an empty scene field loads as no clip.
    for (const char* path : {"../secret", "Sfx/../../x", "/etc/passwd", "Sfx\\Beep", ""})
        EXPECT_THROW(AudioClip::Load(path), std::invalid_argument) << path;
}

TEST_F(AudioClipTest, APathWithANulIsRefusedNotCutShort) {
    Write("Sfx/Beep.wav", Wav(1, 8000, 800));
    // "Sfx/Beep.wav\0x" would open Sfx/Beep.wav: the name ends early at the NUL.
    EXPECT_THROW(AudioClip::Load(std::string("Sfx/Beep.wav\0x", 14)), std::invalid_argument);
    try {
        // The explicit length 13 keeps the final NUL; built from the bare literal, the string
        // would stop at 12 characters and name a file that exists.
        LoadField(Json(std::string("Sfx/Beep.wav\0", 13)));
        ADD_FAILURE() << "loaded";
    } catch (const FieldError& e) {
        EXPECT_STREQ(e.what(), "an audio clip path cannot hold a NUL character");
    }
}

TEST_F(AudioClipTest, ClipMadeInCodeIsFoundByItsName) {
    AudioClip bang = AudioClip::Create("Weapons/Bang", 0.25f);
    EXPECT_EQ(bang.name(), "Bang");
    EXPECT_FLOAT_EQ(bang.length(), 0.25f);
    EXPECT_EQ(AudioClip::Load("Weapons/Bang"), bang);
    EXPECT_THROW(AudioClip::Create("", 1), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("Bad", -1), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("Bad", std::nanf("")), std::invalid_argument);
    EXPECT_FALSE(AudioClip());
    EXPECT_EQ(AudioClip().length(), 0);
}

TEST_F(AudioClipTest, SceneFieldsNameClipsByPath) {
    Write("Sfx/Click.wav", Wav(1, 8000, 1600));
    AudioClip click = LoadField("Sfx/Click");
    EXPECT_EQ(click.path(), "Sfx/Click");
    EXPECT_FLOAT_EQ(click.length(), 0.1f);
    EXPECT_FALSE(LoadField(nullptr));
    EXPECT_FALSE(LoadField(""));

    struct StoreNothing : StoreContext {
        Json RefOf(const GameObject*) override { return {}; }
        Json RefOf(const Component*) override { return {}; }
    } store;
    Json j;
    FieldCodec<AudioClip>::Store(click, j, store);
    EXPECT_EQ(j, Json("Sfx/Click"));
    // j still holds the path from the store above, so an empty clip has to overwrite it with null.
    FieldCodec<AudioClip>::Store(AudioClip(), j, store);
    EXPECT_TRUE(j.is_null());
}

TEST_F(AudioClipTest, SceneFieldErrorsSayWhatIsWrong) {
    Write("Broken.wav", {'n', 'o', 'p', 'e'});
    struct Case {
        Json value;
        const char* message;
    };
    // A missing file is an error in a field, though AudioClip::Load returns an empty clip for it.
    // The last case shows that the loader's own message, with the file name, survives the change
    // to FieldError.
    const std::vector<Case> cases = {
        {Json("Sfx/Missing"), "no audio clip \"Sfx/Missing\""},
        {Json("../up"), "below the sounds folder"},
        {Json(3), "expected the path of an audio clip, found an integer"},
        {Json("Broken"), "Broken.wav"},
    };
    for (const Case& c : cases) {
        try {
            LoadField(c.value);
            ADD_FAILURE() << c.value << ": no exception";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
