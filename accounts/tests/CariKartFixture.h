#pragma once
// What the account card's tests share: the definition-card session ("ayse" on a fresh
// company) with the card's rights, cards and rows inserted by hand, and the card's modal
// windows handed to the test instead of being shown.
#include "accounts/YeniCari.h"
#include "products/tests/TanimKartFixture.h"
#include "shell/MenuService.h"

#include <QDialog>
#include <functional>

namespace talvo::testing {

class CariKartTest : public TanimKartTest {
protected:
    void SetUp() override
    {
        TanimKartTest::SetUp();
        for (int form : {181100, 181200, 182200, 182300, 184100, 192000})
            exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme)"
                                " values ('ayse', :f, '1', '1', '1', '1')"),
                 {{QStringLiteral("f"), form}});
        dm->MusteriRoot = 1;
        dm->SaticiRoot = 1;
        for (const char* k : {"120", "320"})
            exec(QStringLiteral("insert into om_pr_mstip (kebir, mstip, unvan, aktif) values (:k, 'TOP', 'TOPTAN', 1)"),
                 {{QStringLiteral("k"), QString::fromLatin1(k)}});
        TFrmYeniCari::modalGoster = [this](QDialog& d) {
            acilanlar << QString::fromLatin1(d.metaObject()->className());
            if (modalda)
                modalda(d);
        };
    }
    void TearDown() override
    {
        TFrmYeniCari::modalGoster = nullptr;
        TFrmYeniCari::resimSec = nullptr;
        menuSession() = {};
        TanimKartTest::TearDown();
    }
    void kart(const char* kebir, const QString& no, const QString& unvan = QStringLiteral("CARI"),
              const QString& hesap = {})
    {
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, mstip, onmhshesapno, defaultpb, aktif) "
                            "values (:k, :n, :u, 'TOP', :h, 'TL', 1)"),
             {{QStringLiteral("k"), QString::fromLatin1(kebir)}, {QStringLiteral("n"), no}, {QStringLiteral("u"), unvan},
              {QStringLiteral("h"), hesap}});
    }
    // The card of the class, shown.
    std::unique_ptr<TFrmYeniCari> form(const char* kebir)
    {
        menuSession().glbKebir = QString::fromLatin1(kebir);
        auto f = std::make_unique<TFrmYeniCari>();
        f->Tag = kebir == QLatin1String("120") ? 181100 : 181200;
        f->show();
        return f;
    }

    QStringList acilanlar;                  // class names of the modal windows, in order
    std::function<void(QDialog&)> modalda;  // what the test does with one
};

} // namespace talvo::testing
