// TFrmPazarYeri: the lines typed in add mode and the header rules that keep them in step
// (currency, date rates, the rate dialog), the product lookups, the picture and the hub.
#include "marketplace/PazarYeri.h"

#include "accounts/OzelCariAcici.h"
#include "core/Arabul.h"
#include "core/Dm.h"
#include "finance/IslemKuruTanimla.h"
#include "marketplace/PazarYeriSatirlari.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "sales/SatisSatirService.h"
#include "sales/TusOlaylari.h"
#include "shell/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>

namespace talvo {

void TFrmPazarYeri::satirGirisiKur()
{
    // The rules get the screen's table, flags and last line number by reference, so both sides see
    // each other's changes at once. The currency comes through a function because the user can
    // change it after this point. The object must exist before the grid callbacks below, which
    // call it.
    m_satirlar = std::make_unique<PazarYeriSatirlari>(*Dm, *mtSatis, AutoEdit, KayitTayim, SonSiraNo,
                                                      [this] { return chb_ParaBirimi->currentText(); });
    // only what the user types: the rules fill the rest
    static const QStringList yazilir{QStringLiteral("ModelKod"), QStringLiteral("BarkodNo"), QStringLiteral("StokKod"),
                                     QStringLiteral("Miktar"), QStringLiteral("ListeFiyat"), QStringLiteral("Iskonto"),
                                     QStringLiteral("BCode")};
    // Read-only binds the grid's columns; the rules write to the table directly and so still fill
    // the locked fields.
    for (GridColumn* c : dbgTVSatis->columns())
        c->setReadOnly(!yazilir.contains(c->fieldName()));
    dbgTVSatis->setNewRowDefaults([this] { return m_satirlar->yeniSatir(); });
    dbgTVSatis->setRowPoster([this](int row) { return m_satirlar->satirOnayla(row); });
    // Values written by the rules arrive here as well as typed ones. The rules raise AutoEdit
    // while they fill a line, and alanDegisti returns at once when it is set, which keeps one rule
    // from starting another.
    connectGuarded(mtSatis, &MemTable::valueChanged, this, [this](int row, int field) {
        if (glbDurum != Ekle)
            return;
        m_satirlar->alanDegisti(row, mtSatis->field(field).name);
    });

    auto* cubuk = new QWidget(dbgTVSatis->parentWidget());
    cubuk->setObjectName(QStringLiteral("pnlSatirDugmeleri"));
    auto* cl = new QHBoxLayout(cubuk);
    cl->setContentsMargins(0, 0, 0, 0);
    if (QLayout* l = dbgTVSatis->parentWidget()->layout())
        l->addWidget(cubuk);
    // Takes the member pointer by reference, so the button members are set before the connections
    // below use them.
    const auto dugme = [cubuk, cl](QToolButton*& b, const char* ad, const QString& metin) {
        b = new QToolButton(cubuk);
        b->setObjectName(QLatin1String(ad));
        b->setText(metin);
        cl->addWidget(b);
    };
    dugme(dbgTVSatisModelKodButton, "dbgTVSatisModelKodButton", QStringLiteral("Model..."));
    dugme(dbgTVSatisBarkodNoButton, "dbgTVSatisBarkodNoButton", QStringLiteral("Barkod..."));
    dugme(dbgTVSatisStokKodButton, "dbgTVSatisStokKodButton", QStringLiteral("Stok..."));
    dugme(cxButton1, "cxButton1", QStringLiteral("İşlem Kuru"));
    connectGuarded(dbgTVSatisModelKodButton, &QToolButton::clicked, this, [this] { dbgTVSatisModelKodPropertiesButtonClick(); });
    connectGuarded(dbgTVSatisBarkodNoButton, &QToolButton::clicked, this, [this] { dbgTVSatisBarkodNoPropertiesButtonClick(); });
    connectGuarded(dbgTVSatisStokKodButton, &QToolButton::clicked, this, [this] { dbgTVSatisStokKodPropertiesButtonClick(); });
    cl->addStretch();
    connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });

    pmResim = new QMenu(dbgTVSatis);
    pmResim->setObjectName(QStringLiteral("pmResim"));
    QAction* resim = pmResim->addAction(QStringLiteral("Ürün Resmi"));
    resim->setObjectName(QStringLiteral("ResmiGster1"));
    connectGuarded(resim, &QAction::triggered, this, [this] { ResmiGster1Click(); });
    // Mouse events on the cells go to the view's viewport, not to the view itself, so the filter
    // has to sit there.
    dbgTVSatis->view()->viewport()->installEventFilter(new CiftTiklamaFiltresi(this, [this] {
        if (glbDurum == Ekle || glbDurum == Gozat || glbDurum == Degistir)
            pmResim->popup(QCursor::pos());
    }));

    // QLineEdit has no double-click signal, hence the event filter.
    EdtcariNo->installEventFilter(new CiftTiklamaFiltresi(this, [this] { EdtcariNoDblClick(); }));
    connectGuarded(DTarih, &QLineEdit::editingFinished, this, [this] { DTarihExit(); });
    // The activated signal comes only from a choice by the user; setting the currency from code
    // does not spread it over the lines.
    connectGuarded(chb_ParaBirimi, &QComboBox::activated, this, [this] { chb_ParaBirimiPropertiesCloseUp(); });
}

// Fetches the rates of the typed date in add mode only, so leaving the date field of a stored
// document does not replace its rates.
void TFrmPazarYeri::DTarihExit()
{
    if (AutoEdit || !Dm || glbDurum != Ekle)
        return;
    const QString metin = DTarih->text().trimmed();
    // Two bare dots are a date without any digits and count as empty, so the rates already held
    // stay.
    if (metin.isEmpty() || metin == QLatin1String(".."))
        return;
    const QDate tarih = fmt::strToDate(metin);
    // each rate on its own: a declined one stays 0 and its panels stay empty
    const auto gunun = [&](const char* pb) {
        // Only an Abort becomes 0. Another error leaves the handler, and then the rates not yet
        // fetched and the totals keep their old values.
        try {
            return Dm->KurBul(tarih, QLatin1String(pb));
        } catch (const Abort&) {
            return 0.0;
        }
    };
    IslemKurUsd = gunun("USD");
    IslemKurEur = gunun("EUR");
    IslemKurGbp = gunun("GBP");
    TutarlariHesapla();
}

// Lines take the new currency but keep their prices: a change of ParaBirimi starts none of the
// line rules. Only the totals are worked out again.
void TFrmPazarYeri::chb_ParaBirimiPropertiesCloseUp()
{
    if (glbDurum != Ekle)
        return;
    m_satirlar->paraBiriminiYay(chb_ParaBirimi->currentText());
    TutarlariHesapla();
}

void TFrmPazarYeri::cxButton1Click()
{
    // the dialog shows the document's rates; what it confirms goes to a copy
    IslemKurHedefi kopya;
    kopya.IslemKurUsd = IslemKurUsd;
    kopya.IslemKurEur = IslemKurEur;
    kopya.IslemKurGbp = IslemKurGbp;
    // The copy ends with this handler, so the document's own rates and totals are not changed by
    // it.
    TFIslemKuruTanimla::ac(QStringLiteral("PazarYeri"), &kopya, this);
}

void TFrmPazarYeri::EdtcariNoDblClick()
{
    const QString cari = EdtcariNo->text().trimmed();
    if (cari.isEmpty())
        return;
    ozelCariEkraniAc(this, cari, 184100);
}

// Shared by the three lookup buttons. Whatever column was searched, the choice ends up as a
// barcode in BarkodNo, so a line picked from a list is filled by the same rule as a typed barcode.
void TFrmPazarYeri::hucreAra(const char* hucre, const QString& sql, const QString& sonuc, const QString& genislik)
{
    if (glbDurum != Ekle)
        return;
    int row = dbgTVSatis->currentRow();
    const QString ad = objectName() + QLatin1Char('.') + QLatin1String(hucre);
    // The ten characters cut off are the grid's name: "dbgTVSatisStokKod" becomes "StokKod". A
    // cell name with another prefix would give a wrong field.
    const QString alan = QLatin1String(hucre).mid(10);   // after "dbgTVSatis"
    // What the cell already holds becomes the search filter; without a current row or such a field
    // the filter is empty.
    const QString filtre = row >= 0 && mtSatis->fieldIndex(alan) >= 0 ? mtSatis->value(row, alan).toString().trimmed()
                                                                      : QString();
    // The search runs before a row is inserted, so leaving it without a choice adds no empty line.
    if (!arabulKayitli(*Dm, ad, sql, sonuc, genislik, filtre))
        return;
    if (row < 0)
        row = dbgTVSatis->insertRow();
    if (row < 0)
        return;
    dbgTVSatis->setCurrentRow(row);
    QString barkod = Dm->gvListeleReturn1;
    // The model search returns a model code, not a barcode, so it is exchanged for the barcode of
    // the model's first card.
    if (sonuc == QLatin1String("ModelKod"))
        barkod = SatisSatirService(*Dm).modelinIlkKarti(barkod).at(0);
    // the barcode rule prices the line
    mtSatis->setValue(row, QStringLiteral("BarkodNo"), barkod);
}

void TFrmPazarYeri::dbgTVSatisBarkodNoPropertiesButtonClick()
{
    hucreAra("dbgTVSatisBarkodNo", m_satirlar->barkodAramaSql(), QStringLiteral("Barkod"), QStringLiteral("20,50,100"));
}

void TFrmPazarYeri::dbgTVSatisModelKodPropertiesButtonClick()
{
    hucreAra("dbgTVSatisModelKod", m_satirlar->modelAramaSql(), QStringLiteral("ModelKod"), QStringLiteral("50,100"));
}

// The list is narrowed to the model of the current line, or to none when the line has no model.
// The result column is Barkod, since hucreAra writes a barcode.
void TFrmPazarYeri::dbgTVSatisStokKodPropertiesButtonClick()
{
    const int row = dbgTVSatis->currentRow();
    const QString model = row >= 0 ? mtSatis->value(row, QStringLiteral("ModelKod")).toString() : QString();
    hucreAra("dbgTVSatisStokKod", m_satirlar->stokAramaSql(model), QStringLiteral("Barkod"), QStringLiteral("50,100,20"));
}

void TFrmPazarYeri::ResmiGster1Click()
{
    const int row = dbgTVSatis->currentRow();
    const QString model = row >= 0 ? mtSatis->value(row, QStringLiteral("ModelKod")).toString().trimmed() : QString();
    if (model.isEmpty())
        return;
    QWidget* w = Screens::create(QStringLiteral("TFUrunResmi"), this);
    if (!w)
        return;
    // The parent would keep the window until this screen closes; the guard deletes it on each way
    // out, including an exception from exec.
    const auto sil = qScopeGuard([w] { delete w; });
    // The model is set before exec, because the dialog holds the handler until it is closed.
    w->setProperty("ModelKod", model);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

} // namespace talvo
