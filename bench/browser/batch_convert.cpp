// The browser's batch without its window: one FilmBatch converting each file, as the window converts
// the selected rows, into one folder. Timed against `reelwright-cli convert --into` over the same files.
// Usage: batch_convert FOLDER FILE...
#include <cstdio>
#include <string>
#include <vector>

#include "filmbatch/BatchConversion.h"

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "Usage: batch_convert FOLDER FILE...\n");
        return 2;
    }
    BatchOptions options;
    options.intoFolder = argv[1];
    const std::vector<std::string> inputs(argv + 2, argv + argc);
    FilmBatch batch(options, inputs);
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        const BatchItemResult result = batch.Convert(argv[i]);
        if (result.kind != BatchItemResult::Kind::Converted) {
            std::fprintf(stderr, "%s: %s\n", argv[i], result.resultText.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
