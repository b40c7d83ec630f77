/*
 * Parses a packaged XML table into a flat map of keys and texts. Read loads and checks the file,
 * then takes each child of the document element through NodeName for the key and InnerText for the
 * text. Entries go straight into the caller's map, so keys already in it count as duplicates.
 */
#include "foundation/LanguageTableReader.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace platform;

namespace {

// The name a node answers to: its element name, or the name its kind goes by.
std::string NodeName(const pugi::xml_node& node) {
    switch (node.type()) {
        case pugi::node_comment: return "#comment";
        case pugi::node_pcdata: return "#text";
        case pugi::node_cdata: return "#cdata-section";
        default: return node.name();
    }
}

// All text inside a node, markup removed, walked without recursion. False when the markup
// nests deeper than `maxDepth` below the node.
bool InnerText(const pugi::xml_node& node, int maxDepth, std::string& text) {
    text.clear();
    if (node.type() != pugi::node_element) {
        text = node.value();
        return true;
    }
    pugi::xml_node at = node.first_child();
    int depth = 1;
    while (at) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) text += at.value();
        // An element without children has no text and is not entered. depth is 1 among the node's
        // children and grows by one per element entered, so with a limit of 32 the walk can be 31
        // elements deep, and entering one more gives up.
        if (at.type() == pugi::node_element && at.first_child()) {
            if (++depth > maxDepth) return false;
            at = at.first_child();
            continue;
        }
        // Climbs past each level that has no further sibling. Depth 0 means the walk is back at
        // the starting node, whose own siblings belong to other entries.
        while (!at.next_sibling()) {
            at = at.parent();
            if (--depth == 0) return true;
        }
        at = at.next_sibling();
    }
    return true;
}

}  // namespace

bool LanguageTableReader::Read(const std::string& name, LanguageTable& into) {
    const std::string path = kFolder + name;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Language table \"", path, "\" is missing from the packaged data");
        return false;
    }
    pugi::xml_document doc;
    // The default options drop comments; parse_comments keeps them, so a comment directly under
    // the root becomes an entry "#comment" and a second one is a duplicate key.
    pugi::xml_parse_result parsed =
        doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed || !doc.document_element()) {
        Log::Error("Language table \"", path, "\" is not well-formed XML: ", parsed.description(),
                   " at byte ", parsed.offset);
        return false;
    }
    std::string inner;
    for (pugi::xml_node node : doc.document_element().children()) {
        std::string key = NodeName(node);
        if (!InnerText(node, kMaxDepth, inner)) {
            Log::Error("Language table \"", path, "\": the text of \"", key, "\" nests deeper than ", kMaxDepth,
                       " elements; it is left out");
            continue;
        }
        if (!into.try_emplace(key, inner).second) {
            Log::Error("Language table \"", path, "\" holds the key \"", key,
                       "\" twice; its reading stopped there");
            return false;
        }
    }
    return true;
}
