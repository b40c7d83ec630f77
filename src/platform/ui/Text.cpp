/*
 * Holds a label's text and style, caches what is derived from them, and writes the label into a
 * draw list as coloured runs. The setters here only mark caches stale; parsing, best fit and
 * wrapping are redone when Emit or a measuring call next needs them. A new text or rich-text flag
 * drops the parse as well as the layout, while font, size and spacing changes leave the parse
 * standing.
 */
#include "platform/ui/Text.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace platform {

Text::Text() : Behaviour(Color(Color32(50, 50, 50))) {}

Text::Text(std::string text) : Text() { text_ = std::move(text); }

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    parsed_ = false;
    Invalidate();
}

void Text::SetText(std::string&& text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
    Invalidate();
}

void Text::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFontSize(int size) {
    fontSize_ = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Invalidate();
}

void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    parsed_ = false;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Invalidate();
}

void Text::SetResizeTextForBestFit(bool on) {
    bestFit_ = on;
    Invalidate();
}

void Text::SetResizeTextMinSize(int size) {
    minSize_ = size;
    Invalidate();
}

void Text::SetResizeTextMaxSize(int size) {
    maxSize_ = size;
    Invalidate();
}

// When tagged_ ends up false, spans_ and plain_ may still hold an earlier text, so readers must
// test tagged_ before using them.
void Text::Parse() {
    if (parsed_) return;
    // A tag is a '<' with a '>' after it; without one the markup has nothing to take out,
    // and the text is one span of its own colour (a "<" back arrow among them).
    const size_t open = richText_ ? text_.find('<') : std::string::npos;
    tagged_ = open != std::string::npos && text_.find('>', open) != std::string::npos;
    if (tagged_) {
        RichText::Parse(text_, spans_);
        plain_.clear();
        for (const auto& s : spans_) plain_ += s.text;
    }
    parsed_ = true;
}

const std::string& Text::plainText() {
    Parse();
    return tagged_ ? plain_ : text_;
}

// Goes through plainText, so the key is chosen without the markup and the parse is up to date
// afterwards.
FontKey Text::Key() {
    bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    return FontLibrary::KeyFor(font_, bold, italic, plainText());
}

int Text::shownFontSize() {
    if (!bestFit_) return fontSize_;
    Vector2 box = rectTransform().rect().size();
    // The rectangle can change without a call to Invalidate, so the box is compared on each call
    // and a resize triggers a new fit.
    if (!fitValid_ || box != fitBox_) {
        fitBox_ = box;
        fitSize_ = TextLayout::BestFit(plainText(), Key(), minSize_, maxSize_, box, lineSpacing_,
                                       horizontalOverflow_ == HorizontalWrapMode::Wrap);
        fitValid_ = true;
    }
    return fitSize_;
}

float Text::preferredWidth() {
    // A width of 0 turns wrapping off. The set font size is used, not the best-fit one, so the
    // result does not depend on the present box.
    return TextLayout::Measure(plainText(), Key(), static_cast<float>(fontSize_), 0.0f, lineSpacing_).x;
}

float Text::preferredHeight() {
    float width = horizontalOverflow_ == HorizontalWrapMode::Wrap ? rectTransform().rect().width : 0.0f;
    return TextLayout::Measure(plainText(), Key(), static_cast<float>(fontSize_), width, lineSpacing_).y;
}

void Text::WrapOffsets(float size, float width) {
    // The size and width are part of the cache test because neither a new best-fit size nor a
    // resized rectangle calls Invalidate. The other inputs do so in their setters.
    if (wrapValid_ && size == wrapSize_ && width == wrapWidth_) return;
    wrapValid_ = true;
    wrapSize_ = size;
    wrapWidth_ = width;
    breaks_.clear();
    if (horizontalOverflow_ != HorizontalWrapMode::Wrap || width <= 0.0f) return;
    // The lines are read here only: one list for every label, kept for the thread.
    thread_local std::vector<TextLine> lines;
    const std::string& plain = plainText();
    TextLayout::BreakLines(plain, Key(), size, width, lines);
    // The first line needs no break, so the loop starts at the second. If "aaa bbb" wraps after
    // its first word, the second line begins at 4 and breaks_ holds 4; "aaa\nbbb" also has a line
    // at 4 but adds nothing.
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t begin = lines[i].begin;
        // A line that starts after a '\n' of the text itself needs no break of its own.
        if (begin > 0 && plain[begin - 1] != '\n') breaks_.push_back(begin);
    }
}

void Text::Emit(DrawList& list, const UiDrawContext& context) {
    const std::string& plain = plainText();
    // This test comes before NewItem, so an empty or fully faded label takes no slot in the list.
    if (plain.empty() || FinalColor(color(), context).a <= 0.0f) return;
    const Transform& t = transform();
    Rect r = rectTransform().rect();
    Vector3 scale = t.lossyScale();

    // Filled in place: the list's slot keeps its buffers from frame to frame.
    DrawItem& item = list.NewItem();
    item.kind = DrawKind::Text;
    item.space = DrawSpace::Screen;
    item.order = context.sortingOrder;
    Vector3 centre = t.TransformPoint({r.center().x, r.center().y, 0});
    item.center = {centre.x, centre.y};
    // The absolute values keep the size positive under a mirrored, negative scale.
    item.size = {r.width * std::fabs(scale.x), r.height * std::fabs(scale.y)};
    item.rotation = t.eulerAngles().z;
    item.color = FinalColor(color(), context);
    const int size = shownFontSize();
    // Wrapping works in the label's own units, with the unscaled size and width. Scale is applied
    // only to the item's size and fontSize, so scaling an object does not move its line breaks.
    WrapOffsets(static_cast<float>(size), r.width);
    size_t at = 0;  // offset of the span in the plain text
    // Both at and nextBreak run on across the spans, since break offsets count over the whole
    // plain text. For spans "ab c" and "d ef" with a break at 6, the second run starts at offset 4
    // and becomes "d\nef".
    auto nextBreak = breaks_.begin();
    auto emitRun = [&](std::string_view span, const std::optional<Color>& tag) {
        // A tag sets the colour; the text's own alpha and fades still apply to it.
        Color c = tag ? FinalColor(tag->WithAlpha(tag->a * color().a), context) : item.color;
        // Each remaining break adds at most one '\n', so this is an upper bound and the run never
        // outgrows it while being filled.
        const size_t room = span.size() + static_cast<size_t>(breaks_.end() - nextBreak);
        std::string text = list.SpareText(room);
        text.reserve(room);
        for (size_t i = 0; i < span.size(); ++i, ++at) {
            if (nextBreak != breaks_.end() && at == *nextBreak) {
                // The blanks a line ends with take no room, so they go with the break.
                while (!text.empty() && text.back() == ' ') text.pop_back();
                text += '\n';
                ++nextBreak;
            }
            text += span[i];
        }
        item.runs.push_back({std::move(text), c});
    };
    if (tagged_) {
        item.runs.reserve(spans_.size());
        for (const auto& s : spans_) emitRun(s.text, s.color);
    } else {
        emitRun(text_, std::nullopt);
    }
    item.fontSize = static_cast<float>(size) * std::fabs(scale.y);
    item.align = alignment_;
    item.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    item.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (auto* outline = gameObject().GetComponent<Outline>(); outline && outline->isActiveAndEnabled()) {
        item.outline = true;
        Color oc = outline->effectColor;
        // item.color already carries the fades, so the outline fades with the label: an effect
        // alpha of 0.5 over a label alpha of 0.4 gives 0.2.
        if (outline->useGraphicAlpha) oc.a *= item.color.a;
        item.outlineColor = oc;
    }
    item.source = &gameObject();
}

}  // namespace platform
