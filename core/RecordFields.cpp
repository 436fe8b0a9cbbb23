#include "core/RecordFields.h"

#include "core/Real.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace Brosquin
{

bool RefuseField()
{
    SetReadError();
    return false;
}

bool ReadNumber(std::istream& in, double& value)
{
    Real number;
    number.vdRead(in);
    if (ReadErrorOccurred() || number.Message() != nullptr)
        return RefuseField();
    value = number.dValue();
    return true;
}

namespace
{

// The range is that of the whole number, so that a truncated 1e300 is refused, never converted;
// so is anything that is no number at all. A negative fraction truncates to -0, kept as 0.
bool TakeInRange(double whole, double lowest, double highest, double& value)
{
    if (!(whole >= lowest && whole <= highest))
        return RefuseField();
    value = whole + 0.0;
    return true;
}

} // namespace

bool ReadTruncated(std::istream& in, double lowest, double highest, double& value)
{
    double number = 0;
    return ReadNumber(in, number) && TakeInRange(std::trunc(number), lowest, highest, value);
}

bool ReadWhole(std::istream& in, double lowest, double highest, double& value)
{
    double number = 0;
    return ReadNumber(in, number) && (std::trunc(number) == number || RefuseField()) &&
           TakeInRange(number, lowest, highest, value);
}

bool ReadFlag(std::istream& in, bool& value)
{
    double number = 0;
    if (!ReadNumber(in, number))
        return false;
    value = number != 0;
    return true;
}

bool ReadText(std::istream& in, String& text)
{
    text.vdReadQuoted(in);
    return !ReadErrorOccurred();
}

std::ostream& EndLine(std::ostream& out)
{
    return out.put('\n').flush();
}

} // namespace Brosquin
