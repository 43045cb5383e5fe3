// A library the game opens when it first needs it rather than at start (SDL_ttf, SDL_mixer, SDL_image): the
// first of the names it goes by on each desktop that loads, and its functions found by name. It stays
// open for the rest of the run once all its functions were found.
//
// Each library's functions are written once, as a table of (member, symbol) rows in a macro of its
// header (FONT_LIBRARY_FUNCTIONS(ROW) ...): RUNTIME_LIBRARY_MEMBER makes the struct's members from it and
// RUNTIME_LIBRARY_FIND the look-ups, so a member and the name it is found by cannot drift apart.
#pragma once

#include <SDL_loadso.h>

#include <initializer_list>
#include <string>

class RuntimeLibrary {
  public:
    /// `what` names it in the messages ("cannot load the `what` library: ...").
    RuntimeLibrary(std::initializer_list<const char*> names, const char* what);
    /// Closes it unless every function asked for was found.
    ~RuntimeLibrary();
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    /// Sets `function` to the library's function `name` (null, and the library incomplete, if it lacks it).
    template <typename Function>
    void find(const char* name, Function& function) {
        function = handle_ ? reinterpret_cast<Function>(SDL_LoadFunction(handle_, name)) : nullptr;
        if (!function && handle_ && error_.empty()) error_ = std::string("the ") + what_ + " library lacks " + name;
    }
    /// Whether it loaded and had every function asked for; else `error` says why.
    bool complete(std::string& error) const;

  private:
    void* handle_ = nullptr;
    const char* what_;
    std::string error_;
};

/// A table row as the member that holds the function: typed as the header declares it.
#define RUNTIME_LIBRARY_MEMBER(member, symbol) decltype(&symbol) member = nullptr;
/// A table row as its look-up, in a function with a RuntimeLibrary `library` and the struct `functions`.
#define RUNTIME_LIBRARY_FIND(member, symbol) library.find(#symbol, functions.member);

/// A library's functions, filled by `load` on the first call from any thread (a second caller waits for
/// the first) and kept for the rest of the run; null with `error` set when the library or one of its
/// functions could not be found. One `load` per `Functions` type.
template <typename Functions>
const Functions* loadOnce(bool (*load)(Functions&, std::string&), std::string& error) {
    static Functions functions;
    static std::string failure;
    static const bool loaded = load(functions, failure);
    if (!loaded) error = failure;
    return loaded ? &functions : nullptr;
}
