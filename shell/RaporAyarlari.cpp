/*
 * Stores the filter controls of a report form in an ini section and puts them back, using each
 * control's object name as the key. Both directions collect the controls through kontroller(), so
 * they agree on what is left out. The overloads taking a name list wrap it in a RaporHafizasi and
 * call the full versions. Check lists pass through isaretliIndeksler() and indeksleriIsaretle(),
 * which must keep the same text format.
 */
#include "shell/RaporAyarlari.h"

#include "platform/CheckCombo.h"
#include "platform/IniFile.h"
#include "platform/RadioGroup.h"
#include "shell/BaseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace talvo {

namespace {

// The form's own named controls; the edit inside a combo box or a spin box is not one.
template <typename T>
QList<T*> kontroller(const QWidget* form, const QStringList& haric)
{
    QList<T*> l;
    for (T* w : form->findChildren<T*>()) {
        const QString ad = w->objectName();
        // Qt gives its internal child widgets names starting with "qt_"; unnamed controls have no
        // key to be stored under.
        if (ad.isEmpty() || ad.startsWith(QLatin1String("qt_")) || haric.contains(ad))
            continue;
        const QWidget* ust = w->parentWidget();
        // Date and time edits derive from QAbstractSpinBox, so their inner line edits are dropped
        // here too.
        if (qobject_cast<QLineEdit*>(w) && ust && (qobject_cast<const QComboBox*>(ust) || ust->inherits("QAbstractSpinBox")))
            continue;
        l << w;
    }
    return l;
}

} // namespace

// Every index is preceded by a comma: entries 1 and 3 give ",1,3", and no ticks give an empty
// string. Positions are stored rather than entry codes, so a list whose order changes ticks other
// entries on the next load.
QString isaretliIndeksler(const CheckCombo* c)
{
    QString s;
    for (int i = 0; i < c->entryCount(); ++i)
        if (c->isChecked(c->entryCode(i)))
            s += QLatin1Char(',') + QString::number(i);
    return s;
}

void indeksleriIsaretle(CheckCombo* c, const QString& s)
{
    c->uncheckAll();
    // what stands before the first comma is no index ("0" is the empty list)
    const QStringList parcalar = s.split(u',');
    // ",1,3" splits into "", "1" and "3", and mid(1) drops the first part. A lone "2" therefore
    // ticks nothing.
    for (const QString& p : parcalar.mid(1)) {
        bool ok = false;
        const int i = p.trimmed().toInt(&ok);
        if (ok && i >= 0 && i < c->entryCount())
            c->setChecked(c->entryCode(i), true);
    }
}

void raporAyarlariniYaz(const QWidget* form, const QString& bolum, const QStringList& haric)
{
    // The remaining options keep their defaults: no date box, masked edits restored, and absent
    // keys reset the control.
    raporAyarlariniYaz(form, bolum, RaporHafizasi{haric});
}

void raporAyarlariniOku(QWidget* form, const QString& bolum, const QStringList& haric)
{
    raporAyarlariniOku(form, bolum, RaporHafizasi{haric});
}

void raporAyarlariniYaz(const QWidget* form, const QString& bolum, const RaporHafizasi& h)
{
    const bool tarihli = h.tarihKutusu && h.tarihKutusu->isChecked();
    QList<QPair<QString, QString>> degerler;
    // While the date box is unticked its edits are left out of the list, so their keys in the file
    // are not touched.
    for (QLineEdit* e : kontroller<QLineEdit>(form, h.haric))
        if (tarihli || !h.tarihAlanlari.contains(e))
            degerler.append({e->objectName(), e->text()});
    for (QComboBox* c : kontroller<QComboBox>(form, h.haric)) {
        // Must be tested first: a check list is also found as a QComboBox, but its state is its
        // ticks and not its current index.
        if (auto* liste = qobject_cast<CheckCombo*>(c))
            degerler.append({c->objectName(), isaretliIndeksler(liste)});
        else
            degerler.append({c->objectName(), QString::number(c->currentIndex())});
    }
    for (QCheckBox* c : kontroller<QCheckBox>(form, h.haric))
        degerler.append({c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    for (RadioGroup* g : kontroller<RadioGroup>(form, h.haric))
        degerler.append({g->objectName(), QString::number(g->itemIndex())});
    // Uses the fixed key "Tarih", whatever the object name of the box is.
    if (h.tarihKutusu)
        degerler.append({QStringLiteral("Tarih"), tarihli ? QStringLiteral("1") : QStringLiteral("0")});
    // one write of the whole section; keys not written keep their earlier values
    IniFile(raporIniPath()).writeStrings(bolum, degerler);
}

void raporAyarlariniOku(QWidget* form, const QString& bolum, const RaporHafizasi& h)
{
    const IniFile ini(raporIniPath());
    // Without eksikteKoru this is true for every control, so an absent key is applied as an empty
    // or default value: edits are cleared, check boxes unticked and radio groups set to position
    // 0.
    const auto var = [&](const QWidget* w) { return !h.eksikteKoru || ini.valueExists(bolum, w->objectName()); };
    for (QLineEdit* e : kontroller<QLineEdit>(form, h.haric)) {
        if (!h.maskeliGeriYukle && !e->inputMask().isEmpty())
            continue;
        if (var(e))
            e->setText(ini.readString(bolum, e->objectName()));
    }
    for (QComboBox* c : kontroller<QComboBox>(form, h.haric)) {
        if (!var(c))
            continue;
        const QString deger = ini.readString(bolum, c->objectName());
        if (auto* liste = qobject_cast<CheckCombo*>(c)) {
            indeksleriIsaretle(liste, deger);
            continue;
        }
        bool ok = false;
        const int i = deger.trimmed().toInt(&ok);
        // Unusable values fall back to the first entry, or to -1 when the box is empty: a stored
        // "7" in a box of five entries selects entry 0.
        c->setCurrentIndex(ok && i >= 0 && i < c->count() ? i : (c->count() ? 0 : -1));
    }
    for (QCheckBox* c : kontroller<QCheckBox>(form, h.haric))
        if (var(c))
            c->setChecked(ini.readString(bolum, c->objectName(), QStringLiteral("0")).trimmed() == QLatin1String("1"));
    for (RadioGroup* g : kontroller<RadioGroup>(form, h.haric)) {
        if (!var(g))
            continue;
        bool ok = false;
        const int i = ini.readString(bolum, g->objectName(), QStringLiteral("0")).trimmed().toInt(&ok);
        // Unlike for combo boxes, a stored -1 is accepted as it is; other values outside the range
        // become 0.
        g->setItemIndex(ok && i >= -1 && i < g->count() ? i : 0);
    }
}

} // namespace talvo
