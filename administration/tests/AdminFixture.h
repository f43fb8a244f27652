#pragma once
// A company database copied from the template, its data module open as the program's, and
// helpers to drive modal dialogs and read the tables back.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/testing/TestDb.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace talvo::testing {

// A company of its own, opened as the program's data module while it lives.
struct BaskaSirket {
    TempCompanyDb db;
    TDm dm;
    TDm* onceki = Dm;
    BaskaSirket()
    {
        dm.DbYolu = db.path();
        dm.Acilis();
        Dm = &dm;
    }
    ~BaskaSirket() { Dm = onceki; }
};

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

    int exec(const QString& sql, const QVariantMap& binds = {}) { return dm->DbWrite.exec(sql, binds); }
    QVariant scalar(const QString& sql, const QVariantMap& binds = {})
    {
        // a fresh transaction sees what other connections committed
        return dm->DbWrite.scalar(sql, binds);
    }
    QString veri(const QString& tablo, const QString& anahtar)
    {
        return scalar(QStringLiteral("select veri from %1 where nitelik = :n").arg(tablo), {{QStringLiteral("n"), anahtar}})
            .toString();
    }

    // Shows the screen as a menu would; true when it stays open.
    static bool ac(QDialog& f)
    {
        f.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return f.isVisible();
    }
    // Runs `f` on the modal dialog that the next call opens.
    static void modalda(std::function<void(QWidget*)> f)
    {
        QTimer::singleShot(0, qApp, [f] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            f(w);
        });
    }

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
