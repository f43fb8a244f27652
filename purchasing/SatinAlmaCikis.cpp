// What leads out of the purchase documents: the invoice and waybill buttons, and the sales
// lines taken over into a new document.
#include "core/Dm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "purchasing/SatinAlma.h"
#include "purchasing/SatinAlmaFatura.h"
#include "shell/BaseForm.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace talvo {

// Queries the database on each call and keeps nothing, so the answer reflects the stored waybills
// at that moment. Text that is not a number becomes 0, and the lookup then runs for document 0.
QString TFrmSatinAlma::IrsaliyeKayitliMi()
{
    return irsaliyeSistemNo(*Dm, Edthareketno->text().trimmed().toLongLong());
}

// FaturaKayitliMi has to run first, since Link_FaturaSistemNo is read only after it. A link of 0
// means there is no recorded invoice; the text "0" is still passed on then, but the table rows for
// unrecorded documents do not use the number. Outside Gozat nothing opens.
void TFrmSatinAlma::BtnFaturaClick()
{
    FaturaKayitliMi();
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    faturaFormuAc(false, Link_FaturaSistemNo != 0, QString::number(Link_FaturaSistemNo));
}

// The empty string stands for "no waybill" and decides which table row is used, so
// IrsaliyeKayitliMi must return it only in that case.
void TFrmSatinAlma::BtnIrsaliyeClick()
{
    const QString irsaliye = IrsaliyeKayitliMi();
    if (TFBaseHareket::glbDurum != Gozat)
        return;
    faturaFormuAc(true, !irsaliye.isEmpty(), irsaliye);
}

// Takes the row for this situation, checks the user's right against its form number, sets the
// row's values on the form as properties and runs it modally. A missing right ends the method
// before anything is opened or read again.
void TFrmSatinAlma::faturaFormuAc(bool irsaliye, bool kayitli, const QString& sistemNo)
{
    const FaturaAcilisi& a = faturaAcilisi(m_sa.iade, irsaliye, kayitli);
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, a.formNo)) {
        Dialogs::showMessage(QString::fromUtf8(a.yetkiMesaji));
        return;
    }
    // Read before the form opens, so the reload at the end uses the number that was shown at the
    // click.
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    const QString sinif = QString::fromLatin1(a.form);
    // one instance of an invoice form at a time
    if (!Screens::instance(sinif)) {
        QWidget* w = Screens::create(sinif, this);
        if (!w) {
            Dialogs::showMessage(Screens::notAvailableText(a.irsaliye ? QStringLiteral("İrsaliye")
                                                                      : QStringLiteral("Fatura")));
        } else {
            Screens::setInstance(sinif, w);
            // Runs on each way out of the block, an exception from exec included. The registry
            // entry is cleared before the window is deleted, so it does not keep a pointer to a
            // destroyed form; the comparison leaves another window's entry alone.
            const auto kapat = qScopeGuard([w, sinif] {
                if (Screens::instance(sinif) == w)
                    Screens::setInstance(sinif, nullptr);
                delete w;
            });
            // The values must be in place before exec. Qt matches these names at run time: a name
            // the form does not declare becomes a dynamic property without an error, so the
            // spelling has to follow the form's own properties.
            w->setProperty("Fatura_Tip", QString::fromLatin1(a.faturaTip));
            if (*a.tip)
                w->setProperty("Tip", QString::fromLatin1(a.tip));
            w->setProperty("TipHesapNo", QStringLiteral("AlisHesapNo"));
            if (a.sistemNo)
                w->setProperty("DefaultSistemNo", sistemNo);
            if (a.cariNo)
                w->setProperty("DefaultCariNo", EdtCariNo->text().trimmed());
            if (a.irs)
                w->setProperty("irs", 1);
            if (a.oc)
                w->setProperty("oc", 1);
            // the movement kind the invoice form works on
            w->setProperty("glbFaturaHareketTip", QString::fromLatin1(a.hareketTip));
            setTag(w, a.formNo);
            if (*a.baslik)
                w->setWindowTitle(QString::fromUtf8(a.baslik));
            // exec returns when the dialog is closed, so the guard above destroys the form only
            // afterwards.
            if (auto* d = qobject_cast<QDialog*>(w))
                d->exec();
        }
    }
    // read again: the invoice form may have set the link
    sessizEkle(AutoEdit);
    // Reached as well when an instance was already open or the form could not be created.
    KayitOku(no);
}

// Works in three passes: read all the sales lines into memory, compare their currencies with the
// document's, then write. A currency mismatch is therefore found before the first line is added.
void TFrmSatinAlma::BtnSatisAktarClick()
{
    if (TFBaseHareket::glbDurum != Ekle)
        return;
    const std::optional<QString> cevap = Dialogs::inputQuery(QString::fromUtf8(m_sa.aktarBaslik),
                                                             QStringLiteral("HareketNo : "), QString());
    // cancelled or empty: nothing is taken over
    if (!cevap || cevap->trimmed().isEmpty())
        return;
    bool ok = false;
    const qint64 no = cevap->trimmed().toLongLong(&ok);
    // The whole text must be a number: "12a" throws here and does not search for 12.
    if (!ok)
        throw ConvertError::notInteger(cevap->trimmed());
    // The column order is a contract with the r.at() indexes below: 5 is the currency, 6 the list
    // price, 7 bcode and 8 birimfiyat. The table name comes from the document kind because a name
    // cannot be bound; the number is bound.
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select barkodno, stokkod, modelkod, miktar, partino, parabirimi, listefiyat, bcode, birimfiyat "
                       "From %1 Where hareketno=:hareketno Order By sirano")
            .arg(QString::fromLatin1(m_sa.satisTablo)));
    q.bind(QStringLiteral("hareketno"), no).exec();
    QList<QVariantList> satirlar;
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < 9; ++i)
            r << q.value(i);
        satirlar << r;
    }
    const QString pb = chb_ParaBirimi->currentText().trimmed();
    for (const QVariantList& r : satirlar) {
        const QString satisPb = r.at(5).toString().trimmed();
        // A sales line without a currency is accepted and gets the document's currency.
        if (!satisPb.isEmpty() && satisPb != pb) {
            Dialogs::showMessage(
                QStringLiteral("%1 numaralı satış belgesi %2 cinsinden; %3 cinsinden bu belgeye aktarılamaz.")
                    .arg(no)
                    .arg(satisPb, pb));
            return;
        }
    }
    for (const QVariantList& r : satirlar) {
        // An empty new row that is already open is used first; otherwise a row is inserted. When
        // no row can be had the transfer stops, and the lines posted so far stay.
        int row = dbgTV->isNewRow() ? dbgTV->currentRow() : -1;
        if (row < 0)
            row = dbgTV->insertRow();
        if (row < 0)
            return;
        const QString stok = r.at(1).toString().trimmed();
        {
            // AutoEdit is true for this block only and gets its former value back at the closing
            // brace. The three prices are thus written after the code fields and under the former
            // value.
            const QScopedValueRollback sessiz(AutoEdit, true);
            mt->setValue(row, QStringLiteral("BarkodNo"), r.at(0).toString().trimmed());
            mt->setValue(row, kOncekiBarkod, r.at(0).toString().trimmed());
            mt->setValue(row, QStringLiteral("StokKod"), stok);
            mt->setValue(row, QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(stok));
            mt->setValue(row, QStringLiteral("ModelKod"), r.at(2).toString().trimmed());
            mt->setValue(row, QStringLiteral("Miktar"), r.at(3).toDouble());
            mt->setValue(row, QStringLiteral("PartiNo"), r.at(4).toString().trimmed());
            // a sales order never books against a purchase order
            mt->setValue(row, QStringLiteral("SiparisNo"), 0);
            mt->setValue(row, QStringLiteral("ParaBirimi"), pb);
        }
        // the sales prices replace the stock card's; the stored bcode is what the net price
        // exceeds the VAT base by
        mt->setValue(row, QStringLiteral("ListeFiyat"), r.at(6).toDouble());
        // A sales line with bcode 20 and birimfiyat 100 gives a BCode of 120 here, while
        // BirimFiyat stays 100.
        mt->setValue(row, QStringLiteral("BCode"), r.at(7).toDouble() + r.at(8).toDouble());
        mt->setValue(row, QStringLiteral("BirimFiyat"), r.at(8).toDouble());
        // Each line is posted before the next is started; a refused post ends the transfer and
        // leaves that row unposted.
        if (!dbgTV->postRow())
            return;
    }
}

} // namespace talvo
