#pragma once
// A fresh company with the administrator logged in, and small readers of what was stored.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

class AdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDm>();
        dm->DbYolu = company.path();
        dm->Acilis();
        dm->glbKullaniciAdi = QStringLiteral("Talvo");
        Dm = dm.get();
    }
    void TearDown() override { Dm = nullptr; }
    int sayi(const QString& sql, const QVariantMap& b = {})
    {
        return dm->DbBaglanti.scalar(sql, b).toInt();
    }
    void yaz(const QString& sql, const QVariantMap& b = {})
    {
        dm->writeTransaction([&] { dm->DbWrite.exec(sql, b); });
    }
    // A user with the given rights rows only ("formno:yetki ekleme silme duzeltme").
    void kullaniciEkle(const QString& ad, const QList<std::pair<int, QString>>& haklar = {})
    {
        yaz(QStringLiteral("insert into kullanici (kullaniciadi, parola, unvan) values (:k, 'x', :k)"),
            {{QStringLiteral("k"), ad}});
        for (const auto& [no, h] : haklar)
            yaz(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) "
                               "values (:k, :f, :a, :b, :c, :d)"),
                {{QStringLiteral("k"), ad}, {QStringLiteral("f"), no},
                 {QStringLiteral("a"), h.mid(0, 1)}, {QStringLiteral("b"), h.mid(1, 1)},
                 {QStringLiteral("c"), h.mid(2, 1)}, {QStringLiteral("d"), h.mid(3, 1)}});
    }

    TempCompanyDb company;
    std::unique_ptr<TDm> dm;
};

} // namespace talvo::testing
