/*
 * Passes each report of a shown screen or pop-up to the registered listeners. Adding or removing
 * one copies the current list, changes the copy and swaps it in, so a list that a report is
 * walking is never modified.
 */
#include "engine/core/ScenarioProbe.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Entry {
    std::uint64_t id;
    ScenarioProbe::Listener listener;
};

// Published whole on every change, so that a report keeps the list it started with.
std::shared_ptr<const std::vector<Entry>>& Listeners() {
    static std::shared_ptr<const std::vector<Entry>> listeners = std::make_shared<const std::vector<Entry>>();
    return listeners;
}

std::uint64_t nextId = 1;

} // namespace

void ScenarioProbe::ReportShown(Shown kind, std::string_view name) {
    // This shared pointer keeps the old list and its callables alive if a listener adds or removes
    // one during the loop; one removed meanwhile is still called in this report.
    const std::shared_ptr<const std::vector<Entry>> listeners = Listeners();
    for (const Entry& entry : *listeners) {
        entry.listener(kind, name);
    }
}

std::uint64_t ScenarioProbe::AddListener(Listener listener) {
    // Real ids start at 1, so the 0 returned here matches no entry in RemoveListener.
    if (!listener) {
        return 0;
    }
    auto changed = std::make_shared<std::vector<Entry>>(*Listeners());
    const std::uint64_t id = nextId++;
    changed->push_back(Entry{id, std::move(listener)});
    Listeners() = std::move(changed);
    return id;
}

bool ScenarioProbe::RemoveListener(std::uint64_t id) {
    auto changed = std::make_shared<std::vector<Entry>>(*Listeners());
    for (auto it = changed->begin(); it != changed->end(); ++it) {
        if (it->id == id) {
            changed->erase(it);
            Listeners() = std::move(changed);
            return true;
        }
    }
    return false;
}

std::string_view ShownKindName(ScenarioProbe::Shown kind) noexcept {
    return kind == ScenarioProbe::Shown::Popup ? "popup" : "screen";
}

} // namespace Engine
