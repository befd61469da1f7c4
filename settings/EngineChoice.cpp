#include "settings/EngineChoice.h"

#include <string>

namespace settings {

namespace {
constexpr char kKey[] = "engine";
} // namespace

engine::Family chosenFamily(const Preferences &preferences) {
  const std::string key = preferences.value(kKey, std::string(engine::storageKey(engine::Family::NetQuake)));
  return engine::familyFromKey(key).value_or(engine::Family::NetQuake);
}

void storeFamily(engine::Family family, Preferences preferences) {
  preferences.setValue(kKey, std::string(engine::storageKey(family)));
}

} // namespace settings
