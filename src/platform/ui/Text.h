#pragma once

#include <string>
#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UI label: a text in a font, size, style and colour, aligned in its rectangle, with
// rich-text colour tags, an optional best fit that shrinks the size until the text fits,
// and an outline from an Outline on the same object.
class Text final : public Behaviour<Text, Graphic> {
public:
    Text();
    explicit Text(std::string text);

    const std::string& text() const { return text_; }
    // A copied text goes into the kept string, which keeps its room.
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    // Room for a text of `size` characters, so that a later SetText of it takes no block.
    void ReserveText(size_t size) { text_.reserve(size); }
    // A face name ("DejaVuSans", "DejaVuSerif" ...); "" is the default face.
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size);

    // The size the text shows at: the best-fit size when that is on, else fontSize.
    int shownFontSize();
    // The text without its colour tags.
    const std::string& plainText();
    // The size the text takes unwrapped, and its height wrapped to the rectangle's width.
    float preferredWidth();
    float preferredHeight();

    void Emit(DrawList& list, const UiDrawContext& context) override;

private:
    void Parse();
    FontKey Key();
    void Invalidate() {
        fitValid_ = false;
        wrapValid_ = false;
    }
    // Where a wrapped line starts, as offsets into the plain text; the backends break only at
    // '\n', so the emitted runs carry the breaks the layout measured.
    void WrapOffsets(float size, float width);

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAlign alignment_ = TextAlign::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;

    // Kept until the text changes. A text with no tags (most labels) is its own one span and
    // plain text, so a label first shown in battle takes no room for them.
    bool parsed_ = false;
    bool tagged_ = false;
    std::vector<RichSpan> spans_;  // when tagged
    std::string plain_;            // when tagged
    // Kept until the text, its face or its box changes.
    bool fitValid_ = false;
    Vector2 fitBox_;
    int fitSize_ = 0;
    // The breaks of the last wrap, kept while the text, its face, its size and its width stay.
    bool wrapValid_ = false;
    float wrapSize_ = 0.0f;
    float wrapWidth_ = 0.0f;
    std::vector<size_t> breaks_;
};

}  // namespace platform
