#include "ui/obraz.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void nelzeNacist(const QString &nazev)
{
    throw std::runtime_error(QStringLiteral("Nelze načíst obrázek „%1“.").arg(nazev).toStdString());
}

// A bare DIB gets the 14-byte file header that Qt's BMP reader expects in front of it.
QByteArray sHlavickouSouboru(const QByteArray &dib)
{
    constexpr int hlavickaSouboru = 14, hlavickaInfo = 40;
    const auto *data = reinterpret_cast<const uchar *>(dib.constData());
    const quint16 bitu = qFromLittleEndian<quint16>(data + 14);
    quint32 barev = qFromLittleEndian<quint32>(data + 32);
    if (barev == 0 && bitu <= 8)
        barev = 1u << bitu;
    const quint32 posun = hlavickaSouboru + hlavickaInfo + 4 * barev;

    QByteArray soubor(hlavickaSouboru, '\0');
    auto *h = reinterpret_cast<uchar *>(soubor.data());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(quint32(hlavickaSouboru + dib.size()), h + 2);
    qToLittleEndian<quint32>(posun, h + 10);
    return soubor + dib;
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
    if (!soubor.open(QIODevice::ReadOnly))
        nelzeNacist(nazev);
    QByteArray data = soubor.readAll();
    if (data.size() >= 40 && qFromLittleEndian<quint32>(data.constData()) == 40)
        data = sHlavickouSouboru(data);
    QImage obraz = QImage::fromData(data, "BMP");
    if (obraz.isNull())
        nelzeNacist(nazev);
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
