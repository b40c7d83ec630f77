/*
 * Forwards every call to the KeyValueStore module of the world that is current at that moment,
 * keeping no state of its own here.
 */
#include "platform/store/Store.h"

#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

namespace {
// Looked up anew on each call and not cached, so after a change of current world the next read or
// write goes to the new world's store. For the same reason the reference is used for one call and
// then dropped.
KeyValueStore& Current() { return World::Current().Module<KeyValueStore>(); }
}  // namespace

bool Store::HasKey(std::string_view key) { return Current().HasKey(key); }
int Store::GetInt(std::string_view key, int def) { return Current().GetInt(key, def); }
void Store::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
float Store::GetFloat(std::string_view key, float def) { return Current().GetFloat(key, def); }
void Store::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
std::string Store::GetString(std::string_view key, const std::string& def) { return Current().GetString(key, def); }
bool Store::ReadString(std::string_view key, std::string& into) { return Current().ReadString(key, into); }
void Store::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
void Store::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Store::DeleteAll() { Current().DeleteAll(); }
void Store::Save() { Current().Commit(); }

}  // namespace platform
