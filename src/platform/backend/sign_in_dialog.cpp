/*
 * Puts up one account dialog at a time and turns its buttons into a single answer. Show builds the
 * template, hangs a screen component on it and wires the buttons; a click then leads through the
 * field check, or straight from Cancel, to Finish, which takes the dialog down and calls back. A
 * static handle remembers the current screen, both to replace it and to tell whether one is
 * showing.
 */
#include "platform/backend/sign_in_dialog.h"

#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace platform::backend {

namespace {

/// Above the house ads, which sit at 30000.
constexpr int kSortingOrder = 31000;

class SignInDialogScreen final : public engine::Component {
public:
    std::function<void(std::optional<GamesSignIn::Choice>)> answer;

    void Bind(const std::string& problem) {
        if (auto* text = Find<engine::Text>("SignInCanvas/Card/Problem")) text->SetText(problem);
        if (auto* button = Find<engine::Button>("SignInCanvas/Card/SignIn"))
            button->clicked.Subscribe(*this, [this] { Answer(false); });
        if (auto* button = Find<engine::Button>("SignInCanvas/Card/Create"))
            button->clicked.Subscribe(*this, [this] { Answer(true); });
        if (auto* button = Find<engine::Button>("SignInCanvas/Card/Cancel"))
            button->clicked.Subscribe(*this, [this] { Finish(std::nullopt); });
    }

private:
    // Null when the path leads nowhere, so callers test the result and a template lacking a part
    // loses just that part.
    template <class T> T* Find(std::string_view path) const {
        auto* t = transform().Find(path);
        return t ? t->object().GetComponent<T>() : nullptr;
    }
    void Answer(bool create) {
        auto* name = Find<engine::InputField>("SignInCanvas/Card/Name");
        auto* password = Find<engine::InputField>("SignInCanvas/Card/Password");
        if (!name || !password) return;
        // With the name "ann" and no password the dialog stays open, shows the translated hint in
        // place of the problem text, and calls nobody back.
        if (name->Value().empty() || password->Value().empty()) {
            if (auto* text = Find<engine::Text>("SignInCanvas/Card/Problem"))
                text->SetText(engine::Localization::Translate("Services/SignIn/Missing"));
            return;
        }
        Finish(GamesSignIn::Choice{name->Value(), password->Value(), create});
    }
    void Finish(std::optional<GamesSignIn::Choice> choice) {
        // The callback is moved to a local first, so it doesn't depend on this component once its
        // object is destroyed. It runs last, and may therefore show a new dialog.
        auto done = std::move(answer);
        object().Destroy();
        if (done) done(std::move(choice));
    }
};

engine::Handle<SignInDialogScreen>& Showing() {
    static engine::Handle<SignInDialogScreen> showing;
    return showing;
}

} // namespace

void SignInDialog::Show(const std::string& problem, std::function<void(std::optional<GamesSignIn::Choice>)> answer) {
    // An older dialog goes without passing through Finish, so its callback isn't called.
    if (auto& old = Showing()) old->object().DestroyImmediate();
    auto& root = engine::Instantiate(std::string_view(kTemplate));
    root.SetPersistent(true);
    if (auto* canvas = root.GetComponentInChildren<engine::Canvas>(true)) canvas->sortingOrder = kSortingOrder;
    auto& screen = static_cast<SignInDialogScreen&>(root.AddComponent(std::make_unique<SignInDialogScreen>()));
    // Set before Bind, which connects the buttons that will use it.
    screen.answer = std::move(answer);
    screen.Bind(problem);
    Showing() = engine::Handle<SignInDialogScreen>(screen);
}

bool SignInDialog::IsShowing() { return static_cast<bool>(Showing()); }

} // namespace platform::backend
