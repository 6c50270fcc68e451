#pragma once

// Colour measures for the tests of the schemes, without Qt: sRGB to CIELAB under D65, the
// CIEDE2000 colour difference, the simulation of the three dichromacies, and the contrast
// of a letter on its square.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace farbmass {

using TVektor = std::array<double, 3>;
using TMatrix = std::array<TVektor, 3>;

struct TLab
{
    double L = 0, a = 0, b = 0;
};

/// An 8-bit sRGB channel as linear light, 0..1 (IEC 61966-2-1).
inline double Linear(int kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

/// 0xRRGGBB as linear light.
inline TVektor LinearRgb(std::uint32_t rgb)
{
    return {Linear(int(rgb >> 16 & 0xff)), Linear(int(rgb >> 8 & 0xff)), Linear(int(rgb & 0xff))};
}

/// Linear sRGB to CIELAB, reference white D65 (the sRGB primaries' matrix to XYZ).
inline TLab Lab(const TVektor& rgb)
{
    const auto [r, g, b] = rgb;
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    auto f = [](double t) {
        constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
        return t > e ? std::cbrt(t) : (k * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

inline double Grad(double bogen)
{
    return bogen * 180.0 / 3.14159265358979323846;
}
inline double Bogen(double grad)
{
    return grad * 3.14159265358979323846 / 180.0;
}

/// CIEDE2000 with kL = kC = kH = 1, as Sharma, Wu and Dalal (2005) write it out: "The
/// CIEDE2000 color-difference formula: implementation notes, supplementary test data, and
/// mathematical observations", Color Research & Application 30(1).
inline double Ciede2000(const TLab& x, const TLab& y)
{
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMittel7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMittel7 / (cMittel7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cs1 = std::hypot(a1, x.b), cs2 = std::hypot(a2, y.b);
    auto winkel = [](double b, double a) {
        if (b == 0 && a == 0) return 0.0;
        const double h = Grad(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = winkel(x.b, a1), h2 = winkel(y.b, a2);
    const double dL = y.L - x.L, dC = cs2 - cs1;
    double dh = 0;
    if (cs1 * cs2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cs1 * cs2) * std::sin(Bogen(dh / 2));
    const double lMittel = (x.L + y.L) / 2, cMittel = (cs1 + cs2) / 2;
    double hMittel = h1 + h2;
    if (cs1 * cs2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMittel = (h1 + h2) / 2;
        else
            hMittel = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Bogen(hMittel - 30)) +
                     0.24 * std::cos(Bogen(2 * hMittel)) + 0.32 * std::cos(Bogen(3 * hMittel + 6)) -
                     0.20 * std::cos(Bogen(4 * hMittel - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMittel - 275) / 25, 2));
    const double c7 = std::pow(cMittel, 7);
    const double rC = 2 * std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
    const double l50 = (lMittel - 50) * (lMittel - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cMittel;
    const double sH = 1 + 0.015 * cMittel * t;
    const double rT = -std::sin(Bogen(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

/// How an eye sees linear sRGB: Machado, Oliveira and Fernandes (2009), "A
/// Physiologically-based Model for Simulation of Color Vision Deficiency", IEEE TVCG 15(6),
/// their matrices for severity 1.0, i.e. protanopia, deuteranopia and tritanopia, applied to
/// linear light and clipped to the gamut.
enum class TSicht { Normal, Protanopie, Deuteranopie, Tritanopie };

inline const TMatrix& Sichtmatrix(TSicht sicht)
{
    static const TMatrix matrizen[] = {
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{0.152286, 1.052583, -0.204868},
          {0.114503, 0.786281, 0.099216},
          {-0.003882, -0.048116, 1.051998}}},
        {{{0.367322, 0.860646, -0.227968},
          {0.280085, 0.672501, 0.047413},
          {-0.011820, 0.042940, 0.968881}}},
        {{{1.255528, -0.076749, -0.178779},
          {-0.078411, 0.930809, 0.147602},
          {0.004733, 0.691367, 0.303900}}},
    };
    return matrizen[int(sicht)];
}

inline TVektor Gesehen(std::uint32_t rgb, TSicht sicht)
{
    const TVektor l = LinearRgb(rgb);
    const TMatrix& m = Sichtmatrix(sicht);
    TVektor v{};
    for (int i = 0; i < 3; ++i)
        v[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return v;
}

/// The CIEDE2000 difference of two colours as the eye sees them.
inline double Abstand(std::uint32_t x, std::uint32_t y, TSicht sicht)
{
    return Ciede2000(Lab(Gesehen(x, sicht)), Lab(Gesehen(y, sicht)));
}

/// The contrast ratio of two colours as the eye sees them, (L1 + 0.05) / (L2 + 0.05) of their
/// relative luminances, lighter over darker (WCAG 2): 1 to 21.
inline double Kontrast(std::uint32_t x, std::uint32_t y, TSicht sicht)
{
    auto leuchte = [&](std::uint32_t rgb) {
        const TVektor v = Gesehen(rgb, sicht);
        return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    };
    const double a = leuchte(x), b = leuchte(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace farbmass
