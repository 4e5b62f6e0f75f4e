#pragma once

#include "engine/core/math.h"

namespace VTools::Adapters {

/// On or off.
class IDigitalControl {
public:
    virtual ~IDigitalControl() = default;
    virtual bool Pressed() const = 0;
};

/// A value along one axis.
class IAnalogControl {
public:
    virtual ~IAnalogControl() = default;
    virtual float Value() const = 0;
};

/// A value along two axes, with y growing downward.
class IAnalogDirectionControl {
public:
    virtual ~IAnalogDirectionControl() = default;
    virtual engine::Vec2 Value() const = 0;
};

/// Four directions, each on or off.
class IDigitalDirectionControl {
public:
    virtual ~IDigitalDirectionControl() = default;
    virtual bool Up() const = 0;
    virtual bool Down() const = 0;
    virtual bool Left() const = 0;
    virtual bool Right() const = 0;
};

/// A direction that can be read either way.
class IDirectionControl : public IAnalogDirectionControl, public IDigitalDirectionControl {};

}  // namespace VTools::Adapters
