/*
 * Translates between kinds of input control, so that code written for one kind can read another.
 * Apart from the control that reads a key itself, the classes wrap another control and ask it anew
 * on every call, keeping no result, so they can be stacked and follow the input of the moment. The
 * wrapped pointers are used without a check and must not be null.
 */
#pragma once

#include <cmath>
#include <memory>

#include "engine/input/input.h"
#include "framework/input/controls.h"

namespace VTools::Adapters {

// Shared, so that several adapters can read one control, and const, so that they can do no more
// than read it.
template <class Control>
using Wrapped = std::shared_ptr<const Control>;

/// Pressed in the frame in which its key goes down.
class DigitalOneShotControl : public IDigitalControl {
public:
    engine::Key keyCode;

    DigitalOneShotControl(engine::Key key = engine::Key::None) : keyCode(key) {}
    bool Pressed() const override { return engine::Input::KeyPressed(keyCode); }
};

/// Pressed while the value rounds to 1, halves to even.
class AnalogToDigitalAdapter : public IDigitalControl {
public:
    explicit AnalogToDigitalAdapter(Wrapped<IAnalogControl> wrapped) : control(std::move(wrapped)) {}
    // In the default rounding mode 0.5 goes to 0 and 1.5 to 2, so this holds for values strictly
    // between the two. A value of -1 does not count as pressed.
    bool Pressed() const override { return std::nearbyint(control->Value()) == 1; }

private:
    Wrapped<IAnalogControl> control;
};

/// 1 while pressed, else 0.
class DigitalToAnalogAdapter : public IAnalogControl {
public:
    explicit DigitalToAnalogAdapter(Wrapped<IDigitalControl> wrapped) : control(std::move(wrapped)) {}
    float Value() const override { return control->Pressed() ? 1 : 0; }

private:
    Wrapped<IDigitalControl> control;
};

/// Takes the four directions from the signs of a value.
class AnalogDirectionControl : public IDirectionControl {
public:
    explicit AnalogDirectionControl(Wrapped<IAnalogDirectionControl> wrapped) : control(std::move(wrapped)) {}
    engine::Vec2 Value() const override { return control->Value(); }
    // In this value y grows downwards, so {-0.5, 0} is Left alone. An axis at exactly 0 gives
    // neither of its directions; there is no dead zone around it.
    bool Up() const override { return Value().y < 0; }
    bool Down() const override { return Value().y > 0; }
    bool Left() const override { return Value().x < 0; }
    bool Right() const override { return Value().x > 0; }

private:
    Wrapped<IAnalogDirectionControl> control;
};

/// Takes a value from four directions. Its axes run from 0 to 1, so left and up read as 0.
class DigitalDirectionControl : public IDirectionControl {
public:
    explicit DigitalDirectionControl(Wrapped<IDigitalDirectionControl> wrapped)
        : control(std::move(wrapped)) {}
    // Right and down together give {1, 1}. Left alone gives {0, 0}, the same as nothing held, so
    // only Left() and Up() can tell these apart.
    engine::Vec2 Value() const override { return {Right() ? 1 : 0, Down() ? 1 : 0}; }
    bool Up() const override { return control->Up(); }
    bool Down() const override { return control->Down(); }
    bool Left() const override { return control->Left(); }
    bool Right() const override { return control->Right(); }

private:
    Wrapped<IDigitalDirectionControl> control;
};

/// Four directions out of four separate controls.
class DigitalToDirectionAdapter : public IDigitalDirectionControl {
public:
    // All four parameters have the same type, so the compiler does not notice if two are swapped:
    // the order is up, down, left, right.
    DigitalToDirectionAdapter(Wrapped<IDigitalControl> up, Wrapped<IDigitalControl> down,
                              Wrapped<IDigitalControl> left, Wrapped<IDigitalControl> right)
        : upControl(std::move(up)),
          downControl(std::move(down)),
          leftControl(std::move(left)),
          rightControl(std::move(right)) {}
    bool Up() const override { return upControl->Pressed(); }
    bool Down() const override { return downControl->Pressed(); }
    bool Left() const override { return leftControl->Pressed(); }
    bool Right() const override { return rightControl->Pressed(); }

private:
    Wrapped<IDigitalControl> upControl;
    Wrapped<IDigitalControl> downControl;
    Wrapped<IDigitalControl> leftControl;
    Wrapped<IDigitalControl> rightControl;
};

/// Negates the directions of an inverted axis, and mirrors its value within 0..1.
class InvertableDirectionControl : public IDirectionControl {
public:
    // Both flags are read on every call, so a change applies from the next read.
    bool invertX;
    bool invertY;

    explicit InvertableDirectionControl(Wrapped<IDirectionControl> wrapped, bool x = false, bool y = false)
        : invertX(x), invertY(y), control(std::move(wrapped)) {}
    engine::Vec2 Value() const override {
        const engine::Vec2 value = control->Value();
        // Mirrors about one half: 0.2 becomes 0.8 and 0.5 stays. This needs a wrapped value within
        // 0..1, as -1 would come out as 2.
        return {invertX ? 1 - value.x : value.x, invertY ? 1 - value.y : value.y};
    }
    bool Up() const override { return control->Up() != invertY; }
    bool Down() const override { return control->Down() != invertY; }
    bool Left() const override { return control->Left() != invertX; }
    bool Right() const override { return control->Right() != invertX; }

private:
    Wrapped<IDirectionControl> control;
};

}  // namespace VTools::Adapters
