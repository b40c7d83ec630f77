/*
 * Ties a uniquely named temp directory to the object's lifetime.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexora-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Passing ec keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
