/*
 * Writes a memory report to the log: one line for the whole process and, when verbose, one for
 * each scene object and held asset. MemLog gathers both kinds as MemoryEntry rows, sorts them by
 * size, then prints the rows and their sum.
 */
#include <algorithm>
#include <functional>

#include <malloc.h>

#include "engine/render/textures/Texture.h"
#include "foundation/core/KelvoCore.h"

namespace {

struct MemoryEntry {
    std::string_view kind;
    std::string description;
    std::size_t bytes = 0;
};

/// The object and its components themselves, without what they point at.
std::size_t SizeOf(const SceneObject& a_object) {
    std::size_t bytes = sizeof(SceneObject);
    // malloc_usable_size needs the start of a heap block, which Self() has to give here. It counts
    // the block's spare room too, so the sum can exceed the sizes of the types.
    for (const auto& component : a_object.Components()) bytes += malloc_usable_size(component->Self());
    return bytes;
}

MemoryEntry EntryFor(const Assets::InUse& a_held) {
    // Only a texture knows its size.
    if (a_held.type != typeid(Texture)) return {"object", a_held.address};
    const auto& texture = *static_cast<const Texture*>(a_held.asset.get());
    MemoryEntry entry{"tex2d", Format("{0} dim={1}x{2}", a_held.address, texture.Width(), texture.Height())};
    entry.bytes = texture.PixelBytes();
    return entry;
}

}  // namespace

void KelvoCore::MemLog(std::string_view a_message, bool a_verbose) {
    Log::Info("MEMLOG {0} mem={1}kb", a_message, GetProcessMemUsed() / 1024);
    if (!a_verbose) return;
    std::vector<MemoryEntry> entries;
    for (const Transform* transform : Scenes::Current().FindComponents<Transform>(true)) {
        entries.push_back({"object", transform->Name(), SizeOf(transform->Object())});
    }
    for (const Assets::InUse& held : Assets::AllInUse()) entries.push_back(EntryFor(held));
    // Largest first; entries of equal size, such as the non-texture assets at 0 bytes, keep the
    // order they were gathered in.
    std::ranges::stable_sort(entries, std::greater{}, &MemoryEntry::bytes);

    Log(Format("MEMLOG objects={0}", entries.size()));
    std::size_t total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Log(Format("MEMLOG {0} {1} name={2} mem={3}", entries[i].kind, i, entries[i].description, entries[i].bytes));
        total += entries[i].bytes;
    }
    Log(Format("MEMLOG mem={0}", total));
}
