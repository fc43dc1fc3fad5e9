#pragma once

// Where in a resource script something was found, and the error that stops the build there.
#include <stdexcept>
#include <string>

namespace Rc {

struct SourceLocation {
    std::string file;
    int line = 0;
};

// what() reads "file:line: error: message", the form editors and build logs link to; line 0 stands for
// the file as a whole.
class Error : public std::runtime_error {
public:
    Error(const SourceLocation& where, const std::string& message)
        : std::runtime_error(where.file + (where.line > 0 ? ":" + std::to_string(where.line) : std::string()) +
                             ": error: " + message) {}
};

}  // namespace Rc
