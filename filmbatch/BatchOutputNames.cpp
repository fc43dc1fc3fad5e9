#include "filmbatch/BatchOutputNames.h"

#include "filmbatch/TemplateOutputPath.h"

BatchOutputNames::Choice BatchOutputNames::For(const OpenedFilmFile& input) const
{
    if (m_replaceExisting) {
        std::string outputPath = TemplateOutputPath(input, m_nameTemplate, m_intoFolder, true);
        if (!m_made.count(outputPath))
            return {std::move(outputPath), true};
    }
    return {TemplateOutputPath(input, m_nameTemplate, m_intoFolder, false), false};
}
