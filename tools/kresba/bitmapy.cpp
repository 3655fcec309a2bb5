// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmapy.h"

#include <QtEndian>
#include <stdexcept>

namespace {

// Turns images into the bytes of Windows bitmaps and icons, built up in memory. Sizes and offsets
// are worked out before the headers that state them are written, and the pixel rows follow in the
// same growing buffer. The two 24-bit formats share their pixel writer, and one helper writes the
// information header for bitmaps and icons alike. Rows go bottom up and are padded to four bytes,
// so a computed size and the bytes appended for it must change together.
constexpr int hlavickaSouboru = 14;
constexpr int hlavickaInfo = 40;

// Fields are only ever appended, so the order of calls is the layout of the file. Numbers come out
// little-endian whatever the byte order of the machine that runs this.
class Bajty
{
public:
    void u8(quint8 hodnota) { data.append(char(hodnota)); }
    void u16(quint16 hodnota)
    {
        char b[2];
        qToLittleEndian(hodnota, b);
        data.append(b, 2);
    }
    void u32(quint32 hodnota)
    {
        char b[4];
        qToLittleEndian(hodnota, b);
        data.append(b, 4);
    }
    void i32(qint32 hodnota) { u32(quint32(hodnota)); }
    void nuly(qsizetype pocet) { data.append(pocet, '\0'); }

    QByteArray data;
};

// Bytes in one row, rounded up to a multiple of four: 3 pixels at 24 bits are 72 bits, (72 + 31) /
// 32 = 3 words, so 12 bytes for 9 bytes of colour.
[[nodiscard]] int radek(int sirka, int bitu)
{
    return (sirka * bitu + 31) / 32 * 4;
}

void souborova(Bajty &b, quint32 velikost, quint32 posunDat)
{
    b.u8('B');
    b.u8('M');
    b.u32(velikost);
    b.u16(0);
    b.u16(0);
    b.u32(posunDat);
}

// For an icon the caller passes twice the picture's height, and an image size that counts the AND
// mask too.
void informacni(Bajty &b, int sirka, int vyska, int bitu, quint32 velikostObrazu, int boduNaMetr,
                quint32 barev)
{
    b.u32(hlavickaInfo);
    b.i32(sirka);
    b.i32(vyska); // positive: the bottom row comes first
    b.u16(1);
    b.u16(quint16(bitu));
    b.u32(0); // BI_RGB
    b.u32(velikostObrazu);
    b.i32(boduNaMetr);
    b.i32(boduNaMetr);
    b.u32(barev);
    b.u32(0);
}

void body24(Bajty &b, const QImage &obraz)
{
    // The zeros that fill a row up to its full length: 3 for a width of 3, none for a width of 4.
    const int vyplne = radek(obraz.width(), 24) - 3 * obraz.width();
    for (int y = obraz.height() - 1; y >= 0; --y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb p = obraz.pixel(x, y);
            b.u8(quint8(qBlue(p)));
            b.u8(quint8(qGreen(p)));
            b.u8(quint8(qRed(p)));
        }
        b.nuly(vyplne);
    }
}

} // namespace

QByteArray bmpSeda(const QImage &obraz, int boduNaMetr)
{
    const int w = obraz.width(), h = obraz.height();
    const quint32 velikostObrazu = quint32(radek(w, 8) * h);
    // The pixels start after both headers and 256 palette entries of 4 bytes: 14 + 40 + 1024 =
    // 1078.
    const quint32 posun = hlavickaSouboru + hlavickaInfo + 256 * 4;
    Bajty b;
    souborova(b, posun + velikostObrazu, posun);
    informacni(b, w, h, 8, velikostObrazu, boduNaMetr, 256);
    // Entry i is the grey of level i, so a pixel's level can be written below as its index
    // unchanged.
    for (int i = 0; i < 256; ++i) {
        for (int k = 0; k < 3; ++k)
            b.u8(quint8(i));
        b.u8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = obraz.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                throw std::runtime_error("a grey picture holds a coloured pixel");
            b.u8(quint8(qRed(p)));
        }
        b.nuly(radek(w, 8) - w);
    }
    return b.data;
}

QByteArray bmp24(const QImage &obraz, int boduNaMetr)
{
    const quint32 velikostObrazu = quint32(radek(obraz.width(), 24) * obraz.height());
    const quint32 posun = hlavickaSouboru + hlavickaInfo;
    Bajty b;
    souborova(b, posun + velikostObrazu, posun);
    informacni(b, obraz.width(), obraz.height(), 24, velikostObrazu, boduNaMetr, 0);
    body24(b, obraz);
    return b.data;
}

QByteArray dib24(const QImage &obraz, int boduNaMetr)
{
    const quint32 velikostObrazu = quint32(radek(obraz.width(), 24) * obraz.height());
    Bajty b;
    informacni(b, obraz.width(), obraz.height(), 24, velikostObrazu, boduNaMetr, 0);
    body24(b, obraz);
    return b.data;
}

const QList<QRgb> &paleta16()
{
    // The position is what a 4-bit pixel stores, so reordering the entries changes the files;
    // white is index 15.
    static const QList<QRgb> paleta{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return paleta;
}

QByteArray ikona16(const QImage &obraz)
{
    const int w = obraz.width(), h = obraz.height();
    const int barevne = radek(w, 4) * h, maska = radek(w, 1) * h;
    const quint32 velikost = hlavickaInfo + 16 * 4 + barevne + maska;
    // The directory header and its single entry, after which the image data begins.
    constexpr quint32 adresar = 6 + 16;

    Bajty b;
    b.u16(0);
    b.u16(1); // an icon, not a cursor
    b.u16(1);
    b.u8(quint8(w));
    b.u8(quint8(h));
    b.u8(16);
    b.u8(0);
    b.u16(1);
    b.u16(4);
    b.u32(velikost);
    b.u32(adresar);

    // An icon's bitmap is twice as high: the colour rows, then the AND mask.
    informacni(b, w, 2 * h, 4, quint32(barevne + maska), 0, 0);
    for (const QRgb barva : paleta16()) {
        b.u8(quint8(qBlue(barva)));
        b.u8(quint8(qGreen(barva)));
        b.u8(quint8(qRed(barva)));
        b.u8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; x += 2) {
            quint8 dvojice = 0;
            for (int k = 0; k < 2 && x + k < w; ++k) {
                // The palette's colours are opaque, so the alpha bits are forced on before the
                // search; otherwise a pixel with another alpha would not match.
                const qsizetype i = paleta16().indexOf(obraz.pixel(x + k, y) | 0xff000000u);
                if (i < 0) throw std::runtime_error("an icon pixel is not one of the 16 colours");
                // The left pixel takes the high four bits: indices 9 and 15 give the byte 0x9F.
                // With an odd width the last low half stays 0.
                dvojice |= quint8(i << (k == 0 ? 4 : 0));
            }
            b.u8(dvojice);
        }
        // Two pixels share a byte, rounded up: a width of 5 takes 3 bytes and needs 1 more to
        // reach 4.
        b.nuly(radek(w, 4) - (w + 1) / 2);
    }
    b.data.append(maska, '\0');
    return b.data;
}

QByteArray ikonaWindows(const QList<QImage> &obrazy, const QByteArray &png256)
{
    // The images' data, each as the directory will point at it.
    QList<QByteArray> data;
    for (const QImage &obraz : obrazy) {
        const int w = obraz.width(), h = obraz.height();
        // The PNG goes in as it is, without a bitmap header or mask, and the pixels of this image
        // are not read.
        if (w == 256) {
            data.append(png256);
            continue;
        }
        const QImage argb = obraz.convertToFormat(QImage::Format_ARGB32);
        Bajty b;
        const int maska = radek(w, 1) * h;
        informacni(b, w, 2 * h, 32, quint32(4 * w * h + maska), 0, 0);
        // At four bytes per pixel a row is already a multiple of four, so it needs no padding.
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = argb.pixel(x, y);
                b.u8(quint8(qBlue(p)));
                b.u8(quint8(qGreen(p)));
                b.u8(quint8(qRed(p)));
                b.u8(quint8(qAlpha(p)));
            }
        // The AND mask for programs that ignore the alpha channel: set where it is clear.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray radekMasky(radek(w, 1), '\0');
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            for (int x = 0; x < w; ++x)
                if (qAlpha(argb.pixel(x, y)) == 0)
                    radekMasky[x / 8] = char(radekMasky[x / 8] | (0x80 >> (x % 8)));
            b.data.append(radekMasky);
        }
        data.append(b.data);
    }

    Bajty b;
    b.u16(0);
    b.u16(1); // an icon
    b.u16(quint16(obrazy.size()));
    // The first image follows the whole directory: with three images, 6 + 16 * 3 = 54.
    quint32 posun = quint32(6 + 16 * obrazy.size());
    for (qsizetype i = 0; i < obrazy.size(); ++i) {
        const int w = obrazy[i].width();
        b.u8(quint8(w == 256 ? 0 : w)); // 0 stands for 256
        b.u8(quint8(w == 256 ? 0 : obrazy[i].height()));
        b.u8(0); // no palette
        b.u8(0);
        b.u16(1);
        b.u16(32);
        b.u32(quint32(data[i].size()));
        b.u32(posun);
        posun += quint32(data[i].size());
    }
    // The same order as the directory entries, since each offset above is the sum of the sizes
    // before it.
    for (const QByteArray &obraz : data)
        b.data.append(obraz);
    return b.data;
}
