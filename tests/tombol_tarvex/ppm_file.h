#pragma once
// Reading the binary PPM pictures that the reference GDI writes.

#include <QString>

#include <optional>

#include "platform/gdi/surface.h"

std::optional<gdi::Surface> readPpm(const QString& path);
