#include "tamsel/backend/service_settings.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/core/log.h"

#include <algorithm>

namespace Tamsel::GameService {

namespace {

std::shared_ptr<ServiceSettings>& Held() {
    static std::shared_ptr<ServiceSettings> settings;
    return settings;
}

void Write(nlohmann::ordered_json& json, const char* name, const std::optional<std::string>& value) {
    json[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

void Read(const nlohmann::json& json, const char* name, std::optional<std::string>& value) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null())
        value = std::nullopt;
    else
        value = it->get<std::string>();
}

} // namespace

void to_json(nlohmann::ordered_json& json, const InternalConfig& config) {
    json = nlohmann::ordered_json::object();
    Write(json, "countryCode", config.countryCode);
    Write(json, "field1", config.field1);
    Write(json, "field2", config.field2);
    Write(json, "field3", config.field3);
    Write(json, "field4", config.field4);
    Write(json, "field5", config.field5);
}

void from_json(const nlohmann::json& json, InternalConfig& config) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the record is not an object", &json);
    Read(json, "countryCode", config.countryCode);
    Read(json, "field1", config.field1);
    Read(json, "field2", config.field2);
    Read(json, "field3", config.field3);
    Read(json, "field4", config.field4);
    Read(json, "field5", config.field5);
}

void LoginResultModel::Init(std::string id, std::string displayName, std::string country, bool facebook) {
    playerId = std::move(id);
    playerDisplayName = std::move(displayName);
    countryCode = std::move(country);
    facebookAuth = facebook;
}

void ServiceSettings::Describe(engine::Type<ServiceSettings>& type) {
    type.Field("titleId", &ServiceSettings::titleId)
        .Field("useCustomIdAsDefault", &ServiceSettings::useCustomIdAsDefault)
        .Field("hasInfoRequestParams", &ServiceSettings::hasInfoRequestParams)
        .Field("infoRequestParams", &ServiceSettings::infoRequestParams);
}

[[maybe_unused]] static const engine::TypeInfo& kSettingsType =
    engine::RegisterType<ServiceSettings>("GameServiceSettings");

std::shared_ptr<ServiceSettings> ServiceSettings::LoadSettings() {
    const std::string path = "settings/GameServiceSettings.yaml";
    if (!engine::Assets::Exists(path)) return nullptr;
    return engine::Assets::Load<ServiceSettings>(path);
}

ServiceSettings& ServiceSettings::Instance() {
    auto& held = Held();
    if (!held) {
        held = LoadSettings();
        if (!held) {
            held = std::make_shared<ServiceSettings>();
            engine::Log::Warn(
                "ServiceSettings not found! Please go to menu Tools > Tamsel > Playfab to setup and build again!");
        }
        held->EnsureInternalConfigKey();
    }
    return *held;
}

std::optional<platform::backend::InfoRequestParams> ServiceSettings::InfoRequestParams() {
    auto& settings = Instance();
    if (!settings.hasInfoRequestParams) return std::nullopt;
    return settings.infoRequestParams;
}

void ServiceSettings::EnsureInternalConfigKey() {
    if (!hasInfoRequestParams) return;
    auto& keys = infoRequestParams.UserDataKeys;
    if (std::find(keys.begin(), keys.end(), GameService::InternalConfig::kKey) == keys.end())
        keys.emplace_back(GameService::InternalConfig::kKey);
}

void ServiceSettings::Register(std::function<std::string()> f1, std::function<std::string()> f2,
                               std::function<std::string()> f3, std::function<std::string()> f4,
                               std::function<std::string()> f5) {
    auto& settings = Instance();
    if (f1) settings.funcField1 = std::move(f1);
    if (f2) settings.funcField2 = std::move(f2);
    if (f3) settings.funcField3 = std::move(f3);
    if (f4) settings.funcField4 = std::move(f4);
    if (f5) settings.funcField5 = std::move(f5);
}

GameService::InternalConfig& ServiceSettings::Get(const std::string& countryCode) {
    auto& settings = Instance();
    if (!settings.internalConfig) settings.internalConfig = std::make_shared<GameService::InternalConfig>();
    auto& record = *settings.internalConfig;
    auto fill = [](const std::function<std::string()>& provider) {
        return provider ? std::optional<std::string>(provider()) : std::nullopt;
    };
    record.countryCode = countryCode;
    record.field1 = fill(settings.funcField1);
    record.field2 = fill(settings.funcField2);
    record.field3 = fill(settings.funcField3);
    record.field4 = fill(settings.funcField4);
    record.field5 = fill(settings.funcField5);
    return record;
}

void ServiceSettings::ResetForTests() { Held().reset(); }

} // namespace Tamsel::GameService
