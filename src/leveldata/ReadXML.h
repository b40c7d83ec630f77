#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Core::Xml {

// A small reader of a packaged XML text resource: keeps the child nodes of the document element,
// or of one of its children, as a list to look nodes up in.
class ReadXML {
public:
    // childNumber -1: the document element's child nodes; otherwise those of its child at that
    // index. A missing resource, a broken document or a missing child leaves the list empty.
    ReadXML(const std::string& path, int childNumber);

    // The node at `index`, or a null node when the list is shorter.
    pugi::xml_node getDataByIndex(int index) const;
    // The first node whose attribute `key` is exactly `val`, or a null node.
    pugi::xml_node getDataByValue(const std::string& key, const std::string& val) const;
    // The first child element `name` of the document's "Missions" element, or a null node.
    pugi::xml_node getDataByName(const std::string& name) const;

    size_t size() const { return nodes_.size(); }

private:
    std::string path_;
    std::shared_ptr<pugi::xml_document> doc_ = std::make_shared<pugi::xml_document>();
    std::vector<pugi::xml_node> nodes_;
};

}  // namespace Core::Xml
