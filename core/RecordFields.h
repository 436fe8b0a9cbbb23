#pragma once

#include "core/String.h"

#include <iosfwd>

namespace Brosquin
{

// Readers of the fields of a session-file record. Each reads one token (Real::vdRead, or a quoted
// text) and returns false with the read-error flag set when the token is missing or bad, when a
// quoted text stands where a number is due, or when the value lies outside what the field takes;
// the value is then left alone. Ranges are checked on the double, before any conversion.
bool ReadNumber(std::istream& in, double& value);
// An integer field: a number truncated toward zero ("2.7" reads as 2, "-0.5" and "-0" as 0),
// then checked against [lowest, highest].
bool ReadTruncated(std::istream& in, double lowest, double highest, double& value);
// A number that must be whole ("3" or "3.0"; "2.5" is refused) within [lowest, highest]: the few
// counts and plan numbers that the file format requires whole.
bool ReadWhole(std::istream& in, double lowest, double highest, double& value);
// Any number; true when it is not 0.
bool ReadFlag(std::istream& in, bool& value);
bool ReadText(std::istream& in, String& text);
// For a value that was read but that the field does not take: sets the read-error flag and
// returns false.
bool RefuseField();

namespace RecordFieldsDetail
{
template <class Integer>
bool ReadInteger(bool (*read)(std::istream&, double, double, double&), std::istream& in,
                 Integer lowest, Integer highest, Integer& value)
{
    double number = 0;
    if (!read(in, static_cast<double>(lowest), static_cast<double>(highest), number))
        return false;
    value = static_cast<Integer>(number);
    return true;
}
} // namespace RecordFieldsDetail

// The integer forms of ReadTruncated and ReadWhole.
template <class Integer>
bool ReadTruncated(std::istream& in, Integer lowest, Integer highest, Integer& value)
{
    return RecordFieldsDetail::ReadInteger(ReadTruncated, in, lowest, highest, value);
}

template <class Integer>
bool ReadWhole(std::istream& in, Integer lowest, Integer highest, Integer& value)
{
    return RecordFieldsDetail::ReadInteger(ReadWhole, in, lowest, highest, value);
}

// Ends a record's line: a line feed, then a flush.
std::ostream& EndLine(std::ostream& out);

} // namespace Brosquin
