#pragma once

namespace zonero {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. A program started
// with one of them closed (`2>&-`) would otherwise hand that number to the next file or
// connection it opens, and its own messages to stderr would go into it. Call before
// anything opens a file.
void OpenClosedStandardDescriptors();

}  // namespace zonero
