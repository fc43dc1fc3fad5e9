/*
 * Turns a template text into pieces, each a literal followed by an optional pointer to one
 * OutputNameFields member. A name is made by joining each piece's literal with the field text it
 * points to. Parse walks the text once, and the default constructor reuses it on the fixed default
 * text. The joined name goes through PortableFileName, so field texts may hold any characters.
 */
#include "filmfiles/OutputNameTemplate.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/include/AnsiText.h"
#include "film/FilmSummary.h"
#include "filmfiles/PortableFileName.h"

namespace {

// Maps each brace name to a member pointer; Parse matches tokens exactly, case included.
constexpr std::array<std::pair<std::string_view, std::string OutputNameFields::*>, 6> Tokens = {{
    {"title", &OutputNameFields::title},
    {"name", &OutputNameFields::name},
    {"map", &OutputNameFields::map},
    {"type", &OutputNameFields::type},
    {"players", &OutputNameFields::players},
    {"date", &OutputNameFields::date},
}};

std::string TextOf(const std::optional<std::string>& text)
{
    return AnsiToUtf8(text.value_or(""));
}

}  // namespace

OutputNameFields OutputNameFieldsOf(std::string_view fileTitle, const film::FilmSummary& summary, std::string date)
{
    // name, map, type and players stay empty unless the summary is a film.
    OutputNameFields fields{AnsiToUtf8(fileTitle), {}, {}, {}, {}, std::move(date)};
    if (summary.IsFilm) {
        fields.name = TextOf(summary.Name);
        fields.map = TextOf(summary.Map);
        fields.type = TextOf(summary.NetgameType);
        fields.players = TextOf(summary.Players);
    }
    return fields;
}

OutputNameTemplate::OutputNameTemplate()
    : OutputNameTemplate(std::get<OutputNameTemplate>(Parse(DefaultOutputNameTemplate)))
{
}

std::variant<OutputNameTemplate, std::string> OutputNameTemplate::Parse(std::string_view text)
{
    OutputNameTemplate parsed{Empty{}};
    std::string literal;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            literal += text[i];
            continue;
        }
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos)
            return "the template has a \"{\" without its \"}\"";
        const std::string_view token = text.substr(i + 1, close - i - 1);
        const auto known = std::find_if(Tokens.begin(), Tokens.end(), [&](const auto& t) { return t.first == token; });
        if (known == Tokens.end())
            return "unknown token {" + std::string(token) +
                   "} in the template; known are {title}, {name}, {map}, "
                   "{type}, {players} and {date}";
        // The text before a token shares its piece: "{title}-f" gives the pieces ("", title) and
        // ("-f", none).
        parsed.m_pieces.push_back({std::move(literal), known->second});
        literal.clear();
        i = close;
    }
    if (!literal.empty())
        parsed.m_pieces.push_back({std::move(literal), nullptr});
    return parsed;
}

std::string OutputNameTemplate::NameFor(const OutputNameFields& fields) const
{
    std::string name;
    for (const Piece& piece : m_pieces) {
        name += piece.literal;
        if (piece.field)
            name += fields.*piece.field;
    }
    return PortableFileName(name);
}
