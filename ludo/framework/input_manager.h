#pragma once

#include "framework/input/input_manager.h"

namespace qo::ludo {

using VTools::Adapters::AnalogDirectionControl;
using VTools::Adapters::AnalogToDigitalAdapter;
using VTools::Adapters::DigitalDirectionControl;
using VTools::Adapters::DigitalOneShotControl;
using VTools::Adapters::DigitalToAnalogAdapter;
using VTools::Adapters::DigitalToDirectionAdapter;
using VTools::Adapters::IAnalogControl;
using VTools::Adapters::IAnalogDirectionControl;
using VTools::Adapters::IDigitalControl;
using VTools::Adapters::IDigitalDirectionControl;
using VTools::Adapters::IDirectionControl;
using VTools::Adapters::IInputObserver;
using VTools::Adapters::InputContainer;
using VTools::Adapters::InputManager;
using VTools::Adapters::InvertableDirectionControl;

}  // namespace qo::ludo
