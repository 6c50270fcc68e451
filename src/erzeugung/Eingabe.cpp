/*
 * Reads a whole number from text by trimming blanks, taking at most one sign and gathering digits,
 * and gives nothing as soon as a step fails.
 */
#include "Eingabe.h"

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);

    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;

    // Accumulated as a negative number, which reaches one further than a positive one.
    std::int64_t wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 - (c - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow. "2147483648" reaches
        // -2147483648 and passes here; without a minus sign it is refused below.
        if (wert < INT32_MIN) return std::nullopt;
    }
    if (!negativ) {
        if (wert < -INT32_MAX) return std::nullopt;
        wert = -wert;
    }
    return static_cast<std::int32_t>(wert);
}
