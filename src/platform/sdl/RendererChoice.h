// Which renderer the window gets. A real GPU gets SDL's accelerated renderer with vsync; where the only
// OpenGL is a software rasterizer (Mesa's llvmpipe under Xvfb, a machine without a GPU device) SDL's
// own software renderer draws straight into the window's framebuffer, without loading GL at all: it
// starts faster and takes a tenth of the memory.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

enum class RendererKind { Gpu, Software };

/// What the machine suggests before any window exists: software where no GPU can be there.
/// `requested` is "gpu", "software" or empty (choose); `needsProbe` is set when only a trial GL
/// renderer can tell (a GPU device exists, but its GL may still be a software one).
RendererKind preferredRenderer(const std::string& requested, bool& needsProbe);

/// True when the renderer draws through a software OpenGL (llvmpipe, softpipe, swrast).
bool drawsThroughSoftwareGl(SDL_Renderer* renderer);

/// The renderer for the window: accelerated with vsync for Gpu (falling back to software when that
/// fails), the framebuffer software renderer otherwise. nullptr with `error` set if neither works.
SDL_Renderer* createRenderer(SDL_Window* window, RendererKind kind, std::string& error);
