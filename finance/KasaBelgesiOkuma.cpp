// The reading side of the money-document screen: loading a document (plain and management
// view) with the change-request check, navigation, the number field, the date's rates, the
// header currency and the lookups.
#include "finance/KasaBelgesiForm.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "finance/BelgeAlanlari.h"
#include "finance/BelgeDamgasi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

// Brings a stored document onto the screen and reacts to what the user types or picks in the
// header and the line grid. The number field, its lookup and the navigation all lead to KayitOku,
// which takes the document from the service, fills the header, then the lines, and switches to
// browse mode. AutoEdit is the shared lock: while it is on, the number, date and currency handlers
// return at once, so filling the fields does not set them off. The lookups write the picked value
// and, for the number and the desk, run the field's own exit check.
bool TFrmKasaBelgesi::KayitOku(qint64 no, bool yonetim)
{
    // Declared first so that it runs on each way out, early returns included, and after the
    // AutoEdit rollback below is undone. By then the fields and buttons that istekKontrol reads
    // are in their final state.
    const auto istek = qScopeGuard([this, yonetim] {
        if (!yonetim)
            istekKontrol();
    });
    std::optional<KasaBelgesi> okunan = KasaBelgesiService(*Dm, m_tur).oku(no);
    if (!okunan) {
        // Nothing has been cleared at this point, so the lines and the mode stay as they were.
        EdtKasaIslemNo->setText(Dm->HareketNoOku(QString::fromLatin1(m_tur.sayac)));
        EdtKasaNo->setFocus();
        return false;
    }
    const KasaBelgesi& b = *okunan;
    satirlariBosalt();
    if (b.silindi && !yonetim) {
        bosalt();
        return false;
    }
    // The load can run in add mode, where TarihExit would replace the document's stored rates with
    // the day's rates and ParaBirimiKapandi would restamp its lines.
    QScopedValueRollback<bool> s(AutoEdit, true);
    EdtKasaIslemNo->setText(QString::number(b.hareketNo));
    EdtKasaNo->setText(b.kasaNo);
    EdtKAsaUnvan->setText(Dm->GetHesapPlani(b.kasaNo));
    Tarih->setText(b.tarih.toString(kBelgeTarihBicimi));
    DSaat->setText(b.saat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    CbParaBirimi->setCurrentText(b.paraBirimi);
    // The stored type is the list position. One outside the list selects nothing: with three
    // entries, 2 picks the last and 3 gives -1.
    CbTip->setCurrentIndex(b.ht >= 0 && b.ht < CbTip->count() ? b.ht : -1);
    EdtSatis->setText(b.ht == 1 ? b.satisNo : QString());
    CbTipChange();
    EdtAciklama->setText(b.aciklama);
    cb_Drm->setCurrentIndex(cb_Drm->findText(b.drm));
    damgayiOku(*this, b);
    islemKurlariniYaz(b.kurUsd, b.kurEur, b.kurGbp);
    if (!yonetim) {
        chbTransfer->setChecked(b.transfer);
        EdtcariNo->setText(b.cariNo);
        // The account may be a customer card or a plain ledger account, so the chart of accounts
        // is asked only when the first lookup has no name.
        QString unvan = b.cariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(b.cariNo);
        if (unvan.isEmpty() && !b.cariNo.isEmpty())
            unvan = Dm->GetTumHesapPlani(b.cariNo);
        EdtcariUnvan->setText(unvan);
        TransferFis = b.transferFis;
        TransferCari = b.transferCari;
    } else {
        chbTransfer->setChecked(false);
        TransferFis = TransferCari = 0;
    }
    // Called by hand because setChecked does not emit clicked; it has to follow both branches
    // above.
    chbTransferClick();
    OncekiCariHareket.clear();
    SonSiraNo = 0;
    mt->beginUpdate();
    for (const KasaSatiri& l : b.satirlar) {
        mt->appendRow(QVariantMap{{QStringLiteral("SiraNo"), l.siraNo},
                                  {QStringLiteral("HesapNo"), l.hesapNo},
                                  {QStringLiteral("HesapUnvan"), l.hesapUnvan},
                                  {QStringLiteral("Aciklama"), l.aciklama},
                                  {QStringLiteral("Tutar"), l.tutar},
                                  {QStringLiteral("Karsiliksiz"), l.karsiliksiz},
                                  {QStringLiteral("CariPB"), l.cariPb},
                                  {QStringLiteral("Link_CariHareketNo"), l.link}});
        OncekiCariHareket += l.link + QLatin1Char(',');
        SonSiraNo = qMax(SonSiraNo, l.siraNo);
    }
    mt->endUpdate();
    // Read before the mode change and put back after it, so the user's choice survives the load;
    // no selection (-1) becomes the first entry.
    const int secenek = CbSecenek->currentIndex();
    durumaGec(QStringLiteral("Gozat"));
    CbSecenek->setCurrentIndex(qMax(0, secenek));
    if (yonetim) {
        // Must follow durumaGec, so that nothing the mode change does to the buttons outlasts it.
        BtnDegistir->setEnabled(false);
        BtnSil->setEnabled(false);
        onAyar.YonetimGoster = false;   // one load only
    }
    return true;
}

bool TFrmKasaBelgesi::KayitOkuYonetim(qint64 no)
{
    return KayitOku(no, true);
}

void TFrmKasaBelgesi::istekKontrol()
{
    // Goes on only when at least one of the two buttons is disabled; a user who can already change
    // and delete needs no request.
    if (!Dm || (BtnDegistir->isEnabled() && BtnSil->isEnabled()))
        return;
    // a document another screen wrote is changed and deleted only there
    if (KayitForm != m_tur.formNo)
        return;
    bool ok = false;
    EdtKasaIslemNo->text().trimmed().toLongLong(&ok);
    if (!ok)
        return;
    istekOnayi(Dm->IstekKontrol(Dm->glbKullaniciAdi, QString::fromUtf8(m_tur.istekKelimesi), EdtKasaIslemNo->text()));
}

void TFrmKasaBelgesi::bosalt()
{
    satirlariBosalt();
    durumaGec(QStringLiteral("Bos"));
}

void TFrmKasaBelgesi::yukle(qint64 no)
{
    {
        // The block ends before the load, so KayitOku starts with the flag at its old value and
        // sets its own lock.
        QScopedValueRollback<bool> s(AutoEdit, true);
        BtnEkleClick();
    }
    KayitOku(no);
}

void TFrmKasaBelgesi::Gez(int yon)
{
    // Only members that deal with sales narrow the numbers to the sale's account; the others pass
    // an empty text.
    belgeGezin(yon, KasaBelgesiService(*Dm, m_tur).numaralar(m_tur.satisaDair ? onAyar.SatisHesapNo : QString()),
               EdtKasaIslemNo->text(), [this] { bosalt(); }, [this](qint64 no) { yukle(no); });
}

void TFrmKasaBelgesi::EdtNoExit()
{
    if (AutoEdit || !Dm || glbDurum != Ekle)
        return;
    // A management load clears YonetimGoster once it succeeds, so the next typed number gets the
    // plain load again.
    if (const std::optional<qint64> no = yazilanBelgeNo(EdtKasaIslemNo->text()))
        KayitOku(*no, onAyar.YonetimGoster);
}

void TFrmKasaBelgesi::TarihExit()
{
    if (AutoEdit || !Dm || !modIcinde())
        return;
    const QDate tarih = QDate::fromString(Tarih->text(), kBelgeTarihBicimi);
    if (!tarih.isValid())
        return;
    const IslemKurlari k = gununKurlari(tarih);
    islemKurlariniYaz(k.usd, k.eur, k.gbp);
}

void TFrmKasaBelgesi::ParaBirimiKapandi()
{
    if (AutoEdit || !Dm || !modIcinde())
        return;
    const QString pb = CbParaBirimi->currentText();
    dbgTV->postRow();
    if (mt->rowCount() > 0 && !pb.isEmpty()) {
        // read everything first: an error leaves every line as it was
        QStringList yeni;
        for (int r = 0; r < mt->rowCount(); ++r) {
            // With EUR in the header, a receipt line whose account defaults to USD becomes USD and
            // one without a default becomes EUR; on a payment each line becomes EUR.
            QString p = m_tur.cariPbHesaptan ? hesapPb(mt->value(r, QStringLiteral("HesapNo")).toString().trimmed())
                                             : QString();
            yeni << (p.isEmpty() ? pb : p);
        }
        QScopedValueRollback<bool> s(AutoEdit, true);
        for (int r = 0; r < mt->rowCount(); ++r)
            mt->setValue(r, QStringLiteral("CariPB"), yeni.at(r));
    } else if (dbgTV->currentRow() >= 0) {
        mt->setValue(dbgTV->currentRow(), QStringLiteral("CariPB"), pb);
    }
}

void TFrmKasaBelgesi::EdtNoButtonClick()
{
    if (glbDurum != Ekle)
        return;
    if (!araYaz(EdtKasaIslemNo, KasaBelgesiService(*Dm, m_tur).numaraAramaSql(), QStringLiteral("hareketno"),
                QString::fromLatin1(m_tur.noAramaGenislik), EdtKasaIslemNo->text().trimmed()))
        return;
    EdtNoExit();
    EdtKasaIslemNo->setFocus();
}

void TFrmKasaBelgesi::EdtKasaNoButtonClick()
{
    if (!modIcinde())
        return;
    const QString ad = objectName() + QLatin1Char('.') + EdtKasaNo->objectName();
    if (arabulKayitli(*Dm, ad, KasaBelgesiService(*Dm, m_tur).kasaAramaSql(), QStringLiteral("hesapno"),
                      QStringLiteral("60,120"),
                      aramaMetni(EdtKasaNo))) {
        EdtKasaNo->setText(Dm->gvListeleReturn1);
        // A picked desk passes the same right check and name lookup as a typed one.
        EdtKasaNoExit();
    }
    EdtKasaNo->setFocus();
}

void TFrmKasaBelgesi::EdtcariNoButtonClick()
{
    if (!modIcinde())
        return;
    const QString ad = objectName() + QStringLiteral(".EdtcariNo");
    if (arabulKayitli(*Dm, ad, KasaBelgesiService(*Dm, m_tur).cariAramaSql(), QStringLiteral("KartNo"),
                      QStringLiteral("60,120,120,120,120,120,50"), EdtcariNo->text().trimmed())) {
        EdtcariNo->setText(Dm->gvListeleReturn1);
        EdtcariUnvan->setText(Dm->GetCariUnvanList(Dm->gvListeleReturn1));
    }
    EdtcariNo->setFocus();
}

void TFrmKasaBelgesi::dbgTVHesapNoPropertiesButtonClick()
{
    if (!modIcinde())
        return;
    int row = dbgTV->currentRow();
    const QString ad = objectName() + QStringLiteral(".dbgTVHesapNo");
    if (!arabulKayitli(*Dm, ad, KasaBelgesiService(*Dm, m_tur).hesapAramaSql(), QStringLiteral("KartNo"),
                       QStringLiteral("120,200"),
                       row >= 0 ? mt->value(row, QStringLiteral("HesapNo")).toString() : QString()))
        return;
    // The line is added only after a pick, so a cancelled search leaves no empty line behind.
    if (row < 0)
        row = dbgTV->insertRow();
    if (row < 0)
        return;
    mt->setValue(row, QStringLiteral("HesapNo"), Dm->gvListeleReturn1);
    // on to the amount
    if (const GridColumn* tutar = dbgTV->columnByName(QStringLiteral("dbgTVTutar")))
        dbgTV->setCurrentCell(row, tutar);
}

} // namespace talvo
