/*
 * Reads typed values from one record and remembers the first fault. Int, Float and Text get their
 * text from Value, and Flag goes through Int, so the checks for a missing element or attribute are
 * made in one place. Fail clears ok_, which is never set again, so a new record needs a new
 * reader.
 */
#include "leveldata/XmlFieldReader.h"

#include <utility>

#include "leveldata/InvariantNumber.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

const char* NodeKind(pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_comment:
            return "a comment";
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return "text";
        case pugi::node_pi:
            return "a processing instruction";
        // Also covers a null node, as when the record does not exist.
        default:
            return "not an element";
    }
}

}  // namespace

XmlFieldReader::XmlFieldReader(pugi::xml_node record, std::string where)
    : record_(record), where_(std::move(where)) {}

void XmlFieldReader::Fail(const std::string& why) {
    ok_ = false;
    Log::Error(where_, ": ", why);
}

const char* XmlFieldReader::Value(const char* element, const char* attribute) {
    // Checked first so that a broken record logs one error and not one for every field after it.
    if (!ok_) return nullptr;
    if (record_.type() != pugi::node_element) {
        Fail(std::string("the entry is ") + NodeKind(record_) + ", not an element");
        return nullptr;
    }
    pugi::xml_node holder = record_.child(element);
    if (!holder) {
        Fail(std::string("no element \"") + element + "\"");
        return nullptr;
    }
    pugi::xml_attribute attr = holder.attribute(attribute);
    if (!attr) {
        Fail(std::string("\"") + element + "\" has no attribute \"" + attribute + "\"");
        return nullptr;
    }
    // The text belongs to the document and is valid only while that lives. An empty attribute
    // gives an empty string and not null, so null always means a fault.
    return attr.value();
}

bool XmlFieldReader::Int(const char* element, const char* attribute, int& out) {
    const char* text = Value(element, attribute);
    if (!text) return false;
    if (!InvariantNumber::ParseInt(text, out)) {
        Fail(std::string("\"") + element + "\" attribute \"" + attribute + "\" = \"" + text +
             "\" is not a whole number");
        return false;
    }
    return true;
}

bool XmlFieldReader::Float(const char* element, const char* attribute, float& out) {
    const char* text = Value(element, attribute);
    if (!text) return false;
    if (!InvariantNumber::ParseFloat(text, out)) {
        Fail(std::string("\"") + element + "\" attribute \"" + attribute + "\" = \"" + text +
             "\" is not a number with a decimal point");
        return false;
    }
    return true;
}

bool XmlFieldReader::Flag(const char* element, const char* attribute, bool& out) {
    // Parsed into a local so that `out` keeps its value on a fault. "0" gives false, "1" and "-1"
    // give true, and a word such as "true" is a fault.
    int value = 0;
    if (!Int(element, attribute, value)) return false;
    out = value != 0;
    return true;
}

bool XmlFieldReader::Text(const char* element, const char* attribute, std::string& out) {
    const char* text = Value(element, attribute);
    if (!text) return false;
    // Copied, so the result does not depend on the document; an empty text is accepted.
    out = text;
    return true;
}
