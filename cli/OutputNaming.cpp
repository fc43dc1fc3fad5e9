/*
 * -o takes precedence: the template namer is built only without -o and with --into or --template,
 * and For and Made defer to it when it exists. Otherwise For returns -o's path, or the default
 * path beside the input, with --force, and Made records nothing.
 */
#include "cli/OutputNaming.h"

#include "filmfiles/PathNames.h"

ConvertOutputNames::ConvertOutputNames(const ConvertRequest& request) : m_request(request)
{
    if (!request.output && (request.into || request.nameTemplate))
        m_fromTemplate.emplace(request.nameTemplate.value_or(OutputNameTemplate()), request.into, request.force);
}

BatchOutputNames::Choice ConvertOutputNames::For(const std::string& inputPath) const
{
    if (m_fromTemplate)
        return m_fromTemplate->For(inputPath);
    if (m_request.output)
        return {*m_request.output, m_request.force};
    return {DefaultOutputPath(inputPath), m_request.force};
}

void ConvertOutputNames::Made(const std::string& outputPath)
{
    if (m_fromTemplate)
        m_fromTemplate->Made(outputPath);
}
