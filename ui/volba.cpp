#include "ui/volba.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <utility>

namespace {

// Qt's own interface of a radio option toggles it without the click the questionnaire
// listens to; this one clicks, as the user does, so the inscription follows.
class PristupnaVolba : public QAccessibleWidget
{
public:
    explicit PristupnaVolba(TVolba *volba) : QAccessibleWidget(volba, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text druh) const override
    {
        const QString vlastni = QAccessibleWidget::text(druh);
        if (druh == QAccessible::Name && vlastni.isEmpty()) return volba()->text().remove(u'&');
        return vlastni;
    }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State stav = QAccessibleWidget::state();
        stav.checkable = true;
        stav.checked = volba()->isChecked();
        return stav;
    }
    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &akce) override
    {
        if (akce == toggleAction() || akce == pressAction()) {
            if (volba()->isEnabled()) volba()->click();
        } else {
            QAccessibleWidget::doAction(akce);
        }
    }

private:
    [[nodiscard]] TVolba *volba() const { return static_cast<TVolba *>(widget()); }
};

QAccessibleInterface *pristupnaVolba(const QString &trida, QObject *objekt)
{
    if (trida == QLatin1String("TVolba")) return new PristupnaVolba(static_cast<TVolba *>(objekt));
    return nullptr;
}

} // namespace

TVolba::TVolba(QWidget *rodic) : QRadioButton(rodic)
{
    [[maybe_unused]] static const bool pristupna =
        (QAccessible::installFactory(pristupnaVolba), true);
    setFocusPolicy(Qt::ClickFocus);
    // clicked() comes after every click, also on a checked option; forward only the
    // clicks that changed the state.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(prave_zvolena, false)) emit zvolena();
    });
}

void TVolba::odskrtni()
{
    if (!isChecked()) return;
    // Qt refuses to uncheck the checked option of an exclusive group.
    QButtonGroup *skupina = group();
    const QSignalBlocker ticho(this);
    if (skupina) skupina->setExclusive(false);
    setChecked(false);
    if (skupina) skupina->setExclusive(true);
}

void TVolba::nextCheckState()
{
    QRadioButton::nextCheckState();
    prave_zvolena = isChecked();
}

void TVolba::checkStateSet()
{
    QRadioButton::checkStateSet();
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TVolba::hitButton(const QPoint &bod) const
{
    return rect().contains(bod);
}
