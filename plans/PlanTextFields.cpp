/*
 * Writes and reads the method code, the lot-size flag and the quoted lot-size text, in that order.
 * It also appends the lot size and method suffix to a plan description, and turns numbers or typed
 * texts into the plan's number text.
 */
#include "plans/PlanTextFields.h"

#include "core/Real.h"
#include "core/RealOf.h"
#include "core/RecordFields.h"

#include <istream>
#include <limits>
#include <ostream>

namespace Brosquin
{

void vdWriteMethodAndLot(std::ostream& out, std::int8_t method, bool lotSizeGiven,
                         const String& lotSize)
{
    // The method is widened to int so that the stream writes its number, not a character.
    out << ' ' << static_cast<int>(method) << ' ' << (lotSizeGiven ? 1 : 0) << ' ';
    lotSize.vdWriteQuoted(out);
}

bool ReadMethodAndLot(std::istream& in, std::int8_t& method, bool& lotSizeGiven, String& lotSize)
{
    // The method accepts any std::int8_t value; its range is checked only when it is described.
    return ReadTruncated<std::int8_t>(in, std::numeric_limits<std::int8_t>::min(),
                                      std::numeric_limits<std::int8_t>::max(), method) &&
           ReadFlag(in, lotSizeGiven) && ReadText(in, lotSize);
}

void vdAppendLotAndMethod(String& description, bool lotSizeGiven, const String& lotSize,
                          std::int8_t method, std::int8_t lastMethod,
                          const char* const* methodSuffixes)
{
    if (lotSizeGiven)
    {
        description += ", N=";
        description += lotSize.Text();
    }
    // A method outside 0 to lastMethod, such as -1, adds no suffix.
    if (method >= 0 && method <= lastMethod)
        description += methodSuffixes[method];
}

String DesignedText(double value)
{
    return String(RealOf(value).Text(0, true));
}

String NormalisedText(const char* text)
{
    // A null text is read as an empty one.
    String normalised(RealOf(text != nullptr ? text : "").Text(0, true));
    normalised.vdTrim();
    return normalised;
}

} // namespace Brosquin
