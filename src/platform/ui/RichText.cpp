/*
 * Turns marked-up text into runs of one colour each, and reads colour values for those tags. Parse
 * walks the text once: plain stretches go straight to the output, and at each '<' ReadTag decides
 * whether a known tag starts there. Colour tags push and pop a stack whose top colours the text
 * that follows, while style tags are only matched and dropped. Whatever is not accepted as a tag
 * comes out as ordinary text. Strip runs the same parse and joins the runs, so both agree on what
 * counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The array size must equal the number of entries: a spare element would have an empty name, which
// matches an empty colour value and gives black.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a},
    {"cyan", 0x00ffff}, {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080}, {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000}, {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff}, {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values, which bytes
        // outside ASCII can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

enum class TagKind { None, ColorOpen, ColorClose, Style, StyleClose };

struct Tag {
    TagKind kind = TagKind::None;
    // Counts both brackets, so "<b>" gives 3; Parse uses it only when it accepts the tag.
    size_t length = 0;
    Color color;
    std::string_view name;  // b, i or size, for matching the closing tag
};

// Reads the tag starting at text[0] == '<'.
Tag ReadTag(std::string_view text) {
    size_t end = text.find('>');
    if (end == std::string_view::npos) return {};
    std::string_view body = text.substr(1, end - 1);
    Tag tag;
    tag.length = end + 1;
    // Tag names must match exactly, in lower case and without extra spaces; only colour names
    // ignore case.
    if (body.starts_with("color=")) {
        std::optional<Color> c = RichText::ParseColor(body.substr(6));
        if (!c) {
            Log::Warning("Rich text: unknown colour in tag <", body, ">; the tag is shown as written");
            return {};
        }
        tag.kind = TagKind::ColorOpen;
        tag.color = *c;
    } else if (body == "/color") {
        tag.kind = TagKind::ColorClose;
    } else if (body == "b" || body == "i" || body.starts_with("size=")) {
        tag.kind = TagKind::Style;
        // Cuts "size=20" down to "size", so that it matches the name taken from "/size"; the
        // number itself is never read.
        tag.name = body.substr(0, body.find('='));
    } else if (body == "/b" || body == "/i" || body == "/size") {
        tag.kind = TagKind::StyleClose;
        tag.name = body.substr(1);
    }
    return tag;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    // The length test comes first because a lone quote is its own front and back, and size() - 2
    // would wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.starts_with('#')) {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts opaque, and only the eight-digit form overwrites it: "#00D2D980" gives 0,
        // 210, 217, 128.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    }
    for (const auto& n : kNamedColors) {
        if (EqualsIgnoreCase(n.name, v)) {
            // The casts keep the low byte of each shift: 0xffa500 gives 0xff, 0xa5 and 0x00.
            return Color(Color32(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8),
                                 static_cast<uint8_t>(n.rgb)));
        }
    }
    return std::nullopt;
}

void RichText::Parse(std::string_view text, std::vector<RichSpan>& out) {
    // Kept for the thread, and the spans refilled in place: a label is parsed again whenever
    // its text changes, which in battle is every few frames.
    thread_local std::vector<Color> colors;
    // These are views into the text being parsed, so entries left by unclosed tags must be cleared
    // before the next parse looks at them.
    thread_local std::vector<std::string_view> styles;
    colors.clear();
    styles.clear();
    size_t used = 0;

    // Text goes onto the last span while the colour is the same, else starts the next one.
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        std::optional<Color> c;
        if (!colors.empty()) c = colors.back();
        // Merging keeps dropped tags from splitting a run: "a<b>b</b>" gives the single span "ab".
        if (used > 0) {
            RichSpan& last = out[used - 1];
            if (last.color.has_value() == c.has_value() && (!c || *last.color == *c)) {
                last.text.append(piece);
                return;
            }
        }
        if (used == out.size()) out.emplace_back();
        RichSpan& span = out[used++];
        span.text.assign(piece);
        span.color = c;
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            size_t next = text.find('<', i);
            if (next == std::string_view::npos) next = text.size();
            append(text.substr(i, next - i));
            i = next;
            continue;
        }
        Tag tag = ReadTag(text.substr(i));
        bool taken = true;
        switch (tag.kind) {
            case TagKind::ColorOpen:
                colors.push_back(tag.color);
                break;
            case TagKind::ColorClose:
                if (colors.empty()) taken = false;
                else colors.pop_back();
                break;
            case TagKind::Style:
                styles.push_back(tag.name);
                break;
            case TagKind::StyleClose:
                // Only the innermost open style can close, so "<b><i>x</b></i>" leaves "x</b>".
                // Colours have their own stack and may overlap styles freely.
                if (!styles.empty() && styles.back() == tag.name) styles.pop_back();
                else taken = false;
                break;
            case TagKind::None:
                taken = false;
                break;
        }
        if (taken) {
            i += tag.length;
        } else {
            // Only the '<' is written, not the whole candidate, since a real tag may begin before
            // the next '>': in "1 < 2 <b>x</b>" the first '<' stays and "<b>" is still found.
            append(text.substr(i, 1));
            ++i;
        }
    }
    // Drops spans left over from a longer earlier result.
    out.resize(used);
}

std::string RichText::Strip(std::string_view text) {
    std::vector<RichSpan> spans;
    Parse(text, spans);
    std::string s;
    for (const auto& sp : spans) s += sp.text;
    return s;
}

}  // namespace platform
