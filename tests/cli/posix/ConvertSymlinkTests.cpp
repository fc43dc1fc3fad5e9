// Refusals that need symbolic links, which only POSIX lets every user make.
#include "tests/cli/CliFilms.h"
#include "tests/cli/ConvertRefusal.h"

#include <filesystem>

// One case, in which the output named is a symbolic link to the input rather than a file of its
// own.
INSTANTIATE_TEST_SUITE_P(Symlinks, ConvertRefuses,
                         testing::Values(Refusal{
                             "a symbolic link to the input as output", MacBinaryPattern(3000),
                             [](const ScratchFolder& folder) {
                                 // The relative target is resolved from the link's own folder, so
                                 // the link points at Game.mac in the scratch folder whatever the
                                 // working folder is.
                                 std::filesystem::create_symlink("Game.mac", folder.Path() / "symlink");
                                 // With --force given, the expected message does not give the
                                 // output already existing as the reason; it says the link's
                                 // target is the input itself.
                                 return std::vector<std::string>{"convert", "--force", "Game.mac", "-o", "symlink"};
                             },
                             "Game.mac: {folder}symlink is the input file itself; it is never overwritten.\n",
                             "symlink", MacBinaryPattern(3000)}),
                         RefusalName());
