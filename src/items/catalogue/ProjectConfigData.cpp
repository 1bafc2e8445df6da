/*
 * Loads and saves one editor setting as a small object graph: a record object that refers to an
 * enum object holding an Int32. The first access reads the file and caches the result in m_data; a
 * setter call that changes the value writes the file again.
 */
#include "items/catalogue/ProjectConfigData.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/nrbf/Graph.h"

namespace KelvoItemSystem {

namespace {

constexpr std::uintmax_t k_maxBytes = 64 << 10;

struct FileClasses {
    // Must stay above record, whose initialiser calls loadType.AsType(): members are initialised
    // in declaration order.
    Nrbf::Class loadType{
        "KelvoItemSystem.ItemSystem+ItemDataLoadType", "Featherfoot", {{"value__", Nrbf::Primitive::Int32}}, true};
    Nrbf::Class record{
        "KelvoItemSystem.ProjectConfigData+ConfigSaveData", "Featherfoot", {{"editorDataLoadType", loadType.AsType()}}};
};

ItemDataLoadType ReadLoadType(std::string_view a_bytes) {
    const FileClasses classes;
    const Nrbf::Graph graph = Nrbf::Read(a_bytes, std::array{&classes.record, &classes.loadType});
    const Nrbf::Value loadType = graph.root.AsObject(classes.record)["editorDataLoadType"];
    return static_cast<ItemDataLoadType>(loadType.AsObject(classes.loadType)["value__"].As<std::int32_t>());
}

void LogFailure(const Files::Result& a_result) {
    if (!a_result) Log::Error(a_result.error);
}

}  // namespace

void ProjectConfigData::SetEditorDataLoadType(ItemDataLoadType a_type) {
    // ValidateData runs first, so m_data is filled before SaveData tests it. Setting the value
    // already held writes nothing.
    if (std::exchange(ValidateData().editorDataLoadType, a_type) != a_type) SaveData();
}

ProjectConfigData::ConfigSaveData& ProjectConfigData::ValidateData() {
    if (m_data) return *m_data;
    // Emplaced before the read, so a DataError leaves the default in place and later calls do not
    // try the file again.
    ConfigSaveData& data = m_data.emplace(ConfigSaveData{});
    try {
        if (Files::Exists(m_file)) data.editorDataLoadType = ReadLoadType(Files::Read(m_file, k_maxBytes).value_or(""));
    } catch (const DataError&) {
        Log::Warning("Error reading ItemSystem project config. Resetting to default.");
        LogFailure(Files::Remove(m_file));
    }
    return data;
}

void ProjectConfigData::SaveData() const {
    if (!m_data) return;
    const FileClasses classes;
    Nrbf::Graph graph;
    const Nrbf::Value loadType =
        graph.AddObject(classes.loadType, {static_cast<std::int32_t>(m_data->editorDataLoadType)});
    graph.root = graph.AddObject(classes.record, {loadType});
    LogFailure(Files::Write(m_file, Nrbf::Write(graph)));
}

}  // namespace KelvoItemSystem
