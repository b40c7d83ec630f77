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

// All text inside a node, markup removed.
void AppendInnerText(const pugi::xml_node& node, std::string& text) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        else if (child.type() == pugi::node_element) AppendInnerText(child, text);
    }
}

std::string InnerText(const pugi::xml_node& node) {
    if (node.type() != pugi::node_element) return node.value();
    std::string text;
    AppendInnerText(node, text);
    return text;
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
    pugi::xml_parse_result parsed =
        doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed || !doc.document_element()) {
        Log::Error("Language table \"", path, "\" is not well-formed XML: ", parsed.description(),
                   " at byte ", parsed.offset);
        return false;
    }
    for (pugi::xml_node node : doc.document_element().children()) {
        std::string key = NodeName(node);
        if (!into.try_emplace(key, InnerText(node)).second) {
            Log::Error("Language table \"", path, "\" holds the key \"", key,
                       "\" twice; its reading stopped there");
            return false;
        }
    }
    return true;
}
