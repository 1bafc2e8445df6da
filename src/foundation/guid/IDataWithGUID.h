#pragma once

#include <string>

#include "foundation/guid/GUID.h"

/// An entry of a catalogue.
class IDataWithGUID {
public:
    virtual ~IDataWithGUID() = default;

    virtual const GUID& Guid() const = 0;
    virtual const std::string& Name() const = 0;
};
