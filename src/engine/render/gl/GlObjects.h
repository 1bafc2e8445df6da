#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Handle.h"

/// Owns the name of one GL object.
class GlName {
public:
    enum class Kind { Buffer, Framebuffer, Renderbuffer, Sampler, Texture, VertexArray };

    explicit GlName(Kind a_kind) : m_kind(a_kind) {}
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    /// Made at the first call.
    unsigned Get();
    /// Lets go of the object; the next Get makes another.
    void Reset();

private:
    Kind m_kind;
    unsigned m_name = 0;
};

/// The driver's twin of each engine resource. Resources know nothing of it, so they may outlive the context.
template <class Twin>
class GlCache {
public:
    Twin& Of(const Trackable& a_resource) {
        const LifeId life = a_resource.Life();
        return m_twins[std::uint64_t{life.slot} << 32 | life.generation];
    }
    void DropOrphans() {
        std::erase_if(m_twins, [](const auto& a_entry) {
            return !LifeId{static_cast<std::uint32_t>(a_entry.first >> 32), static_cast<std::uint32_t>(a_entry.first)}
                        .IsAlive();
        });
    }
    /// The next use of a resource whose twin was dropped makes it afresh.
    template <class Pick>
    void DropIf(const Pick& a_pick) {
        std::erase_if(m_twins, [&a_pick](const auto& a_entry) { return a_pick(a_entry.second); });
    }

private:
    std::unordered_map<std::uint64_t, Twin> m_twins;
};
