/*
 * Keeps one window per type in a process-wide vector of type and owner pairs, searched linearly by
 * type. keep appends a pair and returns the stored pointer; reset pops from the back, so windows
 * are destroyed in reverse order of creation.
 */
#include "platform/ui/SingleInstance.h"

#include <utility>
#include <vector>

namespace platform {

namespace {
std::vector<std::pair<std::type_index, std::unique_ptr<QObject>>>& windows() {
    static std::vector<std::pair<std::type_index, std::unique_ptr<QObject>>> all;
    return all;
}
}  // namespace

QObject* Instances::find(std::type_index type) {
    for (const auto& [kind, window] : windows()) {
        if (kind == type) {
            return window.get();
        }
    }
    return nullptr;
}

QObject* Instances::keep(std::type_index type, std::unique_ptr<QObject> window) {
    windows().emplace_back(type, std::move(window));
    return windows().back().second.get();
}

void Instances::reset() {
    while (!windows().empty()) {
        windows().pop_back();
    }
}

}  // namespace platform
