#include "Stapel.h"

namespace {

/// How many directions a cell has tried when it tries the one to its neighbour `nach`:
/// right, up, left, down as 1..4.
std::uint8_t Versuche(const TEbene& von, std::int32_t nach)
{
    switch (nach - Zellnummer(von.X, von.Y)) {
    case 103:
        return 1;
    case -1:
        return 2;
    case -103:
        return 3;
    case 1:
        return 4;
    default:
        return 0;
    }
}

TEbene Ebene(std::int32_t zelle)
{
    return {std::uint8_t(zelle / 103), std::uint8_t(zelle % 103), 0};
}

} // namespace

void StapelAusWeg(std::vector<TEbene>& stapel, const std::vector<std::uint16_t>& weg, TSchritt art,
                  std::int32_t zelle, std::int32_t ziel, bool& heimOffen)
{
    stapel.clear();
    heimOffen = false;
    for (const std::uint16_t c : weg) {
        if (!stapel.empty()) stapel.back().Probiert = Versuche(stapel.back(), c);
        stapel.push_back(Ebene(c));
        // On the way home the cells after the one returned through have left the stack.
        if (art == TSchritt::Heimweg && c == zelle) break;
    }
    if (stapel.empty()) return;
    TEbene& oben = stapel.back();
    switch (art) {
    case TSchritt::Zurueck:
    case TSchritt::Bester:
        oben.Probiert = Versuche(oben, zelle);
        break;
    case TSchritt::Heimweg:
        heimOffen = true;
        oben.Probiert =
            stapel.size() < weg.size() ? Versuche(oben, weg[stapel.size()]) : Versuche(oben, ziel);
        break;
    default:
        break;
    }
}

void StapelNachSchritt(std::vector<TEbene>& stapel, TSchritt art, std::int32_t zelle,
                       std::int32_t ziel, bool& heimOffen)
{
    switch (art) {
    case TSchritt::Vor:
        if (!stapel.empty()) stapel.back().Probiert = Versuche(stapel.back(), zelle);
        stapel.push_back(Ebene(zelle));
        break;
    case TSchritt::Zurueck:
        if (!stapel.empty()) stapel.pop_back();
        break;
    case TSchritt::Bester:
        if (!stapel.empty()) stapel.back().Probiert = Versuche(stapel.back(), zelle);
        break;
    case TSchritt::Heimweg:
        // The cell returned through before leaves now; the first return tried the goal.
        if (heimOffen && !stapel.empty()) stapel.pop_back();
        if (!heimOffen && !stapel.empty()) stapel.back().Probiert = Versuche(stapel.back(), ziel);
        heimOffen = true;
        break;
    default:
        break;
    }
}
