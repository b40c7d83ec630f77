/*
 * Offers a world-space text to the world's DrawList while it is active, and builds a draw item
 * from its public fields on request. Those fields have no setters to mark a change, so the spans
 * are checked against copies of the text and flag they were parsed from.
 */
#include "platform/ui/TextMesh.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace platform {

namespace {

// The share of the box that lies left of (or below) the anchor point.
Vector2 AnchorShare(TextAlign a) {
    // The arithmetic takes the enum as three rows of three, top row first: index 5 is column 2 of
    // row 1, giving x = 1 and y = 0.5. The integer division in y is needed to get the row.
    int i = static_cast<int>(a);
    float x = (i % 3) * 0.5f;
    float y = 1.0f - (i / 3) * 0.5f;  // upper rows anchor at the top
    return {x, y};
}

}  // namespace

float TextMesh::worldFontSize() const {
    float points = fontSize > 0 ? static_cast<float>(fontSize) : 13.0f;
    // A fontSize of 20 with characterSize 1 and scale 1 gives 2 world units; a fontSize of 0 gives
    // 1.3.
    return points * characterSize * 0.1f * std::fabs(transform().lossyScale().y);
}

void TextMesh::OnActivate() {
    world().Module<DrawList>().Register(*this);
    registered_ = true;
}

void TextMesh::OnDeactivate() {
    if (!registered_) return;
    if (auto* list = world().FindModule<DrawList>()) list->Unregister(*this);
    registered_ = false;
}

void TextMesh::EmitDrawItems(DrawList& list) {
    if (!parsed_ || parsedText_ != text || parsedRich_ != richText) {
        spans_.clear();
        if (richText) RichText::Parse(text, spans_);
        else if (!text.empty()) spans_.push_back({text, std::nullopt});
        parsedText_ = text;
        parsedRich_ = richText;
        parsed_ = true;
    }
    if (spans_.empty()) return;

    std::string plain;
    for (const auto& s : spans_) plain += s.text;
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    float size = worldFontSize();
    // Measured at a pixel size and scaled, since world units are far smaller than pixels.
    constexpr float kPixels = 64.0f;
    // At a world size of 2, a text measured 320 pixels wide becomes 320 * 2 / 64 = 10 units.
    Vector2 box = TextLayout::Measure(plain, FontLibrary::KeyFor(font, bold, italic, plain), kPixels, 0.0f,
                                      lineSpacing) * (size / kPixels);

    DrawItem item;
    item.kind = DrawKind::Text;
    item.space = DrawSpace::World;
    item.sortingLayer = sortingLayer;
    item.order = sortingOrder;
    Vector2 share = AnchorShare(anchor);
    Vector3 at = transform().position();
    // Moves from the anchor point to the box centre: a left anchor has share 0, so a box 4 wide is
    // centred 2 to the right.
    item.center = {at.x + box.x * (0.5f - share.x), at.y + box.y * (0.5f - share.y)};
    item.size = box;
    item.rotation = transform().eulerAngles().z;
    item.color = color;
    for (const auto& s : spans_) {
        Color c = s.color ? s.color->WithAlpha(s.color->a * color.a) : color;
        item.runs.push_back({s.text, c});
    }
    item.fontSize = size;
    item.align = alignment;
    item.bold = bold;
    item.italic = italic;
    item.source = &gameObject();
    list.Add(std::move(item));
}

}  // namespace platform
