/*
 * Sets up the company in which the note forms are tested: the cheque fixture's set-up first, then
 * the account roots in dm, the accounts and cards under them and the number counters. A test
 * stores notes with bordro, opens a form made by hareketFormu, enters notes with al and reads the
 * tables back. The helpers work on the one database, so the forms find what bordro stored. SetUp
 * has to run before bordro, whose notes point at the accounts created there.
 */
#pragma once
// The cheque documents' company with the note portfolio roots, note portfolios, an own-note
// account, a customer M0007 (TL) and a supplier S0020 (EUR), and the note counters.
#include "cheques/BordroForm.h"
#include "cheques/tests/CekFixture.h"
#include "promissory_notes/SenetHareketleri.h"
#include "promissory_notes/SenetIade.h"

#include <ostream>

// readable failures of text comparisons
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace talvo::testing {

// The form of a note movement kind.
inline std::unique_ptr<TFBordroForm> hareketFormu(int tip)
{
    // Kinds 0 and 9, the receipt and the issue of notes, have no case here; the tests that need
    // those forms construct TFrmSenetAlim and TFSenetKesim directly.
    switch (tip) {
    case 1:
        return std::make_unique<TFrmSenetCiro>();
    case 8:
        return std::make_unique<TFrmSenetCariIade>();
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
    // An unlisted kind gives a null pointer, and the tests use the result without checking it, so
    // a new kind needs its case here first.
    return nullptr;
}

class SenetFixture : public CekFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below change and extend the company
        // it leaves.
        CekFixture::SetUp();
        dm->SenetDuzPortfoy = QStringLiteral("121.01");
        dm->SenetKaynak = QStringLiteral("321.01");
        // The first element names std::pair, which gives the list its type; the bare braces after
        // it convert to that type.
        for (const auto& [no, unvan] : {std::pair{"121.01.00002", "SENET PORTFÖYÜ"}, {"121.01.00003", "SENET ŞUBE"},
                                        {"321.01.00001", "BORÇ SENETLERİ"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00007', 'ÖZGÜR GİYİM TİCARET', 1, 1)");
        // The card is created under 0007, while the forms take and store it as M0007.
        kart("120", "0007", "120.01.00007", "TL", "ÖZGÜR GİYİM");
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('320.01.00020', 'DOKUMA SANAYİ', 1, 1)");
        kart("320", "0020", "320.01.00020", "EUR", "DOKUMA");
        // A counter holds the last number given out: 300 makes the first saved bordro 301, 60 the
        // first received note M61 and 17 the first own note K18. The expected values in the tests
        // rest on these starts.
        sayac("SenetBordroNo", 300);
        sayac("M_SenetBelgeNo", 60);
        sayac("K_SenetBelgeNo", 17);
        sayac("OnMhsFis", 40);
        sayac("CariHareket", 900);
        // cash desk, bank account and the notes held at banks
        dm->Kasa = QStringLiteral("100.01");
        dm->Banka = QStringLiteral("102.01");
        dm->SenetTeminat = QStringLiteral("122.01");
        for (const auto& [no, unvan] : {std::pair{"100.01.00001", "MERKEZ KASA"}, {"102.01.00003", "ZİRAAT VADESİZ TL HESABI"},
                                        {"122.01.00001", "TAHSİLDEKİ SENETLER GARANTİ"},
                                        {"122.01.00002", "TAHSİLDEKİ SENETLER ZİRAAT"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
    }
    // A note typed into the number field of a moving bordro.
    static bool al(TFBordroForm& f, const char* belge)
    {
        // Setting the text does not leave the field, so the exit handler is called by hand; its
        // result tells whether the note was taken.
        f.EdtBelgeNo->setText(QLatin1String(belge));
        return f.EdtBelgeNoExit();
    }
    // A stored note bordro of kind `tip` with one current note per (belgeno, tutar).
    void bordro(qint64 no, int tip, const char* geldigi, const char* gittigi, const char* yer, const char* yerHesap,
                QList<std::pair<const char*, double>> notlar, const char* pb = "TL", const char* drm = "1",
                int silindi = 0, const char* cariPb = "TL", double cariKur = 1)
    {
        // The id is built from the number, {310} for bordro 310, so different numbers give
        // different ids.
        const QString id = QStringLiteral("{%1}").arg(no);
        exec("insert into om_hr_bassenet (id, bordrono, senettip, geldigikartno, gittigikartno, tarih, dtarih, dsaat, "
             "parabirimi, karsiliksiz, drm, link_onmhsfisno, kur1, kur2, kur3, silindi) values (:id, :no, :tip, :g, :t, "
             ":d, :d, '10:00:00', :pb, '0', :drm, '0', 30, 33, 40, :sil)",
             {{"id", id}, {"no", no}, {"tip", tip}, {"g", geldigi}, {"t", gittigi}, {"d", QDate(2026, 12, 1)}, {"pb", pb},
              {"drm", drm}, {"sil", silindi}});
        // The notes are current (sondurum 1), name this bordro as their last one and have
        // obordrono 0, no bordro before it. yerHesap fills the last and the first place alike.
        int sira = 0;
        for (const auto& [belge, tutar] : notlar)
            exec("insert into om_hr_detsenetgiris (id, bordrono, sirano, belgeno, senetno, vade, tutar, kesideci, cari_pb, "
                 "cari_kur, sonyerno, sonyerhesapno, sonbordrono, link_carihareketno, ilkyerhesapno, obordrono, sondurum) "
                 "values (:id, :no, :sira, :belge, 'S', :vade, :tutar, 'KEŞİDECİ', :cpb, :ckur, :yer, :yh, :no, '0', :yh, 0, 1)",
                 {{"id", id}, {"no", no}, {"sira", ++sira}, {"belge", belge}, {"vade", QDate(2027, 3, 1)}, {"tutar", tutar},
                  {"cpb", cariPb}, {"ckur", cariKur}, {"yer", yer}, {"yh", yerHesap}});
    }
};

} // namespace talvo::testing
