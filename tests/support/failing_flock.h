#pragma once
// Linked into a test program, failing_flock.cpp takes the place of the C library's flock: while
// FailFlocks is set, every flock fails as it does where the file system keeps no locks.
#include <atomic>

extern std::atomic<bool> FailFlocks;
