/*
 * Turns the backend's parsed JSON answers into plain structs, and the login options into the JSON
 * a request carries. Small lookups at the bottom test the type of a value before they take it; the
 * profile and user-data readers build on them, and the public Read functions on those. An absent
 * branch travels down as a JSON null, which each reader accepts, so a caller can chain lookups
 * without testing every step.
 */
#include "platform/backend/records.h"

#include "engine/content/type.h"

namespace platform::backend {

using Json = nlohmann::json;

namespace {

std::string TextOf(const Json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts JSON integers alone: 12 reads as 12, while 12.0 and "12" both read as 0.
std::int64_t NumberOf(const Json& object, const char* name) {
    if (!object.is_object()) return 0;
    const auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Returns a reference into `object`, or to one shared null that lives as long as the program. The
// JSON passed in must therefore outlive the result, so don't pass a temporary and keep what comes
// back.
const Json& Member(const Json& object, const char* name) {
    static const Json kNull;
    if (!object.is_object()) return kNull;
    const auto it = object.find(name);
    return it == object.end() ? kNull : *it;
}

PlayerProfile ReadProfile(const Json& json) {
    PlayerProfile profile;
    profile.PlayerId = TextOf(json, "PlayerId");
    profile.DisplayName = TextOf(json, "DisplayName");
    // An element that is no object still adds an entry with an empty text: [{"CountryCode":"DE"},
    // 7] gives "DE" and "".
    if (const auto& list = Member(json, "Locations"); list.is_array())
        for (const auto& location : list)
            profile.Locations.push_back({TextOf(location, "CountryCode")});
    if (const auto& list = Member(json, "LinkedAccounts"); list.is_array())
        for (const auto& account : list)
            profile.LinkedAccounts.push_back({TextOf(account, "Platform")});
    return profile;
}

std::map<std::string, UserDataRecord> ReadData(const Json& json) {
    std::map<std::string, UserDataRecord> data;
    if (!json.is_object()) return data;
    for (const auto& [key, record] : json.items()) {
        // A key whose record is no object is left out entirely. In a kept record anything but the
        // exact text "Public" reads as Private, so a missing or unknown permission never opens the
        // data up.
        if (!record.is_object()) continue;
        data[key] = {TextOf(record, "Value"), TextOf(record, "Permission") == "Public" ? UserDataPermission::Public
                                                                                       : UserDataPermission::Private};
    }
    return data;
}

} // namespace

ENGINE_TYPE(InfoRequestParams)

void InfoRequestParams::Describe(engine::Type<InfoRequestParams>& type) {
    // Here the three Show flags lie flat beside the others, while ToJson nests them under
    // ProfileConstraints. Neither list is derived from the other, so a new field has to be added
    // to both.
    type.Field("GetPlayerProfile", &InfoRequestParams::GetPlayerProfile)
        .Field("ShowDisplayName", &InfoRequestParams::ShowDisplayName)
        .Field("ShowLocations", &InfoRequestParams::ShowLocations)
        .Field("ShowLinkedAccounts", &InfoRequestParams::ShowLinkedAccounts)
        .Field("GetUserData", &InfoRequestParams::GetUserData)
        .Field("UserDataKeys", &InfoRequestParams::UserDataKeys);
}

Json InfoRequestParams::ToJson() const {
    return Json{{"GetPlayerProfile", GetPlayerProfile},
                {"ProfileConstraints",
                 {{"ShowDisplayName", ShowDisplayName},
                  {"ShowLocations", ShowLocations},
                  {"ShowLinkedAccounts", ShowLinkedAccounts}}},
                {"GetUserData", GetUserData},
                {"UserDataKeys", UserDataKeys}};
}

LoginResult ReadLogin(const Json& data) {
    LoginResult result;
    result.PlayFabId = TextOf(data, "PlayFabId");
    result.SessionTicket = TextOf(data, "SessionTicket");
    const auto& created = Member(data, "NewlyCreated");
    // The type is tested first because get<bool> throws on anything but a boolean.
    result.NewlyCreated = created.is_boolean() && created.get<bool>();
    const auto& payload = Member(data, "InfoResultPayload");
    // Profile stays unset when the answer holds none, which keeps "no profile" apart from a
    // profile with empty fields.
    if (const auto& profile = Member(payload, "PlayerProfile"); profile.is_object())
        result.Profile = ReadProfile(profile);
    result.UserData = ReadData(Member(payload, "UserData"));
    return result;
}

LeaderboardResult ReadLeaderboard(const Json& data) {
    LeaderboardResult result;
    const auto& list = Member(data, "Leaderboard");
    if (!list.is_array()) return result;
    for (const auto& entry : list) {
        // Skipped entries leave no gap, so an index in the result may differ from the entry's
        // Position. An object without a Profile is kept, with an empty one.
        if (!entry.is_object()) continue;
        result.Leaderboard.push_back({TextOf(entry, "PlayFabId"), TextOf(entry, "DisplayName"),
                                      NumberOf(entry, "StatValue"), NumberOf(entry, "Position"),
                                      ReadProfile(Member(entry, "Profile"))});
    }
    return result;
}

UserDataResult ReadUserData(const Json& data) { return {TextOf(data, "PlayFabId"), ReadData(Member(data, "Data"))}; }

DisplayNameResult ReadDisplayName(const Json& data) { return {TextOf(data, "DisplayName")}; }

PlayerProfileResult ReadPlayerProfile(const Json& data) { return {ReadProfile(Member(data, "PlayerProfile"))}; }

} // namespace platform::backend
