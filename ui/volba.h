#pragma once

#include <QRadioButton>

// A radio option that behaves as the questionnaire expects: `zvolena` fires only when a
// user's click or key checks it (a click on a checked option fires nothing), it can be
// unchecked from the program without any signal, and it is a tab stop only while checked.
class TVolba : public QRadioButton
{
    Q_OBJECT
public:
    explicit TVolba(QWidget *rodic = nullptr);

    void odskrtni();

signals:
    void zvolena();

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    bool prave_zvolena = false;
};
