#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

class Trackable;

/// Names one life of one slot; a slot's generation moves on when its occupant goes.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing

    bool IsAlive() const { return Target() != nullptr; }
    Trackable* Target() const;
    bool operator==(const LifeId&) const = default;
};

/// The base of whatever a Handle or a bound callback may point at. Main thread only.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    LifeId Life() const { return m_life; }
    /// For its owner: empties every handle to this now, ahead of the destructor.
    void Expire();

private:
    LifeId m_life;
};

/// Thrown when an empty handle is followed.
class NullReferenceError : public std::logic_error {
public:
    explicit NullReferenceError(const std::type_info& a_pointerType);
};

/// A reference that reads as empty once its target is gone. T is a Trackable, or an interface of one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* a_target) : m_target(a_target), m_life(LifeOf(a_target)) {}
    Handle(T& a_target) : Handle(&a_target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& a_other) : m_target(a_other.Get()), m_life(a_other.Life()) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    LifeId Life() const { return m_life; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Both throw NullReferenceError when the handle is empty.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        throw NullReferenceError(typeid(T*));
    }

    bool operator==(const Handle& a_other) const { return Get() == a_other.Get(); }
    bool operator==(const T* a_other) const { return Get() == a_other; }

private:
    static LifeId LifeOf(const T* a_target) {
        const auto* trackable = dynamic_cast<const Trackable*>(a_target);
        return trackable ? trackable->Life() : LifeId{};
    }

    T* m_target = nullptr;
    LifeId m_life;
};
