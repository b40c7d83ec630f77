/*
 * Reads text assets from the data folder and passes template and scene requests on to the current
 * world. The data folder is one setting for the whole process, while templates and pending loads
 * belong to a world, so those calls need a current one.
 */
#include "platform/resources/Resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/World.h"
#include "platform/resources/SceneLoader.h"
#include "platform/resources/TemplateRegistry.h"

namespace platform {

namespace {
// The static is set up on first use, so the order of static initialisation elsewhere does not
// matter.
std::string& DataDirSetting() {
    static std::string dir = VEXORA_DEFAULT_DATA_DIR;
    return dir;
}

// Any ".." part is refused, so "a/../b" fails although it would end up inside the folder.
bool SafeRelative(const std::string& path) {
    // Asset paths come from game tables: keep them inside the data folder.
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

const std::string& Resources::dataDir() { return DataDirSetting(); }

void Resources::SetDataDir(std::string dir) { DataDirSetting() = std::move(dir); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (path.empty() || !SafeRelative(path)) return std::nullopt;
    // The order decides when several files match; the empty entry lets a caller give a full file
    // name.
    static const std::array<const char*, 4> kExtensions = {".xml", ".txt", ".json", ""};
    for (const char* ext : kExtensions) {
        std::filesystem::path file = std::filesystem::path(dataDir()) / (path + ext);
        // With an error code, a file system error skips this candidate instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string name, GameObject& object) {
    World::Current().Module<TemplateRegistry>().Register(std::move(name), object);
}

GameObject* Resources::FindTemplate(std::string_view name) {
    return World::Current().Module<TemplateRegistry>().Find(name);
}

void Resources::LoadScene(const std::string& name) { World::Current().LoadScene(name); }

std::shared_ptr<SceneLoadOperation> Resources::LoadSceneAsync(std::string name) {
    return World::Current().Module<SceneLoader>().LoadAsync(std::move(name));
}

}  // namespace platform
