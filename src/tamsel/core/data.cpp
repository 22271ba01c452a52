#include "tamsel/core/data.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/profile.h"
#include "tamsel/core/runtime.h"
#include "tamsel/util/c_files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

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

const Action<bool>& FocusHandler() {
    static const Action<bool> handler = MakeAction<bool>([](bool focused) {
        if (!focused) Data::Save();
    });
    return handler;
}

} // namespace

void Data::SetPersistentDataPath(std::filesystem::path folder) { folder_ = std::move(folder); }

std::filesystem::path Data::BuildPath(std::int32_t profile) {
    // Unless told otherwise, the save file lives in the player's open profile folder.
    const std::filesystem::path folder = folder_.empty() ? engine::Profile::Folder() : folder_;
    return folder / fmt::format("masterdata_{}.data", profile);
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
        file.close();
        const std::filesystem::path aside = engine::Files::SetAside(path);
        engine::Log::Warn("The save file {} could not be read ({}); it was moved to {} and the game starts afresh.",
                          path.string(), damage.what(), aside.string());
        return {};
    }
}

void Data::Load() { datas_ = ReadFile(path_); }

void Data::Save() {
    if (!OnSaveEvent.Empty()) OnSaveEvent.Raise();
    const Bytes bytes = Encode(datas_);
    engine::Files::WriteAtomic(path_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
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
