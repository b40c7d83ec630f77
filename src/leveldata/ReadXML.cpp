/*
 * Parses a packaged XML resource once, in the constructor, and keeps the chosen child nodes in
 * nodes_. The lookups by index and by value search that list, while the lookup by name starts from
 * the document itself. The nodes are handles into doc_, which is held beside them for that reason.
 */
#include "leveldata/ReadXML.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace platform;

namespace Core::Xml {

ReadXML::ReadXML(const std::string& path, int childNumber) : path_(path) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("XML resource \"", path, "\" is missing from the packaged data");
        return;
    }
    pugi::xml_parse_result parsed =
        doc_->load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed) {
        Log::Error("XML resource \"", path, "\" is not well-formed XML: ", parsed.description(),
                   " at byte ", parsed.offset);
        return;
    }
    pugi::xml_node list = doc_->document_element();
    if (childNumber != -1) {
        pugi::xml_node child = list.first_child();
        // Comments are nodes too and count as children. For childNumber 2 this takes two steps
        // from the first child, or stops early on a null node.
        for (int i = 0; child && i < childNumber; ++i) child = child.next_sibling();
        // A negative number such as -2 takes no step and would pass for the first child, so it is
        // refused here.
        if (childNumber < 0 || !child) {
            Log::Error("XML resource \"", path, "\" has no child ", childNumber,
                       " under its document element");
            return;
        }
        list = child;
    }
    for (pugi::xml_node node : list.children()) nodes_.push_back(node);
}

pugi::xml_node ReadXML::getDataByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= nodes_.size()) return {};
    return nodes_[static_cast<size_t>(index)];
}

pugi::xml_node ReadXML::getDataByValue(const std::string& key, const std::string& val) const {
    // A plain search from the front, so among nodes with the same value the first one wins.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        pugi::xml_attribute attr = nodes_[i].attribute(key.c_str());
        if (!attr) {
            // Every node is meant to carry the key; one that does not is skipped, not fatal.
            Log::Warning("XML resource \"", path_, "\": node ", i, " has no attribute \"", key,
                         "\"");
            continue;
        }
        if (val == attr.value()) return nodes_[i];
    }
    return {};
}

pugi::xml_node ReadXML::getDataByName(const std::string& name) const {
    // Does not use nodes_, so childNumber has no influence here. A missing "Missions" gives a null
    // node, whose child() is null again.
    return doc_->child("Missions").child(name.c_str());
}

}  // namespace Core::Xml
