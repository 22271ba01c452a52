#pragma once
/// A one-line text field: a tap focuses it and opens text input; typing inserts at the caret up to the
/// character limit; Enter or a tap elsewhere ends the edit.
#include "engine/content/codec.h"
#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

struct CanvasDraw;

class InputField final : public Selectable {
public:
    Handle<Text> textComponent;
    /// Shown while the field is empty.
    Handle<Text> placeholder;
    /// Characters (not bytes) allowed; 0 for no limit.
    int characterLimit = 0;
    /// Shows a star for each character instead of the text (passwords).
    bool hidden = false;
    Color caretColor = Color::Rgb8(0x5B, 0x2A, 0x57);
    float caretBlinkRate = 0.85f;
    Callback onEndEdit;
    Event<const std::string&> valueChanged;
    Event<const std::string&> editEnded;

    static void Describe(engine::Type<InputField>& type);

    [[nodiscard]] const std::string& Value() const { return text_; }
    void SetValue(std::string value);
    [[nodiscard]] bool Focused() const { return focused_; }
    void Focus();
    void EndEdit();
    /// The caret as a byte index into the value, and where it is drawn (local space of the text).
    [[nodiscard]] std::size_t Caret() const { return caret_; }
    [[nodiscard]] vec2 CaretPosition();
    [[nodiscard]] bool CaretVisible() const { return focused_ && blink_ < caretBlinkRate * 0.5f; }

    /// Draws the caret over the text while focused; the canvas calls it.
    void DrawCaret(CanvasDraw& draw);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& e) override;

private:
    void OnTyped(const std::string& typed);
    void OnKey(Input::EditKey key);
    void OnAnyFinger(const Finger& f);
    void Show();
    /// What the text component shows, and the caret as a byte index into it.
    [[nodiscard]] std::string Shown() const;
    [[nodiscard]] std::size_t ShownCaret() const;
    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    float blink_ = 0;
};

/// Counts UTF-8 characters.
std::size_t CharacterCount(std::string_view text);

} // namespace engine
