/*
 * Runs the name set-up as a chain in which each backend answer starts the next step: name, public
 * record with the country, then the score if a score function was given. The block object goes on
 * when a name is sent and off again when the chain fails or finishes, so the player cannot act in
 * between. The country list is a side path: its cells and the record both read selectedCountry,
 * and picking a cell changes it and then closes the list. Answers and tween ends that can arrive
 * after the screen is gone go through a handle, which is checked before use.
 */
#include "game/screens/leaderboard/popup_enter_name.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/screens/screen_actions.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "tamsel/tween/shortcuts.h"
#include "tamsel/tween/tween_manager.h"
#include "tamsel/tween/ui_shortcuts.h"
#include "tamsel/ui/ui_button.h"

namespace Tamsel::GameService {

namespace {
// The arrow's turn ends before the panel and frame finish resizing, and OK comes back with the
// panel, after 0.5 seconds.
constexpr float kArrowSeconds = 0.3f;
constexpr float kResizeSeconds = 0.5f;
constexpr float kHighlightSeconds = 0.25f;
constexpr float kPulseSeconds = 0.12f;
constexpr float kPulseScale = 1.1f;
// Degrees the arrow turns to while the list is open; closing turns it back to 0.
constexpr float kOpenArrowAngle = 90;

void Kill(const TweenPtr& tween) {
    if (tween) tween->Kill();
}

// Cuts spaces, tabs and line ends from both ends and keeps those inside. For "  Ann B " the first
// kept index is 2 and the last is 6, so 5 characters from index 2 give "Ann B". Text made only of
// such characters gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Changes the height only; the width is read back and written unchanged.
void SetHeight(engine::RectTransform& rect, float height) { rect.SetSizeDelta({rect.SizeDelta().x, height}); }

// The player reads the failure in her language, with the code to quote; the service's own message is for the log.
std::string SaveFailure(const PlayFabError& error) {
    engine::Log::Warn("the name set-up was refused: {}", error.Report());
    return engine::Localization::Translate("Screen/EnterName/SaveFailed", {{"value", error.Name()}});
}
} // namespace

// ---- the country cell ----

void CountryView::Describe(engine::Type<CountryView>& type) {
    type.Field("countryIcon", &CountryView::countryIcon)
        .Field("countryName", &CountryView::countryName)
        .Field("selectedHightLight", &CountryView::selectedHightLight)
        .Field("btnSelect", &CountryView::btnSelect)
        .Method("OnClickSelect", &CountryView::OnClickSelect);
}
ENGINE_TYPE(CountryView, engine::Component)

void CountryView::Init(const CountryData& item, std::function<void(CountryView&)> onClicked,
                       std::function<bool(const std::string&)> isSelected,
                       const std::function<const CountryCodeData*(const std::string&)>& get,
                       std::function<void()> onClickedAdvance) {
    // The list reuses cells, so the callbacks and the entry are replaced on each call and nothing
    // of the previous item's entry stays behind. The entry is a pointer into the country table,
    // not a copy, so the table has to outlive the cell's use of it.
    onClicked_ = std::move(onClicked);
    isSelected_ = std::move(isSelected);
    onClickedAdvance_ = std::move(onClickedAdvance);
    data_ = get ? get(std::string(CountryName(static_cast<ECountryCode>(item.id)))) : nullptr;
    // With no entry, data_ stays null, which makes later clicks and highlight refreshes on this
    // cell do nothing.
    if (!data_) {
        engine::Log::Warn("Can not get country code data with id = {}", item.id);
        return;
    }
    if (engine::Image* icon = countryIcon.Get()) icon->sprite = data_->icon;
    if (engine::Text* label = countryName.Get()) label->SetText(data_->name);
    // A reused cell may still be growing the highlight of its former item. The tween is stopped
    // and the scale put back to 1, or the new item could show a highlight of partial width.
    Kill(tweenSelect_);
    if (engine::Object* highlight = selectedHightLight.Get()) {
        highlight->SetActive(isSelected_ && isSelected_(data_->code));
        highlight->transform().SetLocalScale({1, 1, 1});
    }
}

void CountryView::OnClickSelect() {
    if (data_ && onClicked_) onClicked_(*this);
}

// Called for each visible cell after a pick. A cell that is not chosen just hides its highlight;
// the chosen one grows its highlight from zero width to full in 0.25 seconds, and the end of that
// growth closes the list through the callback given to Init.
void CountryView::RefreshCellView() {
    Kill(tweenSelect_);
    engine::Object* highlight = selectedHightLight.Get();
    if (!highlight || !data_) return;
    const bool selected = isSelected_ && isSelected_(data_->code);
    highlight->SetActive(selected);
    if (!selected) return;
    auto& t = highlight->transform();
    const engine::vec3 scale = t.LocalScale();
    // Only x starts at 0, so the highlight opens sideways at its present height.
    t.SetLocalScale({0, scale.y, scale.z});
    tweenSelect_ = TweenLocalScaleX(t, 1, kHighlightSeconds);
    tweenSelect_
        ->OnComplete([self = engine::Handle<CountryView>(this)] {
            // The tween can finish after the cell is destroyed, so the cell is looked up again
            // through the handle.
            if (CountryView* cell = self.Get(); cell && cell->onClickedAdvance_) cell->onClickedAdvance_();
        })
        .Play();
}

// ---- the name entry ----

void PopupEnterName::Describe(engine::Type<PopupEnterName>& type) {
    type.Field("countryCode", &PopupEnterName::countryCode)
        .Field("btnSpriteLocked", &PopupEnterName::btnSpriteLocked)
        .Field("ipfEnterName", &PopupEnterName::ipfEnterName)
        .Field("btnCountry", &PopupEnterName::btnCountry)
        .Field("btnOk", &PopupEnterName::btnOk)
        .Field("scroller", &PopupEnterName::scroller)
        .Field("txtWarning", &PopupEnterName::txtWarning)
        .Field("imgCurrentCountryIcon", &PopupEnterName::imgCurrentCountryIcon)
        .Field("txtCurrentCountryName", &PopupEnterName::txtCurrentCountryName)
        .Field("block", &PopupEnterName::block)
        .Field("selectCountryPopup", &PopupEnterName::selectCountryPopup)
        .Field("mainContainer", &PopupEnterName::mainContainer)
        .Field("listClosedHeight", &PopupEnterName::listClosedHeight)
        .Field("listOpenHeight", &PopupEnterName::listOpenHeight)
        .Field("frameClosedHeight", &PopupEnterName::frameClosedHeight)
        .Field("frameOpenHeight", &PopupEnterName::frameOpenHeight)
        .Method("OnButtonOkClicked", &PopupEnterName::OnButtonOkClicked)
        .Method("OnButtonShowPopupCountryClicked", &PopupEnterName::OnButtonShowPopupCountryClicked)
        .Method("OnClickHide", &PopupEnterName::OnClickHide);
}
ENGINE_TYPE(PopupEnterName, game::Popup)

void PopupEnterName::Init(std::string table, std::function<int()> score, std::function<void()> actionShowLeaderboard) {
    nameTable = std::move(table);
    // The function is kept, not its result: it is called only after the record is saved, so the
    // score posted is the one at that moment.
    valueExpression = std::move(score);
    actionShowPopupLeaderboard = std::move(actionShowLeaderboard);
}

void PopupEnterName::Start() {
    if (engine::InputField* input = ipfEnterName.Get()) {
        input->characterLimit = kNameLimit;
        input->valueChanged.Subscribe(*this, [this](const std::string& text) { OnInputNameCallback(text); });
        input->SetValue("");
        input->Focus();
    }
    if (engine::RecyclingList* list = scroller.Get()) {
        // Runs whenever the list needs a cell filled, and reads data at that time, so the list may
        // be bound here while data is still empty; the first opening fills it. An index outside
        // data leaves the cell as it is.
        list->bind = [this](engine::Object& cell, int index) {
            auto* view = cell.GetComponent<CountryView>();
            if (!view || index < 0 || index >= static_cast<int>(data.size())) return;
            cell.SetName("Country_" + std::string(CountryName(static_cast<ECountryCode>(data[index].id))));
            view->Init(
                data[index], [this](CountryView& picked) { OnButtonElementCountryClicked(picked); },
                [this](const std::string& code) { return IsElementSelected(code); },
                [this](const std::string& code) -> const CountryCodeData* {
                    return countryCode ? &countryCode->Get(code) : nullptr;
                },
                [this] { InternalHideSelectCountry(); });
        };
    }
    HideWarning();
    // The choice starts from the country of the login, so a player who never opens the list still
    // sends that one.
    selectedCountry = LoginResultModel::countryCode;
    ShowCurrentCountry(selectedCountry);
    game::SetActive(block, false);
    // Panel and frame start at their closed heights, the same values that closing the list returns
    // to.
    if (selectCountryPopup) {
        SetHeight(*selectCountryPopup, listClosedHeight);
        selectCountryPopup->object().SetActive(false);
    }
    if (mainContainer) SetHeight(*mainContainer, frameClosedHeight);
}

// Closed while the backend was answering, the screen would come back blocked: each showing starts usable.
void PopupEnterName::BeforeShow() {
    game::Popup::BeforeShow();
    game::SetActive(block, false);
    // Sending a name turns OK off, and checking the field again turns it back on when the name
    // fits the limit. It also clears an old warning in that case.
    if (engine::InputField* input = ipfEnterName.Get()) OnInputNameCallback(input->Value());
}

void PopupEnterName::OnEnable() {
    game::Popup::OnEnable();
    // The two actions are kept as members because OnDisable has to remove the very same ones. They
    // are attached only while the screen is enabled, so a name answer that arrives when it is
    // disabled does not continue the chain.
    engine::Handle<PopupEnterName> self(this);
    onName_ = MakeAction<const DisplayNameResult&>([self](const DisplayNameResult& answer) {
        if (self) self->OnUpdateNameCallbackCompleted(answer);
    });
    onNameError_ = MakeAction<const PlayFabError&>([self](const PlayFabError& error) {
        if (self) self->OnUpdateNameCallbackError(error);
    });
    AuthService::OnUpdateUserTitleDisplayNameSuccess.Add(onName_);
    AuthService::OnUpdateUserTitleDisplayNameError.Add(onNameError_);
}

void PopupEnterName::OnDisable() {
    AuthService::OnUpdateUserTitleDisplayNameSuccess.Remove(onName_);
    AuthService::OnUpdateUserTitleDisplayNameError.Remove(onNameError_);
    game::Popup::OnDisable();
}

std::string PopupEnterName::Warning() const {
    const engine::Text* warning = txtWarning.Get();
    // A hidden label still holds its last text, so only an active one counts as a warning.
    return warning && warning->object().ActiveSelf() ? warning->text : std::string{};
}

// The two flags separate the reasons for a dead button: a request or a moving list turns it off
// with its usual sprite, while a name over the limit also shows the locked sprite. The usual
// sprite is saved once, before a locked one can take its place.
void PopupEnterName::SetOkClickable(bool clickable, bool locked) {
    engine::Button* ok = btnOk.Get();
    if (!ok) return;
    ok->interactable = clickable;
    auto* image = ok->GetComponent<engine::Image>();
    if (!image) return;
    // The first call comes before Start (a showing checks the field): the button still wears its own sprite.
    if (!defaultSprite) defaultSprite = image->sprite;
    image->sprite = locked ? btnSpriteLocked : defaultSprite;
}

void PopupEnterName::ShowCurrentCountry(const std::string& code) {
    if (!countryCode) return;
    const CountryCodeData& entry = countryCode->Get(code);
    if (engine::Image* icon = imgCurrentCountryIcon.Get()) {
        icon->sprite = entry.icon;
        icon->color = engine::Color::White();
    }
    if (engine::Text* label = txtCurrentCountryName.Get()) label->SetText(entry.name);
}

void PopupEnterName::OnInputNameCallback(const std::string& text) {
    // Counts characters rather than bytes, so accented letters do not use up the limit faster.
    // Sixteen characters pass; seventeen lock OK and show the warning.
    if (engine::CharacterCount(text) <= static_cast<std::size_t>(kNameLimit)) {
        HideWarning();
        SetOkClickable(true);
        return;
    }
    SetOkClickable(false, true);
    // The warning is raised only when none is showing, or each further key press would restart its
    // pulse.
    if (Warning().empty())
        DisplayWarning(
            engine::Localization::Translate("Screen/EnterName/TooLong", {{"value", std::to_string(kNameLimit)}}));
}

void PopupEnterName::OnButtonOkClicked() {
    game::PlayClickSound();
    engine::InputField* input = ipfEnterName.Get();
    const std::string text = input ? input->Value() : std::string{};
    // An empty field sends nothing: the player gets the warning and the cursor back.
    if (text.empty()) {
        DisplayWarning(engine::Localization::Translate("Screen/EnterName/Blank"));
        game::SetActive(block, false);
        if (input) input->Focus();
        return;
    }
    // OK and the block are set before the request goes out, so a second press cannot send the name
    // twice.
    SetOkClickable(false);
    game::SetActive(block, true);
    HideWarning();
    const std::string name = Trimmed(text);
    AuthService::UpdateUserTitleDisplayName(name);
    game::Data::SetPlayerName(name);
}

void PopupEnterName::OnUpdateNameCallbackCompleted(const DisplayNameResult& answer) {
    engine::Handle<PopupEnterName> self(this);
    // Second step of the chain. The record is written only after the name was accepted, so a
    // refused name leaves the stored country alone. Unlike the name answer, which comes through
    // the shared events, this one comes through callbacks passed with the request.
    AuthService::UpdateUserData(
        InternalConfig::kKey, ServiceSettings::Get(selectedCountry), UserDataPermission::Public,
        [self](const nlohmann::json&) {
            if (self) self->OnUpdateInternalConfigCompleted();
        },
        [self](const PlayFabError& error) {
            if (self) self->OnUpdateInternalConfigError(error);
        });
    LoginResultModel::playerDisplayName = answer.DisplayName;
}

void PopupEnterName::OnUpdateNameCallbackError(const PlayFabError& error) {
    game::SetActive(block, false);
    // A taken name is something the player can change, so it gets its own message and the cursor
    // returns to the field. Other errors show the code and go to the log.
    const bool taken = error.code == static_cast<int>(platform::backend::ErrorCode::NameNotAvailable);
    DisplayWarning(taken ? engine::Localization::Translate("Screen/EnterName/NameTaken") : SaveFailure(error));
    if (taken)
        if (engine::InputField* input = ipfEnterName.Get()) input->Focus();
}

void PopupEnterName::OnUpdateInternalConfigCompleted() {
    // The set-up counts as complete, and the country is copied to the login model and the player's
    // data, only once the record is saved. A failure before this point leaves all three untouched.
    AuthService::SetIsCompleteSetupName(true);
    LoginResultModel::countryCode = selectedCountry;
    game::Data::SetPlayerCountryCode(selectedCountry);
    if (valueExpression) {
        engine::Handle<PopupEnterName> self(this);
        onStatistics_ = MakeAction([self] {
            if (self) self->AuthServiceOnUpdatePlayerStatisticsSuccess();
        });
        // A refused score must not hold the player here: the board opens all the same.
        onStatisticsError_ = MakeAction<const PlayFabError&>([self](const PlayFabError& error) {
            engine::Log::Warn("the score after the name set-up was not posted: {}", error.message);
            if (self) self->AuthServiceOnUpdatePlayerStatisticsSuccess();
        });
        // The listeners are added before the score is posted, so its answer cannot come before
        // anyone listens.
        AuthService::OnUpdatePlayerStatisticsSuccess.Add(onStatistics_);
        AuthService::OnUpdatePlayerStatisticsError.Add(onStatisticsError_);
        AuthService::UpdatePlayerStatistics(nameTable, valueExpression());
    } else {
        // Without a score function there is no answer to wait for, so the chain ends here.
        FinishSetup();
    }
    // Raised as soon as the set-up is stored; it does not wait for the answer to the score.
    game::Observer::SetupRankDone.Raise();
}

// Ends the wait for both a posted and a refused score. Both listeners are removed, whichever one
// fired, or a later score posted from elsewhere would open the leaderboard again.
void PopupEnterName::AuthServiceOnUpdatePlayerStatisticsSuccess() {
    AuthService::OnUpdatePlayerStatisticsSuccess.Remove(onStatistics_);
    AuthService::OnUpdatePlayerStatisticsError.Remove(onStatisticsError_);
    FinishSetup();
}

void PopupEnterName::FinishSetup() {
    // The block is lifted before the action runs, so this screen is usable again whatever the
    // action does.
    game::SetActive(block, false);
    if (actionShowPopupLeaderboard) actionShowPopupLeaderboard();
}

void PopupEnterName::OnUpdateInternalConfigError(const PlayFabError& error) {
    game::SetActive(block, false);
    DisplayWarning(SaveFailure(error));
}

void PopupEnterName::HideWarning() {
    if (engine::Text* warning = txtWarning.Get()) warning->object().SetActive(false);
}

void PopupEnterName::DisplayWarning(const std::string& message) {
    engine::Text* warning = txtWarning.Get();
    if (!warning) return;
    warning->object().SetActive(true);
    // Markup is turned off before the text is set, because the message can contain an error name
    // from the backend.
    warning->richText = false;
    warning->SetText(message);
    // A pulse may still be running from the last warning. It is stopped and the scale reset to 1,
    // so that repeated warnings do not start from an enlarged label. The new pulse has two steps
    // of 0.12 seconds, 0.24 in all.
    Kill(sequenceTxtWarning_);
    auto& t = warning->transform();
    t.SetLocalScale({1, 1, 1});
    TweenPtr up = TweenLocalScale(t, engine::vec3(kPulseScale), kPulseSeconds);
    up->SetEase(Ease::Parabolic);
    TweenPtr back = TweenLocalScale(t, engine::vec3(1), kPulseSeconds);
    back->SetEase(Ease::Linear);
    auto pulse = TweenManager::Sequence();
    pulse->Append(up).Append(back);
    sequenceTxtWarning_ = pulse;
    sequenceTxtWarning_->Play();
}

// ---- the country list ----

void PopupEnterName::OnButtonShowPopupCountryClicked() {
    game::PlayClickSound();
    if (!listOpen_) {
        InternalShowSelectCountry();
        // Despite its name, firstTime turns true once the list has been filled, so later openings
        // keep the cells and the scroll position. Without a country table it stays false and the
        // next opening tries again.
        if (!firstTime && countryCode) {
            firstTime = true;
            data.clear();
            // Item i gets id i, which the cell casts to ECountryCode to find its name. The list
            // order is therefore the order of that enum, and the size of the table sets how many
            // items there are.
            for (int i = 0; i < static_cast<int>(countryCode->countryCodeDatas.size()); ++i)
                data.push_back({i});
            if (engine::RecyclingList* list = scroller.Get()) {
                list->SetCount(static_cast<int>(data.size()));
                list->ScrollTo(0);
            }
        }
    } else {
        InternalHideSelectCountry();
    }
}

// Moves the panel, the frame and the arrow together, for opening and closing alike. Running tweens
// are stopped first, so a press in mid-movement turns back from the current size instead of having
// two tweens pull at the same value. With the default heights, opening takes the panel from 103 to
// 560 and the frame from 940 to 1360.
void PopupEnterName::ResizeList(float panelHeight, float frameHeight, float arrowAngle, bool hideAtEnd) {
    Kill(tween_);
    Kill(frameTween_);
    Kill(arrowTween_);
    engine::Transform* arrow = btnCountry ? btnCountry->AffectObject() : nullptr;
    if (arrow) {
        arrowTween_ = TweenLocalRotationZ(*arrow, arrowAngle, kArrowSeconds, RotationMode::Beyond360);
        arrowTween_->Play();
    }
    // OK stays off while the panel moves and returns when its tween completes, or at once when
    // there is no panel to move.
    SetOkClickable(false);
    if (engine::RectTransform* panel = selectCountryPopup.Get()) {
        tween_ = TweenSizeDeltaY(*panel, panelHeight, kResizeSeconds);
        tween_->SetEase(Ease::OutQuad)
            .OnComplete([self = engine::Handle<PopupEnterName>(this), hideAtEnd] {
                PopupEnterName* popup = self.Get();
                if (!popup) return;
                // The panel is switched off only after it has shrunk; doing so earlier would hide
                // the closing movement.
                if (hideAtEnd && popup->selectCountryPopup) popup->selectCountryPopup->object().SetActive(false);
                // The list made cells for the height it had; now that it is open, fill the view.
                if (engine::RecyclingList* list = popup->scroller.Get(); list && !hideAtEnd)
                    list->SetCount(static_cast<int>(popup->data.size()));
                popup->SetOkClickable(true);
            })
            .Play();
    } else {
        SetOkClickable(true);
    }
    if (engine::RectTransform* frame = mainContainer.Get()) {
        frameTween_ = TweenSizeDeltaY(*frame, frameHeight, kResizeSeconds);
        frameTween_->Play();
    }
}

void PopupEnterName::InternalShowSelectCountry() {
    listOpen_ = true;
    HideWarning();
    if (engine::RectTransform* panel = selectCountryPopup.Get()) {
        // The panel was switched off when the list last closed, so it has to be active before it
        // can be seen growing, and it starts from the closed height.
        panel->object().SetActive(true);
        SetHeight(*panel, listClosedHeight);
    }
    ResizeList(listOpenHeight, frameOpenHeight, kOpenArrowAngle, false);
}

void PopupEnterName::InternalHideSelectCountry() {
    // Closing can be asked for by the button and by the end of a cell's highlight. If the player
    // picks a country and presses the button within 0.25 seconds, the second request finds the
    // list closed and does not restart the movement.
    if (!listOpen_) return;
    listOpen_ = false;
    ResizeList(listClosedHeight, frameClosedHeight, 0, true);
}

void PopupEnterName::OnButtonElementCountryClicked(CountryView& cell) {
    game::PlayClickSound();
    if (!cell.Data()) return;
    // Set before the cells are refreshed, because each of them asks IsElementSelected, which
    // compares with this value. Cells out of view need no refresh: they ask the same question when
    // they are next filled.
    selectedCountry = cell.Data()->code;
    if (engine::InputField* input = ipfEnterName.Get()) userName = input->Value();
    if (engine::RecyclingList* list = scroller.Get())
        for (const auto& [object, index] : list->VisibleCells())
            if (auto* view = object->GetComponent<CountryView>()) view->RefreshCellView();
    ShowCurrentCountry(selectedCountry);
}

void PopupEnterName::OnClickHide() {
    game::PlayClickSound();
    Hide();
}

} // namespace Tamsel::GameService
