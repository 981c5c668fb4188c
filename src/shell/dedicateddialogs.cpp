/*
 * Keeps a process-wide map from class name to dialog factory in a function-local static;
 * std::less<> lets string_view names be looked up without building a string.
 */
#include "dedicateddialogs.h"

#include <map>
#include <string>

namespace {

std::map<std::string, DedicatedDialogs::Factory, std::less<>>& Registry() {
    static std::map<std::string, DedicatedDialogs::Factory, std::less<>> registry;
    return registry;
}

}  // namespace

void DedicatedDialogs::Register(std::string_view className, Factory factory) {
    Registry()[std::string(className)] = std::move(factory);
}

void DedicatedDialogs::Unregister(std::string_view className) {
    // Unregistering a name that is not there does nothing.
    if (const auto found = Registry().find(className); found != Registry().end()) Registry().erase(found);
}

const DedicatedDialogs::Factory* DedicatedDialogs::Find(std::string_view className) {
    // An empty name gives nullptr without a lookup.
    if (className.empty()) return nullptr;
    const auto found = Registry().find(className);
    // The pointer stays valid until the name is unregistered; registering the name again
    // overwrites the factory it points to.
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> DedicatedDialogs::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Registry()) names.push_back(name);
    return names;
}
