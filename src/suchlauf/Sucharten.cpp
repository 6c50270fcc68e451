/*
 * Keeps the one fixed table of searches, whose order menus pair by index, and translates their
 * texts.
 */
#include "Suchart.h"

#include <QCoreApplication>

#include <array>

std::span<const TSuchart* const> Sucharten()
{
    static const std::array<const TSuchart*, 3> alle{&Tiefensuche, &Kuerzestesuche, &Breitensuche};
    return alle;
}

QString Suchtext(const char* text)
{
    return QCoreApplication::translate("Suchart", text);
}
