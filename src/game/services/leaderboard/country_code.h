#pragma once
/// The countries a player may choose for the leaderboard: their two-letter codes, in alphabetical order, and
/// the asset that gives each its flag and name (catalogs/country_code.yaml, one entry per code in that order).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
template <class T> class Type;
} // namespace engine

namespace Tamsel::GameService {

/// A country by its place in kCountryCodes: AD is 0, US is 225, ZW is 241.
enum class ECountryCode : int {};
inline constexpr int kCountryCount = 242;
extern const std::array<std::string_view, kCountryCount> kCountryCodes;

/// The code's member name; the empty text for a value out of range.
[[nodiscard]] std::string_view CountryName(ECountryCode code);
/// Reads a member name (exact case) or a decimal value; anything else, and a value out of range, gives 0.
[[nodiscard]] ECountryCode ParseCountryCode(std::string_view text);

struct CountryCodeData {
    std::string code;
    std::shared_ptr<engine::Sprite> icon;
    std::string name;

    static void Describe(engine::Type<CountryCodeData>& type);
};

class CountryCode {
public:
    static constexpr const char* kPath = "catalogs/country_code.yaml";

    std::vector<CountryCodeData> countryCodeDatas;

    /// The entry of a code text; the first entry for a text that names no country. The asset must hold an entry
    /// for every code (a content test checks it).
    [[nodiscard]] const CountryCodeData& Get(std::string_view code) const;

    static void Describe(engine::Type<CountryCode>& type);
};

/// One item of the country list: an index into CountryCode::countryCodeDatas.
struct CountryData {
    int id = 0;
};

} // namespace Tamsel::GameService
