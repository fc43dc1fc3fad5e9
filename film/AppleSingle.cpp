/*
 * Describes an AppleSingle or AppleDouble file from its header and entry table.
 * DescribeAppleSingle checks the header, the version and whether the table fits in the file, then
 * reads the table into WrapperDescription.Entries. CheckEntries rejects entries past the end and
 * overlapping entries, and only then does ReadSmallEntries read the name, Finder info and dates.
 * The data fork's bytes are not read; only their offset and length are recorded. Each fault is
 * stored in wrapper.Problem and ends the reading early.
 */
#include "film/AppleSingle.h"

#include <algorithm>
#include <climits>
#include <string>

#include "film/ByteFields.h"
#include "film/FilmFieldReading.h"
#include "film/MacDates.h"

namespace film {

namespace {
using namespace AppleSingleField;

// Takes the entries by value, so the sort below reorders a copy and wrapper.Entries keep their
// table order.
std::optional<WrapperProblem> CheckEntries(std::vector<WrapperEntry> entries, std::uint64_t fileLength)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The sum is taken in 64 bits, so offset 0xFFFFFFF0 with length 0x20 gives 0x100000010,
        // past any 32-bit length, rather than wrapping to 0x10.
        if (std::uint64_t{entries[i].Offset} + entries[i].Length > fileLength)
            return WrapperProblem{WrapperFault::EntryPastEnd, "entry " + std::to_string(i + 1) + " (id " +
                                                                  std::to_string(entries[i].Id) +
                                                                  ") runs past the end of the file"};
    }
    // Empty entries occupy no bytes. Without this step, an entry at 100 of length 0 sorted after
    // one at 50 of length 100 would count as an overlap.
    std::erase_if(entries, [](const WrapperEntry& entry) { return entry.Length == 0; });
    std::sort(entries.begin(), entries.end(),
              [](const WrapperEntry& a, const WrapperEntry& b) { return a.Offset < b.Offset; });
    // Once sorted by offset, only neighbours need comparing. An entry that ends exactly where the
    // next begins is allowed.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (std::uint64_t{entries[i - 1].Offset} + entries[i - 1].Length > entries[i].Offset)
            return WrapperProblem{WrapperFault::EntriesOverlap, "the entries of ids " +
                                                                    std::to_string(entries[i - 1].Id) + " and " +
                                                                    std::to_string(entries[i].Id) + " overlap"};
    }
    return std::nullopt;
}

// The first entry with the id wins; later duplicates are ignored. The pointer stays valid only
// while wrapper.Entries is unchanged.
const WrapperEntry* FindEntry(const WrapperDescription& wrapper, std::uint32_t id)
{
    const auto found = std::find_if(wrapper.Entries.begin(), wrapper.Entries.end(),
                                    [&](const WrapperEntry& entry) { return entry.Id == id; });
    return found == wrapper.Entries.end() ? nullptr : &*found;
}

// The first width bytes of an entry, fewer when it is shorter.
std::string ReadEntry(FilmInput& stream, const WrapperEntry& entry, std::size_t width)
{
    return ReadFieldAt(stream, entry.Offset, std::min<std::size_t>(width, entry.Length));
}

// Runs only after CheckEntries has passed, so every read below stays inside the file.
void ReadSmallEntries(FilmInput& stream, WrapperDescription& wrapper)
{
    if (const WrapperEntry* name = FindEntry(wrapper, RealNameId))
        wrapper.Name = ReadEntry(stream, *name, MaximumNameRead);
    // At least 10 bytes are needed: a 4-byte type, a 4-byte creator and 2 bytes of flags.
    if (const WrapperEntry* finder = FindEntry(wrapper, FinderInfoId); finder != nullptr && finder->Length >= 10) {
        const std::string info = ReadEntry(stream, *finder, 10);
        wrapper.Type = info.substr(0, 4);
        wrapper.Creator = info.substr(4, 4);
        wrapper.FinderFlags = static_cast<std::uint16_t>(BigEndianAt(info, 8, 2));
    }
    if (const WrapperEntry* dates = FindEntry(wrapper, FileDatesId); dates != nullptr && dates->Length >= 8) {
        const std::string times = ReadEntry(stream, *dates, 8);
        // Signed, as version 2 counts seconds from 2000 and earlier dates are negative.
        const auto created = static_cast<std::int32_t>(BigEndianAt(times, 0, 4));
        const auto modified = static_cast<std::int32_t>(BigEndianAt(times, 4, 4));
        // A date equal to UnknownDate leaves the field unset.
        if (created != UnknownDate)
            wrapper.Created = DateFrom2000Epoch(created);
        if (modified != UnknownDate)
            wrapper.Modified = DateFrom2000Epoch(modified);
    } else if (const WrapperEntry* info = FindEntry(wrapper, FileInfoId); info != nullptr && info->Length >= 8) {
        const std::string times = ReadEntry(stream, *info, 8);
        wrapper.Created = DateFromMacEpoch(BigEndianAt(times, 0, 4));
        wrapper.Modified = DateFromMacEpoch(BigEndianAt(times, 4, 4));
    }
    if (const WrapperEntry* data = FindEntry(wrapper, DataForkId)) {
        wrapper.DataForkOffset = data->Offset;
        wrapper.DataForkLength = data->Length;
    }
    if (const WrapperEntry* resource = FindEntry(wrapper, ResourceForkId))
        wrapper.ResourceForkLength = resource->Length;
}
}  // namespace

bool HasAppleSingleMagic(std::string_view firstBytes)
{
    if (firstBytes.size() < 4)
        return false;
    const std::uint32_t magic = BigEndianAt(firstBytes, Magic, 4);
    return magic == AppleSingleMagic || magic == AppleDoubleMagic;
}

WrapperDescription DescribeAppleSingle(FilmInput& stream, std::string_view header, std::uint64_t fileLength)
{
    WrapperDescription wrapper;
    wrapper.FileLength = fileLength;
    // Kind is decided before any check, so the description names the wrapper even when a later
    // check fails.
    wrapper.Kind =
        BigEndianAt(header, Magic, 4) == AppleDoubleMagic ? WrapperKind::AppleDouble : WrapperKind::AppleSingle;
    if (header.size() < HeaderLength || fileLength < HeaderLength) {
        wrapper.Problem = WrapperProblem{WrapperFault::EntryTablePastEnd, "the file ends inside the header"};
        return wrapper;
    }
    const std::uint32_t version = BigEndianAt(header, Version, 4);
    if (version != Version1 && version != Version2) {
        wrapper.Problem = WrapperProblem{WrapperFault::UnknownVersion,
                                         "version " + std::to_string(version >> 16) + " is neither 1 nor 2"};
        return wrapper;
    }
    wrapper.Version = version == Version1 ? 1 : 2;

    // A 2-byte count, so at most 65535 entries, or 786420 table bytes.
    const std::uint32_t count = BigEndianAt(header, EntryCount, 2);
    if (HeaderLength + std::uint64_t{count} * EntryLength > fileLength) {
        wrapper.Problem = WrapperProblem{WrapperFault::EntryTablePastEnd, "the table of " + std::to_string(count) +
                                                                              " entries runs past the end of the file"};
        return wrapper;
    }
    const std::string table = ReadFieldAt(stream, HeaderLength, count * EntryLength);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = i * EntryLength;
        wrapper.Entries.push_back(
            {BigEndianAt(table, at, 4), BigEndianAt(table, at + 4, 4), BigEndianAt(table, at + 8, 4)});
    }
    // Assignment inside the condition: a problem is stored and returned with it.
    if ((wrapper.Problem = CheckEntries(wrapper.Entries, fileLength)))
        return wrapper;
    ReadSmallEntries(stream, wrapper);
    return wrapper;
}

}  // namespace film
