/*
 * Checks consumption slips and the cards of consumption centres. A slip can be built from a
 * station movement: the quantities made there are multiplied by the station's recipe, and the
 * saved slip's number is written back to the movement in bassarf. That link decides what the next
 * opening does, building a new slip while it is empty or 0 and showing the saved one otherwise.
 * Saving also closes stock reservations of the sales order behind a line, and deleting undoes both
 * the link and those closings. The tests drive the forms and the services and compare the tables
 * after each stage.
 */
#include "platform/Dialogs.h"
#include "core/tests/DegisiklikNo.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"
#include "stock/movements/Sarf.h"
#include "stock/movements/SarfMerkezi.h"
#include "stock/movements/SarfMerkeziService.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QFile>
#include <QLineEdit>
#include <QToolButton>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class SarfTest : public StokOrtami {
protected:
    // The base fixture comes first because the cards and movements below need its database. The
    // forms ini is removed so that no warehouse or centre remembered by an earlier test is
    // proposed.
    void SetUp() override
    {
        StokOrtami::SetUp();
        QFile::remove(formsIniPath());
        kart("P", "KZK", "Kazak Gövde", "8690000000103", "TRIKO", 1);
        kart("Q", "ETK", "Etek", "8690000000110", "TRIKO", 1);
        kart("K1", "IPL", "Yün İplik Lacivert", "8690000000127", "IPLIK", 1);
        kart("K2", "DGM", "Düğme", "8690000000134", "IPLIK", 1);
        // Called after the cards are inserted, so that the list of stock codes is filled with them
        // included.
        dm->FillStokKodList();
        exec("insert into sss_kr_sarfmerkezi (sarfmerkezikod, unvan, aktif) values ('ORME', 'Örme Atölyesi', 1)");
        // station movement 50 at station S: P x 6 and Q x 2; Q's line was made for sales order 9
        exec("insert into tek_hr_basistasyonhareket (hareketno, istasyonno, silindi) values (50, 'S', 0)");
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, kokuesiparisno) "
             "values (50, 1, 'P', 6, 0)");
        exec("insert into tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, kokuesiparisno) "
             "values (50, 2, 'Q', 2, 9)");
        // Recipe rows give the quantity of kstokkod used for one ustokkod at a station. For
        // movement 50 this makes P 6 x 0.5 = 3 of K1, and Q 2 x 3 = 6 of K1 and 2 x 2 = 4 of K2.
        // The last row belongs to station T and must not count.
        exec("insert into tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar) values ('P', 'S', 'K1', 0.5)");
        exec("insert into tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar) values ('Q', 'S', 'K1', 3)");
        exec("insert into tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar) values ('Q', 'S', 'K2', 2)");
        exec("insert into tek_hr_istasyonsarf (ustokkod, istasyonno, kstokkod, miktar) values ('P', 'T', 'K2', 9)");
        // 100 of each material in D2 is far above the 9 and 4 the slips take.
        hareket("D2", "K1", "", 100);
        hareket("D2", "K2", "", 100);
    }
    void TearDown() override
    {
        QFile::remove(formsIniPath());
        StokOrtami::TearDown();
    }
    // The slip number stored as text on the station movement. A movement never linked gives an
    // empty string, while one released by a delete gives "0".
    QString bassarf(qint64 istasyon = 50)
    {
        return scalar("select bassarf from tek_hr_basistasyonhareket where hareketno=:n", {{"n", istasyon}})
            .toString()
            .trimmed();
    }
    int satirSayisi() { return scalar("select count(*) from sss_hr_detsarf").toInt(); }
    // The slip form of station movement 50 for model ETK and root order 77, shown.
    std::unique_ptr<TFrmSarf> otomatik()
    {
        // The link is read afresh at each call, so the same helper gives a new slip or the saved
        // one depending on what the table holds. The result is null when the user has no right to
        // the screen, hence the test before show.
        std::unique_ptr<TFrmSarf> f(otomatikSarfHazirla(nullptr, 50, bassarf(), QStringLiteral("ETK"), 77));
        if (f)
            f->show();
        return f;
    }
};

TEST_F(SarfTest, MerkezKartiBosUnvaniVeTekrarKoduReddederSonrakiSondaAyniKartiOkur)
{
    DialogScript d;
    TFrmSarfMerkeziTanimlama f;
    f.show();
    f.BtnEkleClick();
    EXPECT_TRUE(f.CbAktif->isChecked());
    EXPECT_TRUE(f.DOlusturulmaTarih->date().isValid());
    // The code is padded with blanks here and below; the lookups by 'KESIM' further down find the
    // row only if the save trimmed it.
    f.EdtNmKodu->setText(QStringLiteral("  KESIM "));
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown(), QStringList{SarfMerkeziService::kUnvanBos});
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);

    // typing an existing code shows that centre; saving it again is refused, nothing written
    d.clearShown();
    f.EdtNmKodu->setText(QStringLiteral("ORME"));
    // Leaving the key field loads the card of a known code but keeps the add mode. The save that
    // follows is therefore still an insert, and the taken code stops it.
    f.AnahtarCikis(true);
    EXPECT_EQ(f.EdtUnvan->text(), QStringLiteral("Örme Atölyesi"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    f.EdtUnvan->setText(QStringLiteral("İkinci Örme"));
    f.BtnKaydetClick();
    EXPECT_EQ(d.shown(), QStringList{SarfMerkeziService::kKodVar});
    EXPECT_EQ(scalar("select count(*) from sss_kr_sarfmerkezi").toInt(), 1);
    EXPECT_EQ(scalar("select unvan from sss_kr_sarfmerkezi").toString(), QStringLiteral("Örme Atölyesi"));

    // a new code is trimmed and stored; the card browses it
    d.clearShown();
    f.BtnEkleClick();
    f.EdtNmKodu->setText(QStringLiteral(" KESIM "));
    f.EdtUnvan->setText(QStringLiteral("Kesimhane"));
    f.CbAktif->setChecked(false);
    f.BtnKaydetClick();
    EXPECT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(scalar("select aktif from sss_kr_sarfmerkezi where sarfmerkezikod='KESIM'").toInt(), 0);
    EXPECT_EQ(scalar("select extract(second from saat) from sss_kr_sarfmerkezi where sarfmerkezikod='KESIM'").toInt(), 0);

    // an empty code is refused
    SarfMerkezi bos;
    bos.unvan = QStringLiteral("Adsız");
    EXPECT_THROW(SarfMerkeziService(*dm).kaydet(bos, true), Error);

    // "Sonraki" on the last centre (text order: KESIM, ORME) reads it again
    f.Gez(TFTanimKart::Son);
    EXPECT_EQ(f.EdtNmKodu->text(), QStringLiteral("ORME"));
    f.Gez(TFTanimKart::Sonraki);
    EXPECT_EQ(f.EdtNmKodu->text(), QStringLiteral("ORME"));
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    // KESIM comes before ORME in text order, so one step back from the last card reaches it. Its
    // cleared flag must come back from the table, not linger from ORME, which is active.
    f.Gez(TFTanimKart::Onceki);
    EXPECT_EQ(f.EdtNmKodu->text(), QStringLiteral("KESIM"));
    EXPECT_FALSE(f.CbAktif->isChecked());

    // a change touches name and flag only
    f.BtnDegistirClick();
    f.EdtUnvan->setText(QStringLiteral("Kesimhane 2"));
    f.CbAktif->setChecked(true);
    f.BtnKaydetClick();
    EXPECT_EQ(scalar("select unvan from sss_kr_sarfmerkezi where sarfmerkezikod='KESIM'").toString(),
              QStringLiteral("Kesimhane 2"));
    EXPECT_EQ(scalar("select aktif from sss_kr_sarfmerkezi where sarfmerkezikod='KESIM'").toInt(), 1);
}

// Follows one slip through its whole life: built from the movement, refused twice, saved and
// linked, shown again, deleted, and built anew. The steps share the same movement, so their order
// matters.
TEST_F(SarfTest, IstasyonHareketindenSatirlarKurulurKayittaBaglanirSilinceSerbestKalir)
{
    DialogScript d;
    std::unique_ptr<TFrmSarf> f = otomatik();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    ASSERT_EQ(f->mt->rowCount(), 3);
    // K1 appears twice because lines are kept apart by the product they were used for: 3 for model
    // KZK and 6 for model ETK, not one line of 9. The recipe row of station T adds no line.
    const struct {
        int sira;
        const char *stok, *barkod, *sModel;
        double miktar;
    } beklenen[] = {{1, "K1", "8690000000127", "KZK", 3}, {2, "K1", "8690000000127", "ETK", 6},
                    {3, "K2", "8690000000134", "ETK", 4}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f->mt->value(r, QStringLiteral("SiraNo")).toInt(), beklenen[r].sira);
        EXPECT_EQ(f->mt->value(r, QStringLiteral("StokKod")).toString(), QLatin1String(beklenen[r].stok));
        EXPECT_EQ(f->mt->value(r, QStringLiteral("BarkodNo")).toString(), QLatin1String(beklenen[r].barkod));
        EXPECT_EQ(f->mt->value(r, QStringLiteral("SModelKod")).toString(), QLatin1String(beklenen[r].sModel));
        // 77 is the root order handed over when the form was opened, and it is put on every built
        // line.
        EXPECT_EQ(f->mt->value(r, QStringLiteral("KokuENo")).toLongLong(), 77);
        EXPECT_DOUBLE_EQ(f->mt->value(r, QStringLiteral("Miktar")).toDouble(), beklenen[r].miktar);
    }
    // Opening the form only proposes lines; until the save the tables stay empty.
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassarf").toInt(), 0);

    // the centre, then the warehouse are asked for before anything is written
    f->BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), SarfService::kMerkezBos);
    f->EdtSarfMerkezi->setText(QStringLiteral("ORME"));
    f->BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("DepoKod Seçiniz!"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassarf").toInt(), 0);

    f->EdtDepoNo->setText(QStringLiteral("D2"));
    d.clearShown();
    f->BtnKaydetClick();
    ASSERT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f->Edthareketno->text().toLongLong();
    ASSERT_GT(no, 0);
    EXPECT_EQ(bassarf(), QString::number(no));
    EXPECT_EQ(scalar("select kokueno from sss_hr_detsarf where hareketno=:n and sirano=3", {{"n", no}}).toInt(), 77);
    EXPECT_EQ(scalar("select smodelkod from sss_hr_detsarf where hareketno=:n and sirano=1", {{"n", no}}).toString(),
              QStringLiteral("KZK"));
    // Both K1 lines leave the warehouse: 3 + 6 = 9.
    EXPECT_DOUBLE_EQ(scalar("select sum(cikanmiktar) from sss_v_stokekstre where tabloadi='SR' and stokkod='K1'")
                         .toDouble(),
                     9);
    // the next add proposes the warehouse and centre saved last
    {
        TFrmSarf g;
        g.show();
        g.BtnEkleClick();
        EXPECT_EQ(g.EdtDepoNo->text(), QStringLiteral("D2"));
        EXPECT_EQ(g.EdtSarfMerkezi->text(), QStringLiteral("ORME"));
        // The centre's code is proposed but its title is left empty.
        EXPECT_TRUE(g.EdtSarfUnvan->text().isEmpty());
    }
    // The first form is destroyed before the helper opens a second one for the same movement.
    f.reset();

    // "Otomatik Sarf" again shows the built slip in browse mode
    f = otomatik();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f->Edthareketno->text().toLongLong(), no);
    EXPECT_EQ(f->mt->rowCount(), 3);

    // the delete is logged and releases the movement; the next "Otomatik Sarf" builds anew
    d.answer(DlgButton::Yes);
    f->BtnSilClick();
    EXPECT_EQ(scalar("select silindi from sss_hr_bassarf where hareketno=:n", {{"n", no}}).toInt(), 1);
    EXPECT_EQ(scalar("select tablo from silinenkayitlar where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("SSS_HR_BASSARF"));
    EXPECT_EQ(bassarf(), QStringLiteral("0"));
    f.reset();
    f = otomatik();
    EXPECT_EQ(f->glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(f->mt->rowCount(), 3);
}

// The link belongs to the slip that was built, not to the form that was opened for the movement.
// The same form goes on to add, load and change other slips, and none of those saves may move
// bassarf away from the built one.
TEST_F(SarfTest, BaskaFisOkununcaIstasyonBagiKurulanFisteKalir)
{
    DialogScript d;
    std::unique_ptr<TFrmSarf> f = otomatik();
    f->EdtSarfMerkezi->setText(QStringLiteral("ORME"));
    f->EdtDepoNo->setText(QStringLiteral("D2"));
    f->BtnKaydetClick();
    const qint64 kurulan = f->Edthareketno->text().toLongLong();
    ASSERT_EQ(bassarf(), QString::number(kurulan));

    // a slip typed by hand in the same form
    f->BtnEkleClick();
    f->EdtSarfMerkezi->setText(QStringLiteral("ORME"));
    const int row = f->dbgTV->currentRow() < 0 ? f->dbgTV->insertRow() : f->dbgTV->currentRow();
    // A line typed by hand still starts with the model the form was opened with, and the saved row
    // carries root order 77 as well.
    EXPECT_EQ(f->mt->value(row, QStringLiteral("SModelKod")).toString(), QStringLiteral("ETK"));
    f->mt->setValue(row, QStringLiteral("BarkodNo"), QStringLiteral("8690000000134"));
    f->mt->setValue(row, QStringLiteral("Miktar"), 1);
    f->BtnKaydetClick();
    const qint64 elle = f->Edthareketno->text().toLongLong();
    ASSERT_NE(elle, kurulan) << d.shown().join(u'|').toStdString();
    EXPECT_EQ(scalar("select kokueno from sss_hr_detsarf where hareketno=:n", {{"n", elle}}).toInt(), 77);
    EXPECT_EQ(bassarf(), QString::number(kurulan));

    // the built slip loaded and changed keeps its link; another loaded and changed takes none
    f->KayitOku(kurulan);
    // Saved without an edit on purpose: an update of the built slip must neither drop its link nor
    // write a different one.
    f->BtnDegistirClick();
    f->BtnKaydetClick();
    f->KayitOku(elle);
    f->BtnDegistirClick();
    f->EdtAciklama->setText(QStringLiteral("düzeltme"));
    f->BtnKaydetClick();
    EXPECT_EQ(scalar("select aciklama from sss_hr_bassarf where hareketno=:n", {{"n", elle}}).toString(),
              QStringLiteral("düzeltme"));
    EXPECT_EQ(bassarf(), QString::number(kurulan));

    // a negative quantity is refused
    f->BtnDegistirClick();
    f->mt->setValue(0, QStringLiteral("Miktar"), -1);
    d.clearShown();
    f->BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
}

// A reservation line counts as closed when its aktif column is 1 and open when it is 0, so the
// expected values read the other way round from the column's name.
TEST_F(SarfTest, SiparisRezerviKayittaKapanirSilinceSadeceKapattigiAcilirHatadaHicbirSeyDegismez)
{
    // order 9: reservation documents 3 and 4; document 3 has K1 open, K2 closed by hand
    exec("insert into sss_hr_basstokrezerveuretim (hareketno, siparisno) values (3, 9)");
    exec("insert into sss_hr_basstokrezerveuretim (hareketno, siparisno) values (4, 9)");
    exec("insert into sss_hr_detstokrezerveuretim (hareketno, stokkod, miktar, aktif) values (3, 'K1', 6, 0)");
    exec("insert into sss_hr_detstokrezerveuretim (hareketno, stokkod, miktar, aktif) values (3, 'K2', 4, 1)");
    exec("insert into sss_hr_detstokrezerveuretim (hareketno, stokkod, miktar, aktif) values (4, 'K1', 6, 0)");
    const auto aktif = [this](int belge, const char* stok) {
        return scalar("select aktif from sss_hr_detstokrezerveuretim where hareketno=:h and stokkod=:s",
                      {{"h", belge}, {"s", stok}})
            .toInt();
    };
    SarfService sv(*dm);
    StokBelgesi b;
    b.depoKod = QStringLiteral("D2");
    b.tarih = QDate::currentDate();
    b.saat = QTime(8, 0);
    b.ekBaslik.insert(SarfService::kMerkezKolonu, QStringLiteral("ORME"));
    // The lines come straight from the movement with root order 77, so no form is needed to get
    // the three rows.
    b.satirlar = sv.istasyondan(50, 77);
    ASSERT_EQ(b.satirlar.size(), 3);

    // a failure on the header insert (a name longer than its column) leaves everything
    const qint64 sayacOnce = sayacDegeri("SarfHareketNo");
    // The failing slip is a copy, which leaves b untouched for the real save below.
    StokBelgesi hatali = b;
    hatali.ekBaslik.insert(SarfService::kUnvanKolonu, QString(300, QLatin1Char('x')));
    EXPECT_THROW(sv.kaydet(hatali, true, 50), Error);
    // The number, the lines, the link and the reservation have to roll back together; a counter
    // left one higher would show that the number was taken outside the transaction.
    EXPECT_EQ(sayacDegeri("SarfHareketNo"), sayacOnce);
    EXPECT_EQ(satirSayisi(), 0);
    EXPECT_TRUE(bassarf().isEmpty());
    EXPECT_EQ(aktif(3, "K1"), 0);

    const qint64 no = sv.kaydet(b, true, 50);
    // Q's lines (K1, K2) carry order 9: the first reservation document's K1 closes
    EXPECT_EQ(aktif(3, "K1"), 1);
    EXPECT_EQ(aktif(4, "K1"), 0);
    EXPECT_EQ(aktif(3, "K2"), 1);
    EXPECT_EQ(bassarf(), QString::number(no));

    // Reopens K1, which this slip had closed, and leaves K2 at 1 because it was already closed
    // before the save. A delete that reopened everything for the order would undo the manual
    // closing.
    sv.sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_bassarf", no));
    EXPECT_EQ(aktif(3, "K1"), 0);
    EXPECT_EQ(aktif(3, "K2"), 1);
    EXPECT_EQ(bassarf(), QStringLiteral("0"));
}

TEST_F(SarfTest, SilinmisIstasyonHareketiSatirVermezBosSatirKaydiDurdururSilinenMerkezAdiFisteKalir)
{
    exec("update tek_hr_basistasyonhareket set silindi=1 where hareketno=50");
    EXPECT_TRUE(SarfService(*dm).istasyondan(50, 0).isEmpty());
    DialogScript d;
    std::unique_ptr<TFrmSarf> f = otomatik();
    // With no lines to propose, the form still opens with one blank row. That row is what the save
    // stumbles over, since it has no stock code.
    ASSERT_EQ(f->mt->rowCount(), 1);
    f->EdtSarfMerkezi->setText(QStringLiteral("ORME"));
    // The title is stored on the slip itself. That is why it can still be shown at the end, after
    // the centre's card has been deleted.
    f->EdtSarfUnvan->setText(QStringLiteral("Örme Atölyesi"));
    f->EdtDepoNo->setText(QStringLiteral("D2"));
    f->BtnKaydetClick();
    EXPECT_EQ(d.lastShown(), QStringLiteral("StokKod Girişi Zorunludur!"));
    EXPECT_EQ(scalar("select count(*) from sss_hr_bassarf").toInt(), 0);

    f->mt->setValue(0, QStringLiteral("BarkodNo"), QStringLiteral("8690000000127"));
    f->mt->setValue(0, QStringLiteral("StokKod"), QStringLiteral("K1"));
    f->mt->setValue(0, QStringLiteral("ModelKod"), QStringLiteral("IPL"));
    f->mt->setValue(0, QStringLiteral("Miktar"), 2);
    d.clearShown();
    f->BtnKaydetClick();
    ASSERT_TRUE(d.shown().isEmpty()) << d.shown().join(u'|').toStdString();
    const qint64 no = f->Edthareketno->text().toLongLong();

    SarfMerkeziService(*dm).sil(QStringLiteral("ORME"));
    f->KayitOku(no);
    EXPECT_EQ(f->EdtSarfMerkezi->text(), QStringLiteral("ORME"));
    EXPECT_EQ(f->EdtSarfUnvan->text(), QStringLiteral("Örme Atölyesi"));
}

// The right is checked before any form is made, so the caller gets null and the user one message.
TEST_F(SarfTest, YetkisizKullaniciOtomatikSarfAcamazUretilebilirModelAramasiDegerGommez)
{
    dm->glbKullaniciAdi = QStringLiteral("ayse");
    DialogScript d;
    EXPECT_EQ(otomatikSarfHazirla(nullptr, 50, QString(), QString(), 0), nullptr);
    EXPECT_EQ(d.shown(), QStringList{QStringLiteral("Sarf Ekranına Yetkiniz Bulunmamaktadır.")});
    // Without a quote there can be no text literal in the statement.
    EXPECT_FALSE(SarfService::sModelAramaSql().contains(u'\''));
    exec("update sss_kr_modelkart set cinskod='TRIKO' where modelkod='KZK'");
    exec("insert into sss_kr_modelkart (modelkod, unvan, cinskod) values ('IPL', 'İplik', 'IPLIK')");
    const QString sql = SarfService::sModelAramaSql();
    // The search runs as a subquery with no bound values. Of the two models given a kind here, KZK
    // with TRIKO is counted and IPL with IPLIK is not.
    EXPECT_EQ(scalar(("select count(*) from (" + sql.toStdString() + ")").c_str()).toInt(), 1);
}

} // namespace
