/*
 * Checks a standard plan's five list indexes against the entry counts of the standard's lists, and
 * reads them from a session record. The check, its message and the reader all walk the fields in
 * the one order of ChoiceCounts, so a returned number names a list.
 */
#include "standards/StandardChoice.h"

#include "core/RecordFields.h"

namespace Brosquin
{

namespace
{

// The order here must match ChoiceCounts, since index i is checked against counts[i].
std::array<std::uint32_t, 5> IndexesOf(const StandardChoice& choice)
{
    return {choice.aql, choice.level, choice.lotSize, choice.planType, choice.option};
}

} // namespace

int ChoiceOutsideItsList(const StandardChoice& choice, const ChoiceCounts& counts)
{
    const std::array<std::uint32_t, 5> indexes = IndexesOf(choice);
    // Example: counts {5, 3, ...} with level 3 fails at list 1 and returns 2.
    for (std::size_t list = 0; list < indexes.size(); ++list)
        if (indexes[list] >= counts[list])
            return static_cast<int>(list) + 1;
    return 0;
}

int CheckStandardChoice(const StandardChoice& choice, const ChoiceCounts& counts, String& message)
{
    static constexpr const char* lists[5] = {"AQL", "Level", "Lot size", "Type", "Option"};
    const int outside = ChoiceOutsideItsList(choice, counts);
    if (outside != 0)
    {
        // outside runs from 1 to 5, so outside - 1 picks that list's name.
        message = lists[outside - 1];
        message += " is not one of the choices.";
    }
    return outside;
}

bool ReadStandardChoice(std::istream& in, const ChoiceCounts& counts, StandardChoice& choice)
{
    std::array<std::uint32_t, 5> indexes{};
    for (std::size_t list = 0; list < indexes.size(); ++list)
        if (!ReadTruncated<std::uint32_t>(in, 0, counts[list] - 1, indexes[list]))
            return false;
    // Assigned only after all five are read, so a failed read leaves choice unchanged.
    choice = {indexes[0], indexes[1], indexes[2], indexes[3], indexes[4]};
    return true;
}

} // namespace Brosquin
