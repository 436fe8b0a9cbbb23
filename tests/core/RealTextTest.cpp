/*
 * Tests the Real value type through its text form, its stream form and its shared error messages.
 * Numbers are built with RealOf and checked with IsNumber or MessageOf from the test support
 * header. Text goes in through assignment from a C string and comes out through Text or
 * operator<<. Messages are reference-counted objects shared by copies, so several tests check
 * counts after copies, moves and threads end. The stream tests pair operator<< with vdRead and a
 * global read-error flag that a good read does not reset, so each reading test clears it first.
 */
#include "core/Real.h"
#include "tests/core/RealTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Brosquin
{
namespace
{

// Parses through assignment from a C string, so every grammar test below exercises operator=(const
// char*).
Real Parsed(const char* text)
{
    Real real;
    real = text;
    return real;
}

// Returns what operator<< writes. Unlike Text(), this form carries as many digits as the double
// needs to read back unchanged.
std::string StreamForm(const Real& real)
{
    std::ostringstream out;
    out << real;
    return out.str();
}

// The kept magnitudes run from 2e-154 to 1e154 inclusive. Anything smaller flushes to 0 with no
// message. Anything larger, infinity and NaN become "Overflow" with value 0.
TEST(RealTest, AssignmentKeepsNumbersWithinRange)
{
    EXPECT_TRUE(IsNumber(Real(), 0.0));
    EXPECT_TRUE(IsNumber(RealOf(1e154), 1e154));
    EXPECT_TRUE(IsNumber(RealOf(-1e154), -1e154));
    EXPECT_TRUE(IsNumber(RealOf(2e-154), 2e-154));
    EXPECT_TRUE(IsNumber(RealOf(-2e-154), -2e-154));
    EXPECT_TRUE(IsNumber(RealOf(1e-160), 0.0));
    // The double just below 2e-154 also flushes, so 2e-154 itself is the smallest value kept.
    EXPECT_TRUE(IsNumber(RealOf(std::nextafter(2e-154, 0.0)), 0.0));
    EXPECT_TRUE(IsNumber(RealOf(-std::numeric_limits<double>::denorm_min()), 0.0));
    for (double wrong :
         {1.0000001e154, -1.0000001e154, std::nextafter(1e154, 2e154),
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    {
        const Real real = RealOf(wrong);
        EXPECT_EQ(MessageOf(real), "Overflow") << wrong;
        // A Real holding a message reports 0 from dValue.
        EXPECT_EQ(real.dValue(), 0.0);
    }
}

TEST(RealTest, ErrorCodesGiveTheirTexts)
{
    Real real;
    // Codes 0 to 16 index RealErrorMessages. Underflow is the one code that leaves a number: 5 is
    // replaced by 0 with no message.
    for (int code = 0; code < 17; ++code)
    {
        real = 5.0;
        real.vdSetError(code);
        if (code == Real::Underflow)
            EXPECT_TRUE(IsNumber(real, 0.0));
        else
        {
            EXPECT_EQ(MessageOf(real), RealErrorMessages[code]);
            EXPECT_EQ(real.dValue(), 0.0);
        }
    }
    EXPECT_STREQ(RealErrorMessages[0], "Illegal string");
    EXPECT_STREQ(RealErrorMessages[7], "Square root of negative number");
    EXPECT_STREQ(RealErrorMessages[16], "Normal fraction defective parameter error");
    real.vdSetError(17); // not a code: never read past the table
    EXPECT_EQ(MessageOf(real), "Illegal string");
    // Negative codes fall back to entry 0 as well, the same as 17.
    real.vdSetError(-1);
    EXPECT_EQ(MessageOf(real), "Illegal string");
}

TEST(RealTest, CopiesShareOneMessageAndReleaseItOnce)
{
    Real first;
    first.vdSetMessage("no plan");
    ReferenceString* message = first.Message();
    // A new message gets at least 81 characters of room even for a seven-character text.
    EXPECT_GE(message->Capacity(), 81u);
    {
        Real copy(first);
        Real assigned;
        assigned = first;
        EXPECT_EQ(copy.Message(), message);
        EXPECT_EQ(assigned.Message(), message);
        // first, copy and assigned all point to the one message, so the count is 3.
        EXPECT_EQ(message->ReferenceCount(), 3u);
        copy = assigned; // both hold the same text already
        // Self-assignment and assigning a Real that already shares the message must both leave the
        // count unchanged.
        assigned = assigned;
        EXPECT_EQ(message->ReferenceCount(), 3u);
        // Sharing a message the Real already holds must not add a reference.
        copy.vdShareMessage(copy.Message());
        EXPECT_EQ(message->ReferenceCount(), 3u);
        assigned.vdAppendMessage(" found"); // seen by every holder
        EXPECT_EQ(MessageOf(first), "no plan found");
        // An operation on two message Reals yields the first operand's message, including the
        // appended text.
        EXPECT_EQ(MessageOf(first + copy), "no plan found");
    }
    // Leaving the block destroys copy and assigned, which drops the count back to 1.
    EXPECT_EQ(message->ReferenceCount(), 1u);

    // Moving hands over the pointer without touching the count and leaves the source with no
    // message.
    Real moved(std::move(first));
    EXPECT_EQ(moved.Message(), message);
    EXPECT_EQ(first.Message(), nullptr);
    Real target = RealOf(4.0);
    target = std::move(moved);
    EXPECT_EQ(target.Message(), message);
    EXPECT_EQ(message->ReferenceCount(), 1u);

    target = 2.5; // a number drops the message
    EXPECT_TRUE(IsNumber(target, 2.5));
    // Appending to a Real that holds a number does nothing.
    target.vdAppendMessage("ignored");
    EXPECT_TRUE(IsNumber(target, 2.5));

    Real alone;
    alone.vdSetMessage("alone");
    alone.vdShareMessage(alone.Message()); // its only holder shares with itself
    EXPECT_EQ(MessageOf(alone), "alone");
    // Sharing null drops the message and leaves the value 0.
    alone.vdShareMessage(nullptr);
    EXPECT_TRUE(IsNumber(alone, 0.0));
    // Setting a null text still creates a message, an empty one, unlike sharing null.
    alone.vdSetMessage(nullptr);
    EXPECT_NE(alone.Message(), nullptr);
    EXPECT_EQ(MessageOf(alone), "");
}

// The summaries of a session's plans are computed on several threads: each makes and drops
// messages of its own from the one pool, copies one that all share, and writes texts.
TEST(RealTest, ThreadsMakeShareAndDropMessagesAtOnce)
{
    // Every thread copies and drops this one message at the same time. A final count of 1 shows
    // that each reference added by a copy was released.
    Real shared;
    shared.vdSetMessage("shared");
    constexpr int threads = 8;
    std::vector<std::string> texts(threads);
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 20000; ++i)
                {
                    Real own;
                    own.vdSetError(Real::Overflow);
                    const Real sum = Real(shared) + own; // shares the first message
                    if (sum.Message() != shared.Message())
                        texts[t] = "not shared";
                    // On the last pass i is 19999, giving t + 2499.875, which the check after join
                    // recomputes.
                    const Real number = RealOf(t + i / 8.0);
                    // Once a thread has seen a sum that does not share the message, it keeps "not
                    // shared", so its final comparison fails.
                    if (texts[t] != "not shared")
                        texts[t] = number.Text(4);
                }
            });
    for (std::thread& thread : running)
        thread.join();
    EXPECT_EQ(shared.Message()->ReferenceCount(), 1u);
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(texts[t], Real(RealOf(t + 19999 / 8.0)).Text(4)) << t;
}

TEST(RealTest, NextNonBlankSkipsBlanksAndStopsAtTheEnd)
{
    const char* text = " \t\r\nx y";
    // NextNonBlank returns the first non-blank character and leaves the pointer just past it, as
    // the remaining " y" shows.
    EXPECT_EQ(Real::NextNonBlank(&text), 'x');
    EXPECT_STREQ(text, " y");
    EXPECT_EQ(Real::NextNonBlank(&text), 'y');
    EXPECT_EQ(Real::NextNonBlank(&text), '\0');
    // At the end the pointer is set to null rather than left on the terminator.
    EXPECT_EQ(text, nullptr);
}

// The digits themselves are checked against printf below; these are the forms around them.
TEST(RealTextTest, FormsOfTheDocumentedExamples)
{
    // The second argument picks " 10^" over "e" for the exponent. A digit count of 0 gives up to
    // fifteen significant digits, as 1/3 shows, with trailing zeros dropped.
    EXPECT_STREQ(RealOf(1.5e-8).Text(0, true), "1.5 10^-8");
    EXPECT_STREQ(RealOf(1.5e-8).Text(0, false), "1.5e-8");
    EXPECT_STREQ(RealOf(2e9).Text(0, true), "2 10^9");
    EXPECT_STREQ(RealOf(2e9).Text(0, false), "2e9");
    EXPECT_STREQ(RealOf(-0.25).Text(0, true), "-0.25");
    EXPECT_STREQ(RealOf(0.0).Text(0, true), "0");
    // Negative zero is written without its sign.
    EXPECT_STREQ(RealOf(-0.0).Text(0, true), "0");
    EXPECT_STREQ(RealOf(125).Text(), "125");
    // 1234567890 reaches 1e9, so it switches to exponent form, and the trailing zero of
    // 1.234567890 is dropped.
    EXPECT_STREQ(RealOf(1234567890).Text(0, true), "1.23456789 10^9");
    EXPECT_STREQ(RealOf(1.0 / 3.0).Text(0, true), "0.333333333333333");
    EXPECT_STREQ(RealOf(1e154).Text(0, true), "1 10^154");
    EXPECT_STREQ(RealOf(-2e-154).Text(0, false), "-2e-154");
    // The edges of fixed notation: 1e-7 and just below 1e9, also after rounding.
    EXPECT_STREQ(RealOf(1e-7).Text(0, true), "0.0000001");
    EXPECT_STREQ(RealOf(9.9e-8).Text(0, true), "9.9 10^-8");
    EXPECT_STREQ(RealOf(999999999).Text(0, true), "999999999");
    // At 9 digits 999999999.5 rounds to 1000000000. The form is chosen on the rounded value, so it
    // leaves fixed notation.
    EXPECT_STREQ(RealOf(999999999.5).Text(9, true), "1 10^9");
    // In the same way, 9.9999996e-8 rounds at 7 digits to 1e-7 and so becomes fixed.
    EXPECT_STREQ(RealOf(9.9999996e-8).Text(7, true), "0.0000001");
}

TEST(RealTextTest, MessagesAreQuotedAndCutToTwoHundredCharacters)
{
    Real real;
    real.vdSetError(Real::DivideByZero);
    // Text wraps a message in double quotes.
    EXPECT_STREQ(real.Text(0, true), "\"Divide by zero\"");
    const std::string longText(250, 'm');
    real.vdSetMessage(longText.c_str());
    // Only the first 200 of the 250 characters are written, whatever the digit count or exponent
    // style.
    EXPECT_EQ(std::string(real.Text(5, false)), "\"" + longText.substr(0, 200) + "\"");
}

// The digits of Text are those of printf's "%.*e": both texts name one decimal number, so both
// read back to one double.
TEST(RealTextTest, SignificantDigitsRoundLikePrintf)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-160, 154);
    for (int sample = 0; sample < 20000; ++sample)
    {
        // Magnitudes span 1e-160 to just under 1e155. Some samples therefore flush to zero or
        // overflow and are skipped by the next check.
        const double x = (sample % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, power(random));
        const Real real = RealOf(x);
        if (real.Message() != nullptr || real.dValue() == 0.0)
            continue;
        // Digit counts cycle through 1 to 15.
        const int digits = 1 + sample % 15;
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.*e", digits - 1, real.dValue());
        const std::string text = real.Text(digits, false);
        // Comparing after strtod compares the numbers rather than their spellings, so "1.5e-8" and
        // "1.50e-08" agree.
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(reference, nullptr))
            << text << " against " << reference;
        // Fixed notation exactly from 1e-7 up to 1e9 of the rounded value.
        const double rounded = std::fabs(std::strtod(reference, nullptr));
        EXPECT_EQ(text.find('e') == std::string::npos, rounded >= 1e-7 && rounded < 1e9) << text;
        // Neither a bare trailing point nor, in fixed form, a trailing zero after the point may
        // appear.
        EXPECT_NE(text.back(), '.');
        if (text.find('.') != std::string::npos && text.find('e') == std::string::npos)
        {
            EXPECT_NE(text.back(), '0') << text;
        }
        // The exponent form with " 10^" reads back as the same number.
        const Real again = Parsed(real.Text(digits, true));
        EXPECT_TRUE(IsNumber(again, std::strtod(reference, nullptr))) << real.Text(digits, true);
    }
}

TEST(RealTextTest, ParsesNumbersOfTheGrammar)
{
    // Blanks may surround a number, and a point may have digits on one side only. The exponent is
    // "e", "E" or " 10^" with an optional sign. Commas must split the integer part into groups of
    // exactly three. Results below the range flush to 0, as in assignment.
    const std::pair<const char*, double> numbers[] = {
        {"  12.5 \t\r\n", 12.5},
        {"-7", -7.0},
        {"+7", 7.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1E3", 1000.0},
        {"1e+3", 1000.0},
        {"-2.5e-3", -0.0025},
        {"0.1", 0.1},
        {"000123.4500", 123.45},
        {"1.5 10^-8", 1.5e-8},
        {"2.5 10^+3", 2500.0},
        {"1.23456789 10^9", 1234567890.0},
        {"1e-400", 0.0},
        {"1 10^-400", 0.0},
        {"0e999999999999999999", 0.0},
        {"1e154", 1e154},
        {"0.000000000000000000001e175", 1e154},
        // Thousands separators in groups of three.
        {"1,234", 1234.0},
        {"-1,234,567.5", -1234567.5},
        {"123,456e3", 123456000.0},
        {"12,345,678,901", 12345678901.0},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_TRUE(IsNumber(Parsed(text), value)) << text;

    // A " 10^" exponent may be fractional, unlike an "e" exponent (1e5.5 is refused below). Here
    // 3·10^2.5 ≈ 948.683, checked to about one rounding step.
    const Real fractionalPower = Parsed("3 10^2.5");
    ASSERT_EQ(fractionalPower.Message(), nullptr);
    EXPECT_NEAR(fractionalPower.dValue(), 948.68329805051379960, 948.7 * 2e-16);

    // "1e300 10^-200" overflows although the product would be 1e100, so the part before " 10^" is
    // range-checked on its own. An exponent may itself carry commas or an "e".
    for (const char* overflow : {"2 10^400", "1e400", "-1e155", "1.0000001e154", "2 10^1,000",
                                 "1e99999999999999999999", "1 10^1e200", "1e300 10^-200"})
        EXPECT_EQ(MessageOf(Parsed(overflow)), "Overflow") << overflow;
}

TEST(RealTextTest, EveryOtherTextIsIllegal)
{
    // Anything outside the grammar gives "Illegal string". That includes hex, infinity and NaN
    // spellings, a full-width digit, misplaced or badly grouped commas, and quotes that are
    // unbalanced or followed by more text.
    for (const char* refused :
         {"",           "   ",    "\t\r\n",       "abc",    "12.5 word", "1 2",     "1.2.3",
          "0x10",       "0x1p3",  "inf",          "-inf",   "nan",       "NAN",     "infinity",
          "1,5",        "1e",     "1e+",          "e5",     ".",         "+",       "-",
          "--1",        "+-1",    "1e+-5",        "1e5.5",  "1d5",       "1 10^",   "1 10^x",
          "1 10^2 x",   "1 10e2", "1 x 10^2",     "12.5\"", "\"abc",     "\"",      "  \"  ",
          "\"a\" b",    "１",     "1234,567",     "12,34",  ",123",      "1,1,234", "1,234.5,6",
          "1,2345,678", "-,123",  "1234,567,890", "1,234,", "1.234,5",   "a,bcd",   "1 10^2.5.1"})
        EXPECT_EQ(MessageOf(Parsed(refused)), "Illegal string") << "[" << refused << "]";
    Real real;
    // A null pointer is refused in the same way.
    real = static_cast<const char*>(nullptr);
    EXPECT_EQ(MessageOf(real), "Illegal string");
}

TEST(RealTextTest, QuotedTextsBecomeMessages)
{
    EXPECT_EQ(MessageOf(Parsed("\"hello\"")), "hello");
    // The outer quotes are stripped and leading blanks inside them are dropped, but trailing
    // blanks are kept.
    EXPECT_EQ(MessageOf(Parsed("  \" \t hello \"  \n")), "hello ");
    // On this path doubled quotes stay doubled, whereas vdRead turns each pair into one quote.
    EXPECT_EQ(MessageOf(Parsed("\"a\"\"b\"")), "a\"\"b");
    EXPECT_EQ(MessageOf(Parsed("\"\"")), "");
    // An empty quoted text still makes a message, not a number.
    EXPECT_NE(Parsed("\"\"").Message(), nullptr);
    // What Text writes for a message reads back as the same message.
    Real real;
    real.vdSetError(Real::TrigonometricDomain);
    // Text adds the quotes and assignment removes them again.
    EXPECT_EQ(MessageOf(Parsed(real.Text())), RealErrorMessages[Real::TrigonometricDomain]);
}

TEST(RealStreamTest, EveryDoubleInRangeReadsBackUnchanged)
{
    std::mt19937_64 random(7);
    std::ostringstream out;
    std::vector<double> written;
    for (double edge : {1e154, -1e154, 2e-154, -2e-154, 0.0, 0.1, 1.0 / 3.0, 1e-7, 9.999999999e8,
                        1e9, std::nextafter(1e154, 0.0), std::nextafter(2e-154, 1.0), 123456789.0})
        written.push_back(edge);
    while (written.size() < 50000)
    {
        // Random bit patterns spread samples evenly over every exponent. Values outside the kept
        // range, infinities and NaNs are drawn again.
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x) && std::fabs(x) <= 1e154 && std::fabs(x) >= 2e-154)
            written.push_back(x);
    }
    for (double x : written)
        out << RealOf(x) << ' ';
    const std::string text = out.str();
    // The numeric stream form uses no thousands separators, no quotes and no letters like those of
    // "inf".
    EXPECT_EQ(text.find_first_of(",\"i"), std::string::npos);
    std::istringstream in(text);
    ClearReadError();
    for (double x : written)
    {
        Real real;
        real.vdRead(in);
        // ASSERT stops at the first mismatch, so a broken reader reports one failure rather than
        // thousands.
        ASSERT_TRUE(IsNumber(real, x));
    }
    EXPECT_FALSE(ReadErrorOccurred());
}

TEST(RealStreamTest, StreamFormIsOneTokenWithTheLetterE)
{
    EXPECT_EQ(StreamForm(RealOf(1.5e-8)), "1.5e-8");
    EXPECT_EQ(StreamForm(RealOf(2e9)), "2e9");
    EXPECT_EQ(StreamForm(RealOf(-0.25)), "-0.25");
    // 1e8 is below 1e9, so it is written in full without an exponent.
    EXPECT_EQ(StreamForm(RealOf(1e8)), "100000000");
    // All seventeen digits where fifteen would not read back.
    EXPECT_EQ(StreamForm(RealOf(0.1 + 0.2)), "0.30000000000000004");
    Real message;
    message.vdSetError(Real::Overflow);
    EXPECT_EQ(StreamForm(message), "\"Overflow\"");
    message.vdSetMessage("a \"quoted\" word");
    // A quote inside a message is doubled, so the token reads back through vdRead.
    EXPECT_EQ(StreamForm(message), "\"a \"\"quoted\"\" word\"");
}

TEST(RealStreamTest, ReadsNumbersAndMessagesInTurn)
{
    // Tokens are separated by blanks, tabs or newlines. Quoted messages may contain blanks and
    // doubled quotes, and numbers may use comma grouping.
    std::istringstream in("2.5e-9 \"Log of zero\"\t-1,234  \"say \"\"hi\"\"\"\n7");
    ClearReadError();
    Real real;
    real.vdRead(in);
    EXPECT_TRUE(IsNumber(real, 2.5e-9));
    real.vdRead(in);
    EXPECT_EQ(MessageOf(real), "Log of zero");
    real.vdRead(in);
    EXPECT_TRUE(IsNumber(real, -1234.0));
    real.vdRead(in);
    EXPECT_EQ(MessageOf(real), "say \"hi\"");
    real.vdRead(in); // a token followed directly by the end of input
    EXPECT_TRUE(IsNumber(real, 7.0));
    EXPECT_FALSE(ReadErrorOccurred());
    real.vdRead(in); // at the end of input
    EXPECT_EQ(MessageOf(real), "Illegal string");
    // Reading past the end both sets the flag and gives "Illegal string".
    EXPECT_TRUE(ReadErrorOccurred());
}

TEST(RealStreamTest, BadValuesSetTheReadErrorFlag)
{
    Real real;
    // A token that overflows and a quote never closed both set the flag along with their message.
    for (const auto& [text, message] :
         {std::pair{"1e999 ", "Overflow"}, std::pair{"  \"no end", "Illegal string"}})
    {
        std::istringstream in(text);
        ClearReadError();
        real.vdRead(in);
        EXPECT_EQ(MessageOf(real), message) << text;
        EXPECT_TRUE(ReadErrorOccurred()) << text;
    }

    std::istringstream word("abc 5");
    ClearReadError();
    real.vdRead(word);
    EXPECT_EQ(MessageOf(real), "Illegal string");
    EXPECT_TRUE(ReadErrorOccurred());
    ClearReadError();
    // A refused word is consumed together with its blank, so the next read starts at 5.
    real.vdRead(word); // the bad token was consumed with its blank
    EXPECT_TRUE(IsNumber(real, 5.0));

    // A good quoted message leaves the flag as it was: set stays set.
    std::istringstream quoted("\"fine\" \"fine\"");
    SetReadError();
    real.vdRead(quoted);
    EXPECT_EQ(MessageOf(real), "fine");
    EXPECT_TRUE(ReadErrorOccurred());
    ClearReadError();
    real.vdRead(quoted);
    EXPECT_FALSE(ReadErrorOccurred());

    // A number token as long as the longest token reads; one longer is refused unread.
    std::istringstream longest(std::string(LongestToken - 1, '0') + "7 " +
                               std::string(LongestToken, '0') + std::string(100000, '1'));
    // The first token is LongestToken-1 zeros plus 7, exactly LongestToken characters. The second
    // is longer by 100000 digits.
    ClearReadError();
    real.vdRead(longest);
    EXPECT_TRUE(IsNumber(real, 7.0));
    EXPECT_FALSE(ReadErrorOccurred());
    real.vdRead(longest);
    EXPECT_EQ(MessageOf(real), "Illegal string");
    EXPECT_TRUE(ReadErrorOccurred());
    // The refused token is not read to its end: the position stays within two tokens and their
    // blanks.
    EXPECT_LE(static_cast<std::size_t>(longest.tellg()), 2 * LongestToken + 2);
}

// A decimal comma in the stream's locale must change neither the written nor the read form.
struct CommaDecimal : std::numpunct<char>
{
    // Comma for the decimal point, point for grouping, groups of three: the reverse of Real's own
    // form.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(RealStreamTest, StreamLocaleDoesNotChangeTheForm)
{
    // The locale is set both globally and on the stream, so neither route may affect the form.
    const std::locale comma(std::locale::classic(), new CommaDecimal);
    const std::locale previous = std::locale::global(comma);
    std::stringstream file;
    file.imbue(comma);
    file << RealOf(1234.5) << ' ' << RealOf(-2.5e-9);
    EXPECT_EQ(file.str(), "1234.5 -2.5e-9");
    Real first, second;
    first.vdRead(file);
    second.vdRead(file);
    EXPECT_TRUE(IsNumber(first, 1234.5));
    EXPECT_TRUE(IsNumber(second, -2.5e-9));
    EXPECT_STREQ(RealOf(1234.5).Text(), "1234.5");
    // Restores the previous global locale so the tests that follow are unaffected.
    std::locale::global(previous);
}

} // namespace
} // namespace Brosquin
