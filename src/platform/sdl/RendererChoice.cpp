/*
 * Decides between SDL's accelerated and software renderers and creates the one chosen.
 * `preferredRenderer` judges from the request, the environment and the device files before a
 * window exists. `drawsThroughSoftwareGl` inspects a renderer already created, which answers the
 * case where `needsProbe` was set. `createRenderer` makes the renderer and falls back to software.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Unset, empty, "0" and "false" count as off; anything else counts as on, even "False", since the
// comparison is case-sensitive.
bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0 && std::strcmp(value, "false") != 0;
}

bool envIs(const char* name, std::initializer_list<const char*> values) {
    const char* value = std::getenv(name);
    if (!value) return false;
    for (const char* candidate : values)
        if (std::strcmp(value, candidate) == 0) return true;
    return false;
}

/// Linux and BSD: a GPU shows up as a DRM device; without one every GL is a software one.
bool hasGpuDevice() {
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    return true;
#else
    std::error_code error;
    if (!std::filesystem::is_directory("/dev/dri", error)) return false;
    // With the error code passed, a directory that cannot be opened yields an empty range, so the
    // answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        std::string name = entry.path().filename().string();
        // `rfind` with position 0 tests for a prefix: "renderD128" and "card0" match, "by-path"
        // does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#endif
}

} // namespace

RendererKind preferredRenderer(const std::string& requested, bool& needsProbe) {
    needsProbe = false;
    // An explicit request wins over the environment, which wins over the device check; neither
    // request asks for a probe.
    if (requested == "software") return RendererKind::Software;
    if (requested == "gpu") return RendererKind::Gpu;
    if (envSet("LIBGL_ALWAYS_SOFTWARE") || envIs("GALLIUM_DRIVER", {"llvmpipe", "softpipe", "swr"}))
        return RendererKind::Software;
    if (!hasGpuDevice()) return RendererKind::Software;
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    return RendererKind::Gpu;
#else
    needsProbe = true; // a GPU device, but an X server without its driver (Xvfb) still renders in software
    return RendererKind::Gpu;
#endif
}

bool drawsThroughSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    // Comparing six characters also accepts "opengles" and "opengles2". Other renderers stop here,
    // before any GL call.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    // glGetString answers for the context current on this thread and returns null without one, so
    // call this while the renderer's context is current.
    const char* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (std::strstr(name, software)) return true;
    return false;
}

SDL_Renderer* createRenderer(SDL_Window* window, RendererKind kind, std::string& error) {
    if (kind == RendererKind::Gpu) {
        if (SDL_Renderer* renderer =
                SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
            return renderer;
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "no accelerated renderer (%s); drawing in software", SDL_GetError());
    }
    // Straight into the window's framebuffer: no GL texture in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Reached for Software and after a failed Gpu attempt; `error` is set only when this last
    // attempt fails too.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) error = std::string("cannot draw in the window: ") + SDL_GetError();
    return renderer;
}
