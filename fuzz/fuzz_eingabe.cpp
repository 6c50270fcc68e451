#include "Eingabe.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

// Any text: StrToInt gives a number exactly when the text is decimal digits with an
// optional sign and blanks or tabs around them, and the number fits 32 bits; then it is
// the number the digits say. GroesseGueltig agrees with 4..50 on every value.

namespace {

/// The same rule, worked out the long way: the digits as written, compared as text.
std::optional<std::int64_t> Erwartet(std::string_view t)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && blank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blank(t.back()))
        t.remove_suffix(1);
    bool negativ = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    while (t.size() > 1 && t.front() == '0')
        t.remove_prefix(1);
    if (t.size() > 10) return std::nullopt;
    std::int64_t wert = 0;
    for (char c : t)
        wert = wert * 10 + (c - '0');
    if (negativ) wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
    return wert;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<std::int32_t> zahl = StrToInt(text);
    const std::optional<std::int64_t> soll = Erwartet(text);
    if (zahl.has_value() != soll.has_value()) std::abort();
    if (zahl && *zahl != *soll) std::abort();
    if (zahl && GroesseGueltig(*zahl) != (*zahl >= 4 && *zahl <= 50)) std::abort();
    return 0;
}
