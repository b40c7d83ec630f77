#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Drawable.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform {

// A text that lives in the world, in world units, seen by the camera like a sprite
// (the level numbers on the campaign map). Its anchor is the point of the text that
// stands at the object's position.
class TextMesh final : public Behaviour<TextMesh>, public Drawable {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& o)
        : Behaviour(o), text(o.text), font(o.font), fontSize(o.fontSize), characterSize(o.characterSize),
          fontStyle(o.fontStyle), anchor(o.anchor), alignment(o.alignment), richText(o.richText),
          lineSpacing(o.lineSpacing), color(o.color), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder) {}

    std::string text;
    std::string font;
    int fontSize = 0;            // 0: the default of 13
    float characterSize = 1.0f;  // world units of line height per ten points of size
    FontStyle fontStyle = FontStyle::Normal;
    TextAlign anchor = TextAlign::UpperLeft;
    TextAlign alignment = TextAlign::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
    Color color = Color::white();
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The size of one line of text, in world units.
    float worldFontSize() const;

    void OnActivate() override;
    void OnDeactivate() override;
    void EmitDrawItems(DrawList& list) override;

private:
    std::string parsedText_;
    bool parsedRich_ = false;
    bool parsed_ = false;
    std::vector<RichSpan> spans_;
    bool registered_ = false;
};

}  // namespace platform
