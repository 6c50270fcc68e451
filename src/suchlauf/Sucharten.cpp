#include "Suchart.h"

#include <array>

std::span<const TSuchart* const> Sucharten()
{
    static const std::array<const TSuchart*, 2> alle{&Tiefensuche, &Kuerzestesuche};
    return alle;
}
