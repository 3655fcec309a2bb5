#include "ui/pisma.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <stdexcept>

// Free stand-ins for the window's Windows fonts: Liberation Sans for "MS Sans Serif",
// EB Garamond for "Garamond", Linux Libertine for "Lido STF CE" and Liberation Serif
// for "Times New Roman".
void zaregistrujPisma()
{
    static bool hotovo = false;
    if (hotovo) return;
    for (const char *soubor :
         {":/pisma/LiberationSans-Regular.ttf", ":/pisma/LiberationSans-Bold.ttf",
          ":/pisma/LiberationSerif-Regular.ttf", ":/pisma/EBGaramond12-Regular.otf",
          ":/pisma/LinLibertine_R.otf"}) {
        // Stored uncompressed, a font is read where it lies in the program, not copied.
        const QResource zdroj(QString::fromLatin1(soubor));
        const QByteArray data =
            zdroj.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(zdroj.data()),
                                          zdroj.size())
                : zdroj.uncompressedData();
        if (!zdroj.isValid() || QFontDatabase::addApplicationFontFromData(data) < 0)
            throw std::runtime_error(std::string("Nelze načíst písmo „") + soubor + "“.");
    }
    hotovo = true;
}
