#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Files.h"

namespace KelvoItemSystem {

enum class ItemDataLoadType { LocalDataFiles, BuiltDataBlob };

/// An author's choice of where the catalogue comes from, kept in their project folder. The game does not read it.
class ProjectConfigData {
public:
    static constexpr std::string_view ConfigDataFileName = "KelvoItemSystemConfig.dat";

    struct ConfigSaveData {
        ItemDataLoadType editorDataLoadType = ItemDataLoadType::LocalDataFiles;
    };

    explicit ProjectConfigData(const Path& a_projectFolder)
        : m_file(a_projectFolder / "Library" / ConfigDataFileName) {}

    ItemDataLoadType EditorDataLoadType() { return ValidateData().editorDataLoadType; }
    void SetEditorDataLoadType(ItemDataLoadType a_type);
    /// Loads the setting if that has not been done. A damaged file is deleted.
    ConfigSaveData& ValidateData();
    void SaveData() const;

private:
    Path m_file;
    std::optional<ConfigSaveData> m_data;
};

}  // namespace KelvoItemSystem
