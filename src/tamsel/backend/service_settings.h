#pragma once
/// The account service's settings, the snapshot of the signed-in player, and the public per-player record.
#include "platform/backend/records.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
template <class T> class Type;
}

namespace Tamsel::GameService {

using InfoRequestParams = platform::backend::InfoRequestParams;

/// The public record every player keeps under kKey: a country code and five free text fields. A field without
/// a value is written as null.
struct InternalConfig {
    static constexpr const char* kKey = "__internal_config";

    std::optional<std::string> countryCode, field1, field2, field3, field4, field5;

    InternalConfig() : countryCode(""), field1(""), field2(""), field3(""), field4(""), field5("") {}
    InternalConfig(std::string country, std::string f1, std::string f2, std::string f3, std::string f4, std::string f5)
        : countryCode(std::move(country)), field1(std::move(f1)), field2(std::move(f2)), field3(std::move(f3)),
          field4(std::move(f4)), field5(std::move(f5)) {}
};

void to_json(nlohmann::ordered_json& json, const InternalConfig& config);
/// Missing members stay empty; a member that is neither text nor null throws, as any ill-typed document.
void from_json(const nlohmann::json& json, InternalConfig& config);

/// Who is signed in, as the leaderboard screens show it. In memory only.
struct LoginResultModel {
    static inline std::string playerId;
    static inline std::string playerDisplayName;
    static inline std::string countryCode = "US";
    static inline bool facebookAuth = false;

    static void Init(std::string id, std::string displayName, std::string country, bool facebook);
    static void Setup() { playerId.clear(); }
};

/// The settings asset "GameServiceSettings" (content/settings/GameServiceSettings.yaml).
class ServiceSettings {
public:
    std::string titleId;
    bool useCustomIdAsDefault = true;
    /// Whether the asset gives info-request parameters at all; without them logins ask for nothing back.
    bool hasInfoRequestParams = false;
    platform::backend::InfoRequestParams infoRequestParams;
    std::shared_ptr<GameService::InternalConfig> internalConfig;
    std::function<std::string()> funcField1, funcField2, funcField3, funcField4, funcField5;

    static void Describe(engine::Type<ServiceSettings>& type);

    /// Loaded on first use; a default one, with a warning, when the content has none.
    static ServiceSettings& Instance();
    /// The asset from the content, or none.
    static std::shared_ptr<ServiceSettings> LoadSettings();

    static bool UseCustomIdAsDefault() { return Instance().useCustomIdAsDefault; }
    /// None when the asset gives no parameters.
    static std::optional<platform::backend::InfoRequestParams> InfoRequestParams();
    static std::shared_ptr<GameService::InternalConfig> InternalConfig() { return Instance().internalConfig; }

    /// Each provider given replaces the stored one; an empty one leaves it.
    static void Register(std::function<std::string()> f1 = {}, std::function<std::string()> f2 = {},
                         std::function<std::string()> f3 = {}, std::function<std::string()> f4 = {},
                         std::function<std::string()> f5 = {});
    /// The kept public record, refilled for `countryCode` and the providers.
    static GameService::InternalConfig& Get(const std::string& countryCode);

    /// Makes sure the parameters ask for the public record.
    void EnsureInternalConfigKey();
    static void ResetForTests();
};

} // namespace Tamsel::GameService
