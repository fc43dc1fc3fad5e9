#include "filmbatch/BatchOutputNames.h"

#include "filmbatch/TemplateOutputPath.h"

BatchOutputNames::Choice BatchOutputNames::For(const std::string& inputPath) const
{
    if (m_replaceExisting) {
        std::string outputPath = TemplateOutputPath(inputPath, m_nameTemplate, m_intoFolder, true);
        if (!m_made.count(outputPath))
            return {std::move(outputPath), true};
    }
    return {TemplateOutputPath(inputPath, m_nameTemplate, m_intoFolder, false), false};
}
