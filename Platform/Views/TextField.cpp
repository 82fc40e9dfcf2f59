/*
 * Edits one line of text that is bound to a string or, through a formatter, to a number. Taps,
 * drags, keys and composed input change the LineEditor inside text_ or the separate composition_,
 * then refresh() requests a tick. The tick reads the binding again and invalidates the layout,
 * after which arrange rebuilds line_, the source for drawing and for turning points into offsets.
 * Focus alone decides whether the field is being edited.
 */
#include "Platform/Views/TextField.h"

#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Tree/Internal/Focus.h"
#include "Platform/Tree/Internal/Input.h"
#include "Platform/Views/Internal/FieldLine.h"
#include "Platform/Views/Internal/FieldText.h"
#include "Platform/Views/Internal/Redaction.h"

namespace platform {
namespace {

constexpr Color placeholderColor = Color::gray;
constexpr Color caretColor = Color::blue;
constexpr Color selectionColor = caretColor.opacity(0.22);

/// Tells a double and a triple tap from single ones.
class TapCounter {
public:
    // Each tap is compared with the one before it, not with the first: taps at 0, 0.3 and 0.6
    // seconds on one spot count 1, 2, 3. A longer pause or a farther point starts again at 1.
    int count(Point point) {
        constexpr Seconds longestPause{0.4};
        constexpr double farthest = 6;
        const auto now = MainQueue::shared().now();
        const auto distance = point - std::exchange(point_, point);
        if (now - std::exchange(time_, now) > longestPause || std::hypot(distance.x, distance.y) > farthest) count_ = 0;
        return ++count_;
    }

private:
    Point point_;
    Seconds time_{};
    int count_ = 0;
};

// Text still being composed stays in composition_, outside the editor, and is only spliced in for
// display. Carets therefore come in two kinds: editor().caret() ignores it, and shownCaret() lies
// behind it.
class FieldBox final : public Box, public Control, public Draggable, public TextInput {
public:
    struct Props {
        static constexpr bool makesButton = true;
        std::string placeholder;
        FieldText::Link link;
    };

    using Box::Box;

    void configure(const Props& props) {
        // The placeholder and the link must be in place before tick(), which reads the text
        // through the link.
        placeholder_ = props.placeholder;
        text_.link(props.link);
        tick();
    }

    void tick() override {
        text_.read(isEditing());
        invalidateLayout();
    }

    void activityChanged() override {
        if (isEditing()) endEditing();
    }

    void environmentChanged() override {
        // A field that is disabled while in use gives up the focus, since beginEditing would no
        // longer grant it.
        if (isEditing() && !environment().isEnabled) endEditing();
        invalidateLayout();
    }

    Size measure(const Proposal& proposal) override {
        const auto font = environment().resolvedFont();
        // Kept as a lambda so that a text block is built only when no width is offered. The
        // caret's width is added to leave room for it behind the last letter.
        const auto idealWidth = [&] { return TextBlock::make(text(), font)->size().width + FieldLine::caretWidth; };
        return {proposal.width ? *proposal.width : idealWidth(), TextBlock::lineHeight(font)};
    }

    std::string_view text() const override { return editor().text().empty() ? placeholder_ : editor().text(); }

    void tap(Point point) override {
        // beginEditing has already moved the caret to the tapped point, which is how a double tap
        // finds its word. A disabled field returns before the tap is counted.
        if (!beginEditing(point)) return;
        const int taps = taps_.count(point);
        if (taps == 2) text_.editor().selectWordAt(editor().caret());
        if (taps > 2) text_.editor().selectAll();
    }

    void beginDrag(Point start) override { beginEditing(start); }

    void dragTo(Point point) override {
        // A drag that starts on a disabled field never gets the focus, so its moves are dropped.
        if (!isEditing()) return;
        text_.editor().moveTo(offsetAt(point), true);
        refresh();
    }

    bool press(KeyCode key, KeyModifiers modifiers) override {
        if (key == KeyCode::enter) endEditing();
        compose({});
        // Enter counts as handled whatever text_ answers. Other keys pass on its answer.
        return text_.press(key, modifiers) || key == KeyCode::enter;
    }

    void insert(std::string_view text) override {
        // The finished text replaces the composed one, which would otherwise still be shown beside
        // it.
        compose({});
        text_.insert(text);
    }

    void compose(std::string_view text) override {
        composition_ = text;
        taps_ = {};
        refresh();
        // Composing over a selection deletes the selection first. An empty composition leaves it
        // alone, so that insert and press, which begin with one, can still act on it.
        if (!text.empty() && !editor().selection().empty()) text_.press(KeyCode::backspace, {});
    }

    TextInputState inputState() const override {
        // The frame follows the composed text, while the caret reported beside it does not: with
        // the caret at 3 and two bytes composed, the frame is that of offset 5.
        const auto caretFrame = transformTo()(line_.caretAt(shownCaret()));
        return {editor().text(), editor().caret(), editor().anchor(), caretFrame, text_.takesDigitsOnly()};
    }

    void focusLost() override { compose({}); }

private:
    const LineEditor& editor() const { return text_.editor(); }
    bool isEditing() const { return focusedBox() == this; }
    std::size_t shownCaret() const { return editor().caret() + composition_.size(); }
    std::size_t offsetAt(Point point) const { return line_.offsetAt(transformTo().inverted()(point).x); }
    void refresh() { tree().requestTick(*this); }

    bool beginEditing(Point point) {
        if (!environment().isEnabled) return false;
        setFocusedBox(this);
        // Cleared directly because compose() would also reset taps_, and a second tap would then
        // count as the first.
        composition_.clear();
        text_.editor().moveTo(offsetAt(point));
        refresh();
        return true;
    }

    void arrange(const Proposal& /*proposal*/) override {
        // With "abcd", the caret at 2 and "x" composed, the line reads "abxcd". Composed text
        // alone is enough to hide the placeholder.
        auto shown = std::string(editor().text()).insert(editor().caret(), composition_);
        showsPlaceholder_ = shown.empty();
        // While editing, the caret is the offset to keep in view. Otherwise the field goes back to
        // the start of its text.
        const auto offsetInView = isEditing() ? shownCaret() : 0;
        line_.layOut(showsPlaceholder_ ? placeholder_ : shown, environment(), bounds().size.width, offsetInView);
    }

    void draw(const Canvas& canvas) override {
        if (environment().isRedacted) return drawRedaction(canvas, bounds());
        // Accents and descenders may reach beyond the line.
        const double reach = bounds().size.height / 4;
        canvas.clipped({bounds().inset({.top = -reach, .bottom = -reach})}, [this](const Canvas& inside) {
            if (isEditing()) drawEditingMarks(inside);
            line_.draw(inside, showsPlaceholder_ ? placeholderColor : environment().foreground());
        });
    }

    /// The caret does not blink, so that a screen with a field in use still comes to rest.
    void drawEditingMarks(const Canvas& canvas) const {
        // A selection takes the place of both the caret and the underline.
        if (!editor().selection().empty())
            return canvas.fill({line_.span(editor().anchor(), editor().caret())}, selectionColor);
        // The top inset leaves a strip 1 high along the bottom, under the composed text only.
        const auto underline = line_.span(editor().caret(), shownCaret()).inset({.top = bounds().size.height - 1});
        canvas.fill({underline}, environment().foreground());
        canvas.fill(Path::roundedRect(line_.caretAt(shownCaret()), FieldLine::caretWidth), caretColor);
    }

    bool isSolidAt(Point /*point*/) const override { return true; }

    std::string placeholder_;
    // The callback holds this box's address, so text_ must not outlive the box or be handed to
    // another.
    FieldText text_{[this] { refresh(); }};
    std::string composition_;
    FieldLine line_;
    bool showsPlaceholder_ = false;
    TapCounter taps_;
};

// Both lambdas keep their own copies of the binding and the formatter, as they outlive this call.
// A value that cannot be formatted reads as empty text, and text that gives no number is not
// written.
Binding<std::string> formatted(const Binding<double>& value, const NumberFormatter& formatter) {
    const auto getter = [value, formatter] { return formatter.string(value.get()).value_or(""); };
    const auto setter = [value, formatter](const std::string& text) {
        if (const auto number = formatter.number(text)) value.set(*number);
    };
    return {getter, setter};
}

} // namespace

View TextField(std::string placeholder, Binding<std::string> text, KeyboardType keyboard) {
    const FieldText::Link link{.text = std::move(text), .takesDigitsOnly = keyboard == KeyboardType::numberPad};
    return makeBoxView<FieldBox>({std::move(placeholder), link});
}

View TextField(std::string placeholder, Binding<double> value, NumberFormatter formatter, KeyboardType keyboard) {
    const FieldText::Link link{
        .text = formatted(value, formatter),
        .isFormatted = true,
        .takesDigitsOnly = keyboard == KeyboardType::numberPad,
    };
    return makeBoxView<FieldBox>({std::move(placeholder), link});
}

void endEditing() {
    // This clears the focus of whichever box has it, be it a text field or not.
    setFocusedBox(nullptr);
}

} // namespace platform
