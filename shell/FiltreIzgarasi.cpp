/*
 * Builds a filter panel row by row: the builder methods put a named control into the grid row that
 * satir points at and return it. Apart from tarihSatiri they leave satir alone, so the caller
 * raises it between rows; otherwise the next box lands in the same cell. kutu also gathers its
 * boxes in kutular, which kutulariBagla walks at the end to connect them.
 */
#include "shell/FiltreIzgarasi.h"

#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "shell/ListeleDev.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace talvo {

FiltreIzgarasi::FiltreIzgarasi(QWidget* p, QGridLayout* g, int genislik) : panel(p), izgara(g), m_genislik(genislik) {}

// The new grid installs itself as the layout of p, so p must not have a layout yet.
FiltreIzgarasi::FiltreIzgarasi(QWidget* p, int genislik) : FiltreIzgarasi(p, new QGridLayout(p), genislik) {}

QCheckBox* FiltreIzgarasi::kutu(const QString& ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, panel);
    c->setObjectName(ad);
    izgara->addWidget(c, satir, 0);
    kutular << c;
    return c;
}

QLineEdit* FiltreIzgarasi::edit(const QString& ad, int sutun, int genislik)
{
    auto* e = new QLineEdit(panel);
    e->setObjectName(ad);
    izgara->addWidget(e, satir, sutun, 1, genislik);
    return e;
}

QLineEdit* FiltreIzgarasi::secici(const QString& ad, const QString& sql, const QString& alan, const QString& genislik)
{
    // The edit keeps its default span of one column whatever m_genislik is, which leaves column 2
    // free for the button.
    QLineEdit* e = edit(ad);
    izgara->addWidget(ListeleDevDugmesi(e, sql, alan, genislik), satir, 2);
    return e;
}

QLineEdit* FiltreIzgarasi::arama(const QString& ad, const std::function<void(QLineEdit*)>& ara, const QString& dugmeAdi)
{
    QLineEdit* e = edit(ad, 1, m_genislik);
    sonArama = addLookupButton(e, dugmeAdi);
    connectGuarded(sonArama, &QAction::triggered, panel, [ara, e] { ara(e); });
    return e;
}

CheckCombo* FiltreIzgarasi::liste(const QString& ad, QChar ayrac)
{
    auto* c = new CheckCombo(panel);
    c->setObjectName(ad);
    c->setDelimiter(ayrac);
    izgara->addWidget(c, satir, 1, 1, m_genislik);
    return c;
}

void FiltreIzgarasi::tarihSatiri(QCheckBox*& k, QLineEdit*& ilk, QLineEdit*& son, const QString& baslik)
{
    k = kutu(QStringLiteral("chbTarih"), baslik);
    ilk = edit(QStringLiteral("EdtTarih1"), 1);
    son = edit(QStringLiteral("EdtTarih2"), 2);
    for (QLineEdit* e : {ilk, son})
        e->setInputMask(QStringLiteral("99.99.9999;_"));
    ++satir;
}

// Call it once, after the last box: a box made later stays unconnected. toggled also fires when
// code changes a box with setChecked.
void FiltreIzgarasi::kutulariBagla(QObject* ekran, const std::function<void()>& tiklama)
{
    for (QCheckBox* c : std::as_const(kutular))
        connectGuarded(c, &QCheckBox::toggled, ekran, [tiklama] { tiklama(); });
}

} // namespace talvo
