#include "cli/OutputNaming.h"

#include "filmbatch/PathNames.h"
#include "filmbatch/TemplateOutputPath.h"

std::string OutputPathFor(const ConvertRequest& request, const std::string& inputPath)
{
    if (request.output)
        return *request.output;
    if (!request.into && !request.nameTemplate)
        return DefaultOutputPath(inputPath);
    return TemplateOutputPath(inputPath, request.nameTemplate.value_or(OutputNameTemplate()), request.into,
                              request.force);
}
