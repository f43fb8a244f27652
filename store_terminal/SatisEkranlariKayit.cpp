// The terminal sales screens' save, their order pickers, the slip merge and the print button:
// the steps that write or hand the stored slip on. The screens themselves are in
// SatisEkranlari.cpp.
#include "store_terminal/SatisEkranlari.h"

#include "core/AlanAdi.h"
#include "core/DegisiklikDenetimi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "store_terminal/Dm.h"
#include "store_terminal/FisBirlestir.h"
#include "store_terminal/SatisFoyYazici.h"
#include "store_terminal/SatisKaydi.h"
#include "store_terminal/SecimEkranlari.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

namespace kaspo {

namespace {

constexpr auto S = talvo::alanAdi;

} // namespace

// ---- the save -------------------------------------------------------------------------------------

void TFSatisFormu::BtnKaydetClick()
{
    // Outside new and edit mode the click does nothing, so a browsed slip is not written twice.
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    bekleyeniKaydet();
    const SatisKayitTuru& tur = m_fis->tur();
    if (tur.siraNoKorunur)
        mtSatis->sort(S("SiraNo"));   // written from the first line by number
    SatisKaydiGirdisi g;
    g.ekran = m_ayar.ekran;
    g.yeni = glbDurum == Ekle;
    // Starts from the loaded header, so values without a box here, such as the old number and
    // DegisiklikNo, reach the save. The boxes below then overwrite their own fields in this copy,
    // and m_fis->Baslik stays as it was until the write has succeeded.
    g.baslik = m_fis->Baslik;
    SatisBasligi& b = g.baslik;
    b.CariNo = EdtCariNo->text().trimmed();
    b.DepoKod = EdtDepoKod->text().trimmed();
    b.MusteriTemsilci = EdtMT->text();
    b.Aciklama = EdtAciklama->text();
    b.ParaBirimi = CbParaBirimi->currentText();
    // The country, added VAT and discount boxes may be null, depending on the screen. An absent
    // one is handed on as empty text.
    b.Ulke = cbUlke ? cbUlke->currentText() : QString();
    kendiAlanlari(b, [](const auto& alan, auto& deger) { deger = alan; });
    // Date and time travel as typed text. The header's own Tarih and Saat are converted from these
    // texts only after the write.
    g.tarihMetni = EdtTarih->text();
    g.saatMetni = EdtSaat->text();
    g.ekKdvMetni = Ed_EklenecekKdv ? Ed_EklenecekKdv->text() : QString();
    g.iskontoMetni = EdtIskonto ? EdtIskonto->text() : QString();
    g.satirlar = kayitSatirlari(*mtSatis);

    SatisKaydi kayit(*Dm, tur);
    SatisKaydiSonucu sonuc;
    try {
        SatisKaydiHazir h;
        try {
            h = kayit.hazirla(g);
        } catch (const SatisKayitRed& r) {
            // A refusal names its page, line and box. The page is brought forward first, because a
            // box on a hidden tab can't take the focus. A negative line or an empty name means
            // there is nothing to move to.
            talvo::Dialogs::showMessage(r.message());
            if (PageControl1 && !r.sayfa.isEmpty())
                if (QWidget* sayfa = findChild<QWidget*>(r.sayfa))
                    PageControl1->setCurrentWidget(sayfa);
            if (r.satir >= 0)
                dbgTVSatis->setCurrentRow(r.satir);
            if (QWidget* w = r.odak.isEmpty() ? nullptr : findChild<QWidget*>(r.odak))
                w->setFocus();
            return;
        }
        sonuc = kayit.yaz(h);
    } catch (const talvo::Abort&) {
        // An Abort ends the save without a message. The mode has not changed yet, so the slip
        // stays open for another try.
        return;
    } catch (const talvo::Error& e) {
        // The lines go back to number order before the kind's failure text is shown. Mode, header
        // and typed values are left alone, so the user can correct and save again.
        mtSatis->sort(S("SiraNo"));
        talvo::Dialogs::showMessage(talvo::failureText(QString::fromUtf8(tur.kayitHatasi), e));
        if (m_ayar.ekran == SatisEkrani::Iade)
            EdtCariNo->setFocus();
        return;
    }

    // stored: what fails from here on is told alone
    try {
        // The number and id now come from the save's result, not from what the form showed before.
        // They go into both the form's fields and b, the header copy that replaces m_fis->Baslik
        // below.
        EdtHareketNo->setText(QString::number(sonuc.hareketNo));
        GuidStr = sonuc.id;
        Link_FaturaSistemNo = 0;
        b.HareketNo = sonuc.hareketNo;
        b.GuidStr = sonuc.id;
        b.KayitForm = tur.yazarIsareti;
        b.LinkFaturaSistemNo = 0;
        b.Tarih = talvo::fmt::strToDate(g.tarihMetni.trimmed());
        b.Saat = talvo::fmt::strToTime(g.saatMetni.trimmed());
        // Read again after the write, because the loaded number belongs to the row before it.
        // BtnBirlestirClick hands this value on as the target's change number.
        b.DegisiklikNo = talvo::degisiklikNo(
            Dm->DbBaglanti, {QLatin1String(tur.basTablo), QStringLiteral("hareketno = :h"), {{S("h"), sonuc.hareketNo}}});
        m_fis->Baslik = b;
        durum(QStringLiteral("Gozat"));
        numaraSekmesi();
        MiktarlariGuncelle();
        if (PageControl1)
            PageControl1->setCurrentWidget(TabSheet1);
        if (m_ayar.ekran == SatisEkrani::Iade)
            EdtCariNo->setFocus();
        else
            dbgTVSatis->setFocus();
        talvo::IniFile ini(talvo::formsIniPath());
        ini.writeString(QLatin1String(m_ayar.bolum), QStringLiteral("DepoKod"), b.DepoKod);
        ini.writeString(QLatin1String(m_ayar.bolum), QStringLiteral("ParaBirimi"), b.ParaBirimi);
        // These notices come after the slip is stored and block nothing. Each stock code in the
        // result gets its own message.
        for (const QString& stok : sonuc.asilanStoklar)
            talvo::Dialogs::showMessage(QStringLiteral("Sipariş Adedi Aşıldı!Stok : ") + stok);
    } catch (const talvo::Error& e) {
        talvo::Dialogs::showMessage(e.message());
    }
}

// ---- orders and the merge ----------------------------------------------------------------------

void TFSatisFormu::EdtSipNoPropertiesButtonClick()
{
    if (!EdtSipNo)
        return;
    // Only orders of the entered account and currency are offered. When nothing is chosen the box
    // keeps its text.
    if (ara(QStringLiteral("EdtSipNo"), SatisFisi::siparisAramaSql(EdtCariNo->text(), CbParaBirimi->currentText()),
            QStringLiteral("HareketNo"), QStringLiteral("10,10,50,50,10"), QString()))
        EdtSipNo->setText(Dm->gvListeleReturn1);
}

void TFSatisFormu::dbgTVSatisSiparisNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("dbgTVSatisSiparisNo"), SatisFisi::siparisSatiriAramaSql(EdtCariNo->text(), TDm::GetSqlDate()),
             QStringLiteral("HareketNo;BarkodNo;ListeFiyat;BCode;BirimFiyat;SiraNo"),
             QStringLiteral("10,20,10,10,10,10,10,10,100,150,10,10,10"), QString()))
        return;
    // The return values follow the field list above: the first is the order number, the sixth the
    // line number. The prices are not taken from here but read again with the order's lines.
    const qint64 siparisNo = Dm->gvListeleReturn1.trimmed().toLongLong();
    const int sira = Dm->gvListeleReturn6.trimmed().toInt();
    // Read before the grid is touched, so a failing query leaves the current lines in place.
    const QList<SatisFisi::SiparisSatiri> satirlar = m_fis->siparisSatirlari(siparisNo);
    bekleyeniKaydet();
    if (talvo::Dialogs::askYesNo(QStringLiteral("Siparişteki Tüm Ürünler Listeye Eklensin Mi?"))) {
        {
            const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
            mtSatis->clear();
        }
        // With the table emptied, the line numbering starts over too.
        m_giris->SonSiraNo = 0;
        for (const SatisFisi::SiparisSatiri& s : satirlar)
            siparisSatiriEkle(siparisNo, s);
    } else {
        for (const SatisFisi::SiparisSatiri& s : satirlar)
            if (s.SiraNo == sira)
                siparisSatiriEkle(siparisNo, s);
    }
    MiktarlariGuncelle();
}

void TFSatisFormu::BtnBirlestirClick()
{
    const qint64 no = EdtHareketNo->text().trimmed().toLongLong();
    // The invoice link is read from the database here, since the slip may have been invoiced after
    // it was loaded.
    if (glbDurum != Gozat || m_fis->FaturaKayitliMi(no) > 0) {
        talvo::Dialogs::showMessage(QStringLiteral("Faturalanmış Hareketlerde İŞlem Yapılamaz!"));
        return;
    }
    if (m_fis->Baslik.KayitForm != kSatisYazarIsareti) {
        talvo::Dialogs::showMessage(QString::fromUtf8(kSatisKaydi.baskaEkran));
        return;
    }
    TFFisBirlestir dlg(this);
    dlg.Hedef.HareketNo = no;
    dlg.Hedef.Id = GuidStr;
    dlg.Hedef.Tarih = m_fis->Baslik.Tarih;
    dlg.Hedef.DepoKod = EdtDepoKod->text().trimmed();
    dlg.Hedef.CariNo = EdtCariNo->text().trimmed();
    dlg.Hedef.ParaBirimi = CbParaBirimi->currentText();
    dlg.Hedef.DegisiklikNo = m_fis->Baslik.DegisiklikNo;
    if (birlestirmeGoster)
        birlestirmeGoster(dlg);
    else
        dlg.exec();
    if (!dlg.okmu)
        return;
    const QList<qint64> kaynaklar = dlg.secilenler();
    FisBirlestirme birlestirme(*Dm);
    // An accepted dialog with nothing selected skips the merge but still reloads the slip. A
    // refusal text from red() stops the run before birlestir is called.
    if (!kaynaklar.isEmpty()) {
        const QString red = birlestirme.red(kaynaklar);
        if (!red.isEmpty()) {
            talvo::Dialogs::showMessage(red);
            return;
        }
        try {
            birlestirme.birlestir(dlg.Hedef, kaynaklar);
        } catch (const talvo::Abort&) {
            return;
        } catch (const talvo::Error& e) {
            talvo::Dialogs::showMessage(talvo::failureText(QStringLiteral("Kayıt Tamamlanamadı!"), e));
            return;
        }
    }
    // the target again, with every line it holds now
    bool acildi = false;
    {
        // m_gezinme is held only while the new slip is opened and is restored before KayitOku. If
        // opening stops, the slip is not loaded.
        const QScopedValueRollback gezinme(m_gezinme, true);
        acildi = yeniFisAc();
    }
    if (acildi)
        KayitOku(no);
}

// Adds one order line by reading its barcode like a typed one, then puts the order's reference and
// prices over what that reading filled in. With 5 rows before and 6 after, the new line is row 5,
// the last one.
void TFSatisFormu::siparisSatiriEkle(qint64 siparisNo, const SatisFisi::SiparisSatiri& s)
{
    const int once = mtSatis->rowCount();
    YeniUrun(s.BarkodNo);
    if (mtSatis->rowCount() <= once)
        return;   // the code did not read into a line
    const int r = mtSatis->rowCount() - 1;
    {
        const QScopedValueRollback sessiz(m_giris->AutoEdit, true);
        mtSatis->setValue(r, S("SiparisNo"), siparisNo);
        mtSatis->setValue(r, S("SipSNo"), s.SiraNo);
        mtSatis->setValue(r, S("ListeFiyat"), s.ListeFiyat);
        mtSatis->setValue(r, S("BirimFiyat"), s.BirimFiyat);
        mtSatis->setValue(r, S("BCode"), s.BCode);
    }
    // Called once, after the order's values are all in, so the line is not worked out from a mix
    // of card and order prices.
    m_giris->satirDegisti(r, true);
}

// ---- print -----------------------------------------------------------------------------------

void TFSatisFormu::BtnYazdirClick()
{
    // Prints in browse mode only, so unsaved changes don't get onto paper.
    if (glbDurum != Gozat)
        return;
    FoyDegerleri d;
    d.HareketNo = EdtHareketNo->text();
    d.Tarih = EdtTarih->text();
    d.CariNo = EdtCariNo->text().trimmed();
    d.CariUnvan = EdtCariUnvan->text();
    d.ParaBirimi = CbParaBirimi->currentText();
    d.Aciklama = EdtAciklama->text();
    d.SecilenListeNo = SecilenListeNo;
    d.Iskonto = tutarAlani(EdtIskonto);
    d.EklenecekKdv = tutarAlani(Ed_EklenecekKdv);
    // Sums of the grid's columns, kept apart from the Genel totals below, which come from the
    // form's Toplam.
    d.Tutar = mtSatis->sum(S("Tutar"));
    d.KdvTutar = mtSatis->sum(S("KdvTutar"));
    d.TopTutar = mtSatis->sum(S("TopTutar"));
    d.GenelTutar = Toplam.GenelTutar;
    d.GenelKdvTutar = Toplam.GenelKdvTutar;
    d.GenelTopTutar = Toplam.GenelTopTutar;
    d.IslemKurUsd = IslemKurUsd;
    d.IslemKurEur = IslemKurEur;
    d.LinkFaturaSistemNo = Link_FaturaSistemNo;
    const FoyEkrani ekran = m_ayar.ekran == SatisEkrani::S      ? FoyEkrani::S
                            : m_ayar.ekran == SatisEkrani::Iade ? FoyEkrani::SatisIade
                                                                : FoyEkrani::Satis;
    foyuYazdir(ekran, d);
}

} // namespace kaspo
