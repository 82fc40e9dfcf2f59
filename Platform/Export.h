#pragma once

/// Marks a class or function that the platform library exports.
#define PLATFORM_API __attribute__((visibility("default")))
