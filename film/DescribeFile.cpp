#include <memory>

#include "film/BinHexForkInput.h"
#include "film/FileDescription.h"
#include "film/FilmInput.h"
#include "film/RangeInput.h"

namespace film {

namespace {
// A wrapper whose data fork can be read: BinHex decodes it, the others say where it lies.
bool HasFilmInside(const WrapperDescription& wrapper)
{
    if (wrapper.Problem || !wrapper.DataForkLength || wrapper.Kind == WrapperKind::AppleDouble)
        return false;
    return wrapper.Kind == WrapperKind::BinHex || wrapper.DataForkOffset.has_value();
}

// Walks the layers inward, each read from the data fork of the one around it.
class LayerWalk {
public:
    LayerWalk(FilmInput& file, std::uint64_t fileLength) : m_current(&file), m_length(fileLength) {}

    void Walk(FileDescription& description)
    {
        WrapperLayer layer = ReadWrapperLayer(*m_current, m_length);
        if (layer.Wrapper.Kind == WrapperKind::None)
            description.Unwrapped = std::move(layer.Wrapper);
        while (layer.Wrapper.Kind != WrapperKind::None) {
            if (description.Layers.size() == MaximumWrapperLayers) {
                description.TooDeep = true;
                return;
            }
            const WrapperDescription& wrapper = description.Layers.emplace_back(std::move(layer.Wrapper));
            m_holder = m_current;
            if (!HasFilmInside(wrapper))
                return;
            EnterDataFork(wrapper, std::move(layer.DecodedStart));
            layer = ReadWrapperLayer(*m_current, m_length);
        }
    }

    // The stream the innermost layer was read from, and the data fork it holds (the file itself when
    // there is no layer).
    FilmInput& Holder() const { return *m_holder; }
    FilmInput& DataFork() const { return *m_current; }

private:
    void EnterDataFork(const WrapperDescription& wrapper, std::string decodedStart)
    {
        if (wrapper.Kind == WrapperKind::BinHex)
            m_views.push_back(std::make_unique<BinHexForkInput>(*m_current, std::move(decodedStart)));
        else
            m_views.push_back(
                std::make_unique<RangeInput>(*m_current, *wrapper.DataForkOffset, *wrapper.DataForkLength));
        m_current = m_views.back().get();
        m_length = *wrapper.DataForkLength;
    }

    FilmInput* m_current;
    FilmInput* m_holder = m_current;
    std::uint64_t m_length;
    std::vector<std::unique_ptr<FilmInput>> m_views;
};
}  // namespace

std::string LayersText(const FileDescription& file)
{
    std::string text;
    for (const WrapperDescription& layer : file.Layers)
        text.append(text.empty() ? "" : " → ").append(WrapperKindText(layer));
    if (file.TooDeep)
        text.append(" → more, not taken apart");
    return text;
}

FileDescription DescribeFile(FilmInput& stream, std::uint64_t fileLength, std::string_view fileName,
                             const DescriptionChoices& choices)
{
    FileDescription description;
    description.FileLength = fileLength;
    stream.SeekFromStart(0);
    const FilmEnvelope envelope = ClassifyEnvelope(stream);

    LayerWalk walk(stream, fileLength);
    walk.Walk(description);

    // Where the film lies: in the innermost data fork reached. A MacBinary layer reads as the main dialog
    // reads one (its name at byte 2), but from where its header puts the data fork; a layer at fault, or no
    // layer, leaves the main dialog's own rule.
    FilmInput* filmStream = &stream;
    FilmEnvelope filmEnvelope = envelope;
    std::uint64_t filmOffset = FilmDataOffset(envelope);
    if (!description.Layers.empty() && !description.TooDeep) {
        const WrapperDescription& innermost = description.Layers.back();
        if (innermost.Kind == WrapperKind::MacBinary) {
            filmStream = &walk.Holder();
            filmEnvelope = FilmEnvelope::MacBinary;
            filmOffset = HasFilmInside(innermost) ? *innermost.DataForkOffset : FilmDataOffset(filmEnvelope);
        } else if (HasFilmInside(innermost)) {
            filmStream = &walk.DataFork();
            filmEnvelope = FilmEnvelope::Bare;
            filmOffset = 0;
        }
    }
    description.ReadWhereTheDialogReads = filmStream == &stream && filmOffset == FilmDataOffset(envelope);
    ReadFilmSummaryAt(*filmStream, filmEnvelope, filmOffset, description.Summary);
    description.Summary.Envelope = envelope;
    if (choices.WithHeader && description.Summary.IsFilm)
        description.Header = ReadFilmHeader(*filmStream, filmOffset);

    description.Plan = PlanConversion(description, choices.Conversion, fileName);
    return description;
}

}  // namespace film
