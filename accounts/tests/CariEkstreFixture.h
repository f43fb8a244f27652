/*
 * Gives the statement tests a ledger to fill and a result table to check. A test adds ledger rows
 * through hareket, describes the request with filtre and runs it with topla, which leaves the
 * statement in mt for metin and sayi to read. Tests that open the form instead receive the dialog
 * through the static modalGoster hook. That hook and the kept-settings file outlive a single test,
 * so SetUp and TearDown clear them around the base class's own steps.
 */
#pragma once
// What the statement tests share: ledger rows inserted by hand (USD at 40 TL, EUR at 44 TL),
// the kept settings removed around each test, the preview handed to the test, a program
// folder of its own.
#include "accounts/CariEkstreTaban.h"
#include "accounts/tests/CariKartFixture.h"
#include "accounts/CariEkstreService.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QTemporaryDir>

namespace talvo::testing {

class CariEkstreFixture : public CariKartTest {
protected:
    void SetUp() override
    {
        CariKartTest::SetUp();
        QFile::remove(TFCariEkstreTaban::raporIniYolu());
        // a program folder of the test's own without templates: the built-in layouts print
        ASSERT_TRUE(program.isValid());
        // The trailing slash belongs to the value, because file names are appended to ExeYolu as
        // they are.
        dm->ExeYolu = program.path() + u'/';
    }
    void TearDown() override
    {
        // The tests' lambdas capture their locals by reference, so the hook must be empty before
        // the next test opens a form.
        TFCariEkstreTaban::modalGoster = nullptr;
        // TearDown also runs when SetUp failed early, and dm may then be null.
        if (dm)
            QFile::remove(TFCariEkstreTaban::raporIniYolu());
        CariKartTest::TearDown();
    }
    // Tests fill this by position, so the order of the fields matters; a null dpb is stored as SQL
    // NULL.
    struct Satir {
        const char* cari;
        QDate tarih;
        double borc, alacak;
        const char* pb = "TL";
        const char* origin = "KASATAHSIL";
        const char* originId = "1";
        int kurFarki = 0;
        const char* dpb = nullptr;
        const char* drm = "1";
        const char* karsiliksiz = "0";
        const char* aciklama = "HAREKET";
    };
    // USD at 40 TL, EUR at 44 TL.
    // Returns the row's hareketno.
    int hareket(const Satir& s)
    {
        // A USD row of 5 gives 5 * 40 = 200 TL, 200 / 40 = 5 USD and 200 / 44 = about 4.55 EUR in
        // the converted columns.
        const double tl = QString::fromLatin1(s.pb) == QLatin1String("USD") ? 40 : 1;
        const auto b = [&](double v) { return v * tl; };
        exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, tarih, saat, drm, aciklama, karsiliksiz, "
                            "parabirimi, kur, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, "
                            "dalacak_eur, dborc_gbp, dalacak_gbp, origintablo, originid, flgkurfarki, dparabirimi, silindi) "
                            "values (:n, :c, :t, '10:00:00', :d, :ac, :k, :pb, 1, :b, :a, :btl, :atl, :bu, :au, "
                            ":be, :ae, 0, 0, :o, :oi, :kf, :dpb, 0)"),
             {{QStringLiteral("n"), ++m_no}, {QStringLiteral("c"), QString::fromLatin1(s.cari)}, {QStringLiteral("t"), s.tarih},
              {QStringLiteral("d"), QString::fromLatin1(s.drm)}, {QStringLiteral("k"), QString::fromLatin1(s.karsiliksiz)},
              {QStringLiteral("pb"), QString::fromLatin1(s.pb)}, {QStringLiteral("b"), s.borc}, {QStringLiteral("a"), s.alacak},
              {QStringLiteral("btl"), b(s.borc)}, {QStringLiteral("atl"), b(s.alacak)}, {QStringLiteral("bu"), b(s.borc) / 40},
              {QStringLiteral("au"), b(s.alacak) / 40}, {QStringLiteral("be"), b(s.borc) / 44},
              {QStringLiteral("ae"), b(s.alacak) / 44}, {QStringLiteral("o"), QString::fromLatin1(s.origin)},
              {QStringLiteral("oi"), QString::fromLatin1(s.originId)}, {QStringLiteral("kf"), s.kurFarki}, {QStringLiteral("ac"), QString::fromUtf8(s.aciklama)},
              {QStringLiteral("dpb"), s.dpb ? QVariant(QString::fromLatin1(s.dpb)) : QVariant()}});
        return m_no;
    }
    static CariEkstreFiltre filtre(const char* cariler)
    {
        CariEkstreFiltre f;
        f.cariNoVar = true;
        f.cariNo = QString::fromUtf8(cariler);
        return f;
    }
    // Refills mt on each call, so a test can change the filter and run again.
    void topla(const CariEkstreFiltre& f, const QString& bicim = QStringLiteral("1"))
    {
        const CariEkstreFiltreService fs(dm->GetCariKartFiltre(QStringLiteral("carino")));
        CariEkstreService(*dm, fs).topla(f, bicim, mt);
    }
    QString metin(int row, const char* field) const { return mt.value(row, QString::fromLatin1(field)).toString(); }
    double sayi(int row, const char* field) const { return mt.value(row, QString::fromLatin1(field)).toDouble(); }

    MemTable mt;
    int m_no = 0;

    QTemporaryDir program;
};

} // namespace talvo::testing
