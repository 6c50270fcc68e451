#include "Wendelhag.h"
#include "Zeichnen.h"

#include <QGuiApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

// Any maze record with cell codes 0..4 and sizes around 1..101, on both paint boxes of the
// window at one and two device pixels a pixel, drawn and then changed and drawn again:
// nothing reads or writes outside the picture or the cell array; after every drawing the
// grid area is what a wipe followed by one full drawing of the same record gives, whatever
// lay there before, and everything outside it is as it was; and every pixel that changes
// lies in the rectangle Zeichnen returns.
//
// Input: a byte choosing box and scale, the width and height, four bytes that seed the
// cells, then commands until the input ends: set a cell, draw, resize, wipe.

namespace {

QFont Schrift(const char* familie, bool fett)
{
    QFont f;
    f.setFamilies({QString::fromLatin1(familie), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    f.setBold(fett);
    return f;
}

const QColor Hintergrund(240, 240, 240);

/// A picture under test, with a twin that is wiped and drawn in full, and room for the old
/// picture. Kept from run to run: allocating pictures of megabytes for every check would cost
/// more than the drawing.
struct TProbe
{
    TLeinwand l, voll;
    QImage vorher;
};

// Declared before the pictures, so that these go before the application does.
std::optional<QGuiApplication> anwendung;
std::array<TProbe, 4> proben; // large and small box, at scale 1 and 2

void Kopieren(const QImage& von, QImage& nach)
{
    std::memcpy(nach.bits(), von.constBits(), static_cast<std::size_t>(von.sizeInBytes()));
}

/// Whether the picture `ist` is `voll` inside the device rectangle `gitter` and `vorher`
/// outside it, and differs from `vorher` only inside the logical rectangle r at scale k.
bool Stimmt(const QImage& ist, const QImage& voll, const QImage& vorher, const QRect& gitter,
            const QRect& r, int k)
{
    const QRect geaendert = r.isEmpty() ? QRect() : QRect(r.topLeft() * k, r.size() * k);
    const auto laenge = [](int n) { return std::size_t(std::max(n, 0)) * sizeof(QRgb); };
    for (int y = 0; y < ist.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ist.constScanLine(y));
        const auto* v = reinterpret_cast<const QRgb*>(voll.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(vorher.constScanLine(y));
        const bool drin = y >= gitter.top() && y <= gitter.bottom();
        const int links = drin ? gitter.left() : ist.width();
        const int rechts = drin ? gitter.right() + 1 : ist.width();
        if (std::memcmp(a, b, laenge(links)) != 0 ||
            std::memcmp(a + links, v + links, laenge(rechts - links)) != 0 ||
            std::memcmp(a + rechts, b + rechts, laenge(ist.width() - rechts)) != 0)
            return false;
        // What changed lies in r.
        const bool inR = y >= geaendert.top() && y <= geaendert.bottom();
        const int von = inR ? std::clamp(geaendert.left(), 0, ist.width()) : ist.width();
        const int bis = inR ? std::clamp(geaendert.right() + 1, von, ist.width()) : ist.width();
        if (std::memcmp(a, b, laenge(von)) != 0 ||
            std::memcmp(a + bis, b + bis, laenge(ist.width() - bis)) != 0)
            return false;
    }
    return true;
}

void Zeichnen_pruefen(const TWendelhag& m, TProbe& p)
{
    Kopieren(p.l.Bild, p.vorher);
    const QRect r = Zeichnen(m, p.l);
    Fuellen(p.voll, Hintergrund);
    Zeichnen(m, p.voll);
    // The grid area in device pixels, cut at the picture's edge; none for what is not drawn.
    const QSize groesse = p.l.Bild.deviceIndependentSize().toSize();
    const int s = m.Breite <= MaxZellen && m.Hoehe <= MaxZellen ? Zellgroesse(m, groesse) : 0;
    const int k = p.l.Faktor;
    const QRect gitter =
        s >= 2 ? QRect(0, 0, (m.Breite * s + 1) * k, (m.Hoehe * s + 1) * k) & p.l.Bild.rect()
               : QRect();
    if (!r.isEmpty() && !QRect(QPoint(0, 0), groesse).contains(r)) std::abort();
    if (!Stimmt(p.l.Bild, p.voll.Bild, p.vorher, gitter, r, k)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer's own arguments stay away from Qt, which would take out what it knows.
    static int argc = 1;
    static char name[] = "fuzz_zeichnen";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    anwendung.emplace(argc, argv);
    const QFont gross = Schrift("Arial", true), klein = Schrift("DejaVu Sans", false);
    for (int i = 0; i < 4; ++i) {
        const QSize box = i % 2 ? QSize(241, 249) : QSize(377, 337);
        const QFont& schrift = i % 2 ? klein : gross;
        const int faktor = i < 2 ? 1 : 2;
        proben[i].l = NeueLeinwand(box, schrift, Hintergrund, faktor);
        proben[i].voll = NeueLeinwand(box, schrift, Hintergrund, faktor);
        proben[i].vorher = proben[i].l.Bild.copy();
    }
    // libFuzzer ends with exit(); by then Qt's own statics, made while the application
    // started, would be gone before the application. Registered after them, this runs first.
    std::atexit([] {
        for (auto& p : proben)
            p = {};
        anwendung.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider d(daten, groesse);
    TProbe& p = proben[d.ConsumeIntegralInRange(0, 3)];
    TLeinwand& l = p.l;
    // Every input starts from a wiped picture; the fitted letters stay, they only depend on
    // the font and the cell size.
    Fuellen(l, Hintergrund);

    // On the heap, so that a read beyond the record meets AddressSanitizer.
    auto m = std::make_unique<TWendelhag>();
    auto groesseWaehlen = [&] {
        // Mostly the sizes the window builds (9..101), whose cells are at most 41 pixels;
        // now and then any size up to what the record cannot hold, which must draw nothing.
        // Large cells are slow to fit a font to the first time, so they come seldom.
        const bool frei = d.ConsumeIntegralInRange(0, 15) == 0;
        m->Breite = frei ? d.ConsumeIntegralInRange(-1, 103) : d.ConsumeIntegralInRange(9, 101);
        m->Hoehe = frei ? d.ConsumeIntegralInRange(-1, 103) : d.ConsumeIntegralInRange(9, 101);
    };
    groesseWaehlen();
    std::uint32_t saat = d.ConsumeIntegral<std::uint32_t>();
    for (auto& spalte : m->Feld)
        for (auto& zelle : spalte) {
            saat = saat * 1664525u + 1013904223u;
            zelle = static_cast<std::uint8_t>((saat >> 24) % 5);
        }
    Zeichnen_pruefen(*m, p);

    // Each check copies and compares whole pictures; a few a run keep the runs fast.
    int pruefungen = 0;
    for (int befehle = 0; befehle < 64 && d.remaining_bytes() > 0; ++befehle) {
        switch (d.ConsumeIntegralInRange(0, 9)) {
        case 0:
            groesseWaehlen();
            break;
        case 1:
            Fuellen(l, Hintergrund);
            break;
        case 2:
        case 3:
            if (++pruefungen <= 4) Zeichnen_pruefen(*m, p);
            break;
        default: {
            const int x = d.ConsumeIntegralInRange(0, 102);
            const int y = d.ConsumeIntegralInRange(0, 102);
            m->Feld[x][y] = d.ConsumeIntegralInRange<std::uint8_t>(0, 4);
            break;
        }
        }
    }
    Zeichnen_pruefen(*m, p);
    return 0;
}
