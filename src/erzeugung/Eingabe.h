#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The fewest and the most rooms a maze can have along one side: below 4 no main path can
/// be long enough, above 50 the maze does not fit its record.
inline constexpr std::int32_t MinRaeume = 4;
inline constexpr std::int32_t MaxRaeume = 50;

/// The whole number a text stands for: decimal digits with an optional sign, blanks around
/// them allowed. Nothing for any other text, the empty one, or a number beyond 32 bits.
std::optional<std::int32_t> StrToInt(std::string_view text);

/// Whether a maze can have this many rooms along one side.
constexpr bool GroesseGueltig(std::int32_t raeume)
{
    return raeume >= MinRaeume && raeume <= MaxRaeume;
}
