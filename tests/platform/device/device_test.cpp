/*
 * Checks what the device layer reports about this machine and how it hands web addresses to an
 * opener program. The identifier tests switch profile folders around the calls, because the
 * identifier is stored in whichever profile is open. The address tests replace the opener with a
 * script that writes down its arguments, and compare that record with the address. Profile,
 * opener, locale variables and service settings are shared by the whole process, so each is put
 * back once a test has changed it.
 */
#include "engine/fixture.h"
#include "engine/storage/files.h"
#include "engine/storage/profile.h"
#include "engine/support/temp_folder.h"
#include "platform/device/device.h"
#include "platform/services/service_settings.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

namespace {

using engine::Files;
using engine::Profile;
using platform::Device;

class DeviceTest : public test::EngineTest {
protected:
    // Also covers a test that a failed ASSERT ended early with its profile open. The opener is
    // reset because OpenUrlTest points it at a script in a temporary folder.
    void TearDown() override {
        Profile::Close();
        Device::SetOpener("xdg-open");
        EngineTest::TearDown();
    }
    // regex_match has to cover the whole string, so lower-case digits, a 33rd digit or a trailing
    // newline all fail.
    static bool LooksLikeId(const std::string& id) { return std::regex_match(id, std::regex("[0-9A-F]{32}")); }
};

TEST_F(DeviceTest, UniqueIdIsDrawnOnceAndKeptInTheProfile) {
    test_support::TempFolder first, second;
    ASSERT_FALSE(Profile::Open(first.Path()));
    const std::string id = Device::UniqueId();
    EXPECT_TRUE(LooksLikeId(id)) << id;
    EXPECT_EQ(Device::UniqueId(), id);
    Profile::Close();

    // The process keeps running while the folder changes, so an identifier held in memory across
    // profiles would show up here as equal.
    ASSERT_FALSE(Profile::Open(second.Path()));
    EXPECT_NE(Device::UniqueId(), id) << "another player's profile is another device";
    Profile::Close();

    ASSERT_FALSE(Profile::Open(first.Path()));
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_NE(Files::ReadAll(first / Device::kIdFile).find(id), std::string::npos);
}

TEST_F(DeviceTest, AnIdFileThatHoldsNoIdIsReplaced) {
    // An empty file, free text, 32 digits in lower case, and upper-case digits at half the length:
    // each misses the required form in its own way.
    for (const std::string stored : {"", "not an id", "0123456789abcdef0123456789abcdef", "0123456789ABCDEF"}) {
        test_support::TempFolder folder;
        Files::WriteAtomic(folder / Device::kIdFile, stored);
        ASSERT_FALSE(Profile::Open(folder.Path()));
        // Counted after the profile is open, so the one expected warning belongs to the identifier
        // call.
        const int warnings = engine::Log::WarningCount();
        const std::string id = Device::UniqueId();
        EXPECT_TRUE(LooksLikeId(id)) << "from \"" << stored << "\": " << id;
        EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
        EXPECT_EQ(Files::ReadAll(folder / Device::kIdFile), id + "\n");
        Profile::Close();
    }
}

TEST_F(DeviceTest, UniqueIdStaysForTheRunWhenItCannotBeKept) {
    // Nothing has opened a profile in this test, so the second call can only match if the
    // identifier is held in memory.
    const std::string withoutProfile = Device::UniqueId();
    EXPECT_TRUE(LooksLikeId(withoutProfile));
    EXPECT_EQ(Device::UniqueId(), withoutProfile);

    test_support::TempFolder folder;
    // A folder with something in it stands where the file belongs, so it can be neither read as a
    // file nor replaced by renaming one over it.
    Files::CreateDirectories(folder / Device::kIdFile / "in the way");
    ASSERT_FALSE(Profile::Open(folder.Path()));
    const std::string id = Device::UniqueId();
    EXPECT_TRUE(LooksLikeId(id));
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(DeviceTest, DescribesThisMachine) {
    std::ifstream hostname("/proc/sys/kernel/hostname");
    std::string host;
    std::getline(hostname, host);
    EXPECT_EQ(Device::Name(), host);
    EXPECT_FALSE(Device::Model().empty());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u) << Device::OperatingSystem();
    EXPECT_FALSE(Device::AppIdentifier().empty());
    EXPECT_TRUE(std::regex_match(Device::AppVersion(), std::regex(R"(\d+\.\d+\.\d+)"))) << Device::AppVersion();

    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    long kilobytes = 0;
    // Extraction stops at blanks: "MemTotal: 16384000 kB" gives the label and 16384000, which is
    // 16000 MB, and the 2% margin then allows 320 MB either way.
    meminfo >> label >> kilobytes;
    ASSERT_EQ(label, "MemTotal:");
    EXPECT_NEAR(Device::MemoryMegabytes(), kilobytes / 1024.0, kilobytes / 1024.0 * 0.02);
}

class OpenUrlTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The script writes to its own path plus ".out", which makes it opener.out in this folder,
        // where Heard() looks.
        const auto script = folder / "opener";
        // Writes how many arguments it was given, then each on a line of its own.
        Files::WriteAtomic(script, "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.out\"\n");
        // The script is started as a program, which needs the execute permission.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Device::SetOpener(script.string());
    }
    // The opener runs on its own, so this waits up to 5 seconds for the file and up to 1 more for
    // its content. The text is complete once it ends in a newline and holds at least two: "1\n"
    // alone is the count without its argument, and is read again. Returns an empty string when
    // time runs out.
    std::string Heard() {
        const auto out = folder / "opener.out";
        for (int i = 0; i < 500 && !Files::Exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (int i = 0; i < 100 && Files::Exists(out); ++i) {
            std::string text = Files::ReadAll(out);
            if (!text.empty() && text.back() == '\n' && text.find('\n') != text.rfind('\n')) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
    test_support::TempFolder folder;
};

TEST_F(OpenUrlTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    const std::string pwned = (folder / "pwned").string();
    // To a shell, the ampersand, backticks, pipe and $(...) would each start a command, and ${IFS}
    // would stand for a blank, so the address needs none itself. Any of those commands would
    // create the file checked below.
    const std::string address = "https://example.org/p?id=game&x=$(touch${IFS}" + pwned + ");`touch${IFS}" + pwned +
                                "`|tee${IFS}" + pwned + "&'\"";
    EXPECT_TRUE(Device::OpenUrl(address));
    EXPECT_EQ(Heard(), "1\n" + address + "\n");
    EXPECT_FALSE(Files::Exists(pwned));
}

TEST_F(OpenUrlTest, RefusesWhatIsNotAWebAddress) {
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                "https://example.org/a b", "https://example.org/\n--x", "ftp://example.org"}) {
        const int warnings = engine::Log::WarningCount();
        EXPECT_FALSE(Device::OpenUrl(address)) << address;
        EXPECT_EQ(engine::Log::WarningCount(), warnings + 1) << address;
    }
    EXPECT_TRUE(Device::OpenUrl("HTTP://example.org")) << "schemes are not case-sensitive";
    // The scheme arrives in capitals, as it was given.
    EXPECT_EQ(Heard(), "1\nHTTP://example.org\n");
}

TEST_F(OpenUrlTest, AMissingOpenerIsAWarningNotACrash) {
    Device::SetOpener((folder / "no such opener").string());
    const int warnings = engine::Log::WarningCount();
    EXPECT_FALSE(Device::OpenUrl("https://example.org"));
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
}

} // namespace

namespace {

/// Sets the locale variables for one case and puts them back afterwards.
class Locale {
public:
    // For each variable nullptr means unset and "" means set but empty. All three are saved before
    // the first is changed.
    Locale(const char* all, const char* messages, const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate what getenv returned;
            // nullopt keeps "was unset" apart from "was empty".
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        Put("LC_ALL", all);
        Put("LC_MESSAGES", messages);
        Put("LANG", lang);
    }
    ~Locale() {
        for (const auto& [name, value] : saved_)
            Put(name, value ? value->c_str() : nullptr);
    }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    static void Put(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DeviceTest, TheLanguageComesFromTheLocaleUnlessTheSettingsNameOne) {
    // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as unset: {"",
    // "pt_BR", "en_US"} skips LC_ALL and gives "pt". C and POSIX name no language and fall back to
    // "en".
    struct Case {
        const char *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {"fr_FR.UTF-8", nullptr, "de_DE.UTF-8", "fr"},
        {"", "pt_BR", "en_US", "pt"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "ES", "es"},
    };
    for (const Case& c : cases) {
        Locale locale(c.all, c.messages, c.lang);
        EXPECT_EQ(Device::Language(), c.expected) << (c.lang ? c.lang : "none");
    }
    // The locale says German and the settings Spanish, so "es" can only come from the settings.
    Locale locale(nullptr, nullptr, "de_DE.UTF-8");
    platform::ServiceSettings settings;
    settings.language = "es";
    platform::Services::Use(settings);
    EXPECT_EQ(Device::Language(), "es");
    platform::Services::Reset();
}

} // namespace
