/*
 * Makes audio clips, whose shared data is a name, a path and a length in seconds, and caches that
 * data by path. Load tries the cache, checks the path and has WavReader walk the file's chunks for
 * the length; the samples are not read. Create puts a clip into the same cache without a file, so
 * a later Load of its name finds it. A missing file gives an empty clip from Load but an error
 * from the field codec.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace engine {
namespace {
struct ClipState {
    std::string root = "assets/sounds";
    std::map<std::string, std::shared_ptr<const AudioClip::Data>, std::less<>> cache;
};
ClipState& State() {
    static ClipState state;
    return state;
}

// "ui/click" gives "click"; an extension that is part of the path stays.
std::string LastPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The file of a clip path, relative to the sounds folder.
std::string FileName(const std::string& path) { return EndsWith(path, ".wav") ? path : path + ".wav"; }

// Reads a RIFF/WAVE file far enough to know how long it plays.
class WavReader {
public:
    // The real file size is measured first, because the chunk sizes are checked against it.
    explicit WavReader(const std::filesystem::path& file) : file_(file.string()), in_(file, std::ios::binary) {
        if (!in_) Fail("cannot be opened");
        in_.seekg(0, std::ios::end);
        size_ = static_cast<uint64_t>(in_.tellg());
        in_.seekg(0);
    }

    // Goes from chunk to chunk until "data" and divides its size by the byte rate from "fmt ",
    // which must come first. With 176400 bytes per second, 352800 bytes of data last 2 s.
    float Length() {
        char riff[4], wave[4];
        Read(riff, 4);
        // Skips the size stated in the header; the measured size is used instead.
        U32();
        Read(wave, 4);
        if (std::string(riff, 4) != "RIFF" || std::string(wave, 4) != "WAVE") Fail("is not a RIFF/WAVE file");
        uint32_t byteRate = 0;
        bool haveFormat = false;
        while (true) {
            // A chunk header takes 8 bytes. When fewer are left the search is over, and the
            // message names the chunk that was not found.
            if (Position() + 8 > size_) Fail(haveFormat ? "has no \"data\" chunk" : "has no \"fmt \" chunk");
            char id[4];
            Read(id, 4);
            const uint32_t chunkSize = U32();
            // Chunks are padded to an even length, so one of 5 bytes moves on by 6. The sum is
            // made in 64 bits and a chunk size near the 32-bit limit cannot wrap.
            const uint64_t next = Position() + chunkSize + (chunkSize & 1u);
            const std::string name(id, 4);
            if (name == "fmt ") {
                if (chunkSize < 16) Fail("has a \"fmt \" chunk shorter than 16 bytes");
                U16();  // sample format: any with a fixed byte rate will do
                const uint16_t channels = U16();
                const uint32_t sampleRate = U32();
                byteRate = U32();
                if (channels == 0 || sampleRate == 0 || byteRate == 0)
                    Fail("has a \"fmt \" chunk with no channels, sample rate or byte rate");
                haveFormat = true;
            } else if (name == "data") {
                if (!haveFormat) Fail("has its \"data\" chunk before the \"fmt \" chunk");
                // Only the data itself must fit; a missing padding byte after it does no harm.
                if (Position() + chunkSize > size_) Fail("is cut short: its \"data\" chunk runs past the end");
                // The byte rate cannot be 0 here, since the "fmt " chunk was checked.
                return static_cast<float>(static_cast<double>(chunkSize) / byteRate);
            }
            if (next > size_) Fail("is cut short: chunk \"" + name + "\" runs past the end");
            in_.seekg(static_cast<std::streamoff>(next));
        }
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error("sound file \"" + file_ + "\" " + problem);
    }
    uint64_t Position() { return static_cast<uint64_t>(in_.tellg()); }
    void Read(char* out, std::streamsize n) {
        if (!in_.read(out, n)) Fail("is cut short");
    }
    // Puts the bytes together lowest first, as WAVE files store them, whatever the byte order of
    // the machine: 0x44 0xAC gives 44100.
    uint32_t U16() {
        unsigned char b[2];
        Read(reinterpret_cast<char*>(b), 2);
        return static_cast<uint32_t>(b[0] | (b[1] << 8));
    }
    uint32_t U32() {
        unsigned char b[4];
        Read(reinterpret_cast<char*>(b), 4);
        return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
               (static_cast<uint32_t>(b[3]) << 24);
    }

    std::string file_;
    std::ifstream in_;
    uint64_t size_ = 0;
};
}  // namespace

const std::string& AudioClip::name() const {
    // A static string, so the returned reference stays valid for an empty clip.
    static const std::string none;
    return data_ ? data_->name : none;
}

const std::string& AudioClip::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

AudioClip AudioClip::Create(const std::string& name, float lengthSeconds) {
    if (name.empty()) throw std::invalid_argument("an audio clip needs a name");
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0)
        throw std::invalid_argument("audio clip \"" + name + "\": length must be a finite number of seconds >= 0");
    auto data = std::make_shared<Data>(Data{LastPart(name), name, lengthSeconds});
    // Replaces an earlier entry of the same name; clips already handed out keep their old data.
    State().cache[name] = data;
    return AudioClip(std::move(data));
}

AudioClip AudioClip::Load(const std::string& path) {
    ClipState& s = State();
    // Comes before the path checks, so a clip made by Create is found whatever its name looks
    // like.
    if (auto it = s.cache.find(path); it != s.cache.end()) return AudioClip(it->second);
    // Clip paths name files below the sounds folder only.
    if (path.find('\0') != std::string::npos)  // would end the name early when the file is opened
        throw std::invalid_argument("an audio clip path cannot hold a NUL character");
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find("..") != std::string::npos)
        throw std::invalid_argument("audio clip path \"" + path + "\" does not name a file below the sounds folder");
    const std::filesystem::path file = std::filesystem::path(s.root) / FileName(path);
    // The miss is not cached, so a file added later is found by the next call.
    if (!std::filesystem::is_regular_file(file)) return {};
    auto data = std::make_shared<Data>(Data{LastPart(path), path, WavReader(file).Length()});
    s.cache[path] = data;
    return AudioClip(std::move(data));
}

void AudioClip::SetRoot(const std::string& folder) {
    State().root = folder;
    // The same path may now mean another file. Clips made by Create are forgotten too.
    State().cache.clear();
}

const std::string& AudioClip::Root() { return State().root; }

void AudioClip::ClearCache() { State().cache.clear(); }

void FieldCodec<AudioClip>::Load(AudioClip& clip, const Json& j, LoadContext&) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        clip = {};
        return;
    }
    if (!j.is_string()) throw FieldError("expected the path of an audio clip, found " + JsonTypeName(j));
    const std::string& path = j.get_ref<const std::string&>();
    // Loaded into a local first, so the field keeps its old clip when an error is thrown.
    AudioClip found;
    try {
        found = AudioClip::Load(path);
    } catch (const std::exception& e) {
        throw FieldError(e.what());
    }
    if (!found) throw FieldError("no audio clip \"" + path + "\" (no file " + FileName(path) + " in " + AudioClip::Root() + ")");
    clip = found;
}

}  // namespace engine
