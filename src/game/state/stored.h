#pragma once
/// How one value of the player's save sits in the preferences store. Each kind reads and writes one key;
/// Data declares its properties with these kinds, one line each, and nothing is cached: every read goes to
/// the store and every write is handed to it at once.
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/storage/preferences.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace game::stored {

using WallTime = engine::Clock::WallTime;

struct Int {
    using Type = int;
    static int Read(std::string_view key, int fallback) { return engine::Preferences::GetInt(key, fallback); }
    static void Write(std::string_view key, int value) { engine::Preferences::SetInt(key, value); }
};

/// An integer kept within [Low, High] by its setter.
template <int Low, int High = INT_MAX> struct ClampedInt : Int {
    static void Write(std::string_view key, int value) { Int::Write(key, std::clamp(value, Low, High)); }
};

using LevelNumber = ClampedInt<1>; // 1 for anything below 2
using NotNegative = ClampedInt<0>;
using HairParts = ClampedInt<0, 4>;

struct Real {
    using Type = float;
    static float Read(std::string_view key, float fallback) { return engine::Preferences::GetFloat(key, fallback); }
    static void Write(std::string_view key, float value) { engine::Preferences::SetFloat(key, value); }
};

struct Text {
    using Type = std::string;
    static std::string Read(std::string_view key, std::string_view fallback) {
        return engine::Preferences::GetString(key, fallback);
    }
    static void Write(std::string_view key, std::string_view value) { engine::Preferences::SetString(key, value); }
};

/// Flags are integers, written as 1 or 0. Some read true only for exactly 1, others for anything above 0;
/// each flag keeps the strictness it always had, since saves already hold other values.
struct FlagIsOne {
    using Type = bool;
    static bool Read(std::string_view key, bool fallback) { return Int::Read(key, fallback ? 1 : 0) == 1; }
    static void Write(std::string_view key, bool value) { Int::Write(key, value ? 1 : 0); }
};
struct FlagAboveZero {
    using Type = bool;
    static bool Read(std::string_view key, bool fallback) { return Int::Read(key, fallback ? 1 : 0) > 0; }
    static void Write(std::string_view key, bool value) { Int::Write(key, value ? 1 : 0); }
};
/// Stored the other way round: 0 means true, so an absent key reads true.
struct FlagInverted {
    using Type = bool;
    static bool Read(std::string_view key, bool fallback) { return Int::Read(key, fallback ? 0 : 1) == 0; }
    static void Write(std::string_view key, bool value) { Int::Write(key, value ? 0 : 1); }
};

/// A local date and time as text in one fixed form, "2026-12-01T10:00:00", whatever the player's region.
/// Text that does not read as a date gives the fallback, as an absent key does.
struct Date {
    using Type = WallTime;
    static WallTime Read(std::string_view key, WallTime fallback);
    static void Write(std::string_view key, WallTime value) { Text::Write(key, Format(value)); }

    [[nodiscard]] static std::string Format(WallTime time);
    [[nodiscard]] static std::optional<WallTime> Parse(std::string_view text);
};

/// The wall clock's now, local midnight of a day, and whole local days between two times.
[[nodiscard]] WallTime Now();
[[nodiscard]] WallTime LocalMidnight(WallTime time);
/// Local midnight one calendar day before now.
[[nodiscard]] WallTime YesterdayMidnight();

/// Raises each event in turn.
template <class... E> void RaiseAll(E&... events) { (events.Raise(), ...); }

} // namespace game::stored

/// Declares a typed property of Data: Name() and SetName(value) over one key, raising the events after a write.
#define GAME_STORED(Name, Kind, key, fallback, ...)                                                                    \
    [[nodiscard]] static Kind::Type Name() { return Kind::Read(key, fallback); }                                       \
    static void Set##Name(const Kind::Type& value) {                                                                   \
        Kind::Write(key, value);                                                                                       \
        ::game::stored::RaiseAll(__VA_ARGS__);                                                                         \
    }

/// The same for a per-id key: the prefix followed by the static id field's text.
#define GAME_STORED_BY_ID(Name, Kind, prefix, idField, fallback)                                                       \
    [[nodiscard]] static Kind::Type Name() { return Kind::Read(std::string(prefix) + (idField), fallback); }           \
    static void Set##Name(const Kind::Type& value) { Kind::Write(std::string(prefix) + (idField), value); }
