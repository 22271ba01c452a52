/*
 * Countries are handled here by position: the place of a two-letter code in one table is also its
 * enum value and the index of its entry in countryCodeDatas. Text is first turned into that
 * position, which then picks the entry. Unknown text falls back to position 0 instead of reporting
 * an error.
 */
#include "game/services/leaderboard/country_code.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <charconv>

namespace Tamsel::GameService {

// The order is data: "AD" is 0, "AE" is 1, "AF" is 2. Inserting or moving a code shifts the number
// of those after it, and numbers already written as text would then read as other countries.
const std::array<std::string_view, kCountryCount> kCountryCodes{
    "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT", "AU", "AW", "AX", "AZ", "BA", "BB", "BD",
    "BE", "BF", "BG", "BH", "BI", "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BW", "BY", "BZ", "CA", "CD",
    "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU", "CV", "CW", "CX", "CY", "CZ", "DE", "DJ", "DK",
    "DM", "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES", "ET", "FI", "FJ", "FK", "FM", "FO", "FR", "GA", "GB", "GD",
    "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP", "GQ", "GR", "GT", "GU", "GW", "GY", "HK", "HN", "HR", "HT",
    "HU", "ID", "IE", "IL", "IM", "IN", "IO", "IQ", "IR", "IS", "IT", "JE", "JM", "JO", "JP", "KE", "KG", "KH", "KI",
    "KM", "KN", "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK", "LR", "LS", "LT", "LU", "LV", "LY", "MA",
    "MC", "MD", "ME", "MF", "MG", "MH", "MK", "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT", "MU", "MV", "MW",
    "MX", "MY", "MZ", "NA", "NC", "NE", "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU", "NZ", "OM", "PA", "PE", "PF",
    "PG", "PH", "PK", "PL", "PM", "PR", "PS", "PT", "PW", "PY", "QA", "RE", "RO", "RS", "RU", "RW", "SA", "SB", "SC",
    "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "SS", "ST", "SV", "SX", "SY", "SZ", "TC",
    "TD", "TG", "TH", "TJ", "TK", "TL", "TM", "TN", "TO", "TR", "TT", "TV", "TW", "TZ", "UA", "UG", "US", "UY", "UZ",
    "VC", "VE", "VG", "VI", "VN", "VU", "WF", "WS", "XK", "YE", "YT", "ZA", "ZM", "ZW",
};

// Gives an empty view for a value outside the table. The views point at string literals, so a
// caller may keep them.
std::string_view CountryName(ECountryCode code) {
    const int value = static_cast<int>(code);
    return value >= 0 && value < kCountryCount ? kCountryCodes[static_cast<std::size_t>(value)] : std::string_view{};
}

// Takes either form, the code itself or its position in decimal: "AE" is found at 1, and "2"
// parses to 2, which is "AF". The search is case-sensitive, so "ae" matches nothing, fails as a
// number and gives 0, the same result as a real "AD".
ECountryCode ParseCountryCode(std::string_view text) {
    if (const auto found = std::find(kCountryCodes.begin(), kCountryCodes.end(), text); found != kCountryCodes.end())
        return static_cast<ECountryCode>(found - kCountryCodes.begin());
    int value = 0;
    // Parsing stops at the first character that is not a digit, so the end has to be compared with
    // the end of the text: "12x" yields 12 but is turned away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Another player's record is outside input: a number out of range must not index past the list.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value >= kCountryCount)
        return ECountryCode{0};
    return static_cast<ECountryCode>(value);
}

void CountryCodeData::Describe(engine::Type<CountryCodeData>& type) {
    type.Field("code", &CountryCodeData::code)
        .Field("icon", &CountryCodeData::icon)
        .Field("name", &CountryCodeData::name);
}
ENGINE_TYPE(CountryCodeData)

void CountryCode::Describe(engine::Type<CountryCode>& type) {
    type.Field("countryCodeDatas", &CountryCode::countryCodeDatas);
}
ENGINE_TYPE(CountryCode)

const CountryCodeData& CountryCode::Get(std::string_view code) const {
    // Static because the method returns a reference, which must outlive the call even when there
    // is no entry to refer to.
    static const CountryCodeData kNone;
    if (countryCodeDatas.empty()) return kNone;
    const auto index = static_cast<std::size_t>(ParseCountryCode(code));
    // The list may be shorter than the code table. With ten entries "AR" at 9 gets the last one,
    // while "AS" at 10 gets the first. An entry's own code field is not consulted, so the list has
    // to keep the table's order.
    return index < countryCodeDatas.size() ? countryCodeDatas[index] : countryCodeDatas.front();
}

} // namespace Tamsel::GameService
