/*
 * Turns a link that names an asset into a file address, and passes other links on unchanged.
 */
#include "platform/consent/OpenLink.h"

#include <filesystem>

#include "engine/scene/Assets.h"
#include "foundation/core/KelvoCore.h"

void OpenLink(const std::string& a_link) {
    if (a_link.empty()) return;
    const auto page = Assets::FindFile(a_link);
    KelvoCore::ShowWebPage(page ? "file://" + std::filesystem::absolute(*page).string() : a_link);
}
