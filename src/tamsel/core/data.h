#pragma once
/// The framework's own save file: a map of text keys to serialised values, kept in memory and written
/// whole to "masterdata_<profile>.data" in the persistent data folder when the game loses focus and when
/// the profile changes. Keyed saves change only the map.
///
/// Writing goes to a temporary file that is synced and renamed over the old one, so a crash leaves either
/// the old file or the new one. A file that cannot be read as a map is set aside (renamed with a
/// ".damaged" suffix), logged, and the game starts with an empty map.
#include "tamsel/core/action.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Tamsel {

using Bytes = std::vector<std::uint8_t>;

/// Binary encoding of a saved value: arithmetic types and enums as their bytes, text and vectors with a
/// length first. Specialise for other types.
template <class T, class = void> struct ByteCodec;

template <class T> struct ByteCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static void Write(Bytes& out, const T& v) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        out.insert(out.end(), p, p + sizeof(T));
    }
    static T Read(const Bytes& in, std::size_t& at) {
        if (in.size() - at < sizeof(T) || at > in.size()) throw std::runtime_error("saved value is truncated");
        T v;
        std::memcpy(&v, in.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
};
template <> struct ByteCodec<std::string> {
    static void Write(Bytes& out, const std::string& v) {
        ByteCodec<std::uint32_t>::Write(out, static_cast<std::uint32_t>(v.size()));
        out.insert(out.end(), v.begin(), v.end());
    }
    static std::string Read(const Bytes& in, std::size_t& at) {
        const auto n = ByteCodec<std::uint32_t>::Read(in, at);
        if (in.size() - at < n) throw std::runtime_error("saved text is truncated");
        std::string v(reinterpret_cast<const char*>(in.data() + at), n);
        at += n;
        return v;
    }
};
template <class T> struct ByteCodec<std::vector<T>> {
    static void Write(Bytes& out, const std::vector<T>& v) {
        ByteCodec<std::uint32_t>::Write(out, static_cast<std::uint32_t>(v.size()));
        for (const T& e : v)
            ByteCodec<T>::Write(out, e);
    }
    static std::vector<T> Read(const Bytes& in, std::size_t& at) {
        const auto n = ByteCodec<std::uint32_t>::Read(in, at);
        if (n > in.size() - at) throw std::runtime_error("saved list is truncated");
        std::vector<T> v;
        v.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            v.push_back(ByteCodec<T>::Read(in, at));
        return v;
    }
};

class Data {
public:
    struct DataSegment {
        Bytes value;
    };
    static constexpr int INIT_SIZE = 64;

    /// The persistent data folder; by default the player's open profile folder.
    static void SetPersistentDataPath(std::filesystem::path folder);

    static void Init();
    [[nodiscard]] static bool IsInitialized() { return isInitialized_; }
    /// Saves the current profile, then loads the other one. A load that fails keeps the current profile.
    static void ChangeProfile(std::int32_t profile);
    [[nodiscard]] static std::int32_t Profile() { return profile_; }
    [[nodiscard]] static const std::filesystem::path& Path() { return path_; }
    static void Save();
    static void Load();

    template <class T> static void Save(const std::string& key, const T& value) {
        Bytes bytes;
        ByteCodec<T>::Write(bytes, value);
        datas_[key].value = std::move(bytes);
    }
    /// std::out_of_range "No data saved with key: <key>" when the key is missing.
    template <class T> [[nodiscard]] static T Load(const std::string& key) {
        auto it = datas_.find(key);
        if (it == datas_.end()) throw NotFound(key);
        std::size_t at = 0;
        return ByteCodec<T>::Read(it->second.value, at);
    }
    template <class T> static bool TryLoad(const std::string& key, T& value) {
        auto it = datas_.find(key);
        if (it == datas_.end()) {
            value = T{};
            return false;
        }
        std::size_t at = 0;
        value = ByteCodec<T>::Read(it->second.value, at);
        return true;
    }
    [[nodiscard]] static bool HasKey(const std::string& key) { return datas_.contains(key); }
    static void DeleteKey(const std::string& key) { datas_.erase(key); }
    static void DeleteAll() { datas_.clear(); }

    /// Raised at the start of every whole-file save; listeners may still change the map.
    static inline ActionEvent<> OnSaveEvent;

    static std::out_of_range NotFound(const std::string& key);

    /// Forgets everything, initialisation included (tests).
    static void ResetForTests();

private:
    static std::map<std::string, DataSegment> ReadFile(const std::filesystem::path& path);
    static std::filesystem::path BuildPath(std::int32_t profile);

    static inline bool isInitialized_ = false;
    static inline std::int32_t profile_ = 0;
    static inline std::filesystem::path folder_;
    static inline std::filesystem::path path_;
    static inline std::map<std::string, DataSegment> datas_;
};

} // namespace Tamsel
