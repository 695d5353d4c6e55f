#pragma once
// Counts the heap allocations of the program it is linked into (its operator new is
// replaced), so that a test or benchmark can hold a frame to none.
namespace alloccount {
long Allocations();  // since the program started; take differences
}  // namespace alloccount
