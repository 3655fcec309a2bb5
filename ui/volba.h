#pragma once

#include <QRadioButton>

// A radio option of one of the window's two button groups (Qt's automatic groups would
// reach into the nested four-choice panel). It behaves as the questionnaire expects: `zvolena`
// fires only when a user's click or key checks it (a click on a checked option fires nothing), it
// can be unchecked from the program without any signal, it is a tab stop only while checked, and a
// click anywhere on it counts, not only on its circle and caption.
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
    [[nodiscard]] bool hitButton(const QPoint &bod) const override;

private:
    bool prave_zvolena = false;
};
