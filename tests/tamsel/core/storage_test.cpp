/*
 * Writes values through Storage and reads them back to pin down how flags and times are encoded.
 * Flags are stored as integers and times as text whose sign tells local from UTC. The fixture
 * wipes the preferences before each test, so a key that was not written counts as missing.
 */
#include "tamsel/fixture.h"

#include <cstdlib>
#include <ctime>

namespace {

using Tamsel::DateTimeValue;
using Tamsel::Storage;

class StorageTest : public tamsel_test::FrameworkTest {};

TEST_F(StorageTest, OnlyAStoredOneIsTrue) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    // The fallback passed is true, so each false must come from the stored number: reading
    // compares with 1 and does not accept every nonzero value.
    for (const auto& c : cases) {
        Storage::SetInt("flag", c.stored);
        EXPECT_EQ(Storage::GetBool("flag", true), c.expected) << c.stored;
    }
    EXPECT_TRUE(Storage::GetBool("missing", true));
}

TEST_F(StorageTest, UtcTimeRoundTripsWithItsKind) {
    const auto t = DateTimeValue::Utc(std::chrono::sys_days{std::chrono::year{2026} / 12 / 1} + std::chrono::hours(10));
    Storage::SetTime("t", t);
    const auto back = Storage::GetTime("t", DateTimeValue::Utc({}));
    EXPECT_EQ(back.ticks, t.ticks);
    EXPECT_EQ(back.kind, DateTimeValue::Kind::Utc);
    EXPECT_EQ(back.time, t.time);
}

TEST_F(StorageTest, LocalTimeIsStoredNegativeAndReadInTheReadersZone) {
    const auto instant = std::chrono::sys_days{std::chrono::year{2026} / 7 / 1} + std::chrono::hours(12);
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    Storage::SetTime("t", DateTimeValue::Local(instant));
    EXPECT_EQ(Storage::GetString("t").front(), '-');
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The zone has changed since the write. Noon UTC was 21:00 in Tokyo, and the same instant now
    // reads as 12:00, so time is unchanged while ticks follow the reader's zone.
    const auto back = Storage::GetTime("t", DateTimeValue::Utc({}));
    ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(back.kind, DateTimeValue::Kind::Local);
    EXPECT_EQ(back.time, instant);
    EXPECT_EQ(back.ticks, DateTimeValue::Utc(instant).ticks); // UTC's wall clock
}

TEST_F(StorageTest, EmptyOrBadTimeText) {
    const auto fallback = DateTimeValue::Utc({});
    Storage::SetString("t", "");
    // Empty text counts as no value and gives the fallback, while text that is present but
    // unreadable throws.
    EXPECT_EQ(Storage::GetTime("t", fallback).ticks, fallback.ticks);
    Storage::SetString("t", "soon");
    EXPECT_THROW((void)Storage::GetTime("t", fallback), std::invalid_argument);
    // Twenty digits exceed a signed 64-bit number, whose largest value has nineteen.
    Storage::SetString("t", "99999999999999999999");
    EXPECT_THROW((void)Storage::GetTime("t", fallback), std::overflow_error);
}

} // namespace
