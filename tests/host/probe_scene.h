#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace support {

/// Notes what reaches the scene from the host.
class Probe : public engine::Component {
public:
    std::vector<std::string> heard;

private:
    void OnFrame() override;
    void OnPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

/// Makes the scene "Probe" known to the next module. It shows a number that chance picks, a drifting
/// label, a count that is kept in the settings, and the buttons Count, Covered, Quit and Throw.
void RegisterProbeScene();

}  // namespace support
