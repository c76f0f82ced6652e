#pragma once

namespace zonero {

// Puts the calling thread at the lowest scheduling priority the platform allows, so that
// a background generation only takes time nobody else wants.
void LowerCurrentThreadPriority();

}  // namespace zonero
