#pragma once

/// Marks a class or function that the core or the kit offers to the host.
#define TAVLO_API __attribute__((visibility("default")))
