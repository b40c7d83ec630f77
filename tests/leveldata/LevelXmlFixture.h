#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

// A data folder of its own for one test; the packaged one comes back when it ends.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    void Write(const std::string& name, const std::string& text) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Level XML in the packaged format. Overrides are keyed "Element.Attribute".
using Attrs = std::map<std::string, std::string>;
std::string BasicXml(int id, int difficulty, const Attrs& overrides = {});
std::string MeteoriteXml(int id, int difficulty, const Attrs& overrides = {});
std::string BossXml(int id, int difficulty, int bossId, const Attrs& overrides = {});
std::string LevelXml(const std::vector<std::string>& basics,
                     const std::vector<std::string>& meteorites = {},
                     const std::vector<std::string>& bosses = {});
std::string LevelsDocument(const std::vector<std::string>& levels);

// A component on an object that is made inactive, so that its fields can be set before its
// creation hook; Activate() then creates it.
template <class T>
T& AddInactive(platform::World& world, const std::string& name) {
    platform::GameObject& go = world.CreateObject(name);
    go.SetActive(false);
    return go.AddComponent<T>();
}

template <class T>
void Activate(T& component) {
    component.gameObject().SetActive(true);
}
