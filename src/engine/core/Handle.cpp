/*
 * Keeps one table of slots for the living trackables, so that a handle can tell whether its target
 * is still there. The constructor takes a slot and records its generation; Expire moves the
 * generation on, which empties each LifeId made before and frees the slot for reuse.
 */
#include "engine/core/Handle.h"

#include <vector>

#include "engine/core/TypeName.h"

namespace {

struct SlotTable {
    struct Slot {
        // Expire leaves this pointer in place, so it may be followed only when the generation
        // matches.
        Trackable* occupant = nullptr;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots;
    std::vector<std::uint32_t> vacant;
};

// Never destroyed, so that trackables with static storage may outlive any other static.
[[clang::no_destroy]] constinit SlotTable g_table;

}  // namespace

Trackable* LifeId::Target() const {
    return generation != 0 && g_table.slots[slot].generation == generation ? g_table.slots[slot].occupant : nullptr;
}

Trackable::Trackable() {
    if (g_table.vacant.empty()) {
        g_table.vacant.push_back(static_cast<std::uint32_t>(g_table.slots.size()));
        g_table.slots.emplace_back();
    }
    const std::uint32_t slot = g_table.vacant.back();
    g_table.vacant.pop_back();
    g_table.slots[slot].occupant = this;
    m_life = {slot, g_table.slots[slot].generation};
}

Trackable::~Trackable() {
    Expire();
}

void Trackable::Expire() {
    // The destructor comes here again after an early Expire; without this check the slot would
    // become vacant twice and two trackables would share it.
    if (!m_life.IsAlive()) return;
    // A slot whose generations have run out is retired.
    if (++g_table.slots[m_life.slot].generation != 0) g_table.vacant.push_back(m_life.slot);
}

NullReferenceError::NullReferenceError(const std::type_info& a_pointerType)
    : std::logic_error("followed an empty handle (" + TypeName(a_pointerType) + ")") {}
