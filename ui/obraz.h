#pragma once

#include <QPixmap>
#include <QWidget>

// A picture widget that sizes itself to its bitmap and draws it through its key colour,
// the colour of the bitmap's bottom-left pixel: pixels of that colour are left undrawn.
class ObrazSKlicem : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString obrazek READ obrazek WRITE setObrazek)
public:
    explicit ObrazSKlicem(QWidget *rodic = nullptr);

    [[nodiscard]] QString obrazek() const { return zdroj; }
    // Loads a bitmap resource by name; throws std::runtime_error naming it if that fails.
    void setObrazek(const QString &nazev);

    [[nodiscard]] const QPixmap &pixmapa() const { return kresba; }

protected:
    void paintEvent(QPaintEvent *udalost) override;

private:
    QString zdroj;
    QPixmap kresba;
    // The picture as drawn at a fractional device pixel ratio, for the ratio and place it
    // was made for; made again when either changes.
    QImage vPomeru;
    qreal pomerKresby = 0;
    QPointF polohaKresby;
    QPoint zacatekKresby;
};

// Reads a Windows bitmap, either a .bmp file or a bare device-independent bitmap that
// starts with its 40-byte information header; throws std::runtime_error naming it.
[[nodiscard]] QImage nactiBitmapu(const QString &nazev);

// Reads the one picture of a Windows icon file holding a single bitmap; an unreadable icon
// gives a null image, and a window shown with it simply has no icon.
[[nodiscard]] QImage nactiIkonu(const QString &nazev);
