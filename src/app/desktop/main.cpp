#include "app/desktop/App.h"
#include "app/desktop/TerminalText.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // The last guard: whatever escapes the run is said plainly, never an abort with a core dump.
    try {
        return app::main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "brainwheel: " << printable(error.what()) << '\n';
    } catch (...) {
        std::cerr << "brainwheel: stopped by an unknown error\n";
    }
    return 1;
}
