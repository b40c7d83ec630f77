#pragma once

#include <pugixml.hpp>
#include <string>

// Reads the typed attributes of one record of a packaged table: each value is an attribute of a
// child element of the record (the first child of that name counts). The first missing element
// or attribute, or value that does not parse, is logged as an error with `where` and stops every
// later read, so a broken record keeps exactly what was read before the fault.
class XmlFieldReader {
public:
    XmlFieldReader(pugi::xml_node record, std::string where);

    bool Int(const char* element, const char* attribute, int& out);
    bool Float(const char* element, const char* attribute, float& out);
    // An int that is true when it is not 0.
    bool Flag(const char* element, const char* attribute, bool& out);
    bool Text(const char* element, const char* attribute, std::string& out);

    bool ok() const { return ok_; }

private:
    // The attribute's text, or null after logging why there is none.
    const char* Value(const char* element, const char* attribute);
    void Fail(const std::string& why);

    pugi::xml_node record_;
    std::string where_;
    bool ok_ = true;
};
