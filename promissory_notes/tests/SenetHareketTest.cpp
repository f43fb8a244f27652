#include "SenetFixture.h"
#include "cheques/BordroService.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "promissory_notes/SenetHareketleri.h"
#include "promissory_notes/SenetTurleri.h"

#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using talvo::testing::SecenPencere;
using talvo::testing::SenetFixture;

namespace {

std::unique_ptr<TFBordroForm> hareketFormu(int tip)
{
    switch (tip) {
    case 2:
        return std::make_unique<TFrmSenetPortfoyNakil>();
    case 4:
        return std::make_unique<TFrmDirekKasaya>();
    case 5:
        return std::make_unique<TFrmSenetBankayaVerme>();
    case 6:
        return std::make_unique<TFrmBankaTahsil>();
    case 7:
        return std::make_unique<TFrmSenetBankaIade>();
    case 10:
        return std::make_unique<TFSenetOdeme>();
    }
    return nullptr;
}

// One movement member: where its notes stand, what the form is given, what the save writes.
struct Uye {
    int tip;
    int kaynakTip;   // the kind of the bordro that put the notes at the source place
    const char* kaynakYer;
    const char* kaynakHesap;
    QList<std::pair<const char*, const char*>> alanlar;   // header fields as typed
    const char* baslik;       // senettip geldigikartno gittigikartno carino
    const char* ilkYer;       // ilkyerhesapno of the new rows
    const char* cikisPb;      // exit rows: "EUR 36" the line's, "TL 1" the document's
    const char* borcHesap;
    const char* borcAciklama;
    const char* alacakHesap;
    const char* alacakAciklama;
    const char* degisimBorcAciklama;   // the debit description of a change save
};

const Uye kUyeler[] = {
    {2, 0, "PORTFOY", "121.01.00002",
     {{"EdtKaynakPortfoyNo", "121.01.00002"}, {"EdtHedefPortfoyNo", "121.01.00003"}},
     "2 121.01.00002 121.01.00003 ", "PORTFOY", "EUR 36", "121.01.00003", "SENET ŞUBE 301 no\"lu SPANB", "121.01.00002",
     "301 no\"lu SPANB", "SENET ŞUBE 301 no\"lu SPANB"},
    {4, 0, "PORTFOY", "121.01.00002", {{"EdtPortfoyNo", "121.01.00002"}, {"EdtKasaNo", "100.01.00001"}},
     "4 121.01.00002 100.01.00001 ", "PORTFOY", "EUR 36", "100.01.00001", "MERKEZ KASA 301 no\"lu SDKB", "121.01.00002",
     " 301 no\"lu SDKB", "MERKEZ KASA 301 no\"lu SDKB"},
    {5, 0, "PORTFOY", "121.01.00002", {{"EdtPortfoyNo", "121.01.00002"}, {"EdtBankaNo", "122.01.00001"}},
     "5 121.01.00002 122.01.00001 ", "PORTFOY", "EUR 36", "122.01.00001", "TAHSİLDEKİ SENET 301 no\"lu SBVB",
     "121.01.00002", "301 no\"lu SBVB", "TAHSİLDEKİ SENET 301 no\"lu SBVB"},
    {6, 5, "BANKA", "122.01.00001", {{"EdtBekletildigiNo", "122.01.00001"}, {"EdtTahsilEdildigiNo", "102.01.00003"}},
     "6 122.01.00001 102.01.00003 ", "BANKA", "TL 1", "102.01.00003", "ZİRAAT VADESİZ T 301 no\"lu SBTB",
     "122.01.00001", " 301 no\"lu SBTB", "ZİRAAT VADESİZ T 301 no\"lu SBTB"},
    {7, 5, "BANKA", "122.01.00001", {{"EdtBankaNo", "122.01.00001"}, {"EdtPortfoyNo", "121.01.00002"}},
     "7 122.01.00001 121.01.00002 ", "BANKA", "TL 1", "121.01.00002", "SENET PORTFÖYÜ 301 no\"lu SBIB", "122.01.00001",
     "301 no\"lu SBIB", "SENET PORTFÖYÜ 301 no\"lu Senet Banka Iade Hareketi. 301 no\"lu SBIB"},
    {10, 9, "CARI", "S0020",
     {{"EdtOdemeNo", "102.01.00003"}, {"EdtPortfoyNo", "321.01.00001"}, {"EdtCariNo", "S0020"}},
     "10 102.01.00003 321.01.00001 S0020", "CARI", "EUR 36", "321.01.00001", "BORÇ SENETLERİ 301 no\"lu SOB",
     "102.01.00003", "301 no\"lu SOB", "BORÇ SENETLERİ 301 no\"lu SOB"},
};

class SenetHareketTest : public SenetFixture {
protected:
    void baslik(TFBordroForm& f, const Uye& u, const char* pb = "TL")
    {
        f.BtnEkleClick();
        for (const auto& [edit, deger] : u.alanlar) {
            f.alan(QLatin1String(edit))->setText(QLatin1String(deger));
            ASSERT_TRUE(f.alanCikis(QLatin1String(edit))) << edit;
        }
        f.cb_Drm->setCurrentText(QStringLiteral("1"));
        f.CbParaBirimi->setCurrentText(QLatin1String(pb));
        f.IslemKurUsd = 30;
        f.IslemKurEur = 33;
        f.IslemKurGbp = 40;
    }
    // Nothing of an earlier case: no bordro, voucher or log, the counters as set up.
    void temizle()
    {
        for (const char* tablo : {"om_hr_bassenet", "om_hr_detsenetgiris", "om_hr_detsenetcikis", "om_hr_basfis",
                                  "om_hr_detfis", "silinenkayitlar"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(tablo)).toUtf8().constData());
        sayac("SenetBordroNo", 300);
        sayac("OnMhsFis", 40);
        QFile::remove(formsIniPath());
    }
    bool al(TFBordroForm& f, const char* belge)
    {
        f.EdtBelgeNo->setText(QLatin1String(belge));
        return f.EdtBelgeNoExit();
    }
    QStringList fisSatirlari()
    {
        // the description unchanged, leading blank included
        return satirlar("select sirano, hesapno, borctutar, alacaktutar, '[' || aciklama || ']' from om_hr_detfis "
                        "order by sirano");
    }
};

} // namespace

// Every movement member writes its rows, voucher and exit rows; a change without edits writes
// them again under a new voucher; a delete puts each note back where it stood.
TEST_F(SenetHareketTest, EachMemberSavesChangesAndDeletesItsMovement)
{
    for (const Uye& u : kUyeler) {
        SCOPED_TRACE(u.tip);
        temizle();
        const BordroTuru& t = *senetTuru(u.tip);
        const char* kolon = t.kaynakKolon;
        bordro(310, u.kaynakTip, "X", u.kaynakHesap, u.kaynakYer, u.kaynakHesap, {{"N1", 450}, {"N2", 175}}, "TL", "1", 0,
               "EUR", 36);
        DialogScript d;
        auto f = hareketFormu(u.tip);
        f->show();
        baslik(*f, u);
        EXPECT_EQ(f->EdtAciklama->text(), bordroAciklamasi(t, 301));
        ASSERT_TRUE(al(*f, "N1")) << d.lastShown().toStdString();
        ASSERT_TRUE(al(*f, "N2")) << d.lastShown().toStdString();
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();

        const QString gittigi = QString::fromLatin1(u.baslik).section(u' ', 2, 2);
        const QString yeni = QLatin1String(t.yeniYer);
        EXPECT_EQ(satirlar("select senettip, geldigikartno, gittigikartno, coalesce(carino, '') from om_hr_bassenet "
                           "where bordrono = 301"),
                  QStringList{QString::fromLatin1(u.baslik)});
        const QStringList yeniSatirlar{QStringLiteral("N1 %1 %2 %3 310 1 EUR 36").arg(yeni, gittigi, QLatin1String(u.ilkYer)),
                                       QStringLiteral("N2 %1 %2 %3 310 1 EUR 36").arg(yeni, gittigi, QLatin1String(u.ilkYer))};
        const QString yeniSql = QStringLiteral("select belgeno, sonyerno, sonyerhesapno, ilkyerhesapno, obordrono, sondurum, "
                                               "cari_pb, cari_kur from om_hr_detsenetgiris where bordrono = 301 order by sirano");
        EXPECT_EQ(satirlar(yeniSql.toUtf8().constData()), yeniSatirlar);
        const QString eskiSql = QStringLiteral("select belgeno, sondurum, sonyerno, sonyerhesapno, sonbordrono, %1 from "
                                               "om_hr_detsenetgiris where bordrono = 310 order by sirano")
                                    .arg(QLatin1String(kolon));
        const QStringList emekli{QStringLiteral("N1 0 %1 %2 301 301").arg(yeni, gittigi),
                                 QStringLiteral("N2 0 %1 %2 301 301").arg(yeni, gittigi)};
        EXPECT_EQ(satirlar(eskiSql.toUtf8().constData()), emekli);
        const QStringList cikis{QStringLiteral("N1 ") + QLatin1String(u.cikisPb), QStringLiteral("N2 ") + QLatin1String(u.cikisPb)};
        EXPECT_EQ(satirlar("select belgeno, cari_pb, cari_kur from om_hr_detsenetcikis where bordrono = 301 order by belgeno"),
                  cikis);
        EXPECT_EQ(satirlar("select origintablo, origintip, originid, ttm from om_hr_basfis"),
                  QStringList{QStringLiteral("SENET %1 301 MAHSUP").arg(QLatin1String(t.originTip))});
        const auto fis = [&](const char* borcAciklama) {
            QStringList out;
            int sira = 0;
            for (double tutar : {450.0, 175.0}) {
                out << QStringLiteral("%1 %2 %3 0 [%4]").arg(++sira).arg(QLatin1String(u.borcHesap)).arg(tutar)
                           .arg(QString::fromUtf8(borcAciklama));
                out << QStringLiteral("%1 %2 0 %3 [%4]").arg(++sira).arg(QLatin1String(u.alacakHesap)).arg(tutar)
                           .arg(QString::fromUtf8(u.alacakAciklama));
            }
            return out;
        };
        EXPECT_EQ(fisSatirlari(), fis(u.borcAciklama));
        EXPECT_EQ(sayacDegeri("CariHareket"), 900);
        EXPECT_EQ(sayacDegeri("SenetBordroNo"), 301);
        EXPECT_EQ(scalar("select count(*) from om_hr_carihareket").toInt(), 0);

        // a change saved as it was: the same rows under a new voucher
        const QStringList bas = satirlar("select id, dtarih, systarih, link_onmhsfisno from om_hr_bassenet where bordrono = 301");
        f->BtnDegistirClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Degistir);
        for (const auto& [edit, deger] : u.alanlar) {
            const BaslikAlani* a = nullptr;
            for (const BaslikAlani* x : {&t.geldigi, &t.gittigi, &t.cari})
                if (QLatin1String(x->edit) == QLatin1String(edit))
                    a = x;
            // the source place stays as loaded
            if (a == (*t.cari.edit ? &t.cari : &t.geldigi)) {
                EXPECT_TRUE(f->alan(QLatin1String(edit))->isReadOnly()) << edit;
            }
        }
        f->BtnKaydetClick();
        ASSERT_EQ(f->glbDurum, TFBaseHareket::Gozat) << d.shown().join(u'|').toStdString();
        const QStringList sonra = satirlar("select id, dtarih, systarih, link_onmhsfisno from om_hr_bassenet where bordrono = 301");
        ASSERT_EQ(sonra.size(), 1);
        EXPECT_EQ(sonra.first().section(u' ', 0, -2), bas.first().section(u' ', 0, -2));
        EXPECT_EQ(sonra.first().section(u' ', -1), QStringLiteral("42"));
        EXPECT_EQ(satirlar("select hareketno from om_hr_basfis"), QStringList{"42"});
        EXPECT_EQ(satirlar(yeniSql.toUtf8().constData()), yeniSatirlar);
        EXPECT_EQ(satirlar(eskiSql.toUtf8().constData()), emekli);
        EXPECT_EQ(satirlar("select belgeno, cari_pb, cari_kur from om_hr_detsenetcikis where bordrono = 301 order by belgeno"),
                  cikis);
        EXPECT_EQ(fisSatirlari(), fis(u.degisimBorcAciklama));

        // the delete: every note current again at its source place
        d.answer(DlgButton::Yes);
        f->BtnSilClick();
        EXPECT_EQ(satirlar("select silindi, deluser from om_hr_bassenet where bordrono = 301"), QStringList{"1 Talvo"});
        EXPECT_EQ(satirlar(eskiSql.toUtf8().constData()),
                  (QStringList{QStringLiteral("N1 1 %1 %2 310 0").arg(QLatin1String(u.kaynakYer), QLatin1String(u.kaynakHesap)),
                               QStringLiteral("N2 1 %1 %2 310 0").arg(QLatin1String(u.kaynakYer), QLatin1String(u.kaynakHesap))}));
        EXPECT_EQ(scalar("select count(*) from om_hr_detsenetcikis").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_basfis").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from om_hr_detfis").toInt(), 0);
        EXPECT_EQ(satirlar("select tablo, hareketno from silinenkayitlar"), QStringList{"OM_HR_BASSENET 301"});
    }
}
