// The rasterizer of the OpenGL device. It draws off screen, in a context of its own, and reads the picture back: the
// view stays a plain widget, and the cursor and the rubber bands are painted over the picture without touching the GPU.
#pragma once

#include "drawing/display/raster/Rasterizer.h"

#include <memory>

/// Nothing where no OpenGL 3.3 context can be made. To be called and used on the user-interface thread.
std::unique_ptr<Rasterizer> createOpenGlRasterizer();
