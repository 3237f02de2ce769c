#include "app/StandardDescriptors.h"

#include <cstdio>

#include <io.h>

namespace program {

// A GUI program started without a console has no standard handles unless its caller
// redirected them; the C runtime's descriptors 0, 1 and 2 are then invalid.
void openClosedStandardDescriptors() {
    const struct {
        FILE* stream;
        const char* mode;
    } standard[] = {{stdin, "r"}, {stdout, "w"}, {stderr, "w"}};
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (_get_osfhandle(descriptor) >= 0) {
            continue;
        }
        FILE* stream = standard[descriptor].stream;
        if (std::freopen("NUL", standard[descriptor].mode, stream) != nullptr &&
            _fileno(stream) != descriptor) {
            _dup2(_fileno(stream), descriptor);
        }
    }
}

// Windows has no SIGPIPE: a write to a pipe whose reader went away fails and is reported.
void ignoreBrokenPipes() {}

}  // namespace program
