/*
 * Edits one line of UTF-8 text, with the caret kept as a byte index into it. Typed text, edit keys
 * and finger presses arrive through shared Input events, and their handlers do nothing unless this
 * field is focused. An edit changes the text and caret first, then Show passes the result to the
 * text component, then valueChanged is raised. Drawing works on the shown string, which may be
 * stars, so the caret is translated before it is measured.
 */
#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace engine {

namespace {
// UTF-8 bytes after a character's first have the form 10xxxxxx. In "é" (C3 A9), C3 starts the
// character and A9 continues it.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += Continuation(c) ? 0 : 1;
    return n;
}

void InputField::Describe(engine::Type<InputField>& type) {
    type.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("hidden", &InputField::hidden)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::Awake() {
    Input::textTyped.Subscribe(this, &InputField::OnTyped);
    Input::editKey.Subscribe(this, &InputField::OnKey);
    Input::fingerDown.Subscribe(this, &InputField::OnAnyFinger);
    // The text component's authored text becomes the starting value, without raising valueChanged.
    if (Text* t = textComponent.Get()) text_ = t->text;
    caret_ = text_.size();
    Show();
}

void InputField::SetValue(std::string value) {
    // Cut to the limit on a character boundary.
    if (characterLimit > 0 && CharacterCount(value) > std::size_t(characterLimit)) {
        std::size_t count = 0, i = 0;
        // Stops at the first byte of the character after the limit. With a limit of 3, "añob"
        // breaks at b, byte 4, and keeps the four bytes of "año".
        for (; i < value.size(); ++i)
            if (!Continuation(value[i]) && count++ == std::size_t(characterLimit)) break;
        value.resize(i);
    }
    // Setting an equal value raises nothing, so a listener that writes the same value back does
    // not loop.
    if (value == text_) return;
    text_ = std::move(value);
    caret_ = std::min(caret_, text_.size());
    Show();
    valueChanged.Raise(text_);
}

void InputField::Focus() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    caret_ = text_.size();
    blink_ = 0;
    Input::StartTextInput();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the events go out, so a listener that ends the edit again or disables the
    // field returns at once.
    focused_ = false;
    Input::StopTextInput();
    onEndEdit.Invoke();
    editEnded.Raise(text_);
}

void InputField::OnPointerClick(PointerEvent&) { Focus(); }

void InputField::OnAnyFinger(const Finger& f) {
    if (!focused_) return;
    // A tap anywhere but on this field ends the edit.
    Graphic* hit = EventSystem::HitTest(f.screenPosition);
    if (!hit || !(&hit->object() == &object() || hit->transform().IsChildOf(transform()))) EndEdit();
}

void InputField::OnTyped(const std::string& typed) {
    if (!focused_) return;
    std::string clean;
    for (char c : typed)
        if (c != '\n' && c != '\r' && c != '\t') clean += c;
    if (characterLimit > 0) {
        // The inner min keeps the unsigned subtraction from wrapping when the text is already over
        // the limit: limit 5 with 7 characters gives room 0, and nothing is inserted.
        std::size_t room = std::size_t(characterLimit) - std::min(std::size_t(characterLimit), CharacterCount(text_));
        std::size_t count = 0, i = 0;
        for (; i < clean.size(); ++i)
            if (!Continuation(clean[i]) && count++ == room) break;
        clean.resize(i);
    }
    if (clean.empty()) return;
    text_.insert(caret_, clean);
    caret_ += clean.size();
    blink_ = 0;
    Show();
    valueChanged.Raise(text_);
}

void InputField::OnKey(Input::EditKey key) {
    if (!focused_) return;
    blink_ = 0;
    // Both steps move over a whole character. They check no bounds on the first move, so callers
    // must rule out index 0 for back and the end for forward.
    auto back = [&](std::size_t i) {
        do
            --i;
        while (i > 0 && Continuation(text_[i]));
        return i;
    };
    auto forward = [&](std::size_t i) {
        do
            ++i;
        while (i < text_.size() && Continuation(text_[i]));
        return i;
    };
    // Only Backspace and Delete reach the shared end below; the other keys return early because
    // the value has not changed.
    switch (key) {
    case Input::EditKey::Backspace:
        if (caret_ == 0) return;
        {
            std::size_t from = back(caret_);
            text_.erase(from, caret_ - from);
            caret_ = from;
        }
        break;
    case Input::EditKey::Delete:
        if (caret_ >= text_.size()) return;
        text_.erase(caret_, forward(caret_) - caret_);
        break;
    case Input::EditKey::Left:
        if (caret_ > 0) caret_ = back(caret_);
        Show();
        return;
    case Input::EditKey::Right:
        if (caret_ < text_.size()) caret_ = forward(caret_);
        Show();
        return;
    case Input::EditKey::Home:
        caret_ = 0;
        return;
    case Input::EditKey::End:
        caret_ = text_.size();
        return;
    case Input::EditKey::Enter:
        EndEdit();
        return;
    }
    Show();
    valueChanged.Raise(text_);
}

vec2 InputField::CaretPosition() {
    Text* t = textComponent.Get();
    if (!t) return vec2(0);
    const TextLayout& layout = t->Layout();
    Rect r = t->rect().LocalRect();
    const std::string shown = Shown();
    const std::size_t caret = ShownCaret();
    // The last glyph whose cluster starts before the caret wins, and the width from that cluster
    // to the caret is added to its pen. Without glyphs the rectangle's edge stays.
    float x = r.x;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i)
        if (layout.clusters[i] < caret)
            x = layout.glyphs[i].pen.x +
                Fonts::Width(shown.substr(layout.clusters[i], caret - layout.clusters[i]), t->fontSize);
    // No cluster starts before index 0, so the first glyph's pen is used, which follows the text's
    // alignment.
    if (!layout.glyphs.empty() && caret == 0) x = layout.glyphs.front().pen.x;
    return {x, r.Center().y};
}

void InputField::DrawCaret(CanvasDraw& draw) {
    Text* t = textComponent.Get();
    if (!CaretVisible() || !t || !t->object().ActiveInHierarchy()) return;
    constexpr float kCaretWidth = 4;
    vec2 at = CaretPosition();
    float half = t->fontSize * 0.55f;
    Color c = caretColor.WithAlpha(caretColor.a * CanvasGroup::Of(object()).alpha);
    draw.Quad(t->transform().LocalToWorld(), {at.x - kCaretWidth / 2, at.y - half},
              {at.x + kCaretWidth / 2, at.y + half}, vec2(0), vec2(1), c, nullptr);
}

void InputField::Update() {
    if (!focused_) return;
    // Wraps the timer at the blink period; the floor avoids fmod by zero, which gives NaN. At 0.85
    // the caret shows for the first 0.425 seconds of each period.
    blink_ = std::fmod(blink_ + Clock::Main().UnscaledDeltaTime(), std::max(caretBlinkRate, 0.01f));
}

void InputField::OnDisable() { EndEdit(); }

std::string InputField::Shown() const { return hidden ? std::string(CharacterCount(text_), '*') : text_; }

std::size_t InputField::ShownCaret() const {
    // A star is one byte, so the character count before the caret is its index: after "é" the
    // caret is 2 in the value and 1 in the stars.
    return hidden ? CharacterCount(std::string_view(text_).substr(0, caret_)) : caret_;
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        t->SetText(Shown());
        t->richText = false; // players type what they see
    }
    if (Text* p = placeholder.Get()) p->object().SetActive(text_.empty());
}

ENGINE_TYPE(InputField, Selectable)

} // namespace engine
