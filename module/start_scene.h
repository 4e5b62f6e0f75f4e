#pragma once

namespace movra {

void RegisterStartScene();

}  // namespace movra
