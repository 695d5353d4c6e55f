#pragma once

namespace Quillet {

// Makes the injector's component classes known to scene files.
void RegisterWiringTypes();

}  // namespace Quillet
