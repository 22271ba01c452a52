#include "tamsel/core/data.h"

#include "engine/core/log.h"
#include "tamsel/core/runtime.h"
#include "tamsel/util/c_files.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Tamsel {
namespace {

constexpr std::uint32_t kMagic = 0x44535050; // "PPSD"
constexpr std::uint32_t kVersion = 1;

std::uint64_t Checksum(const std::uint8_t* p, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

Bytes Encode(const std::map<std::string, Data::DataSegment>& map) {
    Bytes out;
    ByteCodec<std::uint32_t>::Write(out, kMagic);
    ByteCodec<std::uint32_t>::Write(out, kVersion);
    ByteCodec<std::uint32_t>::Write(out, static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, segment] : map) {
        ByteCodec<std::string>::Write(out, key);
        ByteCodec<Bytes>::Write(out, segment.value);
    }
    ByteCodec<std::uint64_t>::Write(out, Checksum(out.data(), out.size()));
    return out;
}

std::map<std::string, Data::DataSegment> Decode(const Bytes& in) {
    std::map<std::string, Data::DataSegment> map;
    if (in.size() < 20) throw std::runtime_error("too short to be a save file");
    std::size_t end = in.size() - sizeof(std::uint64_t);
    std::size_t at = end;
    if (ByteCodec<std::uint64_t>::Read(in, at) != Checksum(in.data(), end))
        throw std::runtime_error("checksum does not match");
    const Bytes body(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(end));
    at = 0;
    if (ByteCodec<std::uint32_t>::Read(body, at) != kMagic) throw std::runtime_error("not a save file");
    if (ByteCodec<std::uint32_t>::Read(body, at) != kVersion) throw std::runtime_error("unknown save file version");
    const auto count = ByteCodec<std::uint32_t>::Read(body, at);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key = ByteCodec<std::string>::Read(body, at);
        map[std::move(key)].value = ByteCodec<Bytes>::Read(body, at);
    }
    if (at != body.size()) throw std::runtime_error("trailing bytes");
    return map;
}

void SyncedWrite(const std::filesystem::path& path, const Bytes& bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + temp.string());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            throw std::system_error(e, std::generic_category(), "cannot write " + temp.string());
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot sync " + temp.string());
    std::filesystem::rename(temp, path);
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

const Action<bool>& FocusHandler() {
    static const Action<bool> handler = MakeAction<bool>([](bool focused) {
        if (!focused) Data::Save();
    });
    return handler;
}

} // namespace

void Data::SetPersistentDataPath(std::filesystem::path folder) { folder_ = std::move(folder); }

std::filesystem::path Data::BuildPath(std::int32_t profile) {
    return folder_ / fmt::format("masterdata_{}.data", profile);
}

std::out_of_range Data::NotFound(const std::string& key) { return std::out_of_range("No data saved with key: " + key); }

void Data::Init() {
    if (isInitialized_) return;
    isInitialized_ = true;
    path_ = BuildPath(profile_);
    Load();
    Runtime::AddFocusCallback(FocusHandler());
}

std::map<std::string, Data::DataSegment> Data::ReadFile(const std::filesystem::path& path) {
    if (!C::FileExists(path.string())) {
        std::ofstream create(path, std::ios::binary);
        if (!create) throw std::system_error(errno, std::generic_category(), "cannot create " + path.string());
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    if (bytes.empty()) return {};
    try {
        return Decode(bytes);
    } catch (const std::runtime_error& damage) {
        // Set the file aside rather than overwrite it at the next save: it may still be worth a look.
        const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
        const std::filesystem::path aside = fmt::format("{}.damaged-{}", path.string(), stamp);
        file.close();
        std::filesystem::rename(path, aside);
        engine::Log::Warn("The save file {} could not be read ({}); it was moved to {} and the game starts afresh.",
                          path.string(), damage.what(), aside.string());
        return {};
    }
}

void Data::Load() { datas_ = ReadFile(path_); }

void Data::Save() {
    if (!OnSaveEvent.Empty()) OnSaveEvent.Raise();
    SyncedWrite(path_, Encode(datas_));
}

void Data::ChangeProfile(std::int32_t profile) {
    if (profile == profile_) return;
    Save();
    const std::filesystem::path next = BuildPath(profile);
    auto loaded = ReadFile(next); // throws before anything switches
    profile_ = profile;
    path_ = next;
    datas_ = std::move(loaded);
}

void Data::ResetForTests() {
    Runtime::RemoveFocusCallback(FocusHandler());
    isInitialized_ = false;
    profile_ = 0;
    path_.clear();
    datas_.clear();
    OnSaveEvent.Clear();
}

} // namespace Tamsel
