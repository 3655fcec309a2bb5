#include "ui/obraz.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void nelzeNacist(const QString &nazev)
{
    throw std::runtime_error(QStringLiteral("Nelze načíst obrázek „%1“.").arg(nazev).toStdString());
}

constexpr int hlavickaSouboru = 14, hlavickaInfo = 40;

// Past the end it reads 0. The callers check the size first; the check here, null array
// included, lets g++ 14 see it too, whose bounds warning cannot follow theirs.
template <typename T> T precti(const QByteArray &data, qsizetype kde)
{
    if (data.isNull() || kde < 0 || kde > data.size() - qsizetype(sizeof(T))) return 0;
    return qFromLittleEndian<T>(data.constData() + kde);
}

// The number of palette entries a bitmap with this information header carries.
quint64 barevPalety(const QByteArray &data, qsizetype info)
{
    const quint16 bitu = precti<quint16>(data, info + 14);
    const quint32 barev = precti<quint32>(data, info + 32);
    return barev == 0 && bitu <= 8 ? 1u << bitu : barev;
}

// A bare DIB gets the 14-byte file header that Qt's BMP reader expects in front of it.
QByteArray sHlavickouSouboru(const QByteArray &dib)
{
    const quint64 posun = hlavickaSouboru + hlavickaInfo + 4 * barevPalety(dib, 0);
    QByteArray soubor(hlavickaSouboru, '\0');
    auto *h = reinterpret_cast<uchar *>(soubor.data());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(quint32(hlavickaSouboru + dib.size()), h + 2);
    qToLittleEndian<quint32>(quint32(qMin<quint64>(posun, 0xffffffffu)), h + 10);
    return soubor + dib;
}

// Qt's reader takes a bitmap whose pixels are cut short or whose offsets point past the
// data, and makes up what is missing; the program's pictures are whole, uncompressed
// bitmaps, so anything else is damage.
bool jeCelaBitmapa(const QByteArray &soubor)
{
    if (soubor.size() < hlavickaSouboru + hlavickaInfo || !soubor.startsWith("BM")) return false;
    const qsizetype info = hlavickaSouboru;
    const quint32 velikostInfo = precti<quint32>(soubor, info);
    const qint32 sirka = precti<qint32>(soubor, info + 4);
    const qint32 vyska = precti<qint32>(soubor, info + 8);
    const quint16 bitu = precti<quint16>(soubor, info + 14);
    const quint32 komprese = precti<quint32>(soubor, info + 16);
    const quint64 barev = barevPalety(soubor, info);
    const quint64 posun = precti<quint32>(soubor, 10);
    if (velikostInfo < hlavickaInfo || sirka <= 0 || vyska == 0 ||
        vyska == std::numeric_limits<qint32>::min() || komprese != 0 || barev > 256)
        return false;
    if (bitu != 1 && bitu != 4 && bitu != 8 && bitu != 24 && bitu != 32) return false;
    const quint64 radek = (quint64(sirka) * bitu + 31) / 32 * 4;
    const quint64 pixely = radek * quint64(qAbs(qint64(vyska)));
    const quint64 paleta = bitu <= 8 ? 4 * barev : 0;
    return posun >= hlavickaSouboru + velikostInfo + paleta &&
           posun + pixely <= quint64(soubor.size());
}

// A screen reader announces a picture as a picture, by its accessible name.
QAccessibleInterface *pristupnyObraz(const QString &trida, QObject *objekt)
{
    if (trida == QLatin1String("ObrazSKlicem"))
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Graphic);
    return nullptr;
}

} // namespace

QImage nactiBitmapu(const QString &nazev)
{
    QFile soubor(nazev);
    if (!soubor.open(QIODevice::ReadOnly)) nelzeNacist(nazev);
    QByteArray data = soubor.readAll();
    if (data.size() >= hlavickaInfo && precti<quint32>(data, 0) == hlavickaInfo)
        data = sHlavickouSouboru(data);
    if (!jeCelaBitmapa(data)) nelzeNacist(nazev);
    QImage obraz = QImage::fromData(data, "BMP");
    if (obraz.isNull()) nelzeNacist(nazev);
    return obraz;
}

ObrazSKlicem::ObrazSKlicem(QWidget *rodic) : QWidget(rodic)
{
    [[maybe_unused]] static const bool pristupny =
        (QAccessible::installFactory(pristupnyObraz), true);
}

void ObrazSKlicem::setObrazek(const QString &nazev)
{
    QImage obraz = nactiBitmapu(nazev).convertToFormat(QImage::Format_ARGB32);
    const QRgb klic = obraz.pixel(0, obraz.height() - 1);
    for (int y = 0; y < obraz.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        std::replace(radek, radek + obraz.width(), klic, QRgb(0));
    }
    zdroj = nazev;
    kresba = QPixmap::fromImage(std::move(obraz));
    resize(kresba.size());
    update();
}

void ObrazSKlicem::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, kresba);
}
