#pragma once

#include "engine/scene/World.h"

/// One plain T for the whole run, made on first use.
template <class T>
class StaticSingleton {
public:
    StaticSingleton() = delete;

    static T& Instance() { return World::Service<T>(); }
};
