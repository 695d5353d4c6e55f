#pragma once
#include <cstddef>

// Counts the heap allocations of the process (the benchmark binary replaces operator new).
namespace alloccount {
std::size_t Allocations();
}
