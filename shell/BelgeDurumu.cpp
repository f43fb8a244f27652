/*
 * Carries the mode logic of document forms: a mode word becomes a number, a stored right is read,
 * and a form's widgets are cleared and locked for a mode. The functions share no state; a base
 * turns its word into a number first and hands that to editorleriTemizle. The walk there is a
 * single pass over the widgets, where the first matching type decides, so the order of the type
 * tests is part of the logic.
 */
#include "shell/BelgeDurumu.h"

#include "platform/Database.h"
#include "platform/GridView.h"
#include "shell/BaseForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTextEdit>

namespace talvo {

std::optional<int> belgeDurumuKelimesi(const QString& kelime)
{
    // The position in this list is the returned mode, so the order must match the BelgeDurumu
    // values: "Gozat" is at index 2, which is BelgeGozat.
    static const QStringList words{QStringLiteral("Bos"), QStringLiteral("Ekle"), QStringLiteral("Gozat"),
                                   QStringLiteral("Degistir")};
    const int i = int(words.indexOf(kelime));
    if (i < 0)
        return std::nullopt;
    return i;
}

bool yetkiSatiriVar(DbConnection& baglanti, const QString& kolon, const QString& kullanici, int formNo)
{
    // a column name reaches the statement text only from this list
    for (const char* k : {"ekleme", "silme", "duzeltme"})
        if (kolon == QLatin1String(k)) {
            // A column name cannot be bound as a parameter, so it is put into the text, while the
            // user and the form number are bound.
            const QVariant v = baglanti.scalar(
                QStringLiteral("select %1 from yetkiler where kullaniciadi=:kullaniciadi and formno=:formno").arg(kolon),
                {{QStringLiteral("kullaniciadi"), kullanici}, {QStringLiteral("formno"), formNo}});
            // Compared as text, so a numeric 1 passes as well; NULL, "0" or "01" gives no right.
            return v.isValid() && !v.isNull() && v.toString() == QLatin1String("1");
        }
    return false;
}

namespace {

void setReadOnly(QWidget* w, bool ro)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(ro);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(ro);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(ro);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setReadOnly(ro);
    else
        w->setEnabled(!ro);
}

// A special text the form has set itself is kept. The cleared editor still holds a valid date, so
// code that reads it has to compare with minimumDate() to recognise "no date".
void clearDate(QDateEdit* d)
{
    // an empty date shows as blank: the minimum stands for "no date"
    if (d->specialValueText().isEmpty())
        d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
}

// The search starts at the parent, so a grid that lies in no other grid is not counted as inside
// one and reaches its own branch of the walk.
bool insideGrid(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const GridView*>(p))
            return true;
    return false;
}

} // namespace

void editorleriTemizle(QWidget* myForm, int mode, const TemizlemeAyari& ayar)
{
    const bool clear = mode == BelgeBos || mode == BelgeEkle;
    // The search is recursive, so editors in nested boxes are found too; myForm itself is not in
    // the list.
    const QList<QWidget*> all = myForm->findChildren<QWidget*>();
    for (QWidget* w : all) {
        const int tag = tagOf(w);
        if (w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;   // the line edit inside a spin or date box
        if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (insideGrid(w))
            continue;   // a grid's filter row and cell editor follow the grid
        // Tag 1 marks a key: it can be typed while adding but stays locked while changing a stored
        // record.
        const bool lockedKey = mode == BelgeDegistir && tag == 1;
        const bool ro = mode == BelgeBos || mode == BelgeGozat || lockedKey;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Tag 2 keeps the text of a line edit through "Bos" and "Ekle"; its locking follows
            // the mode like the others.
            if (clear && tag != 2)
                e->clear();
            // QDateEdit is itself a QAbstractSpinBox, so it has to be tested before the general
            // spin box branch, or its date would not be cleared.
            e->setReadOnly(ro);
        } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
            if (clear)
                clearDate(d);
            d->setReadOnly(ro);
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            if (clear) {
                // setValue keeps to the box's range: with a minimum of 1, the cleared box shows 1,
                // not 0.
                if (auto* ds = qobject_cast<QDoubleSpinBox*>(s))
                    ds->setValue(0);
                else if (auto* is = qobject_cast<QSpinBox*>(s))
                    is->setValue(0);
            }
            s->setReadOnly(ro);
        } else if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            if (clear) {
                if (auto* t = qobject_cast<QTextEdit*>(w))
                    t->clear();
                else
                    static_cast<QPlainTextEdit*>(w)->clear();
            }
            setReadOnly(w, ro);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (clear) {
                c->setCurrentIndex(-1);
                if (c->isEditable())
                    c->setEditText(QString());
            }
            // A Tag 2 combo box stays usable while browsing, though not in "Bos".
            c->setEnabled(!(mode == BelgeBos || (mode == BelgeGozat && tag != 2) || lockedKey));
        } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            if (clear)
                cb->setChecked(false);
            cb->setEnabled(!ro);
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            // The choice of a radio button is left as it is in every mode.
            rb->setEnabled(!(mode == BelgeGozat || lockedKey));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Check boxes and radio buttons are buttons too and were handled above, so what
            // arrives here is push and tool buttons.
            if (ayar.yalnizEtiketliDugmeler) {
                if (tag == 1)
                    b->setEnabled(mode == BelgeEkle || mode == BelgeDegistir);
            } else if (tag != 1) {
                b->setEnabled(mode != BelgeBos);
            }
        } else if (auto* g = qobject_cast<GridView*>(w)) {
            if (clear)
                g->clearRows();
            const bool on = mode == BelgeEkle || mode == BelgeDegistir;
            g->setInsertAllowed(on);
            g->setEditable(on);
            g->setDeleteAllowed(on);
        }
    }
}

} // namespace talvo
