#pragma once

// Components of the presentation that a car finds on its own objects, or on those it meets.

class IBrakeLight {
public:
    virtual ~IBrakeLight() = default;
    virtual void Enable(bool a_lit) = 0;
};

class IExhaustFlame {
public:
    virtual ~IExhaustFlame() = default;
    virtual void SetEmit(bool a_emit) = 0;
};

/// Marks something by the track that a car can knock over.
class IProp {
public:
    virtual ~IProp() = default;
};
