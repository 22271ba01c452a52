#pragma once
/// The leaderboard's first-visit screen: a display name of at most 16 characters and a country picked from a
/// scrolling list of flags. OK stores the name with the backend, then the public record with the country, marks
/// the set-up complete and runs the action it was given (the leaderboard opens).
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"
#include "game/services/leaderboard/country_code.h"
#include "tamsel/backend/auth_service.h"
#include "tamsel/core/action.h"
#include "tamsel/tween/tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class InputField;
class Object;
class RecyclingList;
class RectTransform;
class Sprite;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace Tamsel {
class UIButton;
}

namespace Tamsel::GameService {

class PopupEnterName;

/// One cell of the country list: a flag, a name and the highlight of the chosen country.
class CountryView final : public engine::Component {
public:
    engine::Handle<engine::Image> countryIcon;
    engine::Handle<engine::Text> countryName;
    engine::Handle<engine::Object> selectedHightLight;
    engine::Handle<engine::Button> btnSelect;

    static void Describe(engine::Type<CountryView>& type);

    /// Fills the cell for a list item; logs and stays empty when the look-up finds no entry.
    void Init(const CountryData& item, std::function<void(CountryView&)> onClicked,
              std::function<bool(const std::string&)> isSelected,
              const std::function<const CountryCodeData*(const std::string&)>& get,
              std::function<void()> onClickedAdvance);
    /// Shows the highlight on the chosen cell and runs the after-pick action once it has grown.
    void RefreshCellView();
    [[nodiscard]] const CountryCodeData* Data() const { return data_; }
    void OnClickSelect();

private:
    const CountryCodeData* data_ = nullptr;
    std::function<void(CountryView&)> onClicked_;
    std::function<bool(const std::string&)> isSelected_;
    std::function<void()> onClickedAdvance_;
    Tamsel::TweenPtr tweenSelect_;
};

class PopupEnterName final : public game::Popup {
public:
    static constexpr int kNameLimit = 16;

    std::shared_ptr<CountryCode> countryCode;
    std::shared_ptr<engine::Sprite> btnSpriteLocked;
    engine::Handle<engine::InputField> ipfEnterName;
    /// Opens and closes the country list; what it affects is the arrow that turns as the list opens.
    engine::Handle<Tamsel::UIButton> btnCountry;
    engine::Handle<engine::Button> btnOk;
    engine::Handle<engine::RecyclingList> scroller;
    engine::Handle<engine::Text> txtWarning;
    engine::Handle<engine::Image> imgCurrentCountryIcon;
    engine::Handle<engine::Text> txtCurrentCountryName;
    engine::Handle<engine::Object> block;
    engine::Handle<engine::RectTransform> selectCountryPopup;
    engine::Handle<engine::RectTransform> mainContainer;
    /// Heights of the list panel and the main frame, with the list closed and open.
    float listClosedHeight = 103, listOpenHeight = 560;
    float frameClosedHeight = 940, frameOpenHeight = 1360;

    static void Describe(engine::Type<PopupEnterName>& type);

    void Init(std::string table, std::function<int()> score, std::function<void()> actionShowLeaderboard);

    void OnButtonOkClicked();
    void OnInputNameCallback(const std::string& text);
    void OnButtonShowPopupCountryClicked();
    void OnButtonElementCountryClicked(CountryView& cell);
    [[nodiscard]] bool IsElementSelected(const std::string& code) const { return code == selectedCountry; }
    void OnClickHide();

    void OnUpdateNameCallbackCompleted(const DisplayNameResult& answer);
    void OnUpdateNameCallbackError(const PlayFabError& error);
    void OnUpdateInternalConfigCompleted();
    void OnUpdateInternalConfigError(const PlayFabError& error);
    void AuthServiceOnUpdatePlayerStatisticsSuccess();

    [[nodiscard]] const std::string& SelectedCountry() const { return selectedCountry; }
    [[nodiscard]] std::string Warning() const;
    [[nodiscard]] bool ListOpen() const { return listOpen_; }

    void BeforeShow() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DisplayWarning(const std::string& message);
    void HideWarning();
    void SetOkClickable(bool clickable, bool locked = false);
    void ShowCurrentCountry(const std::string& code);
    void InternalShowSelectCountry();
    void InternalHideSelectCountry();
    void ResizeList(float panelHeight, float frameHeight, float arrowAngle, bool hideAtEnd);
    void FinishSetup();

    std::vector<CountryData> data;
    bool firstTime = false;
    bool listOpen_ = false;
    std::string selectedCountry;
    std::string userName;
    std::shared_ptr<engine::Sprite> defaultSprite;
    std::function<int()> valueExpression;
    std::function<void()> actionShowPopupLeaderboard;
    std::string nameTable;
    Tamsel::TweenPtr tween_, frameTween_, arrowTween_, sequenceTxtWarning_;
    Action<const DisplayNameResult&> onName_;
    Action<const PlayFabError&> onNameError_;
    Action<> onStatistics_;
    Action<const PlayFabError&> onStatisticsError_;
};

} // namespace Tamsel::GameService
