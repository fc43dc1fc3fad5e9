#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace film {
struct FilmSummary;
}  // namespace film

// What a template's tokens stand for, as the user reads them (UTF-8).
struct OutputNameFields {
    std::string title;    // {title}: the input's name without its last extension
    std::string name;     // {name}: the film's name
    std::string map;      // {map}
    std::string type;     // {type}: the netgame type
    std::string players;  // {players}
    std::string date;     // {date}: the input's modification date, YYYY-MM-DD
};

// The fields of one input: its file title, what its header says (empty for a file that is not a film)
// and its modification date. The film's 8-bit texts are read by the program's text rule.
OutputNameFields OutputNameFieldsOf(std::string_view fileTitle, const film::FilmSummary& summary, std::string date);

// An output name template such as "{title}-f": literal text and the tokens {title}, {name}, {map}, {type},
// {players} and {date}. A name made from it is portable and at most 31 characters (PortableFileName.h).
class OutputNameTemplate {
public:
    // The main dialog's proposal, DefaultOutputNameTemplate below.
    OutputNameTemplate();

    // The template, or the text of what is wrong with it (an unknown token, a brace left open).
    static std::variant<OutputNameTemplate, std::string> Parse(std::string_view text);

    std::string NameFor(const OutputNameFields& fields) const;

private:
    struct Empty {};
    explicit OutputNameTemplate(Empty) {}

    struct Piece {
        std::string literal;
        std::string OutputNameFields::*field = nullptr;  // a token when set
    };
    std::vector<Piece> m_pieces;
};

// The main dialog's proposal: the input's title followed by "-f".
inline constexpr std::string_view DefaultOutputNameTemplate = "{title}-f";
