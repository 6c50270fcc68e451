/*
 * Keeps the search table in a static array, so the returned span stays valid.
 */
#include "Suchart.h"

#include <array>

std::span<const TSuchart* const> Sucharten()
{
    static const std::array<const TSuchart*, 3> alle{&Tiefensuche, &Kuerzestesuche, &Breitensuche};
    return alle;
}
