#pragma once
// What the currency conversion tests share: a company with a TL cash desk, a USD cash desk
// and a EUR bank account, opened by a data module for the administrator, and conversions
// saved through the service.
#include "core/Dm.h"
#include "finance/DovizCevirim.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

inline const QString kTlKasa = QStringLiteral("100.01.00001");
inline const QString kUsdKasa = QStringLiteral("100.02.00001");
inline const QString kEurBanka = QStringLiteral("102.02.00001");

class DovizCevirimFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        Dm = dm.get();
        for (const auto& [no, unvan] : {std::pair{kTlKasa, "MERKEZ KASA"}, {kUsdKasa, "DÖVİZ KASASI USD HESABI"},
                                        {kEurBanka, "GARANTİ EURO HESABI"}})
            exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values (:h, :u, 1, 1)",
                 {{"h", no}, {"u", QString::fromUtf8(unvan)}});
    }
    void TearDown() override { Dm = nullptr; }

    int exec(const char* sql, const QVariantMap& b = {}) { return dm->DbWrite.exec(QString::fromUtf8(sql), b); }
    QVariant scalar(const char* sql, const QVariantMap& b = {}) { return dm->DbBaglanti.scalar(QString::fromUtf8(sql), b); }

    // A conversion at USD 33.3, EUR 36.1, GBP 41.2 saved through the service; its number.
    qint64 kaydet(const QString& kaynak, const QString& kaynakPb, double tutar, const QString& hedef,
                  const QString& hedefPb, double hedefTutar, const QDate& gun)
    {
        DovizCevirimBelgesi b;
        b.kaynakHesap = kaynak;
        b.hedefHesap = hedef;
        b.tarih = b.dTarih = gun;
        b.dSaat = QTime(9, 0);
        b.kaynakPb = kaynakPb;
        b.hedefPb = hedefPb;
        b.tutar = tutar;
        b.hedefTutar = hedefTutar;
        b.aciklama = QStringLiteral("hazır");
        b.kurlar = {33.3, 36.1, 41.2};
        return DovizCevirimService(*dm).kaydet(b, true);
    }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::testing
