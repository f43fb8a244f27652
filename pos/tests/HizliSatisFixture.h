#pragma once
// The till tests' start: a company copy opened by the data module (Dm), the administrator
// logged in, scripted dialogs, a private data folder for the per-user files, and helpers for
// the few rows a case needs.
#include "core/tests/StockFixture.h"
#include "platform/Dialogs.h"
#include "platform/testing/EnvVar.h"
#include "pos/HizliSatisArayuz.h"
#include "products/NitelikOrtak.h"
#include "shell/MenuServicePrefs.h"

#include <QDialog>
#include <QTemporaryDir>
#include <functional>

namespace talvo::testing {

class HizliSatisTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        if (HasFatalFailure())
            return;
        dm.glbKullaniciAdi = QStringLiteral("Talvo");
        dm.ExeYolu = veri.path() + QLatin1Char('/');
        Dm = &dm;
        eskiTercih = userPrefs();
        userPrefs().varsayilanmusteri = QStringLiteral("M000050");
        userPrefs().PerakendeFiyat = 0;
        userPrefs().PerakendePesinFiyat = QStringLiteral("1");
        userPrefs().PerakendeTaksitFiyat = QStringLiteral("1");
        userPrefs().glbResimYolu.clear();
        // every modal dialog of the till is answered by the case
        pos::modalGoster = [this](QDialog* d) {
            acilan << d->objectName();
            return cevap ? cevap(d) : int(QDialog::Rejected);
        };
        nitelik::modalGoster = [this](QDialog* d) {
            acilan << d->objectName();
            return cevap ? cevap(d) : int(QDialog::Rejected);
        };
        pos::monitorSayisi = [this] { return monitor; };
        exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) "
                            "values ('120', '000050', 'PERAKENDE MÜŞTERİ', '120.01.00050')"));
        for (const auto& [pb, kur] : {std::pair{"USD", 30.0}, {"EUR", 33.0}, {"GBP", 38.0}})
            exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)"),
                 {{QStringLiteral("t"), TDm::GetSqlDate()}, {QStringLiteral("p"), QLatin1String(pb)},
                  {QStringLiteral("k"), kur}});
    }
    void TearDown() override
    {
        pos::modalGoster = [](QDialog* d) { return d->exec(); };
        nitelik::modalGoster = [](QDialog* d) { return d->exec(); };
        pos::monitorSayisi = nullptr;
        userPrefs() = eskiTercih;
        Dm = nullptr;
    }

    // A stock card with its barcode, cash prices satisfiyat1..3 and installment prices.
    void stok(const QString& kod, const QString& barkod, double pesin, double taksit, const QString& model = {})
    {
        insert(QStringLiteral("sss_kr_stokkart"),
               {{QStringLiteral("stokkod"), kod}, {QStringLiteral("barkod"), barkod},
                {QStringLiteral("unvan"), kod + QStringLiteral(" ÜRÜN")}, {QStringLiteral("modelkod"), model},
                {QStringLiteral("satisfiyat1"), pesin}, {QStringLiteral("taksitfiyat1"), taksit},
                {QStringLiteral("aktif"), 1}, {QStringLiteral("cinskod"), QStringLiteral("MAMUL")},
                {QStringLiteral("satishesapno"), QStringLiteral("600.01.00001")}});
    }

    QTemporaryDir veri;
    EnvVar veriKlasoru{"TALVO_DATA_DIR", veri.path().toUtf8().constData()};
    UserPrefs eskiTercih;
    DialogScript script;
    QStringList acilan;
    std::function<int(QDialog*)> cevap;
    int monitor = 1;
};

} // namespace talvo::testing
