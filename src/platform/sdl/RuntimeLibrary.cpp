/*
 * Opens a shared library by the first name that loads and keeps the first error, which decides
 * both `complete` and whether the destructor closes the handle.
 */
#include "platform/sdl/RuntimeLibrary.h"

#include <SDL_error.h>

RuntimeLibrary::RuntimeLibrary(std::initializer_list<const char*> names, const char* what) : what_(what) {
    for (const char* name : names)
        if ((handle_ = SDL_LoadObject(name))) return;
    // SDL_GetError describes only the last name tried.
    error_ = std::string("cannot load the ") + what + " library: " + SDL_GetError();
}

RuntimeLibrary::~RuntimeLibrary() {
    if (handle_ && !error_.empty()) SDL_UnloadObject(handle_);
}

bool RuntimeLibrary::complete(std::string& error) const {
    if (error_.empty()) return true;
    error = error_;
    return false;
}
