/*
 * Drops each newline, adding a blank only when the text so far is nonempty and does not already
 * end in one.
 */
#include "filmfiles/OneLineMessage.h"

std::string OnOneLine(const std::string& message)
{
    std::string line;
    for (char c : message) {
        if (c != '\n')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line;
}
